#pragma once
// The preference store: one flat map from text keys to an int, a float or a
// text. A missing key reads as the kind's default (0, 0.0, empty text); a key
// read as another kind than it holds also reads the default. Every write is
// durable when it returns.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorvane {

enum class StoredKind : std::uint8_t { kInt, kFloat, kText };

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::int32_t GetInt(std::string_view key) const = 0;
  virtual float GetFloat(std::string_view key) const = 0;
  virtual std::string GetText(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetText(std::string_view key, std::string_view value) = 0;

  // Every stored key in key order, with its kind and its value as text
  // (ints in decimal, floats shortest round-trip), e.g. to dump a save.
  using Visitor = std::function<void(const std::string& key, StoredKind kind, const std::string& value)>;
  virtual void ForEach(const Visitor& visit) const = 0;
};

}  // namespace zorvane
