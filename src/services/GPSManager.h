#pragma once
// The game-services glue: signs the player in once per process, submits the
// stored high score to the leaderboard while one waits ("SubmitHighscore"
// = 1), unlocks the ten achievements by number and opens the service's
// achievements and leaderboard screens.
//
// "SubmitHighscore" is cleared only when the service reports that it took
// the score (and the stored best is still that score); a submission that
// fails stays pending and is tried again by the next glue's first frame,
// that is at the next entry of the menu or launch. A sign-in that completes
// later submits what waits then.
//
// One glue at a time: its object is kept across scene loads and a newer
// glue destroys the older one's object.
#include "platform/Component.h"

namespace zorvane {

class AchievementManager;

class GPSManager : public Component {
 public:
  static inline GPSManager* instance = nullptr;
  // A sign-in has been requested in this process, whatever came of it.
  static inline bool loggedIn = false;

  ~GPSManager() override;

  void OnCreated() override;
  // Signs in if no glue has yet, then SubmitLeaderboard.
  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Achievement numbers 0..9 unlock their service achievement; others do
  // nothing.
  void SubmitAchievement(int achievementNumber);
  void ShowAchievementUI();
  void ShowLeaderboardUI();
  // Submits the stored "Highscore" when "SubmitHighscore" is 1 and the
  // player is signed in.
  void SubmitLeaderboard();

 private:
  // This glue has submitted the waiting score.
  bool submitted_ = false;
};

}  // namespace zorvane
