#pragma once
// The game-services buttons of the home panel: "Leaderboard" and
// "Achievements", which open the service's own screens through the
// game-services glue. They go into the home panel's "GpsButtons" group
// when it has one (and show it); otherwise into a group of their own,
// "GpsButtons", on the right under Exit, clear of the rest of the panel.
// Objects: "LeaderboardBtn" and "GpsAchievementsBtn".
namespace zorvane {

class SceneObject;
class UiBuilder;

// The buttons reach the glue through GPSManager::instance.
void BuildGameServicesButtons(UiBuilder& ui, SceneObject& home);

}  // namespace zorvane
