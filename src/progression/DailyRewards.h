#pragma once
// The daily rewards of the menu scene: a cycle of five days, one of which is
// current. Its coins become claimable once a countdown of unlockTime seconds
// has run out, and are claimed by watching a rewarded advert (reward 4). The
// countdown goes on while the game is closed: the remaining time
// ("UnlockTimer") and the moment of leaving ("QuitTime", a DateCode) are
// saved, and the time away is taken off on the next start.
//
// Lifecycle:
//   OnFirstFrame  reads the day and the countdown (less the time away),
//                 clears the pending reminders and, in a launch opened from
//                 a reminder, opens big menu 4 (once per process);
//   OnFrame       counts down in game seconds and refreshes the labels
//                 about once a second; at 0 the day becomes claimable;
//   OnFocusChanged  lost: three reminders at T, 2T and 3T (T the whole
//                 seconds left), none once claimable; gained: all dropped;
//   OnPauseChanged(true), OnDisabled  save the countdown and the moment.
//
// Damaged saves: a "CurrentDay" outside 0..4 reads as day 0; an
// "UnlockTimer" that is not a number reads as a full wait; a "QuitTime" that
// is no date reads as now (no time away) and is rewritten, with one line on
// the diagnostics stream. The time away is the difference of the two UTC
// instants, so a change of the zone's offset adds or takes no hour; a clock
// set back makes it negative and the wait longer.
//
// The scene keeps this component enabled for as long as the menu is loaded
// (on an object of its own, not on the panel), wires the labels, buttons and
// images (not owned; any may be absent) and starts every claim button not
// interactable.
#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "game/AchievementIds.h"
#include "game/SaveKeys.h"
#include "platform/Component.h"

namespace zorvane {

class Button;
class Image;
class Label;
class MenuManager;
class PreferenceStore;
class UIAddRewards;

class DailyRewards : public Component {
 public:
  static constexpr int kDayCount = SaveKeys::kDayCount;
  static constexpr std::string_view kRewardID = "Coins";
  static constexpr std::string_view kAchievementID = AchievementId::kGetDailyReward;
  static constexpr int kReminderCount = 3;
  // Reminders further away are scheduled this far (ten years) instead.
  static constexpr float kMaxReminderSeconds = 3650.0f * 86400.0f;

  static constexpr std::string_view kClaimedText = "Claimed";
  static constexpr std::string_view kWaitingText = "Waiting";
  static constexpr std::string_view kClaimText = "Claim!";
  static constexpr std::string_view kCollectText = "Collect Your Reward!";
  // Indices into btnSprites.
  static constexpr int kClaimedSprite = 0;
  static constexpr int kCurrentSprite = 1;
  static constexpr int kWaitingSprite = 2;

  // Counts the questions how the application was opened: asked only while
  // 0, so once per process.
  static inline int notifStartCounter = 0;

  // Scene settings.
  // Opens big menu 4 for a launch from a reminder; may be absent.
  MenuManager* menuManager = nullptr;
  // Per day drawn: "Claimed", "Waiting", the countdown or "Claim!".
  std::vector<Label*> counters;
  // The menu icon's label: the countdown, or kCollectText.
  Label* iconTimer = nullptr;
  std::array<Button*, kDayCount> claimBtn{};
  // Each claim button's background, showing one of btnSprites.
  std::array<Image*, kDayCount> btnImage{};
  // Sprite ids: a claimed day, the current day, a day still waiting.
  std::array<std::string, 3> btnSprites;
  // The coins of each day, and the labels the scene writes them on.
  std::array<int, kDayCount> rewards{};
  std::array<Label*, kDayCount> rewardTexts{};
  // Seconds between two rewards.
  float unlockTime = 86400.0f;
  // The menu's reward fly-in: when set, a claim's coins are written with the
  // day and only counted up on screen; when absent they are raised as
  // addReward.
  UIAddRewards* flyIn = nullptr;

  // State.
  int currentCounterNum = 0;
  // Above 0 when the labels are next refreshed (game seconds).
  float updateTimers = 0.0f;
  // Where the last time away was counted to.
  std::chrono::system_clock::time_point currentDate{};
  // Seconds left of the countdown; negative once it ran out. unlockTimer is
  // the copy taken every frame, which is saved, shown and reminded of.
  float unlockTimeX = 0.0f;
  float unlockTimer = 0.0f;
  // The custom data of the reminder that opened the application, until
  // acted on.
  std::string doSomething;
  // The current day counts down; false once it is claimable.
  bool counting = true;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;
  void OnDisabled() override;

  // Bound to every day's claim button: asks for advert reward 4.
  void ClaimBtn();
  // Reward 4 watched to the end: pays the current day's coins (through the
  // reward fly-in), counts the achievement and starts the next day's full
  // wait, saving the day, the wait and the moment together. Pays nothing
  // unless a day is claimable (a late or repeated advert result).
  void GetDailyRewardAfterAd();
  bool Claimable() const { return begun_ && !counting; }

  // The countdown as "hh:mm:ss": hours of the day 00..23 (whole days are
  // not shown), the seconds rounded to the millisecond and then cut.
  static std::array<char, 8> CountdownText(float seconds);

 private:
  void SetDays();
  // Seconds since the saved "QuitTime" (see above).
  double DifferenceCalc();
  void SetUnlockTime(double awaySeconds);
  void UnlockReward();
  void NotifycationStart();
  void ShowCountdown();
  // Saves the countdown and the moment in one write.
  void SaveCountdown(float remaining);
  PreferenceStore& Store() const;

  // OnFirstFrame has run: before it there is no countdown to save.
  bool begun_ = false;
};

}  // namespace zorvane
