/*
 * Draws the shop from the preference store and turns button presses into store writes. The shop's
 * opening leads OnChildEnabled to redraw both lists; a press leads BuyPlayer or BuyPowerUp through
 * a price check and a StoreTransaction. The redraw then reads the new values back from the store,
 * so the writes have to come first. MenuManager is told to update its stats after a press whose
 * number is in range, even when the purchase is refused.
 */
#include "progression/ShopManager.h"

#include <cstddef>

#include "core/EventBroker.h"
#include "game/PoolIds.h"
#include "game/SoundIds.h"
#include "hud/StoredCurrency.h"
#include "menu/IAmEnabled.h"
#include "menu/MenuManager.h"
#include "menu/MenuPlayers.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

constexpr Vec2 kEffectPosition{0.0f, 0.0f};

// The optional lists may be empty or shorter than the rows being drawn. An index outside the list
// gives null, which the callers skip just like an unset entry.
template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

void SetShown(Image* image, bool shown) {
  if (image != nullptr) image->visible = shown;
}

void SetActive(SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

std::array<std::string, SaveKeys::kPowerUpLevelCount> ShopManager::Durations() {
  std::array<std::string, SaveKeys::kPowerUpLevelCount> texts;
  // Level 3 gives 10 + 5 * 3, shown as "25s".
  for (std::size_t level = 0; level < texts.size(); ++level)
    texts[level] = std::to_string(10 + 5 * level) + "s";
  return texts;
}

void ShopManager::OnEnabled() { EventBroker::submenuEnabled.Add(this, &ShopManager::OnChildEnabled); }

void ShopManager::OnDisabled() { EventBroker::submenuEnabled.Remove(this, &ShopManager::OnChildEnabled); }

void ShopManager::OnChildEnabled(std::string_view submenuName, bool enabled) {
  // Runs before the filter below, so another submenu's announcement or a closing one seeds the key
  // too. Testing for the key, not its value, leaves a stored 0 alone.
  if (PreferenceStore& store = Store(); !store.HasKey(SaveKeys::OwnPlayer(0)))
    store.SetInt(SaveKeys::OwnPlayer(0), 1);
  if (!enabled || submenuName != IAmEnabled::kShopUI) return;
  RefreshPlayers();
  RefreshShopPU();
}

void ShopManager::RefreshPlayers() {
  ShowCoins();
  const PreferenceStore& store = Store();
  const int equipped = SaveKeys::ReadChoosenPlayer(store, static_cast<int>(playersShopBtns.size()));
  for (int i = 0; i < static_cast<int>(playersShopBtns.size()); ++i) {
    const bool owned = Owns(store, i);
    // The number is both the state and the index into btnSprites. Ownership is tested first, so an
    // unowned character keeps the buy look even if it is the equipped number.
    const int look = !owned ? kNotOwned : i == equipped ? kEquippedSprite : kOwned;
    if (Label* label = At(playersPriceText, i)) {
      if (!owned) {
        label->SetNumber(i < static_cast<int>(playerPrices.size()) ? playerPrices[static_cast<std::size_t>(i)]
                                                                   : 0);
      } else {
        label->SetText(look == kEquippedSprite ? kEquipped : kEquip);
      }
    }
    if (Image* background = At(btnImages, i)) background->sprite = btnSprites[static_cast<std::size_t>(look)];
    SetShown(At(playersCoinIcons, i), !owned);
    SetShown(At(playersEquippedMarks, i), look == kEquippedSprite);
  }
  for (std::size_t j = 0; j < playersImages.size() && j < playerSprites.size(); ++j) {
    if (playersImages[j] != nullptr) playersImages[j]->sprite = playerSprites[j];
  }
}

void ShopManager::BuyPlayer(int playerID) {
  PreferenceStore& store = Store();
  if (playerID < 0 || playerID >= static_cast<int>(playerPrices.size())) return;
  if (!Owns(store, playerID)) {
    const int price = playerPrices[static_cast<std::size_t>(playerID)];
    if (!CanPay(store, price)) {
      SayNotEnoughCoins();
      RefreshPlayers();
      UpdateMenuStats();
      return;
    }
    EventBroker::CallSpawnEffect(MenuPoolId::kCoinEffect, kEffectPosition);
    EventBroker::CallPlaySound(SoundId::kCoin);
    // The price, the character and its equipping reach the file together.
    StoreTransaction purchase(store);
    // CanPay has ensured that price is not negative and the coins reach it, so this does not take
    // the total below 0: 500 coins less a price of 200 leave 300.
    store.AddInt(SaveKeys::kCoins, -price);
    store.SetInt(SaveKeys::OwnPlayer(playerID), 1);
    store.SetInt(SaveKeys::kChoosenPlayer, playerID);
  } else {
    store.SetInt(SaveKeys::kChoosenPlayer, playerID);
  }
  if (MenuPlayers* figures = MenuPlayers::instance) figures->RefreshPlayer();
  RefreshPlayers();
  UpdateMenuStats();
}

void ShopManager::RefreshShopPU() {
  ShowCoins();
  const PreferenceStore& store = Store();
  for (int r = 0; r < static_cast<int>(fills.size()); ++r) {
    // Rows count from 0, power-up numbers from 1. The level indexes durations unchecked below, so
    // it has to stay in 0..kTopLevel.
    const int level = SaveKeys::ReadPowerUpLevel(store, r + 1);
    if (fills[static_cast<std::size_t>(r)] != nullptr) {
      // The cast makes this a float division; level 4 of 10 fills 0.4, where integers would give
      // 0.
      fills[static_cast<std::size_t>(r)]->SetFillAmount(static_cast<float>(level) / kTopLevel);
    }
    if (Label* duration = At(durationTexts, r)) duration->SetText(durations[static_cast<std::size_t>(level)]);
    const bool full = level >= kTopLevel;
    if (Label* price = At(priceTexts, r)) {
      if (full) {
        price->SetText(kFull);
      } else {
        // puPrices[level] is the price of going from level to level + 1, the same entry BuyPowerUp
        // charges.
        price->SetNumber(static_cast<std::size_t>(level) < puPrices.size()
                             ? puPrices[static_cast<std::size_t>(level)]
                             : 0);
      }
    }
    SetShown(At(puCoinIcons, r), !full);
    SetActive(At(puBuyBtns, r), !full);
    SetActive(At(puFullMarks, r), full);
  }
}

void ShopManager::BuyPowerUp(int powerUpNum) {
  PreferenceStore& store = Store();
  if (powerUpNum < 1 || powerUpNum > kPowerUpCount) return;
  const int level = SaveKeys::ReadPowerUpLevel(store, powerUpNum);
  // At the top level, or with no price entry for this level, nothing is bought and just the stats
  // are updated.
  if (level < kTopLevel && static_cast<std::size_t>(level) < puPrices.size()) {
    const int price = puPrices[static_cast<std::size_t>(level)];
    if (!CanPay(store, price)) {
      SayNotEnoughCoins();
    } else {
      EventBroker::CallSpawnEffect(MenuPoolId::kCoinEffect, kEffectPosition);
      {
        // The inner block ends the transaction before RefreshShopPU reads the level and the coins
        // again.
        StoreTransaction purchase(store);
        store.AddInt(SaveKeys::kCoins, -price);
        store.SetInt(SaveKeys::PowerUpDuration(powerUpNum), level + 1);
      }
      RefreshShopPU();
    }
  }
  UpdateMenuStats();
}

void ShopManager::ShowCoins() const {
  if (coinText != nullptr) coinText->SetNumber(StoredCurrency::Read(Store(), SaveKeys::kCoins));
}

bool ShopManager::Owns(const PreferenceStore& store, int playerID) const {
  return store.GetInt(SaveKeys::OwnPlayer(playerID)) == 1;
}

bool ShopManager::CanPay(const PreferenceStore& store, int price) {
  // A negative price is refused because subtracting it would add coins.
  return price >= 0 && StoredCurrency::Read(store, SaveKeys::kCoins) >= price;
}

void ShopManager::SayNotEnoughCoins() {
  EventBroker::CallMessage(kNotEnoughCoins, kMessageWait, kMessageSize, kMessageColor, true);
}

void ShopManager::UpdateMenuStats() {
  if (MenuManager* menu = MenuManager::instance) menu->UpdateUIStats();
}

PreferenceStore& ShopManager::Store() const { return *Rt().Services().store; }

}  // namespace zorvane
