#pragma once
// Widens the set of shapes in play as the run goes on: EventBroker::shapeCount
// (the highest unlocked shape number) is 1 when the controller is enabled and
// goes up by one every changeDifficultyTime counted game seconds, to 5.
//
// Counting starts when the controller is enabled, not at startGame, so the
// count-in counts too; it stands still while the time scale is 0 and from
// askingToRevive until revive. Each unlock happens on the first frame on
// which the timer is strictly past changeDifficultyTime, raises changeShape
// and shows "Shape Unlocked!!!"; the timer then starts again from 0, so the
// part of the frame past the mark is not carried over.
//
// One per track scene, enabled once at the scene's start: enabling it again
// would set the count back to 1 in the middle of a run. The only writer of
// EventBroker::shapeCount.
#include <array>
#include <string_view>

#include "platform/Component.h"

namespace zorvane {

class DifficultyController : public Component {
 public:
  static constexpr int kFirstShapeCount = 1;
  static constexpr int kLastShapeCount = 5;

  // Game seconds counted since the last unlock (or since enabling).
  float diffTimer = 0.0f;
  bool counting = false;
  // Game seconds between unlocks.
  const float changeDifficultyTime = 30.0f;
  // Indexed by shape number.
  const std::array<std::string_view, 6> namesOfShapes = {"Square", "Circle", "Octagon",
                                                         "Cross",  "Star",   "Empty Octagon"};

  // Subscribes, starts counting and sets shapeCount to 1.
  void OnEnabled() override;
  void OnDisabled() override;
  // Raises changeShape so every gate and the shape strip start from 0..1.
  void OnFirstFrame() override;
  void OnFrame() override;

  // Handler of askingToRevive.
  void PauseTimer();
  // Handler of revive.
  void StartTimer();

 private:
  void UnlockNextShape();
};

}  // namespace zorvane
