#pragma once
// Big menu MenuPanel::kShop of the menu scene: the shop. It announces itself
// as "ShopUI" while shown, and the ShopManager behind it (on its own root
// object "ShopManager", so it hears the announcement while the panel is
// hidden) redraws it then.
//
// On the card: the coin count beside its icon in the header ("ShopCoins"),
// the sixteen characters on the left as a 4 x 4 grid of tiles
// ("ShopPlayer<i>", each with "ShopPlayer<i>Picture", "...Price", "...Coin"
// and the equipped tile's tick "...Mark"), and on the right the three
// power-up rows ("ShopPowerUp<n>", n = 1 magnet, 2 coin doubler,
// 3 multiform), each with its picture, name, level bar
// ("ShopPowerUp<n>Fill"), duration ("...Duration") and, in
// "ShopPowerUp<n>Slot", the buy button ("ShopPowerUp<n>Buy" with "...Price")
// or at the top level the mark that takes its place ("ShopPowerUp<n>Full").
//
// The prices are the scene's tunables, at the top of ShopPanel.cpp
// (kCharacterPrices, kUpgradePrices), with the curve they follow.
#include <array>

#include "game/CharacterCatalogue.h"
#include "game/SaveKeys.h"

namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

namespace ShopPrices {
// Character i's price in coins (character 0 is owned from the start).
extern const std::array<int, CharacterCatalogue::kCharacterCount> kCharacters;
// The price of an upgrade from level L to L + 1, L = 0..9.
extern const std::array<int, SaveKeys::kPowerUpLevelCount - 1> kUpgrades;
}  // namespace ShopPrices

// Builds the panel, hidden, under the menu's canvas; returns its root.
SceneObject& BuildShopPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
