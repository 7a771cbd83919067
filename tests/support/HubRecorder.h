#pragma once
// The recording double for the event hub: while it lives it hears every
// event (walked from the hub's own list, so a new event is heard too), or
// only the events it is given by name, and writes each raise as one entry,
// the event's name and then its payload:
//
//   "startGame", "pauseGame:1", "quest:Jumps:1", "showMessage:3:1.5:60:0:0",
//   "spawnEffect:2:(1.5,0)", "increaseAchievementCounter:Revive yourself:1"
//
// Booleans are 1 or 0; floats the shortest text that reads back the same.
// A quest key or achievement id it hears that is not in its table fails the
// test (unless checksNames is off), so gameplay cannot raise one unseen.
// Probes of a test may Note their own entries in between, so one list shows
// the order of raises and of what the probes saw.
//
//   testing::HubRecorder hub{"playSound", "vibrate"};
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/AchievementIds.h"
#include "game/QuestKeys.h"

namespace zorvane::testing {

class HubRecorder {
 public:
  // heard: the names of the events to record; none for every event. A
  // name that is not an event of the hub throws.
  HubRecorder(std::initializer_list<std::string_view> heard = {}) {
    wanted_.fill(heard.size() == 0);
    for (std::string_view name : heard) {
      const auto* found = std::find(std::begin(kNames), std::end(kNames), name);
      if (found == std::end(kNames)) throw std::invalid_argument("no hub event " + std::string(name));
      wanted_[static_cast<std::size_t>(found - std::begin(kNames))] = true;
    }
#define ZORVANE_ADD_RECORDER(name, ...) \
  EventBroker::name.Add(this, &HubRecorder::Heard<Event::name __VA_OPT__(, ) __VA_ARGS__>);
    ZORVANE_HUB_EVENTS(ZORVANE_ADD_RECORDER)
#undef ZORVANE_ADD_RECORDER
  }
  ~HubRecorder() {
#define ZORVANE_REMOVE_RECORDER(name, ...) \
  EventBroker::name.Remove(this, &HubRecorder::Heard<Event::name __VA_OPT__(, ) __VA_ARGS__>);
    ZORVANE_HUB_EVENTS(ZORVANE_REMOVE_RECORDER)
#undef ZORVANE_REMOVE_RECORDER
  }
  HubRecorder(const HubRecorder&) = delete;
  HubRecorder& operator=(const HubRecorder&) = delete;

  void Note(std::string entry) {
    if (recording) entries.push_back(std::move(entry));
  }
  // How often this exact entry was written.
  int Count(std::string_view entry) const {
    return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
  }
  // The entries of one event, in order.
  std::vector<std::string> Of(std::string_view event) const {
    std::vector<std::string> found;
    for (const std::string& entry : entries) {
      if (NameOf(entry) == event) found.push_back(entry);
    }
    return found;
  }
  // Position of the first such entry, or -1.
  int IndexOf(std::string_view entry) const {
    const auto found = std::find(entries.begin(), entries.end(), entry);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
  }
  void Clear() { entries.clear(); }

  std::vector<std::string> entries;
  // Off for runs that must not touch the heap.
  bool recording = true;
  // Off for a test that raises quest keys or achievement ids of its own.
  bool checksNames = true;

 private:
  static constexpr std::string_view kNames[] = {
#define ZORVANE_EVENT_NAME(name, ...) #name,
      ZORVANE_HUB_EVENTS(ZORVANE_EVENT_NAME)
#undef ZORVANE_EVENT_NAME
  };

 public:
  static constexpr std::size_t kEventCount = std::size(kNames);

 private:
  enum class Event {
#define ZORVANE_EVENT_INDEX(name, ...) name,
    ZORVANE_HUB_EVENTS(ZORVANE_EVENT_INDEX)
#undef ZORVANE_EVENT_INDEX
  };

  static std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find(':')); }

  template <Event E, class... Args>
  void Heard(Args... args) {
    if (!wanted_[static_cast<std::size_t>(E)]) return;
    if constexpr (E == Event::quest || E == Event::increaseAchievementCounter) CheckName<E>(args...);
    if (!recording) return;
    std::string entry(kNames[static_cast<int>(E)]);
    ((entry += ':', Append(entry, args)), ...);
    entries.push_back(std::move(entry));
  }

  template <Event E>
  void CheckName(std::string_view name, int) const {
    if (!checksNames) return;
    if constexpr (E == Event::quest) {
      EXPECT_TRUE(QuestKey::Contains(name)) << "a quest key not in QuestKey::kAll: " << name;
    } else {
      EXPECT_TRUE(AchievementId::Contains(name)) << "an achievement id not in AchievementId::kAll: " << name;
    }
  }

  static void Append(std::string& entry, bool value) { entry += value ? '1' : '0'; }
  static void Append(std::string& entry, int value) { entry += std::to_string(value); }
  static void Append(std::string& entry, std::string_view value) { entry += value; }
  static void Append(std::string& entry, float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    entry.append(text, written.ptr);
  }
  static void Append(std::string& entry, Vec2 value) {
    entry += '(';
    Append(entry, value.x);
    entry += ',';
    Append(entry, value.y);
    entry += ')';
  }

  std::array<bool, kEventCount> wanted_{};
};

}  // namespace zorvane::testing
