#pragma once
// The run's counters and notices in a track scene: the distance (top
// middle), the run's coins and gems (top left, where taken coins fly to)
// under the run's gameplay HUD, so they hide with it on pause and at the end
// panel; the message line over everything; the score counter; and a reward
// fly-in without a panel, which credits a reward raised during the run (the
// quest reward) at once.
namespace zorvane {

class Label;
class MessageSystem;
class Runtime;
class SceneObject;
class ScoreManager;
class UIAddRewards;

// Owned by the runtime; valid as long as the scene.
struct TrackHud {
  ScoreManager& score;
  MessageSystem& messages;
  UIAddRewards& rewards;
  Label& scoreText;
  Label& coinsText;
  Label& gemsText;
};

// Call between the scene's BeginBuild and EndBuild, after the run
// controller. gameplayHUD is the in-run HUD root of the run's canvas.
TrackHud BuildTrackHud(Runtime& runtime, SceneObject& gameplayHUD);

}  // namespace zorvane
