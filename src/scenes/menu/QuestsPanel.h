#pragma once
// Small menu MenuPanel::kQuests, a pop-up over the home panel: the three
// active quests (see QuestList.h) and their QuestManager, which fills the
// list whenever the menu is entered and hands out a pending quest reward.
// Objects: "QuestsPanel" with "QuestsPanelTitle", "QuestsPanelClose" and
// "QuestList"; the root "QuestManager".
namespace zorvane {

class MenuManager;
class QuestManager;
class SceneObject;
class UiBuilder;

// Builds the pop-up, hidden, under the menu's canvas; returns its root.
SceneObject& BuildQuestsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
