/*
 * Runs a countdown in game seconds, opens the current day's reward when it ends, and carries the
 * rest across restarts by storing it beside a time stamp. OnFirstFrame restores the state, OnFrame
 * ticks it down to UnlockReward, and ClaimBtn asks for an advert whose result enters through
 * GetDailyRewardAfterAd, which pays and starts the next wait. The flag counting separates waiting
 * from claimable, and begun_ holds back saving and claiming until the restore is done.
 */
#include "progression/DailyRewards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>

#include "core/EventBroker.h"
#include "game/Reminder.h"
#include "hud/StoredCurrency.h"
#include "hud/UIAddRewards.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/services/NotificationService.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/DateCode.h"
#include "services/AdsManager.h"

namespace zorvane {
namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
// Far more than any countdown; keeps the rounding in range.
constexpr double kLongestShownSeconds = 1e12;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kHoursPerDay = 24;
constexpr std::int64_t kSixty = 60;
// A damaged "QuitTime" is quoted in its diagnostics line up to this long.
constexpr std::size_t kQuotedCharacters = 40;

template <class T, std::size_t N>
T* At(const std::array<T*, N>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? list[static_cast<std::size_t>(i)] : nullptr;
}

template <class T>
T* At(const std::vector<T*>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
}

void SetLabel(Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

void TwoDigits(char* out, std::int64_t value) {
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
}

// Printable and short: the text may be anything an editor put there.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text.substr(0, kQuotedCharacters)) quoted += (c >= ' ' && c <= '~') ? c : '?';
  if (text.size() > kQuotedCharacters) quoted += "...";
  return quoted + "\"";
}

}  // namespace

void DailyRewards::OnFirstFrame() {
  counting = true;
  currentCounterNum = SaveKeys::ReadCurrentDay(Store());
  SetDays();
  SetUnlockTime(DifferenceCalc());
  begun_ = true;
  NotifycationStart();
}

void DailyRewards::OnFrame() {
  const float frame = Rt().GetTime().DeltaTime();
  // Goes on falling while the reward waits to be claimed, so what is saved then is below 0 and,
  // unless the clock was set back, the next start finds the day claimable at its first frame.
  unlockTimeX -= frame;
  unlockTimer = unlockTimeX;
  if (!counting) return;
  if (unlockTimeX <= 0.0f) {
    UnlockReward();
    counting = false;
    return;
  }
  // Starts at 0, so the first frame draws at once; after that it restarts at -1. With frames of
  // 0.25 s it reaches 0 in four frames and draws on the fifth.
  updateTimers += frame;
  if (updateTimers > 0.0f) {
    ShowCountdown();
    updateTimers = -1.0f;
  }
}

void DailyRewards::OnFocusChanged(bool focused) {
  NotificationService& notifications = *Rt().Services().notifications;
  if (focused) {
    notifications.Initialize(true);
    return;
  }
  if (!(unlockTimer > 0.0f)) return;
  // The limit is applied before the cast, which cuts the fraction: 90.7 s left gives 90 s, so the
  // reminders are asked for at 90, 180 and 270 s.
  const std::chrono::seconds wait(static_cast<std::int64_t>(std::min(unlockTimer, kMaxReminderSeconds)));
  for (int i = 1; i <= kReminderCount; ++i) notifications.Schedule(Reminder::Request(wait * i));
}

void DailyRewards::OnPauseChanged(bool paused) {
  if (paused && begun_) SaveCountdown(unlockTimer);
}

void DailyRewards::OnDisabled() {
  // Before the first frame nothing was read: saving 0 would make the
  // reward claimable.
  if (begun_) SaveCountdown(unlockTimer);
}

void DailyRewards::ClaimBtn() {
  if (AdsManager::instance != nullptr) AdsManager::instance->ShowRewarded(AdsManager::kDailyReward);
}

void DailyRewards::GetDailyRewardAfterAd() {
  // A paid claim sets counting again below, so a second result for it stops here until the new
  // countdown has run out.
  if (!Claimable()) {
    Rt().Diagnostics() << "zorvane: a daily-reward advert ended while no day was claimable; nothing paid\n";
    return;
  }
  // Read before the day moves on, while the index is still that of the day being paid; a negative
  // setting pays 0.
  const int reward = std::max(rewards[static_cast<std::size_t>(currentCounterNum)], 0);
  EventBroker::CallIncreaseAchievementCounter(kAchievementID, 1);
  currentCounterNum = currentCounterNum < kDayCount - 1 ? currentCounterNum + 1 : 0;
  counting = true;
  unlockTimeX = unlockTime;
  unlockTimer = unlockTime;
  // The next day's countdown shows on the next frame.
  updateTimers = 0.0f;
  {
    // With the day, so a game killed now does not find the next day
    // claimable on its next start.
    StoreTransaction save(Store());
    Store().SetInt(SaveKeys::kCurrentDay, currentCounterNum);
    SaveCountdown(unlockTime);
    // The coins go in with the day, so a kill before the fly-in has
    // counted them up cannot take the day without its pay.
    if (flyIn != nullptr) StoredCurrency::Add(Store(), SaveKeys::kCoins, reward);
  }
  // With a fly-in the coins were stored above, so only the display is left to do; without one this
  // method has stored no coins, and the event carries the pay.
  if (flyIn != nullptr) {
    flyIn->AddCreditedReward(UIAddRewards::kCoinsReward, reward);
  } else {
    EventBroker::CallAddReward(kRewardID, reward);
  }
  // Must follow the change of day, as it also disables the button just used: day 2 is now below
  // the current day 3, and day 4 is above the restarted day 0.
  SetDays();
}

