#pragma once
// A preference store held in memory only: for tests and for runs that must
// leave no trace. Same semantics as the durable store.
#include <map>
#include <string>
#include <variant>

#include "platform/store/PreferenceStore.h"

namespace zorvane {

class MemoryStore final : public PreferenceStore {
 public:
  bool HasKey(std::string_view key) const override;
  std::int32_t GetInt(std::string_view key) const override;
  float GetFloat(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetText(std::string_view key, std::string_view value) override;
  std::int32_t AddInt(std::string_view key, std::int32_t amount) override;
  void ForEach(const Visitor& visit) const override;

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  template <class T>
  const T* Find(std::string_view key) const;
  template <class T>
  void Put(std::string_view key, T value);

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace zorvane
