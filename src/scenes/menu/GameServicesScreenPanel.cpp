#include "scenes/menu/GameServicesScreenPanel.h"

#include <cstddef>
#include <string>

#include "menu/GameServicesScreen.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

// Over the menu's panels, under the cover shown while the game closes.
constexpr int kSortingOrder = 50;
constexpr Color kDimColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kRowColor{0.20f, 0.22f, 0.36f, 1.0f};
constexpr Color kGoldColor{0.98f, 0.80f, 0.25f, 1.0f};
constexpr Color kDimTextColor{0.75f, 0.78f, 0.90f, 1.0f};
constexpr TextStyle kTitleStyle{60, kTextColor};
constexpr TextStyle kSubtitleStyle{26, kDimTextColor};
constexpr TextStyle kRankStyle{28, kGoldColor, TextAlign::kRight};
constexpr TextStyle kNameStyle{28, kTextColor, TextAlign::kLeft};
constexpr TextStyle kValueStyle{28, kGoldColor, TextAlign::kRight};
constexpr TextStyle kDateStyle{26, kDimTextColor, TextAlign::kRight};
constexpr TextStyle kEmptyStyle{30, kDimTextColor};

constexpr UiPlace kCardPlace = UiPlace::At(kCentre, {0, 0}, {920, 680});
constexpr UiPlace kTitlePlace = UiPlace::At(kTop, {0, -48}, {800, 70});
constexpr UiPlace kSubtitlePlace = UiPlace::At(kTop, {0, -100}, {800, 32});
constexpr UiRow kRows = UiRow::From(UiPlace::At(kTop, {0, -148}, {860, 42}), {0, -46});
constexpr UiPlace kEmptyPlace = UiPlace::At(kCentre, {0, 20}, {800, 50});
constexpr UiPlace kClosePlace = UiPlace::At(kBottom, {0, 45}, {220, 64});

// Within a row, as fractions of it.
constexpr UiPlace kRankPlace = UiPlace::Span({0.00f, 0.0f}, {0.07f, 1.0f});
constexpr UiPlace kNamePlace = UiPlace::Span({0.10f, 0.0f}, {0.60f, 1.0f});
constexpr UiPlace kValuePlace = UiPlace::Span({0.55f, 0.0f}, {0.76f, 1.0f});
constexpr UiPlace kDatePlace = UiPlace::Span({0.77f, 0.0f}, {0.98f, 1.0f});

std::string Numbered(const char* name, std::size_t i) { return name + std::to_string(i); }

void BuildRow(UiBuilder& ui, SceneObject& card, GameServicesScreen& screen, std::size_t i) {
  SceneObject& row = ui.Element(Numbered("ServiceScreenRow", i), card, kRows.Place(static_cast<int>(i)));
  ui.Picture(Numbered("ServiceScreenRowBack", i), row, UiPlace::Fill(), "ui_pill", kRowColor);
  GameServicesScreen::Row& r = screen.rows[i];
  r.row = &row;
  r.rank = &ui.Text(Numbered("ServiceScreenRank", i), row, kRankPlace, {}, kRankStyle);
  r.name = &ui.Text(Numbered("ServiceScreenName", i), row, kNamePlace, {}, kNameStyle);
  r.value = &ui.Text(Numbered("ServiceScreenValue", i), row, kValuePlace, {}, kValueStyle);
  r.date = &ui.Text(Numbered("ServiceScreenDate", i), row, kDatePlace, {}, kDateStyle);
  row.SetActive(false);
}

}  // namespace

GameServicesScreen& BuildGameServicesScreenPanel(UiBuilder& ui) {
  GameServicesScreen& screen =
      ui.Rt().CreateObject("GameServicesScreenLogic").AddComponent<GameServicesScreen>();
  SceneObject& canvas = ui.CanvasRoot("GameServicesScreen", kSortingOrder);
  SceneObject& dim = ui.Panel("ServiceScreenDim", canvas, UiPlace::Fill(), kDimColor);
  SceneObject& card = ui.Panel("ServiceScreenCard", dim, kCardPlace, kPopupColor);
  screen.title = &ui.Text("ServiceScreenTitle", card, kTitlePlace, {}, kTitleStyle);
  screen.subtitle = &ui.Text("ServiceScreenPlayer", card, kSubtitlePlace, {}, kSubtitleStyle);
  for (std::size_t i = 0; i < GameServicesScreen::kRowCount; ++i) BuildRow(ui, card, screen, i);
  screen.emptyText = &ui.Text("ServiceScreenEmpty", card, kEmptyPlace, {}, kEmptyStyle);
  ui.Control("ServiceScreenClose", card, kClosePlace, "Close", kButtonStyle,
             [&screen] { screen.CloseBtn(); });
  screen.panel = &canvas;
  canvas.SetActive(false);
  return screen;
}

}  // namespace zorvane
