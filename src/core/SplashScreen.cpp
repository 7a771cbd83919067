#include "core/SplashScreen.h"

#include "core/EventBroker.h"
#include "platform/Runtime.h"

namespace zorvane {

void SplashScreen::OnFirstFrame() { Rt().GetTime().SetTargetFrameRate(kTargetFrameRate); }

void SplashScreen::OnFrame() {
  timer += Rt().GetTime().DeltaTime();
  if (timer > kSplashSeconds && !loaded) {
    EventBroker::CallLoadLevel(kMenuScene);
    loaded = true;
  }
}

}  // namespace zorvane
