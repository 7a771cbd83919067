#pragma once
// Stored totals ("Coins", "Gems", "Highscore"). A negative total can only
// come from a file edited outside the game and reads as 0. Adding is one
// step of the store (PreferenceStore::AddInt), so nothing written elsewhere
// in between, even by another process, is overwritten. The sum stops at the
// ends of the 32-bit range instead of wrapping, so a store edited near the
// limit cannot turn a reward into a debt.
#include <cstdint>
#include <string_view>

namespace zorvane {

class PreferenceStore;

class StoredCurrency {
 public:
  StoredCurrency() = delete;

  // a + b, held within the 32-bit signed range.
  static std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
  // The stored total, 0 when it is negative or missing.
  static std::int32_t Read(const PreferenceStore& store, std::string_view key);
  // Adds amount to the total under key (a negative one counting as 0) and
  // returns the new total. Joins an open StoreTransaction.
  static std::int32_t Add(PreferenceStore& store, std::string_view key, std::int32_t amount);
};

}  // namespace zorvane
