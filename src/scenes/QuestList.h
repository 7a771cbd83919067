#pragma once
// The quest list shown in the track's pause / end panel and in the menu's
// quest pop-up: three rows, slot 0 at the top, each with the quest's
// description and its "count / goal" over a progress bar, and a tick mark
// at the right that the quest manager shows while the quest is done.
//
// Objects are named "QuestList", then per slot i "QuestRow<i>",
// "QuestDescription<i>", "QuestCounter<i>", "QuestBar<i>", "QuestFill<i>"
// and "QuestTick<i>".
#include "platform/Math.h"

namespace zorvane {

class QuestManager;
class Runtime;
class SceneObject;

// Builds the list as a child of parent (a UI element), centred offset canvas
// units from the parent's centre and size canvas units large, and hands its
// labels, fills and tick marks to quests. Returns the list's root, which
// lives with the scene.
SceneObject& BuildQuestList(Runtime& runtime, SceneObject& parent, QuestManager& quests, Vec2 offset,
                            Vec2 size);

}  // namespace zorvane
