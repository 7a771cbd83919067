#pragma once
// The frames the menu's panels are built in (see MenuLook.h for their look).
//
// A big panel covers the menu: an opaque backing that takes every press, the
// title, and "Back" (object "<name>Back") to the home panel. A pop-up lies
// over the home panel: a smaller backing, the title, and "Close" (object
// "<name>Close"), which toggles its small menu shut. The title object is
// "<name>Title". Both start hidden; MenuManager shows them. A big panel
// given a submenu name announces itself by it while shown (IAmEnabled), so
// the logic behind it can listen for it.
#include <string>
#include <string_view>

namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

class MenuPanelFrame {
 public:
  static SceneObject& Big(UiBuilder& ui, MenuManager& menu, SceneObject& canvas, const std::string& name,
                          std::string_view title, std::string_view submenu = {});
  // smallMenu: the panel's index in MenuManager::btnsMenus.
  static SceneObject& Popup(UiBuilder& ui, MenuManager& menu, SceneObject& canvas, const std::string& name,
                            std::string_view title, int smallMenu);
};

}  // namespace zorvane
