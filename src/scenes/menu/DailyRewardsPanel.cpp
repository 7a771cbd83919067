#include "scenes/menu/DailyRewardsPanel.h"

#include "scenes/menu/MenuPanelFrame.h"

namespace zorvane {

SceneObject& BuildDailyRewardsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  return MenuPanelFrame::Big(ui, menu, canvas, "DailyRewardsPanel", "Daily Rewards");
}

}  // namespace zorvane
