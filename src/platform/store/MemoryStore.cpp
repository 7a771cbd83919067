/*
 * Holds each key's value in a map of variants: getters read through Find, setters write through
 * Put, and a value's type is that of its last write. A getter of another type returns its zero or
 * empty default.
 */
#include "platform/store/MemoryStore.h"

#include "platform/store/StoredValueText.h"
#include "platform/store/UnsavedWrites.h"

namespace zorvane {

// Null means either a missing key or a value of another type, and the getters do not tell these
// apart.
template <class T>
const T* MemoryStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t MemoryStore::GetInt(std::string_view key) const {
  const auto* v = Find<std::int32_t>(key);
  return v ? *v : 0;
}

float MemoryStore::GetFloat(std::string_view key) const {
  const auto* v = Find<float>(key);
  return v ? *v : 0.0f;
}

std::string MemoryStore::GetText(std::string_view key) const {
  const auto* v = Find<std::string>(key);
  return v ? *v : std::string();
}

// A key written again keeps its node, so steady writes stay off the heap.
template <class T>
void MemoryStore::Put(std::string_view key, T value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    // The assignment may change the type: after SetInt and then SetText on one key, HasKey is true
    // but GetInt returns 0.
    it->second = std::move(value);
  }
}

void MemoryStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void MemoryStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryStore::SetText(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

std::int32_t MemoryStore::AddInt(std::string_view key, std::int32_t amount) {
  // A missing key or a text value counts as 0, and the sum then replaces it as an int.
  const std::int32_t sum = SaturatingAdd32(GetInt(key), amount);
  SetInt(key, sum);
  return sum;
}

void MemoryStore::ForEach(const Visitor& visit) const {
  // Keys come in sorted order, and exactly one of the three tests matches each value.
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) visit(key, StoredKind::kInt, std::to_string(*i));
    if (const auto* f = std::get_if<float>(&value)) visit(key, StoredKind::kFloat, FloatText(*f));
    if (const auto* t = std::get_if<std::string>(&value)) visit(key, StoredKind::kText, *t);
  }
}

}  // namespace zorvane
