#pragma once
// Big menu MenuPanel::kDailyRewards of the menu scene: the daily rewards, which MenuManager
// opens when the game was started from a reminder. Its content is still to
// come; until then it holds a title and a way back.
// Objects: "DailyRewardsPanel" with "DailyRewardsPanelTitle" and "DailyRewardsPanelBack".
namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, hidden, under the menu's canvas; returns its root.
SceneObject& BuildDailyRewardsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
