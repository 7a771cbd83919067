/*
 * Builds a hidden overlay canvas and wires its widgets into a GameServicesScreen. Labels start
 * blank: the builder only creates them and stores their pointers in the component, which is how
 * the component reaches them later. The close button calls back into that same component, and the
 * caller gets it by reference.
 */
#include "scenes/menu/GameServicesScreenPanel.h"

#include <cstddef>
#include <string>

#include "menu/GameServicesScreen.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

// Over the menu's panels, under the cover shown while the game closes.
constexpr int kSortingOrder = 50;
constexpr TextStyle kSubtitleStyle{26, kDimTextColor};
constexpr TextStyle kRankStyle{28, kCoinTextColor, TextAlign::kRight};
constexpr TextStyle kNameStyle{28, kTextColor, TextAlign::kLeft};
constexpr TextStyle kValueStyle{28, kCoinTextColor, TextAlign::kRight};
constexpr TextStyle kDateStyle{26, kDimTextColor, TextAlign::kRight};
constexpr TextStyle kEmptyStyle{30, kDimTextColor};

// The card as the menu's panels have it: the header band with the title
// and the close button, the player under it, then the rows.
constexpr UiPlace kCardPlace = UiPlace::At(kCentre, {0, 0}, {920, 680});
constexpr UiPlace kSubtitlePlace = UiPlace::At(kTop, {0, -126}, {800, 32});
// Row centres step down 49 units and rows are 44 high, leaving 5 between them. Row 9 is centred at
// -176 - 9 * 49 = -617, so its lower edge is 41 above the bottom of the 680-high card.
constexpr UiRow kRows = UiRow::From(UiPlace::At(kTop, {0, -176}, {860, 44}), {0, -49});
// Centred 320 units below the card's top, this overlaps row 3, centred at 323, so the text shares
// its space with the rows.
constexpr UiPlace kEmptyPlace = UiPlace::At(kCentre, {0, 20}, {800, 50});

// Within a row, as fractions of it.
constexpr UiPlace kRankPlace = UiPlace::Span({0.00f, 0.0f}, {0.07f, 1.0f});
constexpr UiPlace kNamePlace = UiPlace::Span({0.10f, 0.0f}, {0.60f, 1.0f});
constexpr UiPlace kValuePlace = UiPlace::Span({0.55f, 0.0f}, {0.76f, 1.0f});
constexpr UiPlace kDatePlace = UiPlace::Span({0.77f, 0.0f}, {0.98f, 1.0f});

std::string Numbered(const char* name, std::size_t i) { return name + std::to_string(i); }

// Fills slot i of screen.rows, so i must stay below kRowCount.
void BuildRow(UiBuilder& ui, SceneObject& card, GameServicesScreen& screen, std::size_t i) {
  SceneObject& row = ui.Element(Numbered("ServiceScreenRow", i), card, kRows.Place(static_cast<int>(i)));
  ui.Picture(Numbered("ServiceScreenRowBack", i), row, UiPlace::Fill(), "ui_pill", kInsetColor);
  GameServicesScreen::Row& r = screen.rows[i];
  r.row = &row;
  r.rank = &ui.Text(Numbered("ServiceScreenRank", i), row, kRankPlace, {}, kRankStyle);
  r.name = &ui.Text(Numbered("ServiceScreenName", i), row, kNamePlace, {}, kNameStyle);
  r.value = &ui.Text(Numbered("ServiceScreenValue", i), row, kValuePlace, {}, kValueStyle);
  r.date = &ui.Text(Numbered("ServiceScreenDate", i), row, kDatePlace, {}, kDateStyle);
  // Off until switched on through r.row, so an unfilled row shows no empty pill.
  row.SetActive(false);
}

}  // namespace

GameServicesScreen& BuildGameServicesScreenPanel(UiBuilder& ui) {
  // The component sits on its own object, so hiding the canvas does not deactivate the object that
  // holds it.
  GameServicesScreen& screen =
      ui.Rt().CreateObject("GameServicesScreenLogic").AddComponent<GameServicesScreen>();
  SceneObject& canvas = ui.CanvasRoot("GameServicesScreen", kSortingOrder);
  SceneObject& dim = ui.Panel("ServiceScreenDim", canvas, UiPlace::Fill(), kDimColor);
  SceneObject& card = ui.Panel("ServiceScreenCard", dim, kCardPlace, kCardColor);
  SceneObject& header = ui.Element("ServiceScreenHeader", card, kHeaderPlace);
  ui.Picture("ServiceScreenHeaderBand", header, UiPlace::Fill(), "", kHeaderColor);
  screen.title = &ui.Text("ServiceScreenTitle", card, kPanelTitlePlace, {}, kHeaderTitleStyle);
  screen.subtitle = &ui.Text("ServiceScreenPlayer", card, kSubtitlePlace, {}, kSubtitleStyle);
  for (std::size_t i = 0; i < GameServicesScreen::kRowCount; ++i) BuildRow(ui, card, screen, i);
  screen.emptyText = &ui.Text("ServiceScreenEmpty", card, kEmptyPlace, {}, kEmptyStyle);
  // The handler keeps a reference to screen, so the component must outlive this button.
  Button& close =
      ui.Control("ServiceScreenClose", card, kBackPlace, "", kCloseStyle, [&screen] { screen.CloseBtn(); });
  ui.Picture("ServiceScreenCloseIcon", close.Object(), kCloseIconPlace, "icon_close");
  // The canvas root rather than the card, so one switch covers the dimming layer and the card
  // together.
  screen.panel = &canvas;
  canvas.SetActive(false);
  return screen;
}

}  // namespace zorvane
