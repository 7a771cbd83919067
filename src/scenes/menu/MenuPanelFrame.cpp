#include "scenes/menu/MenuPanelFrame.h"

#include "menu/IAmEnabled.h"
#include "menu/MenuManager.h"
#include "platform/SceneObject.h"
#include "scenes/MenuScene.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {

using namespace MenuLook;

SceneObject& MenuPanelFrame::Big(UiBuilder& ui, MenuManager& menu, SceneObject& canvas,
                                 const std::string& name, std::string_view title, std::string_view submenu) {
  SceneObject& panel = ui.Panel(name, canvas, UiPlace::Fill(), kPanelColor);
  if (!submenu.empty()) panel.AddComponent<IAmEnabled>().submenuName = submenu;
  ui.Text(name + "Title", panel, kPanelTitlePlace, title, kPanelTitleStyle);
  ui.Control(name + "Back", panel, kBackPlace, "Back", kButtonStyle,
             [&menu] { menu.ChooseBigMenu(MenuPanel::kHome); });
  panel.SetActive(false);
  return panel;
}

SceneObject& MenuPanelFrame::Popup(UiBuilder& ui, MenuManager& menu, SceneObject& canvas,
                                   const std::string& name, std::string_view title, int smallMenu) {
  SceneObject& panel = ui.Panel(name, canvas, kPopupPlace, kPopupColor);
  ui.Text(name + "Title", panel, kPopupTitlePlace, title, kPanelTitleStyle);
  ui.Control(name + "Close", panel, kPopupClosePlace, "Close", kButtonStyle,
             [&menu, smallMenu] { menu.ChooseMenu(smallMenu); });
  panel.SetActive(false);
  return panel;
}

}  // namespace zorvane
