/*
 * Puts the quest list into a pop-up frame and creates the quest manager that the list is wired to.
 */
#include "scenes/menu/QuestsPanel.h"

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "progression/QuestManager.h"
#include "scenes/MenuScene.h"
#include "scenes/QuestList.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/menu/MenuPanelFrame.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {

SceneObject& BuildQuestsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  SceneObject& panel = MenuPanelFrame::Popup(ui, menu, canvas, "QuestsPanel", "Quests", MenuPanel::kQuests);
  QuestManager& quests = ui.Rt().CreateObject("QuestManager").AddComponent<QuestManager>();
  const UiPlace& list = MenuLook::kPopupContentPlace;
  // Built on the cover, but the card is centred too, so the list's top, 110 above centre, stays
  // under the header's edge at 120.
  BuildQuestList(ui.Rt(), panel, quests, list.offset, list.size);
  return panel;
}

}  // namespace zorvane
