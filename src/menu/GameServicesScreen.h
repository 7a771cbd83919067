#pragma once
// Draws the game-services account's own screens in the game, for an account
// that hands them over (the local one): the achievements unlocked, each with
// its title and the day it was unlocked, and the leaderboard's best runs,
// ranked, with the player, the distance and the day. The screen is a panel
// over the menu; Close hides it.
//
// Lifecycle: OnEnabled makes this the account's screen presenter,
// OnDisabled lets go of it. Scene references are not owned; a missing label
// or row is skipped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/services/ServiceScreen.h"

namespace zorvane {

class Label;
class SceneObject;

class GameServicesScreen : public Component {
 public:
  static constexpr std::size_t kRowCount = 10;
  static constexpr std::string_view kAchievementsTitle = "Achievements";
  static constexpr std::string_view kLeaderboardTitle = "Leaderboard";
  static constexpr std::string_view kNoAchievement = "No achievement unlocked yet";
  static constexpr std::string_view kNoRun = "No run on the board yet";

  struct Row {
    SceneObject* row = nullptr;
    Label* rank = nullptr;
    Label* name = nullptr;
    Label* value = nullptr;
    Label* date = nullptr;
  };

  // Scene settings.
  SceneObject* panel = nullptr;
  Label* title = nullptr;
  Label* subtitle = nullptr;
  // Says there is nothing to show.
  Label* emptyText = nullptr;
  std::array<Row, kRowCount> rows{};

  void OnEnabled() override;
  void OnDisabled() override;

  // Shows the screen (the presenter).
  void Show(const ServiceScreen& screen);
  void CloseBtn();

  // "24 Dec 2026": the local day of a moment, by the device's UTC offset.
  static std::string Day(std::int64_t unixSeconds, std::int64_t utcOffsetSeconds);

 private:
  void ShowAchievements(const ServiceScreen& screen);
  void ShowLeaderboard(const ServiceScreen& screen);
  void Fill(std::size_t i, std::string_view rank, std::string_view name, std::string_view value,
            const std::optional<std::int64_t>& when);
  void HideRowsFrom(std::size_t first);
};

}  // namespace zorvane
