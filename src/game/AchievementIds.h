#pragma once
// Every achievement id, raised with EventBroker::increaseAchievementCounter.
// Each id is also the saved key of its counter (and, with "Owned", of its
// claim: SaveKeys::AchievementOwned). Gameplay raises only ids in kAll.
#include <array>
#include <string_view>

namespace zorvane {

namespace AchievementId {
constexpr std::string_view k100mInSingleRun = "100m in Single Run";
constexpr std::string_view k300mInSingleRun = "300m in Single Run";
constexpr std::string_view k500mInSingleRun = "500m in Single Run";
constexpr std::string_view kFulfillQuests = "Fulfill Quests";
constexpr std::string_view kGetDailyReward = "Get Daily Reward";
constexpr std::string_view kReviveYourself = "Revive yourself";
constexpr std::string_view kCollectPowerUps = "Collect Power-Ups";
constexpr std::string_view kOvercomeCircular = "Overcome the circular obstacle";
constexpr std::string_view kOvercomeSquare = "Overcome the square obstacle";
constexpr std::string_view kOvercomeStar = "Overcome the star obstacle";

// In achievement-number order.
inline constexpr std::array<std::string_view, 10> kAll = {
    k100mInSingleRun, k300mInSingleRun, k500mInSingleRun,  kFulfillQuests,  kGetDailyReward,
    kReviveYourself,  kCollectPowerUps, kOvercomeCircular, kOvercomeSquare, kOvercomeStar,
};
constexpr int kCount = static_cast<int>(kAll.size());

constexpr bool Contains(std::string_view id) {
  for (std::string_view known : kAll) {
    if (known == id) return true;
  }
  return false;
}
}  // namespace AchievementId

}  // namespace zorvane
