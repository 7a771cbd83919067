#pragma once
// The splash of scene 0: sets the frame rate on its first frame and, once
// more than kSplashSeconds game seconds have passed, asks for the menu
// (`loadLevel(1)`) exactly once. The splash scene's own LevelLoader does the
// rest.
#include "platform/Component.h"

namespace zorvane {

class SplashScreen : public Component {
 public:
  static constexpr int kTargetFrameRate = 60;
  static constexpr float kSplashSeconds = 2.0f;  // game seconds

  // The menu has been asked for.
  bool loaded = false;
  // Game seconds since the splash started.
  float timer = 0.0f;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace zorvane
