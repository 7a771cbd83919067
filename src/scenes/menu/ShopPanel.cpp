#include "scenes/menu/ShopPanel.h"

#include "menu/IAmEnabled.h"
#include "scenes/menu/MenuPanelFrame.h"

namespace zorvane {

SceneObject& BuildShopPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  return MenuPanelFrame::Big(ui, menu, canvas, "ShopPanel", "Shop", IAmEnabled::kShopUI);
}

}  // namespace zorvane
