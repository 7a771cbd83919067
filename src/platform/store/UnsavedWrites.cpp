/*
 * Keeps at most one pending write per key in an ordered map, so a later write replaces the earlier
 * one or is folded into it. The setters and AddInt go through Slot, which finds or inserts the
 * entry, marks it unsaved and keeps unsaved_ equal to the number of marked entries. MarkAllSaved
 * drops the marks but leaves the nodes, with their old values, for later writes to reuse.
 */
#include "platform/store/UnsavedWrites.h"

#include <algorithm>
#include <limits>

namespace zorvane {

std::int32_t SaturatingAdd32(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Summed in 64 bits, so two 32-bit inputs cannot overflow before the clamp: 2147483647 + 1 stays
  // 2147483647.
  return static_cast<std::int32_t>(std::clamp(a + b, kMin, kMax));
}

const UnsavedWrites::Value* UnsavedWrites::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  // A saved or merely reserved entry counts as absent, because its value may be out of date.
  return it != entries_.end() && it->second.unsaved ? &it->second.value : nullptr;
}

UnsavedWrites::UnsavedWrites() {
  spares_.reserve(kSpareEntries);
  Entries making;
  for (int i = 0; i < kSpareEntries; ++i) {
    // Built at full length so that its buffer already has room for the keys Insert assigns later.
    // A map node can only be made inside a map, hence the emplace and extract.
    std::string key(kSpareKeyLength - 1, ' ');
    key.push_back(static_cast<char>('a' + i));
    const auto it = making.emplace(std::move(key), Entry{}).first;
    spares_.push_back(making.extract(it));
  }
}

// Expects a key that is not in entries_ yet; both callers look it up first.
UnsavedWrites::Entries::iterator UnsavedWrites::Insert(std::string_view key) {
  if (spares_.empty() || key.size() > kSpareKeyLength)
    return entries_.emplace(std::string(key), Entry{}).first;
  // The spare's key keeps its buffer, so the new key fits without the heap.
  Entries::node_type node = std::move(spares_.back());
  spares_.pop_back();
  node.key().assign(key);
  node.mapped() = Entry{};
  return entries_.insert(std::move(node)).position;
}

void UnsavedWrites::Reserve(std::string_view key) {
  if (entries_.find(key) == entries_.end()) Insert(key);
}

UnsavedWrites::Entry& UnsavedWrites::Slot(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) it = Insert(key);
  if (!it->second.unsaved) {
    it->second.unsaved = true;
    ++unsaved_;
  }
  return it->second;
}

// Only the field that kind names counts; the others may hold leftovers of earlier writes.
void UnsavedWrites::SetInt(std::string_view key, std::int32_t value) {
  Value& v = Slot(key).value;
  v.kind = StoredKind::kInt;
  v.added = false;
  v.intValue = value;
}

void UnsavedWrites::SetFloat(std::string_view key, float value) {
  Value& v = Slot(key).value;
  v.kind = StoredKind::kFloat;
  v.added = false;
  v.floatValue = value;
}

void UnsavedWrites::SetText(std::string_view key, std::string_view value) {
  Value& v = Slot(key).value;
  v.kind = StoredKind::kText;
  v.added = false;
  v.textValue.assign(value);
}

void UnsavedWrites::AddInt(std::string_view key, std::int32_t amount) {
  // Asked before Slot, which marks the entry unsaved and would make a stale saved value look
  // pending.
  const bool known = Find(key) != nullptr;
  Value& v = Slot(key).value;
  if (!known) {
    v.kind = StoredKind::kInt;
    v.added = true;
    v.intValue = amount;
    return;
  }
  if (v.kind != StoredKind::kInt) {
    v.kind = StoredKind::kInt;
    v.added = false;
    v.intValue = amount;
    return;
  }
  // The added flag stays as it was: a set 10 plus 5 becomes a set 15, and a pending addition of 10
  // becomes an addition of 15.
  v.intValue = SaturatingAdd32(v.intValue, amount);
}

void UnsavedWrites::MarkAllSaved() {
  for (auto& [key, entry] : entries_) entry.unsaved = false;
  unsaved_ = 0;
}

}  // namespace zorvane
