#pragma once
// The levels panel of the menu: lists the track themes (levels) with their
// state, buys a locked one with gems and selects an unlocked one. Level i
// is scene i + 2; the selection is stored as that scene index under
// "CurrentLevel", which the menu's play button loads.
//
// Each level shows its price in gems and the caption "Buy" while locked,
// "Unlocked" and "Choose" once bought, "Unlocked" and "Active" while
// selected; its button background is spritesForButtons[0], [1] or [2].
// Level 0 is always unlocked. A stored selection outside the levels, or of
// a level never bought, reads as level 0 (SaveKeys::ReadCurrentLevel).
//
// Lifecycle: OnCreated stores level 0 as unlocked and selected when nothing
// is selected yet; OnEnabled / OnDisabled subscribe and unsubscribe
// OnChildEnabled on submenuEnabled, which redraws the panel when "Levels"
// opens.
//
// Scene references are not owned and live with the scene; a missing label,
// image or backdrop is skipped. The per-level lists have as many entries as
// `prices`.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/PoolIds.h"
#include "platform/Component.h"

namespace zorvane {

class Image;
class Label;
class MenuBackgroudSelector;
class PreferenceStore;
class SceneObject;

class LevelSelector : public Component {
 public:
  static constexpr std::string_view kUnlocked = "Unlocked";
  static constexpr std::string_view kBuy = "Buy";
  static constexpr std::string_view kChoose = "Choose";
  static constexpr std::string_view kActive = "Active";
  // Indices into spritesForButtons.
  static constexpr int kLockedSprite = 0;
  static constexpr int kUnlockedSprite = 1;
  static constexpr int kSelectedSprite = 2;

  // On the message line: real seconds, text size, colour number, backing.
  static constexpr std::string_view kLevelActive = "Level is Active!";
  static constexpr std::string_view kNotEnoughGems = "You don't have enough Gems!";
  static constexpr float kMessageSeconds = 2.0f;
  static constexpr int kMessageSize = 45;
  static constexpr int kMessageColor = 1;
  // The sparkle after a purchase: the menu's gem effect at the last tap.
  static constexpr int kPurchaseEffect = MenuPoolId::kGemEffect;

  // Scene settings, per level unless said otherwise.
  std::vector<Label*> priceTexts;
  std::vector<Image*> confirmBtnImages;
  // Button backgrounds: locked, unlocked, selected.
  std::array<std::string, 3> spritesForButtons;
  std::vector<Label*> btnTexts;
  // May be empty: a gem beside each price, shown while the level is locked.
  std::vector<SceneObject*> priceIcons;
  // The gem balance shown in the panel.
  Label* gemsText = nullptr;
  MenuBackgroudSelector* menuBackgroudSelector = nullptr;
  // Price in gems; its length is the number of levels. Level 0's is unused.
  std::vector<int> prices;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Bound to each level's button with its scene index (level + 2): selects
  // an unlocked level, or buys and selects a locked one when the stored gems
  // cover its price (the gems, the unlock and the selection written as one).
  // Says "Level is Active!" for the selected level and "You don't have
  // enough Gems!" when the gems fall short. A number outside the levels does
  // nothing.
  void ConfirmBtn(int levelNum);
  // Redraws the gem balance and every level from the store.
  void RefreshLevels();
  // Handler of submenuEnabled: RefreshLevels when "Levels" opens.
  void OnChildEnabled(std::string_view submenuName, bool enabled);

 private:
  int LevelCount() const { return static_cast<int>(prices.size()); }
  void ShowButton(int level, int background, std::string_view caption);
  PreferenceStore* Store() const;
};

}  // namespace zorvane
