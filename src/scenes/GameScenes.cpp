#include "scenes/GameScenes.h"

#include <cstdint>

#include "platform/Component.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"

namespace zorvane {
namespace {

// Stands in for the splash until the real scenes are built: something that
// lives through the frame loop.
class FrameCounter final : public Component {
 public:
  void OnFrame() override { ++frames_; }
  std::uint64_t Frames() const { return frames_; }

 private:
  std::uint64_t frames_ = 0;
};

void BuildSplash(Runtime& runtime) {
  SceneObject& splash = runtime.CreateObject("Splash");
  splash.AddComponent<FrameCounter>();
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes) { scenes.Register(0, "Splash", BuildSplash); }

}  // namespace zorvane
