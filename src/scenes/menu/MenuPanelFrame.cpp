/*
 * Builds the shared frame of the menu's panels: a full-size dimmed cover, then a card with header,
 * title and close button, and last the whole panel is switched off. Big and Popup differ in card
 * size and in what their close button asks of MenuManager. The close handlers hold the manager by
 * reference, so it must outlive the panels.
 */
#include "scenes/menu/MenuPanelFrame.h"

#include <functional>
#include <utility>

#include "menu/IAmEnabled.h"
#include "menu/MenuManager.h"
#include "menu/RectResetPosition.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/MenuScene.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

using namespace MenuLook;

// The opaque card with its header band and title; returns the card.
SceneObject& Card(UiBuilder& ui, SceneObject& root, const std::string& name, const UiPlace& place,
                  std::string_view title, const UiPlace& titlePlace) {
  // CardOf finds the card by this "Card" suffix, so change both together.
  SceneObject& card = ui.Panel(name + "Card", root, place, kCardColor);
  // A card slid or scrolled away opens back in the middle.
  card.AddComponent<RectResetPosition>();
  SceneObject& header = ui.Element(name + "Header", card, kHeaderPlace);
  ui.Picture(name + "HeaderBand", header, UiPlace::Fill(), "", kHeaderColor);
  // The title hangs on the card, not on the header, so its place counts from the card's top edge:
  // 50 down is the middle of the 100-unit band.
  ui.Text(name + "Title", card, titlePlace, title, kHeaderTitleStyle);
  return card;
}

Button& CloseButton(UiBuilder& ui, SceneObject& card, const std::string& name, std::function<void()> close) {
  Button& button = ui.Control(name, card, kBackPlace, "", kCloseStyle, std::move(close));
  ui.Picture(name + "Icon", button.Object(), kCloseIconPlace, "icon_close");
  return button;
}

}  // namespace

SceneObject& MenuPanelFrame::Big(UiBuilder& ui, MenuManager& menu, SceneObject& canvas,
                                 const std::string& name, std::string_view title, std::string_view submenu) {
  SceneObject& panel = ui.Panel(name, canvas, UiPlace::Fill(), kDimColor);
  // Without a submenu name the panel gets no IAmEnabled and so announces nothing.
  if (!submenu.empty()) panel.AddComponent<IAmEnabled>().submenuName = submenu;
  // On the 1280 x 720 canvas the card becomes 1220 x 680.
  SceneObject& card = Card(ui, panel, name, UiPlace::Fill(kBigCardInset), title, kPanelTitlePlace);
  CloseButton(ui, card, name + "Back", [&menu] { menu.ChooseBigMenu(MenuPanel::kHome); });
  panel.SetActive(false);
  return panel;
}

SceneObject& MenuPanelFrame::Popup(UiBuilder& ui, MenuManager& menu, SceneObject& canvas,
                                   const std::string& name, std::string_view title, int smallMenu) {
  SceneObject& panel = ui.Panel(name, canvas, UiPlace::Fill(), kDimColor);
  SceneObject& card = Card(ui, panel, name, kPopupPlace, title, kPopupTitlePlace);
  CloseButton(ui, card, name + "Close", [&menu, smallMenu] { menu.ChooseMenu(smallMenu); });
  panel.SetActive(false);
  return panel;
}

// Looks at direct children only, so "LevelsPanel" yields its child "LevelsPanelCard". With no such
// child it returns the panel itself.
SceneObject& MenuPanelFrame::CardOf(SceneObject& panel) {
  for (SceneObject* child : panel.Children()) {
    if (child->Name() == panel.Name() + "Card") return *child;
  }
  return panel;
}

}  // namespace zorvane
