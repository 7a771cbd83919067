/*
 * Adds up frame time until the splash has run its length, then raises loadLevel; the loaded flag
 * keeps later frames from raising it again.
 */
#include "core/SplashScreen.h"

#include "core/EventBroker.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"

namespace zorvane {

void SplashScreen::OnFirstFrame() { Rt().GetTime().SetTargetFrameRate(kTargetFrameRate); }

void SplashScreen::OnFrame() {
  timer += Rt().GetTime().DeltaTime();
  if (timer > kSplashSeconds && !loaded) {
    EventBroker::CallLoadLevel(SceneId::kMenu);
    loaded = true;
  }
}

}  // namespace zorvane
