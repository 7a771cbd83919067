#pragma once
// Every key of the saved key set, and the checked readers for the stored
// numbers that the game uses as indices. Every reader and writer of the
// preference store names its keys through here instead of spelling them.
//
// Numbered families put a decimal number without leading zeros in place of
// {0}; the "0" before {0} in "OwnPlayer0{0}" and the like is a literal, so
// character 12 is "OwnPlayer012". Family keys are built in a fixed buffer
// (SaveKeys::Key) and never touch the heap.
#include <cstddef>
#include <string>
#include <string_view>

#include "game/CharacterCatalogue.h"
#include "game/QuestKeys.h"
#include "game/SceneIds.h"

namespace zorvane {

class PreferenceStore;

class SaveKeys {
 public:
  SaveKeys() = delete;

  // A family key held in place. It converts to std::string_view, which is
  // valid as long as the Key lives: pass it straight to the store.
  class Key {
   public:
    static constexpr std::size_t kCapacity = 32;

    std::string_view View() const { return {chars_, size_}; }
    operator std::string_view() const { return View(); }  // NOLINT: used as a key directly

   private:
    friend class SaveKeys;
    // Only the family builders make keys, so prefix and suffix always fit.
    Key(std::string_view prefix, int number, std::string_view suffix);

    char chars_[kCapacity] = {};
    std::size_t size_ = 0;
  };

  // Currencies and score.
  static constexpr std::string_view kCoins = "Coins";
  static constexpr std::string_view kGems = "Gems";
  static constexpr std::string_view kHighscore = "Highscore";
  static constexpr std::string_view kSubmitHighscore = "SubmitHighscore";
  // Characters, power-ups and track themes.
  static constexpr std::string_view kChoosenPlayer = "ChoosenPlayer";
  static constexpr std::string_view kCurrentLevel = "CurrentLevel";
  // Quests.
  static constexpr std::string_view kPendingReward = "PendingReward";
  // Daily rewards.
  static constexpr std::string_view kCurrentDay = "CurrentDay";
  static constexpr std::string_view kUnlockTimer = "UnlockTimer";
  static constexpr std::string_view kQuitTime = "QuitTime";
  // Settings ("off" flags) and the tutorial.
  static constexpr std::string_view kMusic = "Music";
  static constexpr std::string_view kSound = "Sound";
  static constexpr std::string_view kVibrations = "Vibrations";
  static constexpr std::string_view kCantShowTutorial2 = "CantShowTutorial2";

  static constexpr std::string_view kOwnedSuffix = "Owned";

  // Ranges of the stored indices.
  static constexpr int kPowerUpLevelCount = 11;         // upgrade levels 0..10
  static constexpr int kQuestCount = QuestKey::kCount;  // quest numbers 0..8
  static constexpr int kQuestSlotCount = 3;
  static constexpr int kDayCount = 5;  // "CurrentDay" 0..4

  // "OwnPlayer0{0}", character number 0..15.
  static Key OwnPlayer(int character);
  // "PowerUp0{0}Duration", power-up number 1 magnet, 2 coin doubler, 3 multiform.
  static Key PowerUpDuration(int powerUp);
  // "LevelUnlocked{0}", level index 0, 1, ...
  static Key LevelUnlocked(int level);
  // "CurrentQuest0{0}" and "QuestCounter0{0}", quest slot 0..2.
  static Key CurrentQuest(int slot);
  static Key QuestCounter(int slot);
  // achievement id (AchievementId) + "Owned". Any id length, so this one may
  // allocate; it is
  // only used on panel refreshes and claims, never per frame.
  static std::string AchievementOwned(std::string_view achievementId);

  // The stored int if it lies in [first, first + count), else fallback; a
  // missing key also gives fallback. For values only the outside world can
  // have put out of range (an edited or damaged store).
  static int ReadInRange(const PreferenceStore& store, std::string_view key, int first, int count,
                         int fallback);
  // ReadInRange with first = 0.
  static int ReadIndex(const PreferenceStore& store, std::string_view key, int count, int fallback);

  // Character number 0..characterCount-1 (the scene may have fewer figures
  // than 16); 0 otherwise.
  static int ReadChoosenPlayer(const PreferenceStore& store,
                               int characterCount = CharacterCatalogue::kCharacterCount);
  // Upgrade level 0..10 of power-up number 1..3; a stored level outside
  // them reads as the nearest (below 0 as 0, above 10 as 10), a missing one
  // as 0.
  static int ReadPowerUpLevel(const PreferenceStore& store, int powerUp);
  // Quest number 0..8 held in slot 0..2; 0 otherwise.
  static int ReadCurrentQuest(const PreferenceStore& store, int slot);
  // Day index 0..4; 0 otherwise.
  static int ReadCurrentDay(const PreferenceStore& store);
  // Level 0 is always unlocked; another level when "LevelUnlocked{0}" holds 1.
  static bool LevelIsUnlocked(const PreferenceStore& store, int level);
  // Scene index 2..levelCount+1 of the selected track when that level is
  // unlocked; 2 (the first track) otherwise, also when the key is missing.
  static int ReadCurrentLevel(const PreferenceStore& store, int levelCount);
  // The same as a level index 0..levelCount-1.
  static int ReadCurrentLevelIndex(const PreferenceStore& store, int levelCount);
};

}  // namespace zorvane
