#pragma once
// Big menu MenuPanel::kLevels of the menu scene: the level selector. It announces itself
// as "Levels" while shown, so the selector's logic can listen for it. Its
// content is still to come; until then it holds a title and a way back.
// Objects: "LevelsPanel" with "LevelsPanelTitle" and "LevelsPanelBack".
namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, hidden, under the menu's canvas; returns its root.
SceneObject& BuildLevelsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
