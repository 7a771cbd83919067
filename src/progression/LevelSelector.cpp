/*
 * Draws the level list from the preference store and turns a button press into a message, a
 * selection or a purchase. The store holds the state: ConfirmBtn writes to it and then has the
 * backdrop and the panel read it again, and the submenu event triggers the same redraw. Level
 * indices start at 0, while the buttons and the stored selection use scene indices, so the code
 * converts between them by kFirstTrack.
 */
#include "progression/LevelSelector.h"

#include <algorithm>
#include <cstddef>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "hud/StoredCurrency.h"
#include "menu/IAmEnabled.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/MenuBackgroudSelector.h"

namespace zorvane {
namespace {

template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

void Message(std::string_view text) {
  EventBroker::CallMessage(text, LevelSelector::kMessageSeconds, LevelSelector::kMessageSize,
                           LevelSelector::kMessageColor, true);
}

}  // namespace

void LevelSelector::OnCreated() {
  PreferenceStore* store = Store();
  // An existing selection means this is not the first start, so nothing already saved is
  // overwritten.
  if (store == nullptr || store->HasKey(SaveKeys::kCurrentLevel)) return;
  StoreTransaction firstStart(*store);
  store->SetInt(SaveKeys::LevelUnlocked(0), 1);
  store->SetInt(SaveKeys::kCurrentLevel, SceneId::kFirstTrack);
}

void LevelSelector::OnEnabled() { EventBroker::submenuEnabled.Add(this, &LevelSelector::OnChildEnabled); }

void LevelSelector::OnDisabled() { EventBroker::submenuEnabled.Remove(this, &LevelSelector::OnChildEnabled); }

void LevelSelector::OnChildEnabled(std::string_view submenuName, bool enabled) {
  if (enabled && submenuName == IAmEnabled::kLevels) RefreshLevels();
}

void LevelSelector::RefreshLevels() {
  const PreferenceStore* store = Store();
  if (store == nullptr) return;
  if (gemsText != nullptr) gemsText->SetNumber(StoredCurrency::Read(*store, SaveKeys::kGems));
  // Brought down to a level index for the comparison in the loop: stored scene 4 is level 2.
  const int selected = SaveKeys::ReadCurrentLevel(*store, LevelCount()) - SceneId::kFirstTrack;
  // The length of prices sets the number of rows, so it can be indexed directly, whereas the
  // widget lists go through At and a shorter one just leaves its widget out.
  for (int level = 0; level < LevelCount(); ++level) {
    Label* price = At(priceTexts, level);
    const bool locked = !SaveKeys::LevelIsUnlocked(*store, level);
    if (SceneObject* icon = At(priceIcons, level)) icon->SetActive(locked);
    if (locked) {
      if (price != nullptr) price->SetNumber(prices[static_cast<std::size_t>(level)]);
      ShowButton(level, kLockedSprite, kBuy);
      continue;
    }
    if (price != nullptr) price->SetText(kUnlocked);
    if (level == selected) {
      ShowButton(level, kSelectedSprite, kActive);
    } else {
      ShowButton(level, kUnlockedSprite, kChoose);
    }
  }
}

void LevelSelector::ShowButton(int level, int background, std::string_view caption) {
  if (Image* image = At(confirmBtnImages, level)) image->sprite = spritesForButtons[background];
  if (Label* btnText = At(btnTexts, level)) btnText->SetText(caption);
}

void LevelSelector::ConfirmBtn(int levelNum) {
  PreferenceStore* store = Store();
  const int level = levelNum - SceneId::kFirstTrack;
  // The range test has to come before prices is indexed with level below.
  if (store == nullptr || level < 0 || level >= LevelCount()) return;

  if (SaveKeys::LevelIsUnlocked(*store, level)) {
    if (levelNum == SaveKeys::ReadCurrentLevel(*store, LevelCount())) {
      Message(kLevelActive);
      return;
    }
    store->SetInt(SaveKeys::kCurrentLevel, levelNum);
  } else {
    // A price below 0 can only be a slip in the scene; it never pays gems out.
    const int price = std::max(prices[static_cast<std::size_t>(level)], 0);
    // Gems equal to the price are enough: 50 gems buy a level priced at 50 and leave 0.
    if (StoredCurrency::Read(*store, SaveKeys::kGems) < price) {
      Message(kNotEnoughGems);
      RefreshLevels();
      return;
    }
    {
      // A crash between them must not take the gems without the level.
      StoreTransaction purchase(*store);
      StoredCurrency::Add(*store, SaveKeys::kGems, -price);
      store->SetInt(SaveKeys::LevelUnlocked(level), 1);
      store->SetInt(SaveKeys::kCurrentLevel, levelNum);
    }
    // Raised once the transaction's scope has closed, so the effect follows the purchase instead
    // of running inside it.
    EventBroker::CallSpawnEffect(kPurchaseEffect, Vec2{});
  }
  // The backdrop and the panel both read the selection back from the store, so these calls must
  // follow the writes above.
  if (menuBackgroudSelector != nullptr) menuBackgroudSelector->ChangeBackground();
  RefreshLevels();
}

PreferenceStore* LevelSelector::Store() const { return Rt().Services().store; }

}  // namespace zorvane
