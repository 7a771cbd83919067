#pragma once
// The "New best!" moment: the first frame of a run on which the distance
// passes the best stored before the track was loaded ("Highscore"), the
// banner shows and the moment chimes (sound kPowerUpOn). Once per track
// scene, revives included; a player with no stored best has nothing to pass.
//
// The score counter and the banner are scene objects (not owned); without
// either the moment is skipped.
#include "platform/Component.h"

namespace zorvane {

class HudBanner;
class ScoreManager;

class NewBestMoment : public Component {
 public:
  // Scene settings.
  ScoreManager* score = nullptr;
  HudBanner* banner = nullptr;

  // Reads the stored best.
  void OnFirstFrame() override;
  void OnFrame() override;

  bool Passed() const { return passed_; }

 private:
  int best_ = 0;
  bool passed_ = false;
};

}  // namespace zorvane
