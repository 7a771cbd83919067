#pragma once
// The game-services buttons of the home panel: "Leaderboard" and
// "Achievements", which open the service's own screens through the
// game-services glue. They go into the home panel's "GpsButtons" group
// (and show it), one above the other; a home panel without one gets a group
// of its own, "GpsButtons", on the right.
// Objects: "LeaderboardBtn" and "GpsAchievementsBtn".
namespace zorvane {

class SceneObject;
class UiBuilder;

// The buttons reach the glue through GPSManager::instance.
void BuildGameServicesButtons(UiBuilder& ui, SceneObject& home);

}  // namespace zorvane
