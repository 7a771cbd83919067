#pragma once
// The frames the menu's panels are built in (see MenuLook.h for their look).
//
// Both are a dimmed cover over the whole menu that takes every press, with
// an opaque card on it ("<name>Card"): a header band along the card's top
// with the title ("<name>Title") and a close button at its right end. A
// big panel's card nearly fills the menu and its close button ("<name>Back")
// returns to the home panel; a pop-up's card is smaller and its close button
// ("<name>Close") toggles its small menu shut. Both start hidden;
// MenuManager shows them. A big panel given a submenu name announces itself
// by it while shown (IAmEnabled), so the logic behind it can listen for it.
//
// Content may be built on the returned cover, laid out against the whole
// menu, or on the card (CardOf); keep it below the header band.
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
  // The card of a panel built by Big or Popup.
  static SceneObject& CardOf(SceneObject& panel);
};

}  // namespace zorvane
