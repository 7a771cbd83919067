#pragma once
// A preference store that misbehaves on demand, for the game's callers:
// while failWrites is set every write is dropped, as a store that can
// neither write nor keep a value would; every write is recorded with the
// group (StoreTransaction) it was made in, 0 for none.
//
//   StoreDouble store;
//   store.failWrites = true;
//   HeadlessServices services(&store);
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"

namespace zorvane::testing {

class StoreDouble final : public PreferenceStore {
 public:
  struct Write {
    std::string key;
    int group;  // 1, 2, ... in the order the groups began; 0 outside any
  };

  bool failWrites = false;
  // What CanSave answers: false plays a save opened read-only.
  bool canSave = true;
  std::vector<Write> writes;

  bool HasKey(std::string_view key) const override { return values.HasKey(key); }
  std::int32_t GetInt(std::string_view key) const override { return values.GetInt(key); }
  float GetFloat(std::string_view key) const override { return values.GetFloat(key); }
  std::string GetText(std::string_view key) const override { return values.GetText(key); }
  void SetInt(std::string_view key, std::int32_t value) override {
    if (Record(key)) values.SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    if (Record(key)) values.SetFloat(key, value);
  }
  void SetText(std::string_view key, std::string_view value) override {
    if (Record(key)) values.SetText(key, value);
  }
  std::int32_t AddInt(std::string_view key, std::int32_t amount) override {
    return Record(key) ? values.AddInt(key, amount) : values.GetInt(key);
  }
  void ForEach(const Visitor& visit) const override { values.ForEach(visit); }
  bool CanSave() const override { return canSave; }

  // The keys written in the given group, in order.
  std::vector<std::string> KeysOfGroup(int group) const {
    std::vector<std::string> keys;
    for (const Write& w : writes) {
      if (w.group == group) keys.push_back(w.key);
    }
    return keys;
  }
  int Groups() const { return groupsBegun_; }

  MemoryStore values;

 protected:
  void BeginGroup() override {
    if (depth_++ == 0) current_ = ++groupsBegun_;
  }
  void EndGroup() override {
    if (--depth_ == 0) current_ = 0;
  }

 private:
  bool Record(std::string_view key) {
    writes.push_back({std::string(key), current_});
    return !failWrites;
  }

  int depth_ = 0;
  int current_ = 0;
  int groupsBegun_ = 0;
};

}  // namespace zorvane::testing
