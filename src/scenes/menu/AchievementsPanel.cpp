#include "scenes/menu/AchievementsPanel.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/AchievementManager.h"
#include "scenes/MenuScene.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/menu/MenuPanelFrame.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

// Goals and coin rewards, by achievement number. The first come in the
// first evenings of play (a 100 m run, gates of the two opening shapes, a
// handful of revives and pickups); quests, daily rewards and the longer runs
// take a week or two; the star gates, only met two minutes into a run, and
// 500 m take weeks.
constexpr AchievementManager::PerAchievement<int> kGoals = {
    1,    // 100m in Single Run: one new best of 100 m
    1,    // 300m in Single Run
    1,    // 500m in Single Run
    5,    // Fulfill Quests: five sets of three
    15,   // Get Daily Reward: three rounds of the five days
    10,   // Revive yourself
    50,   // Collect Power-Ups: three or four a run
    100,  // Overcome the circular obstacle: a good run passes twenty
    100,  // Overcome the square obstacle
    250,  // Overcome the star obstacle: only late in long runs
};
constexpr AchievementManager::PerAchievement<int> kRewards = {
    100, 300, 800, 400, 500, 200, 250, 150, 150, 1000,
};

constexpr Color kClaimColor{0.95f, 0.62f, 0.12f, 1.0f};
constexpr Color kBadgeColor{0.90f, 0.22f, 0.25f, 1.0f};
constexpr TextStyle kTitleStyle{26, kTextColor, TextAlign::kLeft};
constexpr TextStyle kCounterStyle{24, {0.80f, 0.84f, 0.95f, 1.0f}, TextAlign::kRight};
constexpr ButtonStyle kClaimStyle{kClaimColor, {24, kTextColor}};
constexpr BarStyle kBarStyle{{0.22f, 0.24f, 0.36f, 1.0f}, {0.98f, 0.78f, 0.20f, 1.0f}};
constexpr TextStyle kBadgeStyle{28, kTextColor};

// Two columns of five rows under the title.
constexpr int kRowsPerColumn = 5;
constexpr Vec2 kRowSize{590, 96};
constexpr UiRow kLeftColumn = UiRow::From(UiPlace::At(kCentre, {-305, 158}, kRowSize), {0, -108});
constexpr UiRow kRightColumn = UiRow::From(UiPlace::At(kCentre, {305, 158}, kRowSize), {0, -108});

// Within a row, as fractions of it: the title across the upper half, the
// bar and the count under it, the coin and the claim button on the right.
constexpr UiPlace kTitlePlace = UiPlace::Span({0.03f, 0.50f}, {0.74f, 0.95f});
constexpr UiPlace kBarPlace = UiPlace::Span({0.03f, 0.16f}, {0.50f, 0.40f});
constexpr UiPlace kCounterPlace = UiPlace::Span({0.51f, 0.08f}, {0.70f, 0.48f});
constexpr UiPlace kCoinPlace = UiPlace::At({0.74f, 0.5f}, {}, {34, 34});
constexpr UiPlace kClaimPlace = UiPlace::Span({0.78f, 0.14f}, {0.98f, 0.86f});

// The badge over the home panel's awards button, at its top right corner.
constexpr std::string_view kAwardsButton = "AchievementsBtn";
constexpr UiPlace kBadgePlace = UiPlace::Pinned(kTopRight, kCentre, {-8, -8}, {46, 46});

std::string Numbered(std::string_view name, int i) { return std::string(name) + std::to_string(i); }

UiPlace RowPlace(int i) {
  return i < kRowsPerColumn ? kLeftColumn.Place(i) : kRightColumn.Place(i - kRowsPerColumn);
}

void BuildRow(UiBuilder& ui, SceneObject& panel, AchievementManager& awards, int i) {
  const std::size_t a = static_cast<std::size_t>(i);
  SceneObject& row = ui.Element(Numbered("AchievementRow", i), panel, RowPlace(i));
  ui.Picture(Numbered("AchievementRowBack", i), row, UiPlace::Fill(), "ui_panel", kInsetColor);
  awards.achievHeaders[a] = &ui.Text(Numbered("AchievementTitle", i), row, kTitlePlace, {}, kTitleStyle);
  awards.fills[a] =
      &ui.FillBar(Numbered("AchievementBar", i), Numbered("AchievementFill", i), row, kBarPlace, kBarStyle);
  awards.counterTexts[a] = &ui.Text(Numbered("AchievementCounter", i), row, kCounterPlace, {}, kCounterStyle);
  ui.Picture(Numbered("AchievementCoin", i), row, kCoinPlace, "coin");
  Button& claim = ui.Control(Numbered("AchievementClaim", i), row, kClaimPlace, {}, kClaimStyle,
                             [&awards, i] { awards.ClaimBtn(i); });
  awards.claimBtn[a] = &claim;
  awards.rewardText[a] = claim.Object().GetComponentInChildren<Label>();
}

void BuildBadge(UiBuilder& ui, MenuManager& menu, AchievementManager& awards) {
  SceneObject* home = menu.menus.empty() ? nullptr : menu.menus[MenuPanel::kHome];
  SceneObject* button = home != nullptr ? home->FindChild(kAwardsButton) : nullptr;
  if (button == nullptr) return;
  SceneObject& badge =
      ui.Picture("AchievementsBadge", *button, kBadgePlace, "ui_circle", kBadgeColor).Object();
  awards.notifText = &ui.Text("AchievementsBadgeText", badge, UiPlace::Fill(), {}, kBadgeStyle);
  badge.SetActive(false);
  awards.notification = &badge;
}

}  // namespace

SceneObject& BuildAchievementsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  SceneObject& panel = MenuPanelFrame::Big(ui, menu, canvas, "AchievementsPanel", "Achievements");
  AchievementManager& awards = ui.Rt().CreateObject("AchievementManager").AddComponent<AchievementManager>();
  awards.goals = kGoals;
  awards.rewards = kRewards;
  for (int i = 0; i < AchievementManager::kCount; ++i) BuildRow(ui, panel, awards, i);
  BuildBadge(ui, menu, awards);
  return panel;
}

}  // namespace zorvane
