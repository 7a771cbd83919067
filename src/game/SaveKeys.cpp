/*
 * Builds the numbered save keys and reads stored numbers back in a form the game can use as an
 * index. The readers check the range on every read, since a save can be edited: most replace a bad
 * value with a fallback, while the power-up level is clamped to the nearest one. ReadCurrentLevel
 * also checks that the track is unlocked.
 */
#include "game/SaveKeys.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "game/SceneIds.h"
#include "platform/store/PreferenceStore.h"

namespace zorvane {
namespace {

// The longest family pattern around the number, and the longest int.
constexpr std::size_t kLongestAffixes = std::string_view("PowerUp0Duration").size();
// 16 characters of text and 11 of number make 27, which the key's buffer must hold. A longer key
// family has to be entered above to keep the assert meaningful.
constexpr std::size_t kLongestNumber = std::string_view("-2147483648").size();
static_assert(kLongestAffixes + kLongestNumber <= SaveKeys::Key::kCapacity);

}  // namespace

// Joins the parts in the fixed buffer without allocating, so ("PowerUp0", 2, "Duration") becomes
// "PowerUp02Duration" with size 17. The copies are not bounds-checked; they rely on the assert
// above. No terminator is written, so size_ marks the end.
SaveKeys::Key::Key(std::string_view prefix, int number, std::string_view suffix) {
  char* out = chars_;
  char* const end = chars_ + kCapacity;
  std::memcpy(out, prefix.data(), prefix.size());
  out += prefix.size();
  // The number is not padded: character 12 gives "OwnPlayer012". Changing this would lose touch
  // with keys already saved.
  out = std::to_chars(out, end, number).ptr;
  std::memcpy(out, suffix.data(), suffix.size());
  out += suffix.size();
  size_ = static_cast<std::size_t>(out - chars_);
}

SaveKeys::Key SaveKeys::OwnPlayer(int character) { return Key("OwnPlayer0", character, ""); }
SaveKeys::Key SaveKeys::PowerUpDuration(int powerUp) { return Key("PowerUp0", powerUp, "Duration"); }
SaveKeys::Key SaveKeys::LevelUnlocked(int level) { return Key("LevelUnlocked", level, ""); }
SaveKeys::Key SaveKeys::CurrentQuest(int slot) { return Key("CurrentQuest0", slot, ""); }
SaveKeys::Key SaveKeys::QuestCounter(int slot) { return Key("QuestCounter0", slot, ""); }

std::string SaveKeys::AchievementOwned(std::string_view achievementId) {
  std::string key;
  // Reserving the full length first means at most one allocation for the two appends.
  key.reserve(achievementId.size() + kOwnedSuffix.size());
  key.append(achievementId).append(kOwnedSuffix);
  return key;
}

int SaveKeys::ReadInRange(const PreferenceStore& store, std::string_view key, int first, int count,
                          int fallback) {
  // A missing key gives the caller's fallback, whatever GetInt would return for it.
  if (!store.HasKey(key)) return fallback;
  const long long value = store.GetInt(key);
  // Accepts first up to first + count - 1: with first 0 and count 16, 15 passes and 16 gives the
  // fallback. The sum is made in long long so it cannot overflow an int.
  const bool inRange = value >= first && value < static_cast<long long>(first) + count;
  return inRange ? static_cast<int>(value) : fallback;
}

int SaveKeys::ReadIndex(const PreferenceStore& store, std::string_view key, int count, int fallback) {
  return ReadInRange(store, key, 0, count, fallback);
}

int SaveKeys::ReadChoosenPlayer(const PreferenceStore& store, int characterCount) {
  return ReadIndex(store, kChoosenPlayer, characterCount, 0);
}

int SaveKeys::ReadPowerUpLevel(const PreferenceStore& store, int powerUp) {
  // The nearest level, so an edited 12 still plays and shows as the top one.
  return std::clamp<std::int32_t>(store.GetInt(PowerUpDuration(powerUp)), 0, kPowerUpLevelCount - 1);
}

int SaveKeys::ReadCurrentQuest(const PreferenceStore& store, int slot) {
  return ReadIndex(store, CurrentQuest(slot), kQuestCount, 0);
}

int SaveKeys::ReadCurrentDay(const PreferenceStore& store) {
  return ReadIndex(store, kCurrentDay, kDayCount, 0);
}

bool SaveKeys::LevelIsUnlocked(const PreferenceStore& store, int level) {
  // Level 0 is open without a stored key; another level needs a stored value of exactly 1.
  return level == 0 || store.GetInt(LevelUnlocked(level)) == 1;
}

int SaveKeys::ReadCurrentLevel(const PreferenceStore& store, int levelCount) {
  // The save holds a scene id, while the unlock keys count tracks from 0, hence the subtraction
  // below.
  const int scene = ReadInRange(store, kCurrentLevel, SceneId::kFirstTrack, levelCount, SceneId::kFirstTrack);
  // A level selected but never bought can only come from an edited save.
  return LevelIsUnlocked(store, scene - SceneId::kFirstTrack) ? scene : SceneId::kFirstTrack;
}

int SaveKeys::ReadCurrentLevelIndex(const PreferenceStore& store, int levelCount) {
  // Turns the checked scene id into a track index from 0, so a bad or locked selection gives 0.
  return ReadCurrentLevel(store, levelCount) - SceneId::kFirstTrack;
}

}  // namespace zorvane
