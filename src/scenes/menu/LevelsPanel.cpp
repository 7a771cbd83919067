#include "scenes/menu/LevelsPanel.h"

#include "menu/IAmEnabled.h"
#include "scenes/menu/MenuPanelFrame.h"

namespace zorvane {

SceneObject& BuildLevelsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  return MenuPanelFrame::Big(ui, menu, canvas, "LevelsPanel", "Levels", IAmEnabled::kLevels);
}

}  // namespace zorvane
