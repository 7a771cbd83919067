#pragma once
// Application control on the desktop. Quit marks the request and calls the
// quit handler (the app loop sets one that ends the loop). Sending to the
// background calls the handler the window backend sets (it minimizes the
// window); without one it does nothing, as a headless run has no window.
#include <functional>

#include "platform/services/AppControl.h"

namespace zorvane {

class LocalAppControl final : public AppControl {
 public:
  using Handler = std::function<void()>;

  void SendToBackground() override;
  void Quit() override;

  bool QuitRequested() const { return quitRequested_; }

  void SetBackgroundHandler(Handler handler) { onBackground_ = std::move(handler); }
  void SetQuitHandler(Handler handler) { onQuit_ = std::move(handler); }

 private:
  Handler onBackground_;
  Handler onQuit_;
  bool quitRequested_ = false;
};

}  // namespace zorvane
