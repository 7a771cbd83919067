#pragma once
// Big menu MenuPanel::kLevels of the menu scene: the level selector. A card
// per track theme (its picture, name, price in gems or "Unlocked", and a
// button "Buy", "Choose" or "Active" bound to LevelSelector::ConfirmBtn with
// the level's scene index), the gem balance, and a way back. The panel
// announces itself as "Levels" while shown, which redraws it.
//
// It also builds what it drives: the LevelSelector (object "LevelSelector",
// always on) with the gem prices of the levels, and the menu's backdrop
// (MenuBackdrop.h), which shows the selected level behind the home panel.
// Objects: "LevelsPanel" with "LevelsPanelTitle", "LevelsPanelBack",
// "LevelsGemsText" and per level i "Level<i>" holding "Level<i>Picture",
// "Level<i>Name", "Level<i>Price" and "Level<i>Btn".
namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, hidden, under the menu's canvas; returns its root.
SceneObject& BuildLevelsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
