#pragma once
// Big menu MenuPanel::kLeave, which Exit and the back key open from the home
// panel: the question whether to leave, Yes (closes the application behind
// the curtain) and No (back to the home panel).
// Objects: "LeavePanel" with "LeaveQuestion", "LeaveYesBtn", "LeaveNoBtn".
namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, hidden, under the menu's canvas; returns its root.
SceneObject& BuildLeavePanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
