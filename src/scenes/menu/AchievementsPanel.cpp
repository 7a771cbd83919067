#include "scenes/menu/AchievementsPanel.h"

#include "scenes/menu/MenuPanelFrame.h"

namespace zorvane {

SceneObject& BuildAchievementsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  return MenuPanelFrame::Big(ui, menu, canvas, "AchievementsPanel", "Achievements");
}

}  // namespace zorvane
