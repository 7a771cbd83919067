#pragma once
// A recording double for the event hub: while it lives it hears every event
// (walked from the hub's own list, so a new event is heard too) and writes
// each raise as one entry, the event's name and then its payload:
//
//   "startGame", "pauseGame:1", "quest:Jumps:1", "showMessage:3:1.5:60:0:0",
//   "spawnEffect:2:(1.5,0)"
//
// Booleans are 1 or 0; floats the shortest text that reads back the same.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"

namespace zorvane::testing {

class HubRecorder {
 public:
  HubRecorder() {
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
  void Clear() { entries.clear(); }

  std::vector<std::string> entries;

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
    std::string entry(kNames[static_cast<int>(E)]);
    ((entry += ':', Append(entry, args)), ...);
    entries.push_back(std::move(entry));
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
};

}  // namespace zorvane::testing
