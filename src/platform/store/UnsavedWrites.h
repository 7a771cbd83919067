#pragma once
// The writes a store holds in memory until its file has taken them: what
// the game reads first, in front of the file. An entry is either a value set
// (of any kind) or an amount added to whatever the file holds, so an
// addition kept here still adds to the file's value when it is written.
//
// Saved entries are kept (marked saved, not erased) so that writing the same
// keys again, as steady play does, reuses their nodes instead of the heap.
// The first write of a key new to the process takes a node made ahead
// (kSpareEntries of them, keys up to kSpareKeyLength characters), so a key
// first written in play, such as a reward that falls due, costs no heap
// either; past those, or for a longer key, a node is allocated.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/PreferenceStore.h"

namespace zorvane {

class UnsavedWrites {
 public:
  struct Value {
    StoredKind kind = StoredKind::kInt;
    bool added = false;  // intValue is an amount to add to the file's int
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string textValue;
  };

  static constexpr int kSpareEntries = 16;
  static constexpr std::size_t kSpareKeyLength = 47;

  UnsavedWrites();

  // An entry for key, saved (Find still says null), so its first write
  // reuses it instead of the heap.
  void Reserve(std::string_view key);
  // The unsaved write under key, or null.
  const Value* Find(std::string_view key) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetText(std::string_view key, std::string_view value);
  // Adds amount to what key reads: to an unsaved int set, to an unsaved
  // addition, or as a new addition to the file's value. An unsaved write of
  // another kind becomes the int amount.
  void AddInt(std::string_view key, std::int32_t amount);

  bool Empty() const { return unsaved_ == 0; }
  int Count() const { return unsaved_; }
  // visit(key, value) for each unsaved write, in key order; stops at the
  // first false.
  template <class Visit>
  bool ForEachUnsaved(Visit&& visit) const {
    for (const auto& [key, entry] : entries_) {
      if (entry.unsaved && !visit(key, entry.value)) return false;
    }
    return true;
  }
  void MarkAllSaved();

 private:
  struct Entry {
    Value value;
    bool unsaved = false;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;
  Entry& Slot(std::string_view key);
  Entries::iterator Insert(std::string_view key);

  Entries entries_;
  std::vector<Entries::node_type> spares_;
  int unsaved_ = 0;
};

// a + b held within the 32-bit signed range.
std::int32_t SaturatingAdd32(std::int64_t a, std::int64_t b);

}  // namespace zorvane
