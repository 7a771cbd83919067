#pragma once
// The game-services account's names: the enumerations the glue speaks in
// (`AchievementNames`, by achievement number, and `LeaderboardNames`) and
// the service identifiers they stand for, which are settings of the
// application. The local account on the desktop takes the identifiers as
// they stand; a real account would hold its console's ids here.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/AchievementIds.h"
#include "game/SaveKeys.h"

namespace zorvane {

// By achievement number: the same numbers as the achievements panel's.
enum class AchievementNames : int {
  Score100minSingleRun,
  Score300minSingleRun,
  Score500minSingleRun,
  FulfillQuests,
  GetDailyReward,
  Reviveyourself,
  CollectPowerups,
  Overcomethecircularobstacle,
  Overcomethesquareobstacle,
  Overcomethestarobstacle,
};

enum class LeaderboardNames : int { Highscore };

struct GameServicesIds {
  std::array<std::string_view, AchievementId::kCount> achievements;
  std::array<std::string_view, 1> leaderboards;

  constexpr std::string_view Achievement(AchievementNames name) const {
    return achievements[static_cast<std::size_t>(name)];
  }
  constexpr std::string_view Leaderboard(LeaderboardNames name) const {
    return leaderboards[static_cast<std::size_t>(name)];
  }
  // The achievement number of a service id, or -1 for one the game does
  // not name.
  constexpr int AchievementNumber(std::string_view id) const {
    for (std::size_t i = 0; i < achievements.size(); ++i) {
      if (achievements[i] == id) return static_cast<int>(i);
    }
    return -1;
  }
};

inline constexpr GameServicesIds kGameServicesIds{
    {
        "Score100minSingleRun",
        "Score300minSingleRun",
        "Score500minSingleRun",
        "FulfillQuests",
        "GetDailyReward",
        "Reviveyourself",
        "CollectPowerups",
        "Overcomethecircularobstacle",
        "Overcomethesquareobstacle",
        "Overcomethestarobstacle",
    },
    {"Highscore"},
};

static_assert(kGameServicesIds.AchievementNumber("Overcomethestarobstacle") == 9);

}  // namespace zorvane
