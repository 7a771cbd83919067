#pragma once
// The shop panel of the menu: sells characters (bought once, then equipped)
// and the three power-ups' duration upgrades (levels 0..10, each adding 5 s)
// for coins. Everything it knows is in the store: "Coins", "OwnPlayer0{0}",
// "ChoosenPlayer" and "PowerUp0{0}Duration"; it keeps nothing between
// refreshes.
//
// Lifecycle: OnEnabled / OnDisabled subscribe and unsubscribe OnChildEnabled
// on submenuEnabled. Every announcement seeds "OwnPlayer00" (character 0 is
// owned from the start); "ShopUI" opening redraws the shop.
//
// A purchase is one StoreTransaction (the price, what it buys and the
// equipped character together), so a crash or a kill never keeps one
// without the other. A purchase that would take "Coins" below 0 is refused
// with the message. A stored upgrade level outside 0..10 reads as the
// nearest one. Character numbers or power-up numbers outside the scene's
// lists (a wrong binding) are ignored.
//
// Scene set-up: the per-character lists are indexed by character number
// and the per-power-up lists by power-up number - 1; playersShopBtns says
// how many characters the shop lists and fills how many power-up rows.
// playerSprites at least as long as playersImages; puPrices at least 10
// entries, none negative; null labels and images are left alone.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/SaveKeys.h"
#include "platform/Component.h"

namespace zorvane {

class Button;
class Image;
class Label;
class PreferenceStore;
class SceneObject;

class ShopManager : public Component {
 public:
  static constexpr std::string_view kNotEnoughCoins = "You don't have enough Coins!";
  static constexpr float kMessageWait = 2.0f;  // real seconds
  static constexpr int kMessageSize = 45;
  static constexpr int kMessageColor = 1;
  static constexpr std::string_view kEquip = "Equip";
  static constexpr std::string_view kEquipped = "Equipped";
  static constexpr std::string_view kFull = "Full";
  // btnSprites: [kNotOwned] buy, [kOwned] equip, [kEquippedSprite] equipped.
  static constexpr int kNotOwned = 0;
  static constexpr int kOwned = 1;
  static constexpr int kEquippedSprite = 2;
  static constexpr int kTopLevel = SaveKeys::kPowerUpLevelCount - 1;
  static constexpr int kPowerUpCount = 3;  // 1 magnet, 2 coin doubler, 3 multiform

  Label* coinText = nullptr;
  std::vector<Button*> playersShopBtns;
  std::vector<Label*> playersPriceText;
  std::vector<Image*> btnImages;
  std::vector<Image*> playersImages;
  std::vector<std::string> playerSprites;
  std::array<std::string, 3> btnSprites;
  std::vector<int> playerPrices;
  std::vector<Label*> priceTexts;
  std::vector<Label*> durationTexts;
  std::vector<Image*> fills;
  std::vector<int> puPrices;
  // Per character, optional: a coin icon shown beside the price while the
  // character is not owned (hidden beside "Equip" and "Equipped").
  std::vector<Image*> playersCoinIcons;
  // Per power-up, optional: the coin icon beside the next level's price,
  // hidden beside "Full".
  std::vector<Image*> puCoinIcons;
  // Per character, optional: a mark shown on the equipped character's tile
  // only.
  std::vector<Image*> playersEquippedMarks;
  // Per power-up, optional: the row's buy button, switched off at the top
  // level (nothing is left to buy, so it is no control and no focus stop),
  // and the mark that says so, shown in its place.
  std::vector<SceneObject*> puBuyBtns;
  std::vector<SceneObject*> puFullMarks;
  // The duration texts by level: "10s" .. "60s".
  const std::array<std::string, SaveKeys::kPowerUpLevelCount> durations = Durations();

  void OnEnabled() override;
  void OnDisabled() override;

  // Bound to character playerID's button: buys it unless owned (refused,
  // with the message, when the coins do not reach its price), then equips
  // it. Refreshes the list, the menu's stats and the menu's figure.
  void BuyPlayer(int playerID);
  // Bound to power-up powerUpNum's row (1..3): buys its next level while it
  // is below 10 (refused, with the message, when the coins do not reach the
  // price). Refreshes the menu's stats.
  void BuyPowerUp(int powerUpNum);
  void RefreshPlayers();
  void RefreshShopPU();
  // Handler of submenuEnabled.
  void OnChildEnabled(std::string_view submenuName, bool enabled);

 private:
  static std::array<std::string, SaveKeys::kPowerUpLevelCount> Durations();
  PreferenceStore& Store() const;
  void ShowCoins() const;
  bool Owns(const PreferenceStore& store, int playerID) const;
  // The coins, 0 for a negative (edited) total, reach price.
  static bool CanPay(const PreferenceStore& store, int price);
  static void SayNotEnoughCoins();
  static void UpdateMenuStats();
};

}  // namespace zorvane
