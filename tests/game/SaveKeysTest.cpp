/*
 * Checks how numbered save keys are spelled and how missing or damaged stored values are read
 * back. The key builders turn a number into an entry name, and the Read functions fetch an entry,
 * check its range and return a usable index. Several tests are tables whose rows each seed a fresh
 * MemoryStore and compare one result. Level reads depend on two entries, the selected scene and
 * that track's unlock key, so a track past the first needs both written.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

#include "app/AllocationCounter.h"
#include "game/AchievementIds.h"
#include "game/SaveKeys.h"
#include "platform/store/MemoryStore.h"

namespace zorvane {
namespace {

TEST(SaveKeysTest, NumberedFamiliesPutTheNumberAfterTheirLiteralText) {
  struct Case {
    // Holds a copy of the text, so the row does not depend on the key object that View() was
    // called on.
    std::string built;
    const char* expected;
  };
  // The 0 before the number is literal text, not padding: 12 gives OwnPlayer012, not OwnPlayer12.
  // LevelUnlocked has no such 0. INT_MIN is the longest number an int can print, 11 characters
  // with its sign, and must still fit before the suffix.
  const Case cases[] = {
      {std::string(SaveKeys::OwnPlayer(12).View()), "OwnPlayer012"},
      {std::string(SaveKeys::OwnPlayer(3).View()), "OwnPlayer03"},
      {std::string(SaveKeys::OwnPlayer(0).View()), "OwnPlayer00"},
      {std::string(SaveKeys::PowerUpDuration(1).View()), "PowerUp01Duration"},
      {std::string(SaveKeys::PowerUpDuration(3).View()), "PowerUp03Duration"},
      {std::string(SaveKeys::QuestCounter(2).View()), "QuestCounter02"},
      {std::string(SaveKeys::CurrentQuest(0).View()), "CurrentQuest00"},
      {std::string(SaveKeys::LevelUnlocked(0).View()), "LevelUnlocked0"},
      {std::string(SaveKeys::LevelUnlocked(12).View()), "LevelUnlocked12"},
      {std::string(SaveKeys::PowerUpDuration(INT_MIN).View()), "PowerUp0-2147483648Duration"},
      {SaveKeys::AchievementOwned("Fulfill Quests"), "Fulfill QuestsOwned"},
      {SaveKeys::AchievementOwned(AchievementId::kOvercomeCircular), "Overcome the circular obstacleOwned"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(SaveKeysTest, AFamilyKeyAddressesTheSameEntryAsItsSpelledName) {
  MemoryStore store;
  store.SetInt(SaveKeys::OwnPlayer(12), 1);
  store.SetInt(SaveKeys::PowerUpDuration(1), 4);
  EXPECT_EQ(store.GetInt("OwnPlayer012"), 1);
  EXPECT_EQ(store.GetInt("PowerUp01Duration"), 4);
  // The name without the literal 0 is a different entry, so the write above must not have created
  // it.
  EXPECT_FALSE(store.HasKey("OwnPlayer12"));
}

TEST(SaveKeysTest, FamilyKeysAndCheckedReadsDoNotAllocate) {
  MemoryStore store;
  store.SetInt("PowerUp03Duration", 7);
  store.SetInt("QuestCounter01", 4);
  // Counting starts after the store is filled, so only building the keys and reading through them
  // is measured.
  const auto before = AllocationCount();
  const int level = SaveKeys::ReadPowerUpLevel(store, 3);
  const int count = store.GetInt(SaveKeys::QuestCounter(1));
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(level, 7);
  EXPECT_EQ(count, 4);
}

TEST(SaveKeysTest, StoredIndicesOutsideTheirRangeFallBackToTheKeysDefaultOrTheNearestLevel) {
  using Reader = std::function<int(const PreferenceStore&)>;
  struct Case {
    const char* name;
    std::string key;
    // An optional keeps a missing key apart from any stored int, including 0 and -1.
    std::optional<int> stored;  // nullopt: key missing
    Reader read;
    int expected;
  };
  // Without a second argument 0 to 15 are accepted, and 16 or -1 reads as 0.
  const Reader player = [](const PreferenceStore& s) { return SaveKeys::ReadChoosenPlayer(s); };
  // The 4 narrows the range for a scene with fewer figures, so a stored 5 falls back to 0 although
  // it is under 16.
  const Reader fourPlayers = [](const PreferenceStore& s) { return SaveKeys::ReadChoosenPlayer(s, 4); };
  // Upgrade levels are clamped to 0 to 10 instead of reset: 11 reads as 10 and -3 as 0.
  const Reader magnet = [](const PreferenceStore& s) { return SaveKeys::ReadPowerUpLevel(s, 2); };
  const Reader quest = [](const PreferenceStore& s) { return SaveKeys::ReadCurrentQuest(s, 1); };
  const Reader day = [](const PreferenceStore& s) { return SaveKeys::ReadCurrentDay(s); };
  // With 3 tracks the valid scenes are 2 to 4. Anything else, such as 1 or 5, reads as scene 2.
  const Reader scene = [](const PreferenceStore& s) { return SaveKeys::ReadCurrentLevel(s, 3); };
  // The index is the scene minus 2, so a stored 4 gives 2, and an invalid 7 falls back to scene 2
  // and gives 0.
  const Reader level = [](const PreferenceStore& s) { return SaveKeys::ReadCurrentLevelIndex(s, 3); };
  const Case cases[] = {
      {"last character", "ChoosenPlayer", 15, player, 15},
      {"character past 15", "ChoosenPlayer", 16, player, 0},
      {"negative character", "ChoosenPlayer", -1, player, 0},
      {"character missing", "ChoosenPlayer", std::nullopt, player, 0},
      {"character past the scene's figures", "ChoosenPlayer", 5, fourPlayers, 0},
      {"top upgrade level", "PowerUp02Duration", 10, magnet, 10},
      {"upgrade level 11 reads as the top one", "PowerUp02Duration", 11, magnet, 10},
      {"largest int upgrade level", "PowerUp02Duration", INT_MAX, magnet, 10},
      {"negative upgrade level reads as 0", "PowerUp02Duration", -3, magnet, 0},
      {"last quest", "CurrentQuest01", 8, quest, 8},
      {"quest 9", "CurrentQuest01", 9, quest, 0},
      {"last day", "CurrentDay", 4, day, 4},
      {"day 5", "CurrentDay", 5, day, 0},
      {"lowest int day", "CurrentDay", INT_MIN, day, 0},
      {"last track scene", "CurrentLevel", 4, scene, 4},
      {"scene past the tracks", "CurrentLevel", 5, scene, 2},
      {"menu scene", "CurrentLevel", 1, scene, 2},
      {"level missing", "CurrentLevel", std::nullopt, scene, 2},
      {"largest int level", "CurrentLevel", INT_MAX, scene, 2},
      {"last level index", "CurrentLevel", 4, level, 2},
      {"level index past the tracks", "CurrentLevel", 7, level, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStore store;
    // Every track bought, so only the range decides here.
    for (int level = 1; level < 4; ++level) store.SetInt(SaveKeys::LevelUnlocked(level), 1);
    if (c.stored) store.SetInt(c.key, *c.stored);
    EXPECT_EQ(c.read(store), c.expected);
  }
}

TEST(SaveKeysTest, ASelectedTrackThatWasNeverUnlockedReadsAsTheFirstTrackWhichIsAlwaysUnlocked) {
  struct Case {
    const char* name;
    // A scene number, not a track index: scene 4 is level 2, whose unlock key is LevelUnlocked2.
    int currentLevel;
    int unlockLevel;  // the level whose unlock key is written, -1 none
    // Only exactly 1 counts as unlocked; the row holding 2 falls back just like the one holding 0.
    int unlockValue;
    int scene;
  };
  const Case cases[] = {
      {"a bought track", 4, 2, 1, 4},
      {"a track never bought", 4, -1, 0, 2},
      {"another track bought", 4, 1, 1, 2},
      {"an unlock key holding 0", 3, 1, 0, 2},
      {"an unlock key holding 2", 3, 1, 2, 2},
      {"the first track without its key", 2, -1, 0, 2},
      {"the first track with its key at 0", 2, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStore store;
    store.SetInt(SaveKeys::kCurrentLevel, c.currentLevel);
    if (c.unlockLevel >= 0) store.SetInt(SaveKeys::LevelUnlocked(c.unlockLevel), c.unlockValue);
    EXPECT_EQ(SaveKeys::ReadCurrentLevel(store, 3), c.scene);
    EXPECT_EQ(SaveKeys::ReadCurrentLevelIndex(store, 3), c.scene - 2);
    // Level 0 does not depend on its key, so this holds in each row, even where LevelUnlocked0 is
    // stored as 0.
    EXPECT_TRUE(SaveKeys::LevelIsUnlocked(store, 0));
  }
}

TEST(SaveKeysTest, AnIndexStoredAsAnotherKindReadsAsTheDefault) {
  MemoryStore store;
  // As an int, 7 would be a valid character, so reading 0 shows that the text is not converted.
  store.SetText(SaveKeys::kChoosenPlayer, "7");
  store.SetFloat(SaveKeys::kCurrentLevel, 3.0f);
  EXPECT_EQ(SaveKeys::ReadChoosenPlayer(store), 0);
  EXPECT_EQ(SaveKeys::ReadCurrentLevel(store, 3), 2);
}

}  // namespace
}  // namespace zorvane
