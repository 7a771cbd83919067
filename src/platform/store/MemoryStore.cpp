#include "platform/store/MemoryStore.h"

#include "platform/store/StoredValueText.h"

namespace zorvane {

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

void MemoryStore::SetInt(std::string_view key, std::int32_t value) {
  values_.insert_or_assign(std::string(key), value);
}
void MemoryStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
}
void MemoryStore::SetText(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryStore::ForEach(const Visitor& visit) const {
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) visit(key, StoredKind::kInt, std::to_string(*i));
    if (const auto* f = std::get_if<float>(&value)) visit(key, StoredKind::kFloat, FloatText(*f));
    if (const auto* t = std::get_if<std::string>(&value)) visit(key, StoredKind::kText, *t);
  }
}

}  // namespace zorvane
