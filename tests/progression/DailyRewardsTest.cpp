/*
 * Tests the daily reward menu across launches of the game: the countdown that goes on while it is
 * closed, the claim through an advert, saving on leaving, and reminders. MenuLaunch stands for one
 * run of the game, while the fixture's store outlives it and carries progress to the next. A test
 * writes a save with Saved(), starts a launch at a chosen time and runs frames, because the
 * countdown is read on the first frame and not at the load. Destroying a launch quits the game,
 * which saves again unless the store is told to fail.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/Reminder.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/DailyRewards.h"
#include "progression/DateCode.h"
#include "scenes/MenuScene.h"
#include "support/GameGlobals.h"
#include "support/StoreDouble.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

using std::chrono::seconds;
using TimePoint = std::chrono::system_clock::time_point;

constexpr float kFrame = 1.0f / 60.0f;
// The menu's wait between two rewards.
constexpr float kFullWait = 86400.0f;
// Long enough for the curtain to open after the menu starts.
constexpr int kSettleFrames = 45;
// Remaining seconds are compared to a frame or two.
constexpr float kTolerance = 0.05f;
// 2026-01-01 12:00:00 UTC.
const TimePoint kNoon = TimePoint(seconds(1'767'268'800));

// What the hub carries from the daily rewards.
struct Heard {
  // Each event is kept as "id:amount", so a whole sequence can be compared with one list of
  // strings.
  std::vector<std::string> rewards;
  std::vector<std::string> achievements;
  void Reward(std::string_view id, int amount) {
    rewards.push_back(std::string(id) + ":" + std::to_string(amount));
  }
  void Achievement(std::string_view id, int increase) {
    achievements.push_back(std::string(id) + ":" + std::to_string(increase));
  }
};

// One launch of the game on the menu scene, on a store that outlives it
// (the saved progress). Destroying it quits: every component is disabled.
class MenuLaunch {
 public:
  // The clock, the opening notification and the advert state are set before the menu is loaded, so
  // the scene finds them in place from its start. Loading runs no frame; the test decides when the
  // first one happens.
  MenuLaunch(PreferenceStore& store, TimePoint now, seconds utcOffset = seconds(0),
             std::optional<std::string> openedWith = std::nullopt)
      : services(&store), rt(services.Services()) {
    rt.Services().diagnostics = &diagnostics;
    rt.GetTime().Clock().Set(now, utcOffset);
    services.notifications.SetOpenedWithData(std::move(openedWith));
    services.ads.SetAvailable(true);
    rt.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
    rt.Scenes().Register(SceneId::kFirstTrack, "Track", [](Runtime&) {});
    EXPECT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
  }

  // Keeps a running total so that Settle() only adds what is missing: after 1 frame it runs 44
  // more, and after 45 or more it runs none.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
    frames += count;
  }
  // The loader's curtain has opened: the menu takes presses.
  void Settle() {
    if (frames < kSettleFrames) Frames(kSettleFrames - frames);
  }
  DailyRewards& Daily() {
    DailyRewards* daily = rt.FindActive<DailyRewards>();
    EXPECT_NE(daily, nullptr);
    return *daily;
  }
  SceneObject& Named(const std::string& name) {
    SceneObject* object = rt.FindByName(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  SceneObject& Card(int day) { return Named("DailyRewardsDay" + std::to_string(day)); }
  std::string Status(int day) {
    return Named("DailyRewardsDay" + std::to_string(day) + "Status").GetComponent<Label>()->Text();
  }
  std::string IconTimer() { return Named("DailyRewardsTimerText").GetComponent<Label>()->Text(); }
  bool Shown(const std::string& name) { return Named(name).ActiveInHierarchy(); }
  ::testing::AssertionResult Tap(SceneObject& object) {
    return testing::Tap(rt, *object.GetComponent<Button>());
  }
  // Opens the panel from the home panel's button, taps the day's card and
  // watches the advert to the end.
  void ClaimThroughTheAdvert(int day) {
    // Buttons take no presses until the curtain is open. The home panel's button is tapped only if
    // the rewards panel isn't showing yet, so this can be called again in the same launch.
    Settle();
    if (!Shown("DailyRewardsPanel")) {
      EXPECT_TRUE(Tap(Named("DailyRewardsBtn")));
    }
    EXPECT_TRUE(Tap(Card(day)));
    EXPECT_EQ(services.ads.OpenAdverts(), 1u);
    EXPECT_TRUE(services.ads.Complete(AdResult::kWatched));
    Frames(1);
  }

  std::ostringstream diagnostics;
  // The runtime refers to the stream and the services, so both are declared before it. In reverse
  // order it is destroyed first, and whatever its components save or report while quitting still
  // has somewhere to go.
  HeadlessServices services;
  Runtime rt;
  int frames = 0;
};

// Counts line ends, so a last line without one would not be counted.
std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Tests the shape HH:MM:SS only: eight characters with colons at positions 2 and 5. It separates a
// countdown from texts such as "Claimed" or "Waiting" without fixing its value.
bool LooksLikeACountdown(const std::string& text) {
  return text.size() == 8 && text[2] == ':' && text[5] == ':';
}

class DailyRewardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetGameGlobals();
    EventBroker::addReward.Add(&heard, &Heard::Reward);
    EventBroker::increaseAchievementCounter.Add(&heard, &Heard::Achievement);
  }
  // Runs before the fixture's members are destroyed, so the globals are reset while the handlers'
  // target still exists.
  void TearDown() override { testing::ResetGameGlobals(); }

  // A save left with `remaining` seconds on the countdown at `quit`.
  void Saved(std::optional<float> remaining, std::optional<TimePoint> quit, int day = 0) {
    // An absent value leaves its key out of the save, which the menu treats differently from a
    // stored number.
    if (remaining) store.values.SetFloat(SaveKeys::kUnlockTimer, *remaining);
    if (quit) store.values.SetText(SaveKeys::kQuitTime, DateCode::Text(*quit));
    store.values.SetInt(SaveKeys::kCurrentDay, day);
  }
  TimePoint SavedQuitTime() const {
    const std::optional<std::int64_t> ticks = DateCode::DecodeTicks(store.GetText(SaveKeys::kQuitTime));
    EXPECT_TRUE(ticks) << store.GetText(SaveKeys::kQuitTime);
    // The stored ticks are 100 ns long and count from an earlier epoch. Taking off the Unix
    // epoch's ticks and multiplying by 100 gives nanoseconds since 1970: a difference of
    // 10,000,000 ticks is one second.
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(
        std::chrono::nanoseconds((ticks.value_or(0) - DateCode::kUnixEpochTicks) * 100)));
  }

  testing::StoreDouble store;
  Heard heard;
};

TEST_F(DailyRewardsTest, TheCountdownGoesOnWhileTheGameIsClosed) {
  struct Case {
    // The time away is taken off the saved remainder: 100 s left and 40 s away give 60. A quit
    // time 30 s in the future counts as -30 s away, so the same save gives 130.
    const char* name;
    std::optional<float> remaining;
    std::optional<seconds> quitAgo;  // none: no "QuitTime" saved
    float expected;                  // seconds left after the first frame
  };
  const Case cases[] = {
      {"a first start counts a full wait", std::nullopt, std::nullopt, kFullWait},
      {"100 s left, 40 s away", 100.0f, seconds(40), 60.0f},
      {"100 s left, 200 s away: claimable", 100.0f, seconds(200), -100.0f},
      {"a clock set back 30 s lengthens the wait", 100.0f, seconds(-30), 130.0f},
      {"no remainder saved: a full wait less the time away", std::nullopt, seconds(3600),
       kFullWait - 3600.0f},
      {"claimable at leaving stays claimable", -500.0f, seconds(10), -510.0f},
      {"a remainder that is no number reads as a full wait", std::numeric_limits<float>::quiet_NaN(),
       seconds(40), kFullWait - 40.0f},
      {"so does an endless one", std::numeric_limits<float>::infinity(), seconds(40), kFullWait - 40.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from an empty save; otherwise the quit time written by the previous row's
    // launch would count as this row's own.
    store.values = MemoryStore();
    std::optional<TimePoint> quit;
    if (c.quitAgo) quit = kNoon - *c.quitAgo;
    Saved(c.remaining, quit);
    MenuLaunch launch(store, kNoon);
    launch.Frames(1);

    DailyRewards& daily = launch.Daily();
    // The first frame already counts down, hence one frame less than the table's value.
    EXPECT_NEAR(daily.unlockTimer, c.expected - kFrame, kTolerance);
    // Zero or less is claimable. The timer runs on below zero instead of stopping there, as the
    // rows with -100 and -510 show.
    const bool claimable = c.expected <= 0.0f;
    EXPECT_EQ(daily.Claimable(), claimable);
    EXPECT_EQ(launch.Card(0).GetComponent<Button>()->interactable, claimable);
    if (claimable) {
      EXPECT_EQ(launch.Status(0), "Claim!");
      EXPECT_EQ(launch.IconTimer(), "Collect Your Reward!");
    } else {
      EXPECT_TRUE(LooksLikeACountdown(launch.Status(0))) << launch.Status(0);
      EXPECT_EQ(launch.IconTimer(), launch.Status(0));
    }
    if (!c.quitAgo) {
      EXPECT_EQ(SavedQuitTime(), kNoon) << "the first start writes the moment";
    }
    // A remainder that is not a finite number is replaced without a report, unlike an unreadable
    // quit time.
    EXPECT_EQ(launch.diagnostics.str(), "");
  }
}

TEST_F(DailyRewardsTest, AQuitTimeThatIsNoDateCountsAsNowWithOneLine) {
  // Covers text that is no number, text that merely begins with one, and numbers that do not give
  // a usable date.
  for (const char* text : {"garbage", "", "12abc", "-1", "99999999999999999999", "-6067993060854775808"}) {
    SCOPED_TRACE(text);
    store.values = MemoryStore();
    Saved(100.0f, std::nullopt);
    // Written as raw text, because Saved() can encode only a real moment.
    store.values.SetText(SaveKeys::kQuitTime, text);
    MenuLaunch launch(store, kNoon);
    launch.Frames(1);

    // With the quit time taken as now, the saved 100 s stay whole except for the one frame run.
    EXPECT_NEAR(launch.Daily().unlockTimer, 100.0f - kFrame, kTolerance) << "no time away";
    const std::string said = launch.diagnostics.str();
    EXPECT_EQ(Lines(said), 1u) << said;
    EXPECT_NE(said.find("QuitTime"), std::string::npos) << said;
    EXPECT_EQ(SavedQuitTime(), kNoon) << "replaced by now, so the next start counts from here";
  }
}

// Both moments are 40 s apart in UTC, whatever the local clocks show. Were local time saved, the
// end of summer time alone would shift the result by 3600 s.
TEST_F(DailyRewardsTest, TheTimeAwayIsTheSameWhenTheZoneOffsetChangesMeanwhile) {
  struct Case {
    const char* name;
    seconds atQuit;
    seconds atStart;
  };
  const Case cases[] = {
      {"summer time ends", seconds(7200), seconds(3600)},
      {"summer time begins", seconds(3600), seconds(7200)},
      {"a flight across the world", seconds(-18000), seconds(32400)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values = MemoryStore();
    // The extra frame is used up by the single frame the first launch runs, so quitting saves very
    // nearly 100 s.
    Saved(100.0f + kFrame, kNoon);
    { MenuLaunch(store, kNoon, c.atQuit).Frames(1); }
    ASSERT_NEAR(store.GetFloat(SaveKeys::kUnlockTimer), 100.0f, kTolerance);

    MenuLaunch later(store, kNoon + seconds(40), c.atStart);
    later.Frames(1);
    EXPECT_NEAR(later.Daily().unlockTimer, 60.0f - kFrame, kTolerance);
  }
}

TEST_F(DailyRewardsTest, TheCountdownReadsAsHoursMinutesAndSecondsOfTheDay) {
  struct Case {
    float seconds;
    const char* shown;
  };
  const Case cases[] = {
      {100.0f, "00:01:40"},   {3661.5f, "01:01:01"},
      {86399.0f, "23:59:59"}, {25.0f * 3600.0f, "01:00:00"},  // whole days are not shown
      {59.9996f, "00:01:00"},                                 // rounded to the millisecond first
      {59.9993f, "00:00:59"},                                 // then cut to the second
      {0.5f, "00:00:00"},
  };
  for (const Case& c : cases) {
    const std::array<char, 8> text = DailyRewards::CountdownText(c.seconds);
    // The array holds exactly the eight characters and no terminating zero, so its length has to
    // be passed along.
    EXPECT_EQ(std::string(text.data(), text.size()), c.shown) << c.seconds;
  }
}

TEST_F(DailyRewardsTest, TheLabelsFollowTheCountdownAboutOnceASecond) {
  // 3700.5 s is 1 h, 1 min and 40.5 s, which gives the 01:01:40 expected below.
  Saved(3700.5f, kNoon);
  MenuLaunch launch(store, kNoon);
  launch.Frames(1);
  EXPECT_EQ(launch.Status(0), "01:01:40");
  EXPECT_EQ(launch.IconTimer(), "01:01:40");
  for (int second = 0; second < 3; ++second) {
    launch.Frames(60);
    // Status() returns by value. The reference keeps that one text alive for this pass, so all
    // checks look at the same reading even though the label changes later.
    const std::string& shown = launch.Status(0);
    ASSERT_TRUE(LooksLikeACountdown(shown)) << shown;
    const int shownSeconds = std::stoi(shown.substr(0, 2)) * 3600 + std::stoi(shown.substr(3, 2)) * 60 +
                             std::stoi(shown.substr(6, 2));
    // The label is redrawn about once a second and drops fractions, so it may differ from the live
    // timer by a little over a second.
    EXPECT_NEAR(shownSeconds, launch.Daily().unlockTimer, 1.1f) << shown;
    EXPECT_EQ(launch.IconTimer(), shown);
  }
}

TEST_F(DailyRewardsTest, TheDaysBeforeTheCurrentOneAreClaimedAndThoseAfterItWaiting) {
  struct Case {
    int stored;
    int current;
  };
  // A stored day outside 0..4 can only come from outside the game: day 0.
  const Case cases[] = {{0, 0}, {2, 2}, {4, 4}, {7, 0}, {-3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store.values = MemoryStore();
    Saved(100.0f, kNoon, c.stored);
    MenuLaunch launch(store, kNoon);
    launch.Frames(1);

    EXPECT_EQ(launch.Daily().currentCounterNum, c.current);
    for (int day = 0; day < DailyRewards::kDayCount; ++day) {
      SCOPED_TRACE(day);
      const std::string& sprite = launch.Card(day).GetComponent<Image>()->sprite;
      // With 100 s still to wait, not even the current day's card can be pressed.
      EXPECT_FALSE(launch.Card(day).GetComponent<Button>()->interactable);
      if (day < c.current) {
        EXPECT_EQ(launch.Status(day), "Claimed");
        EXPECT_EQ(sprite, "daily_claimed");
      } else if (day > c.current) {
        EXPECT_EQ(launch.Status(day), "Waiting");
        EXPECT_EQ(sprite, "daily_waiting");
      } else {
        EXPECT_TRUE(LooksLikeACountdown(launch.Status(day))) << launch.Status(day);
        EXPECT_EQ(sprite, "daily_current");
      }
    }
  }
}

TEST_F(DailyRewardsTest, AClaimPaysTheDayOnceThroughItsAdvertAndStartsTheNextDay) {
  // The day claimed, its pay and the day that follows. After day 4 the round starts again at day
  // 0, which puts the other four days back to "Waiting".
  struct Case {
    int day;
    int coins;
    int next;
  };
  const Case cases[] = {{0, 100, 1}, {2, 200, 3}, {4, 500, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    store.values = MemoryStore();
    store.writes.clear();
    heard = {};
    Saved(-5.0f, kNoon, c.day);
    MenuLaunch launch(store, kNoon);
    launch.Frames(1);
    ASSERT_TRUE(launch.Daily().Claimable());

    // Read before the claim rather than assumed, so the checks compare what this claim added.
    const int coinsAtClaim = store.GetInt(SaveKeys::kCoins);
    launch.ClaimThroughTheAdvert(c.day);

    // The coins are written with the day; the fly-in only counts them up.
    EXPECT_TRUE(heard.rewards.empty());
    EXPECT_EQ(store.GetInt(SaveKeys::kCoins), coinsAtClaim + c.coins);
    EXPECT_EQ(heard.achievements, std::vector<std::string>{"Get Daily Reward:1"});
    EXPECT_EQ(store.GetInt(SaveKeys::kCurrentDay), c.next);
    EXPECT_EQ(store.GetFloat(SaveKeys::kUnlockTimer), kFullWait);
    EXPECT_EQ(SavedQuitTime(), kNoon);
    // Groups() serves as the number of the latest group, which here is the claim's. Day, wait,
    // moment and coins belong together: saved apart, an interruption could pay a day that remains
    // claimable, or move on without paying.
    EXPECT_EQ(store.KeysOfGroup(store.Groups()),
              (std::vector<std::string>{"CurrentDay", "UnlockTimer", "QuitTime", "Coins"}))
        << "the day, its wait, the moment and the pay in one write";
    EXPECT_FALSE(launch.Daily().Claimable());
    // The new wait of 86400 s has lost one frame by now. Without that frame it would be a whole
    // day, which the countdown shows as 00:00:00.
    EXPECT_EQ(launch.Status(c.next), "23:59:59");
    EXPECT_EQ(launch.IconTimer(), "23:59:59");
    for (int day = 0; day < DailyRewards::kDayCount; ++day) {
      EXPECT_FALSE(launch.Card(day).GetComponent<Button>()->interactable) << day;
      if (day != c.next) {
        EXPECT_EQ(launch.Status(day), day < c.next ? "Claimed" : "Waiting") << day;
      }
    }

    // The fly-in counts the coins up once the home panel shows again,
    // without paying them a second time.
    EXPECT_TRUE(launch.Tap(launch.Named("DailyRewardsPanelBack")));
    // Three seconds give the fly-in time to play; the stored sum must be the same afterwards.
    launch.Frames(3 * 60);
    EXPECT_EQ(store.GetInt(SaveKeys::kCoins), coinsAtClaim + c.coins);
  }
}

// The decision is made when the advert's result arrives, not when the button is pressed. Both rows
// therefore complete an advert and expect one diagnostic line and no payment.
TEST_F(DailyRewardsTest, AnAdvertResultWithNoClaimableDayPaysNothing) {
  struct Case {
    const char* name;
    float remaining;
    int claimsFirst;  // advert results taken before the one under test
  };
  const Case cases[] = {
      {"the day still counts down", 100.0f, 0},
      {"the day was just claimed: a repeated result", -5.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values = MemoryStore();
    heard = {};
    Saved(c.remaining, kNoon, 1);
    MenuLaunch launch(store, kNoon);
    launch.Frames(1);
    for (int i = 0; i < c.claimsFirst; ++i) launch.ClaimThroughTheAdvert(1);
    // Forgets the events of the preparing claim. The day is read after it too, so both comparisons
    // below concern the stray result alone.
    heard = {};
    const int day = store.GetInt(SaveKeys::kCurrentDay);

    // Not from a button, which is not interactable: a stray request.
    launch.Daily().ClaimBtn();
    ASSERT_TRUE(launch.services.ads.Complete(AdResult::kWatched));
    launch.Frames(1);

    EXPECT_TRUE(heard.rewards.empty());
    EXPECT_TRUE(heard.achievements.empty());
    EXPECT_EQ(store.GetInt(SaveKeys::kCurrentDay), day);
    EXPECT_EQ(Lines(launch.diagnostics.str()), 1u) << launch.diagnostics.str();
  }
}

TEST_F(DailyRewardsTest, AnAdvertThatEndsAfterTheMenuWasLeftPaysNothing) {
  Saved(-5.0f, kNoon, 1);
  MenuLaunch launch(store, kNoon);
  launch.Frames(1);
  launch.Settle();
  ASSERT_TRUE(launch.Tap(launch.Named("DailyRewardsBtn")));
  ASSERT_TRUE(launch.Tap(launch.Card(1)));
  // Leaves the menu while the advert is open. Day 1 was claimable and properly tapped, so it must
  // still be the current day when the player returns.
  ASSERT_TRUE(launch.rt.Scenes().LoadNow(SceneId::kFirstTrack));

  ASSERT_TRUE(launch.services.ads.Complete(AdResult::kWatched));
  launch.Frames(1);

  EXPECT_TRUE(heard.rewards.empty());
  EXPECT_EQ(store.GetInt(SaveKeys::kCurrentDay), 1);
}

TEST_F(DailyRewardsTest, AGameKilledRightAfterAClaimFindsTheNextDayCountingDown) {
  Saved(-5.0f, kNoon, 0);
  const int coinsBefore = store.GetInt(SaveKeys::kCoins);
  {
    MenuLaunch launch(store, kNoon);
    launch.Frames(1);
    launch.ClaimThroughTheAdvert(0);
    // Killed: nothing written after this reaches the save.
    store.failWrites = true;
  }
  store.failWrites = false;
  // This launch has only what the claim itself wrote, since the save on quitting was refused. A
  // full wait and the moment of the claim, read 5 s later, leave 86395 s.
  MenuLaunch next(store, kNoon + seconds(5));
  next.Frames(1);
  EXPECT_FALSE(next.Daily().Claimable());
  EXPECT_EQ(next.Daily().currentCounterNum, 1);
  EXPECT_NEAR(next.Daily().unlockTimer, kFullWait - 5.0f - kFrame, kTolerance);
  EXPECT_EQ(store.GetInt(SaveKeys::kCoins), coinsBefore + 100) << "the day's pay went in with the day";
}

TEST_F(DailyRewardsTest, LeavingTheMenuOrPausingSavesTheCountdownAndTheMoment) {
  struct Case {
    const char* name;
    void (*leave)(MenuLaunch&);
  };
  const Case cases[] = {
      {"a track is loaded", [](MenuLaunch& l) { EXPECT_TRUE(l.rt.Scenes().LoadNow(SceneId::kFirstTrack)); }},
      {"the application is paused",
       [](MenuLaunch& l) {
         l.rt.SetPaused(true);
         l.Frames(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values = MemoryStore();
    // The odd frame allows for the one run after pausing: 100 s and a frame, less 60 frames of
    // 1/60 s, leaves about 99 s within the tolerance.
    Saved(100.0f + kFrame, kNoon);
    MenuLaunch launch(store, kNoon);
    launch.Frames(60);
    // Moves the wall clock without running frames. The countdown follows frame time and stays at
    // 99 s, while the saved moment follows the clock and becomes 7 s later.
    launch.rt.GetTime().Clock().Advance(seconds(7));
    c.leave(launch);
    EXPECT_NEAR(store.GetFloat(SaveKeys::kUnlockTimer), 99.0f, kTolerance);
    EXPECT_EQ(SavedQuitTime(), kNoon + seconds(7));
  }
}

TEST_F(DailyRewardsTest, AResumeOrAMenuLeftBeforeItsFirstFrameSavesNothing) {
  Saved(100.0f, kNoon);
  {
    MenuLaunch launch(store, kNoon);
    launch.Frames(1);
    store.writes.clear();
    // Pausing and losing focus have an opposite event each, and those must not be taken for
    // leaving: neither may write anything.
    launch.rt.SetPaused(false);
    launch.Frames(1);
    EXPECT_TRUE(store.writes.empty()) << "a resume";
    launch.rt.SetFocus(true);
    launch.Frames(1);
    EXPECT_TRUE(store.writes.empty()) << "focus gained";
    // Keeps this launch's own quitting from replacing the save that the second half starts with.
    store.failWrites = true;
  }
  store.failWrites = false;
  store.writes.clear();
  {
    MenuLaunch launch(store, kNoon + seconds(10));
    // Left with no frame run, so the countdown was not read yet. Saving it now would overwrite the
    // 100 s with a value that does not come from the save.
    EXPECT_TRUE(launch.rt.Scenes().LoadNow(SceneId::kFirstTrack));
  }
  // Other keys may be written here; only the two that make up the countdown must stay untouched.
  for (const auto& write : store.writes) {
    EXPECT_NE(write.key, "UnlockTimer") << "left before it was read";
    EXPECT_NE(write.key, "QuitTime");
  }
  EXPECT_NEAR(store.GetFloat(SaveKeys::kUnlockTimer), 100.0f, kTolerance);
}

TEST_F(DailyRewardsTest, LosingFocusSchedulesThreeRemindersAtOnceTwiceAndThriceTheWait) {
  struct Case {
    const char* name;
    float remaining;
    std::vector<seconds> delays;
  };
  const Case cases[] = {
      {"100.7 s left", 100.75f, {seconds(100), seconds(200), seconds(300)}},
      {"half a second left", 0.55f, {seconds(0), seconds(0), seconds(0)}},
      {"claimable: nothing to remind of", -5.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values = MemoryStore();
    Saved(c.remaining, kNoon);
    MenuLaunch launch(store, kNoon);
    launch.Frames(1);
    launch.rt.SetFocus(false);
    launch.Frames(1);

    const std::vector<NotificationRequest>& scheduled = launch.services.notifications.Scheduled();
    ASSERT_EQ(scheduled.size(), c.delays.size());
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
      // Passed through the same function the game uses, so any adjustment it makes to a delay
      // applies to the expected value too.
      const NotificationRequest expected = Reminder::Request(c.delays[i]);
      EXPECT_EQ(scheduled[i].delay, expected.delay) << i;
      EXPECT_EQ(scheduled[i].title, "Zorvane");
      EXPECT_EQ(scheduled[i].text, "Daily Reward Waiting");
      EXPECT_EQ(scheduled[i].smallIcon, "icon_1");
      EXPECT_EQ(scheduled[i].largeIcon, "icon_0");
      EXPECT_EQ(scheduled[i].customData, "OpenFromNotification");
    }

    // Gaining focus again has to cancel the reminders just scheduled, or they would appear while
    // the game is being played.
    launch.rt.SetFocus(true);
    launch.Frames(1);
    EXPECT_TRUE(launch.services.notifications.Pending().empty()) << "back in the game: all dropped";
    EXPECT_EQ(launch.services.notifications.InitializeCalls().back(), true);
  }
}

TEST_F(DailyRewardsTest, AStartFromAReminderOpensTheDailyRewardsOncePerProcess) {
  struct Case {
    const char* name;
    std::optional<std::string> openedWith;
    bool opens;
  };
  const Case cases[] = {
      {"from a reminder", "OpenFromNotification", true},
      {"from another notification", "Other", false},
      {"from the launcher", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This counter is static and outlives each MenuLaunch, so a new process has to be imitated by
    // setting it back to 0.
    DailyRewards::notifStartCounter = 0;  // a new process
    store.values = MemoryStore();
    Saved(100.0f, kNoon);
    {
      MenuLaunch launch(store, kNoon, seconds(0), c.openedWith);
      launch.Frames(2);
      EXPECT_EQ(launch.Shown("DailyRewardsPanel"), c.opens);
      EXPECT_EQ(launch.Shown("HomePanel"), !c.opens);
      EXPECT_EQ(launch.services.notifications.InitializeCalls().front(), true) << "reminders dropped";

      // The menu entered again in the same process: the home panel.
      ASSERT_TRUE(launch.rt.Scenes().LoadNow(SceneId::kFirstTrack));
      ASSERT_TRUE(launch.rt.Scenes().LoadNow(SceneId::kMenu));
      launch.Frames(2);
      EXPECT_FALSE(launch.Shown("DailyRewardsPanel"));
      EXPECT_TRUE(launch.Shown("HomePanel"));
      // Still 1 after the second visit to the menu: the notification that opened the game is asked
      // for once, not at each entry.
      EXPECT_EQ(launch.services.notifications.OpenedWithQueries(), 1);
    }
    // Nor does another launch of the menu in the same process.
    MenuLaunch again(store, kNoon, seconds(0), c.openedWith);
    // This launch has services of its own that again report the same opening notification, so only
    // the static counter can keep the panel closed.
    again.Frames(2);
    EXPECT_FALSE(again.Shown("DailyRewardsPanel"));
  }
}

}  // namespace
}  // namespace zorvane
