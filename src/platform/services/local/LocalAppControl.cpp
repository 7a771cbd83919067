#include "platform/services/local/LocalAppControl.h"

namespace zorvane {

void LocalAppControl::SendToBackground() {
  if (onBackground_) onBackground_();
}

void LocalAppControl::Quit() {
  // A second request must not run the handler again.
  if (quitRequested_) return;
  quitRequested_ = true;
  if (onQuit_) onQuit_();
}

}  // namespace zorvane
