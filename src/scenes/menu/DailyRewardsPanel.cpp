#include "scenes/menu/DailyRewardsPanel.h"

#include <array>
#include <string>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/DailyRewards.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/menu/MenuPanelFrame.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

constexpr int kDays = DailyRewards::kDayCount;

// A day apart, so the rewards are a reason to come back each evening; the
// fifth day is worth the whole cycle's wait.
constexpr float kUnlockSeconds = 24.0f * 60.0f * 60.0f;
constexpr std::array<int, kDays> kRewards = {100, 150, 200, 300, 500};

// Claimed, current, waiting (DailyRewards::btnSprites).
constexpr std::array<const char*, 3> kCardSprites = {"daily_claimed", "daily_current", "daily_waiting"};

constexpr Color kDimTextColor{0.78f, 0.82f, 0.95f, 1.0f};
constexpr Color kCoinTextColor{1.0f, 0.86f, 0.30f, 1.0f};
constexpr Color kTimerBackColor{0.05f, 0.06f, 0.12f, 0.88f};
constexpr TextStyle kHintStyle{28, kDimTextColor};
constexpr TextStyle kDayStyle{32, kTextColor};
constexpr TextStyle kAmountStyle{40, kTextColor};
constexpr TextStyle kStatusStyle{28, kTextColor};
constexpr TextStyle kTimerStyle{18, kCoinTextColor};

// Places on the 1280 x 720 canvas, y up.
constexpr UiPlace kHintPlace = UiPlace::At(kTop, {0, -170}, {900, 40});
constexpr UiRow kCards = UiRow::Centred(UiPlace::At(kCentre, {0, -50}, {204, 340}), {228, 0}, kDays);
constexpr UiPlace kDayPlace = UiPlace::At(kTop, {0, -44}, {180, 44});
constexpr UiPlace kCoinPlace = UiPlace::At(kCentre, {0, 34}, {104, 104});
constexpr UiPlace kAmountPlace = UiPlace::At(kCentre, {0, -44}, {180, 48});
constexpr UiPlace kStatusPlace = UiPlace::At(kBottom, {0, 46}, {188, 44});
// Above the home panel's daily button, in the band between it and Play and
// clear of both (and of the focus ring round either), wide enough for
// "Collect Your Reward!".
constexpr UiPlace kTimerPlace = UiPlace::At(kTop, {0, 24}, {220, 28});

// One day's card: its background is the claim button, which starts not
// interactable and looks as its sprite says whether it is or not.
void BuildCard(UiBuilder& ui, SceneObject& panel, DailyRewards& daily, int day) {
  const std::string name = "DailyRewardsDay" + std::to_string(day);
  Image& background = ui.Picture(name, panel, kCards.Place(day), kCardSprites[DailyRewards::kWaitingSprite]);
  Button& claim = background.Object().AddComponent<Button>();
  claim.interactable = false;
  claim.disabledTint = claim.normalTint;
  claim.onClick = [&daily] { daily.ClaimBtn(); };
  ui.Text(name + "Day", background.Object(), kDayPlace, "Day " + std::to_string(day + 1), kDayStyle);
  ui.Picture(name + "Coin", background.Object(), kCoinPlace, "coin");
  Label& amount = ui.Text(name + "Reward", background.Object(), kAmountPlace,
                          std::to_string(kRewards[static_cast<std::size_t>(day)]), kAmountStyle);
  Label& status = ui.Text(name + "Status", background.Object(), kStatusPlace, "", kStatusStyle);

  const auto i = static_cast<std::size_t>(day);
  daily.claimBtn[i] = &claim;
  daily.btnImage[i] = &background;
  daily.rewardTexts[i] = &amount;
  daily.counters.push_back(&status);
}

// The countdown where the player sees it first, over the daily button.
Label* BuildTimer(UiBuilder& ui) {
  SceneObject* button = ui.Rt().FindByName("DailyRewardsBtn");
  if (button == nullptr) return nullptr;
  Image& back = ui.Picture("DailyRewardsTimer", *button, kTimerPlace, "ui_pill", kTimerBackColor);
  return &ui.Text("DailyRewardsTimerText", back.Object(), UiPlace::Fill(), "", kTimerStyle);
}

}  // namespace

SceneObject& BuildDailyRewardsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  SceneObject& panel = MenuPanelFrame::Big(ui, menu, canvas, "DailyRewardsPanel", "Daily Rewards");
  ui.Text("DailyRewardsPanelHint", panel, kHintPlace, "A reward every day: watch a video to collect it",
          kHintStyle);

  DailyRewards& daily = ui.Rt().CreateObject("DailyRewards").AddComponent<DailyRewards>();
  daily.menuManager = &menu;
  daily.unlockTime = kUnlockSeconds;
  daily.rewards = kRewards;
  for (std::size_t i = 0; i < kCardSprites.size(); ++i) daily.btnSprites[i] = kCardSprites[i];
  for (int day = 0; day < kDays; ++day) BuildCard(ui, panel, daily, day);
  daily.iconTimer = BuildTimer(ui);
  return panel;
}

}  // namespace zorvane
