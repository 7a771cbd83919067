/*
 * Keeps sums of totals in range and treats negative stored totals as 0, which Read does only in
 * its result and Add in the store itself.
 */
#include "hud/StoredCurrency.h"

#include <algorithm>
#include <limits>

#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreTransaction.h"

namespace zorvane {

std::int32_t StoredCurrency::SaturatingAdd(std::int32_t a, std::int32_t b) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Widening a makes the whole sum 64-bit, so 2147483647 + 1 is clamped to 2147483647 instead of
  // overflowing.
  return static_cast<std::int32_t>(std::clamp(std::int64_t{a} + b, kMin, kMax));
}

std::int32_t StoredCurrency::Read(const PreferenceStore& store, std::string_view key) {
  return std::max(store.GetInt(key), std::int32_t{0});
}

std::int32_t StoredCurrency::Add(PreferenceStore& store, std::string_view key, std::int32_t amount) {
  StoreTransaction add(store);
  // Reset first, so -50 plus a reward of 10 gives 10, not -40.
  if (store.GetInt(key) < 0) store.SetInt(key, 0);
  return store.AddInt(key, amount);
}

}  // namespace zorvane
