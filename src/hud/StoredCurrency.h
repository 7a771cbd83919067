#pragma once
// Adding to a stored amount ("Coins", "Gems"): read afresh, add, write
// within the same call, so spending or crediting elsewhere in between is not
// overwritten. The sum stops at the ends of the 32-bit range instead of
// wrapping, so a store edited near the limit cannot turn a reward into a
// debt.
#include <cstdint>
#include <string_view>

namespace zorvane {

class PreferenceStore;

class StoredCurrency {
 public:
  StoredCurrency() = delete;

  // a + b, held within the 32-bit signed range.
  static std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
  // Writes stored + amount under key and returns the written value.
  static std::int32_t Add(PreferenceStore& store, std::string_view key, std::int32_t amount);
};

}  // namespace zorvane
