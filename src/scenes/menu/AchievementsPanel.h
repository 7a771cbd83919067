#pragma once
// Big menu MenuPanel::kAchievements of the menu scene: the achievements list. Its content is
// still to come; until then it holds a title and a way back.
// Objects: "AchievementsPanel" with "AchievementsPanelTitle" and "AchievementsPanelBack".
namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, hidden, under the menu's canvas; returns its root.
SceneObject& BuildAchievementsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
