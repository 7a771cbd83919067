#pragma once
// The run's result on the end panel: the distance, the coins and gems of
// the run and the best distance, with "New best!" when the run beat the
// stored best. Shown each time the panel opens during a run: at its end
// (after a death) and, with the figures so far and never "New best!", when
// the same panel opens as the pause panel.
//
// Lives on an object under the end panel, so it is enabled each time the
// panel is shown. The best is the larger of the stored "Highscore" and the
// run's distance: the run is saved only when it is left or restarted.
// Scene set-up: `run` and `score` the scene's run controller and score
// counter; `results` the block shown at the end; null labels are left alone.
#include <string_view>

#include "platform/Component.h"

namespace zorvane {

class GameManager;
class Label;
class SceneObject;
class ScoreManager;

class RunResult : public Component {
 public:
  static constexpr std::string_view kNewBest = "New best!";

  GameManager* run = nullptr;
  ScoreManager* score = nullptr;
  SceneObject* results = nullptr;
  Label* distanceText = nullptr;
  Label* coinsText = nullptr;
  Label* gemsText = nullptr;
  Label* bestText = nullptr;
  // Shown only when the run set a new best.
  SceneObject* newBest = nullptr;

  void OnEnabled() override;
};

}  // namespace zorvane
