#include "scenes/menu/ShopPanel.h"

#include <string>

#include "game/CharacterCatalogue.h"
#include "menu/IAmEnabled.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/ShopManager.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/menu/MenuPanelFrame.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {

// The price curve. A player collects about 500 coins a run. Character i
// costs about 1000 x 1.27^(i - 1) coins, rounded: the first after two runs,
// the third (1600) after four, and all fifteen together (about 130,000
// coins, some 260 runs) after three to four weeks of ten runs a day. Each
// power-up's ten levels cost 15,750 coins in all, rising from 250 (half a
// run) to 3,700, so an upgrade is always within reach between characters.
const std::array<int, CharacterCatalogue::kCharacterCount> ShopPrices::kCharacters = {
    0, 1000, 1250, 1600, 2050, 2600, 3300, 4200, 5350, 6750, 8600, 10900, 13900, 17600, 22400, 28400,
};
const std::array<int, SaveKeys::kPowerUpLevelCount - 1> ShopPrices::kUpgrades = {
    250, 400, 600, 850, 1150, 1500, 1900, 2400, 3000, 3700,
};

namespace {

using namespace UiAnchor;
using namespace MenuLook;

constexpr std::array<const char*, 3> kTileSprites = {"shop_tile_for_sale", "shop_tile_owned",
                                                     "shop_tile_equipped"};

// On the card (1220 x 680), below its 100-unit header.
constexpr UiPlace kCoinsPlace = UiPlace::Pinned(kTopLeft, kTopLeft, {20, -12}, {250, 76});
constexpr TextStyle kCoinsStyle{40, kCoinTextColor};
constexpr UiPlace kCharactersPlace = UiPlace::Pinned(kTopLeft, kTopLeft, {24, -112}, {600, 556});
constexpr UiPlace kPowerUpsPlace = UiPlace::Pinned(kTopRight, kTopRight, {-24, -112}, {560, 556});
constexpr UiPlace kSectionCaptionPlace = UiPlace::Pinned(kTopLeft, kTopLeft, {4, 0}, {400, 40});
constexpr TextStyle kSectionCaption{30, kDimTextColor, TextAlign::kLeft};

// The character grid: 4 x 4 tiles under the section caption.
constexpr int kColumns = 4;
constexpr Vec2 kTileSize{140, 116};
constexpr UiRow kTileColumns =
    UiRow::From(UiPlace::Pinned(kTopLeft, kTopLeft, {0, -46}, kTileSize), {153, 0});
constexpr float kTileRowStep = -128;
constexpr UiPlace kTilePicturePlace = UiPlace::At(kTop, {0, -42}, {72, 72});
constexpr UiPlace kTileCoinPlace = UiPlace::Pinned(kBottomLeft, kBottomLeft, {12, 10}, {26, 26});
// Nudged right of the coin, with a margin for "Equipped" at the right edge.
constexpr UiPlace kTilePricePlace = UiPlace::Pinned(kBottom, kBottom, {6, 6}, {120, 34});
constexpr TextStyle kTilePriceStyle{21, kTextColor};
// The equipped tile's tick, in its top right corner (the keyboard focus is
// the only yellow rim, so the two never look alike).
constexpr UiPlace kTileMarkPlace = UiPlace::Pinned(kTopRight, kTopRight, {-6, -6}, {34, 34});
constexpr const char* kTickSprite = "ui_tick_badge";

// The power-up rows.
struct PowerUpRow {
  const char* name;
  const char* picture;
};
constexpr std::array<PowerUpRow, ShopManager::kPowerUpCount> kPowerUps = {{
    {"Magnet", "pickup_magnet"},
    {"Coin Doubler", "pickup_doubler"},
    {"Multiform", "pickup_multiform"},
}};
constexpr Vec2 kRowSize{560, 160};
constexpr UiRow kRows = UiRow::From(UiPlace::Pinned(kTopLeft, kTopLeft, {0, -46}, kRowSize), {0, -170});
constexpr UiPlace kRowPicturePlace = UiPlace::Pinned(kLeft, kLeft, {14, 0}, {100, 100});
constexpr UiPlace kRowNamePlace = UiPlace::Pinned(kTopLeft, kTopLeft, {130, -18}, {240, 44});
constexpr TextStyle kRowNameStyle{34, kTextColor, TextAlign::kLeft};
constexpr UiPlace kRowDurationPlace = UiPlace::Pinned(kTopLeft, kTopLeft, {130, -64}, {240, 36});
constexpr TextStyle kRowDurationStyle{28, kDimTextColor, TextAlign::kLeft};
constexpr UiPlace kRowBarPlace = UiPlace::Pinned(kBottomLeft, kBottomLeft, {130, 22}, {230, 24});
constexpr BarStyle kRowBarStyle{{0.05f, 0.06f, 0.12f, 1.0f}, {1.0f, 0.80f, 0.20f, 1.0f}};
constexpr UiPlace kBuyPlace = UiPlace::Pinned(kRight, kRight, {-16, 0}, {160, 80});
constexpr ButtonStyle kBuyStyle{{0.18f, 0.70f, 0.36f, 1.0f}, {30, kTextColor}};
constexpr UiPlace kBuyCoinPlace = UiPlace::Pinned(kLeft, kLeft, {14, 4}, {30, 30});
constexpr UiPlace kBuyPricePlace = UiPlace::Pinned(kRight, kRight, {-10, 4}, {104, 40});
constexpr TextStyle kBuyPriceStyle{30, kTextColor};
// In the buy button's place once a row is at its top level: a flat card,
// not a button, with a tick and "Full" centred together.
constexpr Color kFullColor{0.16f, 0.24f, 0.30f, 1.0f};
constexpr UiPlace kFullTickPlace = UiPlace::At(kCentre, {-38, 0}, {36, 36});
constexpr UiPlace kFullTextPlace = UiPlace::At(kCentre, {22, 2}, {80, 40});
constexpr TextStyle kFullStyle{30, kDimTextColor};

void BuildCharacters(UiBuilder& ui, SceneObject& card, ShopManager& shop) {
  SceneObject& section = ui.Element("ShopCharacters", card, kCharactersPlace);
  ui.Text("ShopCharactersCaption", section, kSectionCaptionPlace, "Characters", kSectionCaption);
  for (int i = 0; i < CharacterCatalogue::kCharacterCount; ++i) {
    const std::string name = "ShopPlayer" + std::to_string(i);
    const UiPlace place =
        kTileColumns.Place(i % kColumns).MovedBy({0, kTileRowStep * static_cast<float>(i / kColumns)});
    Button& tile = ui.Control(name, section, place, "", {kTextColor, kTilePriceStyle},
                              [&shop, i] { shop.BuyPlayer(i); });
    Image* back = tile.Object().GetComponent<Image>();  // every control has one
    if (back != nullptr) back->sprite = kTileSprites[ShopManager::kNotOwned];
    shop.playersShopBtns.push_back(&tile);
    shop.btnImages.push_back(back);
    shop.playersImages.push_back(&ui.Picture(name + "Picture", tile.Object(), kTilePicturePlace, ""));
    shop.playerSprites.push_back(CharacterCatalogue::SpriteId(i, 0));
    shop.playersCoinIcons.push_back(&ui.Picture(name + "Coin", tile.Object(), kTileCoinPlace, "coin"));
    shop.playersPriceText.push_back(
        &ui.Text(name + "Price", tile.Object(), kTilePricePlace, "", kTilePriceStyle));
    Image& mark = ui.Picture(name + "Mark", tile.Object(), kTileMarkPlace, kTickSprite);
    mark.visible = false;
    shop.playersEquippedMarks.push_back(&mark);
  }
}

void BuildPowerUps(UiBuilder& ui, SceneObject& card, ShopManager& shop) {
  SceneObject& section = ui.Element("ShopPowerUps", card, kPowerUpsPlace);
  ui.Text("ShopPowerUpsCaption", section, kSectionCaptionPlace, "Power-ups", kSectionCaption);
  for (int r = 0; r < ShopManager::kPowerUpCount; ++r) {
    const int number = r + 1;
    const std::string name = "ShopPowerUp" + std::to_string(number);
    SceneObject& row = ui.Element(name, section, kRows.Place(r));
    ui.Picture(name + "Back", row, UiPlace::Fill(), "", kInsetColor);
    ui.Picture(name + "Picture", row, kRowPicturePlace, kPowerUps[static_cast<std::size_t>(r)].picture);
    ui.Text(name + "Name", row, kRowNamePlace, kPowerUps[static_cast<std::size_t>(r)].name, kRowNameStyle);
    shop.durationTexts.push_back(&ui.Text(name + "Duration", row, kRowDurationPlace, "", kRowDurationStyle));
    shop.fills.push_back(&ui.FillBar(name + "Bar", name + "Fill", row, kRowBarPlace, kRowBarStyle));
    // The buy button and the full mark take turns in one place.
    SceneObject& slot = ui.Element(name + "Slot", row, kBuyPlace);
    Button& buy = ui.Control(name + "Buy", slot, UiPlace::Fill(), "", kBuyStyle,
                             [&shop, number] { shop.BuyPowerUp(number); });
    shop.puCoinIcons.push_back(&ui.Picture(name + "Coin", buy.Object(), kBuyCoinPlace, "coin"));
    shop.priceTexts.push_back(&ui.Text(name + "Price", buy.Object(), kBuyPricePlace, "", kBuyPriceStyle));
    shop.puBuyBtns.push_back(&buy.Object());
    SceneObject& full = ui.Picture(name + "Full", slot, UiPlace::Fill(), "", kFullColor).Object();
    ui.Picture(name + "FullTick", full, kFullTickPlace, kTickSprite);
    ui.Text(name + "FullText", full, kFullTextPlace, ShopManager::kFull, kFullStyle);
    full.SetActive(false);
    shop.puFullMarks.push_back(&full);
  }
}

}  // namespace

SceneObject& BuildShopPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  SceneObject& panel = MenuPanelFrame::Big(ui, menu, canvas, "ShopPanel", "Shop", IAmEnabled::kShopUI);
  SceneObject& card = MenuPanelFrame::CardOf(panel);
  ShopManager& shop = ui.Rt().CreateObject("ShopManager").AddComponent<ShopManager>();
  shop.btnSprites = {kTileSprites[0], kTileSprites[1], kTileSprites[2]};
  shop.playerPrices.assign(ShopPrices::kCharacters.begin(), ShopPrices::kCharacters.end());
  shop.puPrices.assign(ShopPrices::kUpgrades.begin(), ShopPrices::kUpgrades.end());
  shop.coinText = &MenuButtons::Counter(ui, "ShopCoins", card, kCoinsPlace, "coin", "ShopCoinsIcon",
                                        "ShopCoinsText", kInsetColor, kCoinsStyle);
  BuildCharacters(ui, card, shop);
  BuildPowerUps(ui, card, shop);
  return panel;
}

}  // namespace zorvane
