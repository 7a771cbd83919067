#include "scenes/menu/LevelsPanel.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "menu/IAmEnabled.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/LevelSelector.h"
#include "scenes/menu/MenuBackdrop.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/menu/MenuPanelFrame.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

// Gem prices. A five-minute run pays about 100 gems, some 20 a minute of
// play. The second level costs 1000, about 50 minutes of running: two or
// three evenings. Each one after costs half as much again (1500, 2250,
// 3400, 5050), so the last of six comes after some 11 hours of running in
// all, weeks of evenings. Rounded to 50 so a price reads at a glance.
constexpr int kSecondLevelPrice = 1000;
constexpr double kPriceGrowth = 1.5;
constexpr int kPriceStep = 50;

// Button backgrounds: locked (buy), unlocked (choose), selected (active).
const std::array<std::string, 3> kButtonSprites = {"ui_button_gold", "ui_button_blue", "ui_button_green"};

constexpr Color kFrameColor{0.32f, 0.36f, 0.55f, 1.0f};
constexpr Color kGemColor{0.45f, 0.90f, 1.0f, 1.0f};
constexpr TextStyle kNameStyle{30, kTextColor, TextAlign::kLeft};
constexpr TextStyle kPriceStyle{30, kGemColor, TextAlign::kLeft};
constexpr TextStyle kBalanceStyle{40, kGemColor, TextAlign::kLeft};
constexpr ButtonStyle kConfirmStyle{{1.0f, 1.0f, 1.0f, 1.0f}, kButtonText};

// On the panel's card (1220 x 680): the gem balance at the left end of its
// 100-unit header, as the shop shows its coins.
constexpr UiPlace kBalancePlace = UiPlace::Pinned(kTopLeft, kTopLeft, {20, -12}, {250, 76});

// Below the header, three level cards a row, two rows for six levels; more
// levels add rows below (the grid is laid out for six).
constexpr int kColumns = 3;
constexpr Vec2 kLevelCardSize{380, 270};
constexpr UiRow kColumnsRow =
    UiRow::Centred(UiPlace::At(kTop, {0, -(kHeaderHeight + 14 + 135)}, kLevelCardSize), {398, 0}, kColumns);
constexpr float kRowStep = -282;

// Inside a level card: the picture along the top in a thin frame, the name
// and price under it on the left, the button on the right.
constexpr UiPlace kFramePlace = UiPlace::At(kTop, {0, -98}, {320, 176});
constexpr UiPlace kPicturePlace = UiPlace::Fill({-8, -8});
constexpr UiPlace kNamePlace = UiPlace::Pinned(kBottomLeft, kBottomLeft, {24, 42}, {200, 34});
constexpr UiPlace kPriceIconPlace = UiPlace::At(kBottomLeft, {38, 22}, {28, 28});
constexpr UiPlace kPricePlace = UiPlace::Pinned(kBottomLeft, kBottomLeft, {58, 6}, {160, 32});
constexpr UiPlace kButtonPlace = UiPlace::Pinned(kBottomRight, kBottomRight, {-18, 16}, {156, 56});

std::vector<int> LevelPrices(std::size_t count) {
  std::vector<int> prices(count, 0);
  double price = kSecondLevelPrice;
  for (std::size_t level = 1; level < count; ++level, price *= kPriceGrowth) {
    prices[level] = static_cast<int>(std::lround(price / kPriceStep)) * kPriceStep;
  }
  return prices;
}

UiPlace CardPlace(int level) {
  return kColumnsRow.Place(level % kColumns).MovedBy({0, kRowStep * static_cast<float>(level / kColumns)});
}

void BuildLevelCard(UiBuilder& ui, SceneObject& panelCard, LevelSelector& selector, const TrackLevel& level,
                    int index) {
  const std::string name = "Level" + std::to_string(index);
  SceneObject& card = ui.Panel(name, panelCard, CardPlace(index), kInsetColor);
  SceneObject& frame = ui.Panel(name + "Frame", card, kFramePlace, kFrameColor);
  ui.Picture(name + "Picture", frame, kPicturePlace, level.picture);
  ui.Text(name + "Name", card, kNamePlace, level.name, kNameStyle);
  selector.priceIcons.push_back(&ui.Picture(name + "Gem", card, kPriceIconPlace, "gem").Object());
  selector.priceTexts.push_back(&ui.Text(name + "Price", card, kPricePlace, "", kPriceStyle));
  LevelSelector* target = &selector;
  const int levelNum = level.sceneIndex;
  Button& confirm = ui.Control(name + "Btn", card, kButtonPlace, "", kConfirmStyle,
                               [target, levelNum] { target->ConfirmBtn(levelNum); });
  selector.confirmBtnImages.push_back(confirm.Object().GetComponent<Image>());
  selector.btnTexts.push_back(confirm.Object().FindChild(name + "BtnCaption")->GetComponent<Label>());
}

}  // namespace

SceneObject& BuildLevelsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  const std::vector<TrackLevel> levels = TrackThemes::Levels();
  SceneObject& panel = MenuPanelFrame::Big(ui, menu, canvas, "LevelsPanel", "Levels", IAmEnabled::kLevels);

  // On an object of its own, always on: it stores the first selection when
  // the menu is built and hears the panel announce itself.
  LevelSelector& selector = ui.Rt().CreateObject("LevelSelector").AddComponent<LevelSelector>();
  selector.prices = LevelPrices(levels.size());
  selector.spritesForButtons = kButtonSprites;
  selector.menuBackgroudSelector = &BuildMenuBackdrop(ui.Rt(), menu, levels);

  SceneObject& card = MenuPanelFrame::CardOf(panel);
  selector.gemsText = &MenuButtons::Counter(ui, "LevelsGems", card, kBalancePlace, "gem", "LevelsGemsIcon",
                                            "LevelsGemsText", kInsetColor, kBalanceStyle);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    BuildLevelCard(ui, card, selector, levels[i], static_cast<int>(i));
  }
  return panel;
}

}  // namespace zorvane
