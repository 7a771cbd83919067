#pragma once
// The preference store: one flat map from text keys to an int, a float or a
// text. A missing key reads as the kind's default (0, 0.0, empty text); a key
// read as another kind than it holds also reads the default.
//
// A write takes effect at once for every later read through this store. It
// is durable when it returns wherever the file allows it; when it does not
// (the file is locked by another program, read-only or on a full disk) the
// value stays in effect in memory and the store writes it as soon as the
// file allows (see RetryUnsavedWrites). No write fails in a way the caller
// must handle, and none waits longer than a few milliseconds.
//
// Writes that belong together (an end-of-run save, a purchase, a reward
// claim) are grouped with a StoreTransaction (StoreTransaction.h): the file
// then holds all of them or none, whatever ends the process.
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
  // Adds amount to the int under key as one step no other writer can split
  // (not a read then a write), stopping at the ends of the 32-bit range
  // instead of wrapping; a missing key or one of another kind counts as 0.
  // Returns the value the key now reads.
  virtual std::int32_t AddInt(std::string_view key, std::int32_t amount) = 0;

  // Makes room ahead for a key that steady play may write for the first
  // time (a reward falling due), so that write takes no heap; changes
  // nothing a read sees. Call at set-up.
  virtual void ReserveKey(std::string_view /*key*/) {}

  // Every stored key in key order, with its kind and its value as text
  // (ints in decimal, floats shortest round-trip), e.g. to dump a save.
  using Visitor = std::function<void(const std::string& key, StoredKind kind, const std::string& value)>;
  virtual void ForEach(const Visitor& visit) const = 0;

  // Writes kept in memory because the file did not take them yet.
  virtual bool HasUnsavedWrites() const { return false; }
  // Tries the unsaved writes again if one is due; costs nothing when none
  // is. The app calls it once a frame; any write also retries.
  virtual void RetryUnsavedWrites() {}
  // At quit: one last try, allowed to wait longer than a frame. True when
  // nothing is left unsaved; otherwise one diagnostics line says what is lost.
  virtual bool FinishWrites() { return true; }
  // False when progress cannot be written at all this launch (a read-only
  // file or folder): the game plays on, and the menu says so.
  virtual bool CanSave() const { return true; }

 protected:
  friend class StoreTransaction;
  // Bracket a group of writes; groups may nest, the outermost end commits.
  virtual void BeginGroup() {}
  virtual void EndGroup() {}
};

}  // namespace zorvane
