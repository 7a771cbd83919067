#pragma once
// What one of the game-services account's own screens shows, for an
// account whose screens the game draws itself (the local one): the
// achievements unlocked, or every leaderboard's best runs, each entry with
// the moment it was taken where the account knows it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvane {

struct ServiceScreen {
  enum class Kind : std::uint8_t { kAchievements, kLeaderboards };

  struct Entry {
    // The achievement's id, or the leaderboard's id for a run on it.
    std::string id;
    // The run's score (leaderboards only).
    std::int64_t score = 0;
    // Seconds since 1970-01-01 UTC; absent when the account does not know.
    std::optional<std::int64_t> unixSeconds;
  };

  Kind kind = Kind::kAchievements;
  std::string playerName;
  // Achievements in the order they were unlocked; runs best first, per
  // leaderboard.
  std::vector<Entry> entries;
};

using ScreenPresenter = std::function<void(const ServiceScreen&)>;

}  // namespace zorvane