std::array<char, 8> DailyRewards::CountdownText(float seconds) {
  const double shown = std::clamp(static_cast<double>(seconds), 0.0, kLongestShownSeconds);
  // Rounding first keeps a value just short of a whole second from losing it: 59.9996 s becomes
  // 60000 ms and shows 00:01:00, while 59.999 s stays at 59999 ms and shows 00:00:59.
  const auto whole = static_cast<std::int64_t>(std::round(shown * kMillisecondsPerSecond)) /
                     static_cast<std::int64_t>(kMillisecondsPerSecond);
  std::array<char, 8> text{'0', '0', ':', '0', '0', ':', '0', '0'};
  TwoDigits(&text[0], (whole / kSecondsPerHour) % kHoursPerDay);
  TwoDigits(&text[3], (whole / kSixty) % kSixty);
  TwoDigits(&text[6], whole % kSixty);
  return text;
}

void DailyRewards::SetDays() {
  for (int i = 0; i < static_cast<int>(counters.size()); ++i) {
    Image* background = At(btnImage, i);
    if (i == currentCounterNum) {
      // Its label and button belong to the countdown and the claim.
      if (background != nullptr) background->sprite = btnSprites[kCurrentSprite];
      continue;
    }
    const bool claimed = i < currentCounterNum;
    SetLabel(At(counters, i), claimed ? kClaimedText : kWaitingText);
    if (background != nullptr) background->sprite = btnSprites[claimed ? kClaimedSprite : kWaitingSprite];
    if (Button* button = At(claimBtn, i)) button->interactable = false;
  }
}

double DailyRewards::DifferenceCalc() {
  PreferenceStore& store = Store();
  currentDate = Rt().GetTime().Clock().Now();
  const std::int64_t now = DateCode::TicksOf(currentDate);
  // On a first start the key receives the same instant that now was taken from, so the time away
  // comes out as 0.
  if (!store.HasKey(SaveKeys::kQuitTime)) store.SetText(SaveKeys::kQuitTime, DateCode::Text(currentDate));
  const std::string saved = store.GetText(SaveKeys::kQuitTime);
  const std::optional<std::int64_t> quit = DateCode::DecodeTicks(saved);
  if (quit) return DateCode::SecondsBetween(*quit, now);
  Rt().Diagnostics() << "zorvane: the saved QuitTime " << Quoted(saved)
                     << " is no date; the daily reward counts on from its saved remaining time\n";
  store.SetText(SaveKeys::kQuitTime, DateCode::Text(currentDate));
  return 0.0;
}

void DailyRewards::SetUnlockTime(double awaySeconds) {
  const PreferenceStore& store = Store();
  float remaining = unlockTime;
  if (store.HasKey(SaveKeys::kUnlockTimer)) {
    const float saved = store.GetFloat(SaveKeys::kUnlockTimer);
    if (std::isfinite(saved)) remaining = saved;
  }
  // With 5000 s left, 3600 s away leaves 1400, while 7200 s away gives -2200 and the first frame
  // unlocks the reward.
  unlockTimeX = static_cast<float>(static_cast<double>(remaining) - awaySeconds);
  unlockTimer = unlockTimeX;
}

void DailyRewards::UnlockReward() {
  SetLabel(iconTimer, kCollectText);
  SetLabel(At(counters, currentCounterNum), kClaimText);
  if (Button* button = At(claimBtn, currentCounterNum)) button->interactable = true;
}

void DailyRewards::NotifycationStart() {
  NotificationService& notifications = *Rt().Services().notifications;
  notifications.Initialize(true);
  // The counter is shared by all instances and outlives the scene, so coming back to the menu does
  // not act on the same launch again.
  if (notifStartCounter == 0) {
    doSomething = notifications.OpenedWithData().value_or("");
    ++notifStartCounter;
  }
  if (doSomething == Reminder::kOpenData) {
    if (menuManager != nullptr) menuManager->ChooseBigMenu(MenuManager::kDailyRewardsMenu);
    doSomething.clear();
  }
}

void DailyRewards::ShowCountdown() {
  const std::array<char, 8> text = CountdownText(unlockTimer);
  const std::string_view shown(text.data(), text.size());
  SetLabel(At(counters, currentCounterNum), shown);
  SetLabel(iconTimer, shown);
}

// The two values form a pair: DifferenceCalc measures from the stamp and SetUnlockTime takes that
// off the remaining time. A fresh stamp beside an old remainder would lose the time played, and a
// fresh remainder beside an old stamp would take it off twice.
void DailyRewards::SaveCountdown(float remaining) {
  PreferenceStore& store = Store();
  StoreTransaction save(store);
  store.SetFloat(SaveKeys::kUnlockTimer, remaining);
  store.SetText(SaveKeys::kQuitTime, DateCode::Text(Rt().GetTime().Clock().Now()));
}

PreferenceStore& DailyRewards::Store() const { return *Rt().Services().store; }

}  // namespace zorvane
