/*
 * Checks the power-up HUD: how long each power-up runs, what it announces, and where its timer
 * widget stands. The fixture builds the HUD as a track scene does, and Raise() sends pickups
 * through the static EventBroker. Frames then count the timers down, while an EventTally records
 * the events, sounds and vibrations that come back. At the start the widgets are drawn once off
 * screen, so tests of normal play call Started() to get past that, while tests of the first draw
 * and of pickup pacing use Build() and step the frames themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "hud/PowerUpManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/RunPanels.h"
#include "scenes/TrackPowerUpHud.h"
#include "support/PickupTestSupport.h"
#include "track/Coin.h"
#include "track/ShapeObstacle.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 32.0f;                          // exact in binary: timers hit known values
constexpr float kPointOneLeftFrames = (10.0f - 0.1f) / kFrame;  // 316.8

// Delivers a pickup or its end as the game's event. Power-ups are numbered 1 to 3, and any other
// number raises nothing.
void Raise(int powerUp, bool on) {
  if (powerUp == 1) EventBroker::CallPowerUp01Collected(on);
  if (powerUp == 2) EventBroker::CallPowerUp02Collected(on);
  if (powerUp == 3) EventBroker::CallPowerUp03Collected(on);
}

// Gives the text the tally records, such as poweUp01Collected:1 for a pickup. The odd spelling
// must match the recorded entries, or the comparisons fail.
std::string Event(int powerUp, bool on) {
  return "poweUp0" + std::to_string(powerUp) + "Collected:" + (on ? "1" : "0");
}

class PowerUpManagerTest : public ::testing::Test {
 protected:
  // The HUD as a track scene builds it; frames run from the first Frames().
  PowerUpManager& Build() {
    rt.BeginBuild();
    SceneObject& canvas = rt.CreateObject("RunCanvas");
    canvas.AddComponent<Canvas>();
    RunPanels panels;
    panels.canvas = &canvas;
    panels.gameplayHUD = &rt.CreateObject("GameplayHUD", &canvas);
    panels.powerUpHUD = &rt.CreateObject("PowerUpHUD", &canvas);
    manager = &BuildTrackPowerUpHud(rt, panels).powerUps;
    rt.EndBuild();
    return *manager;
  }

  // Built and past LagPrevent's first draw of the widgets.
  PowerUpManager& Started() {
    Build();
    // The first frame puts the widgets up, and the wait then takes the truncated quotient plus one
    // frame, hence the 2.
    Frames(static_cast<int>(PowerUpManager::kLagPreventSeconds / kFrame) + 2);
    return *manager;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }

  // Frames until power-up N's false event, at most `limit`; -1 if none.
  int FramesUntilOff(int powerUp, int limit) {
    // The tally is cleared before each frame, so a hit belongs to frame i alone, counted from 1.
    // Afterwards the tally holds only that last frame's events, and anything recorded earlier is
    // gone.
    for (int i = 1; i <= limit; ++i) {
      events.Clear();
      rt.Frame(kFrame);
      if (events.Count(Event(powerUp, false)) > 0) return i;
    }
    return -1;
  }

  // Reads the manager's flag for power-up 1, 2 or 3. The index is powerUp - 1 and unchecked, so 0
  // or 4 must not be passed; the same holds for Widget() and Placement().
  bool Active(int powerUp) const {
    return std::array<bool, 3>{manager->powerUp01IsActive, manager->powerUp02IsActive,
                               manager->powerUp03IsActive}[static_cast<std::size_t>(powerUp - 1)];
  }
  SceneObject* Widget(int powerUp) const {
    return std::array<SceneObject*, 3>{manager->powerUp01TimerGO, manager->powerUp02TimerGO,
                                       manager->powerUp03TimerGO}[static_cast<std::size_t>(powerUp - 1)];
  }
  RectPlacement* Placement(int powerUp) const {
    return std::array<RectPlacement*, 3>{manager->timer01Transform, manager->timer02Transform,
                                         manager->timer03Transform}[static_cast<std::size_t>(powerUp - 1)];
  }
  // The slot the widget of power-up N stands in, or -1.
  int SlotOf(int powerUp) const {
    const Vec2 at = Placement(powerUp)->CanvasPosition();
    for (int slot = 0; slot < PowerUpManager::kSlotCount; ++slot) {
      // Slots are matched by position, with 0.01 of tolerance for float layout. An inactive widget
      // can match too, so a slot alone does not mean that the widget is showing.
      const Vec2 d = at - manager->positions[static_cast<std::size_t>(slot)]->CanvasPosition();
      if (d.Length() < 0.01f) return slot;
    }
    return -1;
  }

  testing::EventTally events;
  // Declared before rt because the runtime is constructed from these services, and is destroyed
  // before them.
  HeadlessServices services;
  Runtime rt{services.Services()};
  PowerUpManager* manager = nullptr;
};

struct DurationCase {
  const char* name;
  int powerUp;
  // Kept apart from powerUp so that a row can store one power-up's level and run another: level 10
  // for power-up 1 leaves power-up 2 at 10 s.
  int keyOf;  // the power-up whose key is stored; 0 for none
  int stored;
  // The nominal time, 10 + 5 * level, so level 10 gives 60 s. The timer ends kEndsAt earlier than
  // this.
  float seconds;
};

class PowerUpDurationTest : public PowerUpManagerTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(PowerUpDurationTest, LastsTenPlusFivePerUpgradeLevel) {
  const DurationCase c = GetParam();
  // Stored before the HUD is built and the pickup raised, so the level is in place whenever it is
  // read.
  if (c.keyOf != 0) services.Store().SetInt(SaveKeys::PowerUpDuration(c.keyOf), c.stored);
  Started();
  Raise(c.powerUp, true);

  // 70 s is past the longest run of 60 s. A timer that never ends gives -1 frames, a negative time
  // that fails the lower bound.
  const int limit = static_cast<int>(70.0f / kFrame);
  const float lasted = static_cast<float>(FramesUntilOff(c.powerUp, limit)) * kFrame;
  // It ends on the first frame with 0.1 s or less left.
  EXPECT_GE(lasted, c.seconds - PowerUpManager::kEndsAt - 1e-4f);
  // For 10 s the end must fall from 9.9 s up to one frame later. Frame 317 does, at 317 / 32 =
  // 9.90625 s.
  EXPECT_LT(lasted, c.seconds - PowerUpManager::kEndsAt + kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PowerUpDurationTest,
    ::testing::Values(DurationCase{"NoUpgrade", 1, 0, 0, 10.0f}, DurationCase{"LevelZero", 1, 1, 0, 10.0f},
                      DurationCase{"LevelOne", 2, 2, 1, 15.0f}, DurationCase{"LevelTen", 3, 3, 10, 60.0f},
                      DurationCase{"AnotherPowerUpsLevel", 2, 1, 10, 10.0f},
                      DurationCase{"DamagedAboveTheRangeReadsAsTheTopLevel", 1, 1, 11, 60.0f},
                      DurationCase{"DamagedNegative", 3, 3, -4, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUpManagerTest, EndsOnTheFirstFrameWithATenthOfASecondLeftNotAtZero) {
  Started();
  Raise(1, true);
  // Both entries are recorded before any frame runs, and their order matters: the event first,
  // then sound 6.
  EXPECT_EQ(events.entries, (std::vector<std::string>{Event(1, true), "playSound:6"}));

  // Truncating 316.8 gives 316 frames, which is 9.875 s.
  const int lastFullFrame = static_cast<int>(kPointOneLeftFrames);  // 0.125 s left after it
  events.Clear();
  Frames(lastFullFrame);
  EXPECT_TRUE(manager->powerUp01IsActive);
  EXPECT_TRUE(events.entries.empty());

  Frames(1);  // 0.09375 s left
  EXPECT_EQ(events.entries, (std::vector<std::string>{Event(1, false), "playSound:7", "vibrate"}));
  EXPECT_FALSE(manager->powerUp01IsActive);
  EXPECT_FALSE(Widget(1)->ActiveSelf());
}

TEST_F(PowerUpManagerTest, TheFillShowsTheTimeLeftRoundedUpToTenths) {
  struct Share {
    float share;
    float fill;
  };
  // Shares round up, never to the nearest tenth: 0.31 gives 0.4. A sliver such as 0.05 therefore
  // still shows a tenth of the ring.
  for (const Share s :
       {Share{1.0f, 1.0f}, Share{0.95f, 1.0f}, Share{0.75f, 0.8f}, Share{0.31f, 0.4f}, Share{0.05f, 0.1f}}) {
    EXPECT_NEAR(PowerUpManager::FillFor(s.share), s.fill, 1e-5f) << "share " << s.share;
  }

  Started();
  Raise(2, true);
  // 80 frames make exactly 2.5 s, a share of 0.75, which rounds up to 0.8.
  Frames(static_cast<int>(2.5f / kFrame));  // 7.5 of 10 s left
  EXPECT_NEAR(manager->powerUp02TimerFill->FillAmount(), 0.8f, 1e-5f);
}

TEST_F(PowerUpManagerTest, ASecondPickupStartsTheFullTimeAgainWithoutAddingUp) {
  Started();
  Raise(1, true);
  Frames(static_cast<int>(7.0f / kFrame));  // 3 s left
  Raise(1, true);
  EXPECT_FLOAT_EQ(manager->pu01Timer, 10.0f);

  // The 20 s limit leaves room for a timer that wrongly added up. That one would end at frame 413
  // and a timer still on its old 3 s at frame 93, against 317 for a fresh 10 s.
  const int frames = FramesUntilOff(1, static_cast<int>(20.0f / kFrame));
  EXPECT_EQ(frames, static_cast<int>(kPointOneLeftFrames) + 1) << "the full 10 s again, not 3 and not 13";
}

TEST_F(PowerUpManagerTest, ADeathSwitchesAllThreeOffWithSevenThreeTimes) {
  Started();
  Raise(2, true);
  Frames(3);
  events.Clear();

  // Only power-up 2 is running, yet an off event and sound 7 come for all three, in number order
  // and with no vibration, unlike a timer that runs out.
  EventBroker::CallAskingToRevive();
  EXPECT_EQ(events.entries, (std::vector<std::string>{Event(1, false), "playSound:7", Event(2, false),
                                                      "playSound:7", Event(3, false), "playSound:7"}));
  for (int powerUp = 1; powerUp <= 3; ++powerUp) {
    EXPECT_FALSE(Active(powerUp)) << powerUp;
    EXPECT_FALSE(Widget(powerUp)->ActiveSelf()) << powerUp;
  }
  events.Clear();
  // 12 s is longer than the full 10 s, so a timer still counting after the stop would show itself
  // here.
  Frames(static_cast<int>(12.0f / kFrame));
  EXPECT_EQ(events.Count(Event(2, false)), 0) << "a stopped timer does not end again";
}

TEST_F(PowerUpManagerTest, TheMagnetAndMultiformFlagsFollowTheirPowerUps) {
  Started();
  Raise(2, true);
  // Power-up 2 touches neither flag; power-up 1 drives the first and power-up 3 the second. Both
  // are static and outlive the manager, and the revive event at the end leaves them false.
  EXPECT_FALSE(Coin::magnetCollecting);
  EXPECT_FALSE(ShapeObstacle::powerUp03Activated);
  Raise(1, true);
  Raise(3, true);
  EXPECT_TRUE(Coin::magnetCollecting);
  EXPECT_TRUE(ShapeObstacle::powerUp03Activated);
  EventBroker::CallAskingToRevive();
  EXPECT_FALSE(Coin::magnetCollecting);
  EXPECT_FALSE(ShapeObstacle::powerUp03Activated);
}

struct LayoutCase {
  const char* name;
  std::array<bool, 3> active;
  // -1 marks a widget that is not running; its slot is not compared.
  std::array<int, 3> slot;  // of each active widget
};

class PowerUpLayoutTest : public PowerUpManagerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PowerUpLayoutTest, RunningWidgetsStandInOrderWithoutGaps) {
  const LayoutCase c = GetParam();
  Started();
  // Everything on and off first, so no widget is still where it was built.
  for (int powerUp = 1; powerUp <= 3; ++powerUp) Raise(powerUp, true);
  // Running all three for a frame moves the widgets into slots 0, 1 and 2. A widget that fails to
  // move up later, such as power-up 3 when it runs alone, is then caught in its old slot.
  Frames(1);
  for (int powerUp = 3; powerUp >= 1; --powerUp) Raise(powerUp, false);
  for (int powerUp = 1; powerUp <= 3; ++powerUp) {
    if (c.active[static_cast<std::size_t>(powerUp - 1)]) Raise(powerUp, true);
  }
  // Lets the manager lay out the new set before positions are read. The order follows the power-up
  // number, so 2 and 3 together take slots 0 and 1.
  Frames(1);
  for (int powerUp = 1; powerUp <= 3; ++powerUp) {
    const auto i = static_cast<std::size_t>(powerUp - 1);
    EXPECT_EQ(Widget(powerUp)->ActiveSelf(), c.active[i]) << powerUp;
    if (c.active[i]) {
      EXPECT_EQ(SlotOf(powerUp), c.slot[i]) << "power-up " << powerUp;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Slots, PowerUpLayoutTest,
                         ::testing::Values(LayoutCase{"Magnet", {true, false, false}, {0, -1, -1}},
                                           LayoutCase{"Doubler", {false, true, false}, {-1, 0, -1}},
                                           LayoutCase{"Multiform", {false, false, true}, {-1, -1, 0}},
                                           LayoutCase{"MagnetDoubler", {true, true, false}, {0, 1, -1}},
                                           LayoutCase{"MagnetMultiform", {true, false, true}, {0, -1, 1}},
                                           LayoutCase{"DoublerMultiform", {false, true, true}, {-1, 0, 1}},
                                           LayoutCase{"All", {true, true, true}, {0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUpManagerTest, WhenTheMagnetEndsTheDoublerMovesUpInTheSameFrame) {
  Started();
  Raise(1, true);
  // Leaves the magnet 3 s while the doubler below starts with 10 s, so the magnet is sure to end
  // first.
  Frames(static_cast<int>(7.0f / kFrame));
  Raise(2, true);
  Frames(1);
  EXPECT_EQ(SlotOf(2), 1);

  ASSERT_GT(FramesUntilOff(1, static_cast<int>(5.0f / kFrame)), 0);
  // Read with no further frame, so the layout must follow the end of the timer within the same
  // frame.
  EXPECT_EQ(SlotOf(2), 0);
}

TEST_F(PowerUpManagerTest, APickupIsAllowedAfterMoreThanTenGameSecondsWithoutOne) {
  Build();
  // 320 frames of 1/32 s add up to exactly 10 s without rounding error, which lets the test tell a
  // strict comparison from one that includes 10.
  Frames(static_cast<int>(PowerUpManager::kPickupPacing / kFrame));
  EXPECT_FLOAT_EQ(manager->spawnTimer, 10.0f);
  EXPECT_FALSE(PowerUpManager::canSpawnPU) << "exactly 10 s is not enough";
  Frames(1);
  EXPECT_TRUE(PowerUpManager::canSpawnPU);

  // The spawner places one; the next waits another full spell.
  Frames(5);
  // The five frames spent with the flag up must not count towards the next spell. If they did, the
  // flag would return after 316 unpaused frames instead of the 321 expected below.
  PowerUpManager::canSpawnPU = false;
  rt.GetTime().SetTimeScale(0.0f);
  // 1000 frames are over 31 real seconds, three times the pacing, so a real-time timer would have
  // raised the flag.
  Frames(1000);
  EXPECT_FALSE(PowerUpManager::canSpawnPU) << "no time accrues while paused";
  rt.GetTime().SetTimeScale(1.0f);
  Frames(static_cast<int>(PowerUpManager::kPickupPacing / kFrame));
  EXPECT_FALSE(PowerUpManager::canSpawnPU);
  Frames(1);
  EXPECT_TRUE(PowerUpManager::canSpawnPU);
}

TEST_F(PowerUpManagerTest, TheWidgetsAreDrawnOnceBehindTheUiAtTheStart) {
  Build();
  SceneObject& canvasObject = manager->Object();
  Canvas& canvas = *canvasObject.GetComponent<Canvas>();
  for (int powerUp = 1; powerUp <= 3; ++powerUp) EXPECT_FALSE(Widget(powerUp)->ActiveSelf());

  Frames(1);
  // During the first draw the canvas sits at its own sorting order with all three widgets active,
  // although nothing was picked up.
  EXPECT_EQ(canvas.sortingOrder, PowerUpManager::kLagPreventOrder);
  for (int powerUp = 1; powerUp <= 3; ++powerUp) EXPECT_TRUE(Widget(powerUp)->ActiveSelf());

  // Truncating the quotient may fall short of the wait, so one more frame carries it past the end.
  Frames(static_cast<int>(PowerUpManager::kLagPreventSeconds / kFrame) + 1);
  EXPECT_EQ(canvas.sortingOrder, PowerUpManager::kShownOrder);
  for (int powerUp = 1; powerUp <= 3; ++powerUp) EXPECT_FALSE(Widget(powerUp)->ActiveSelf());
}

TEST_F(PowerUpManagerTest, TheFirstDrawIsOffScreenAndAPickupMeanwhileShowsInItsSlot) {
  Build();
  Frames(1);
  const Vec2 screen = rt.GetInput().ScreenSize();
  const auto onScreen = [&](int powerUp) {
    const Rect r = Placement(powerUp)->ScreenRect();
    // True if any part of the widget overlaps the screen. The comparisons are strict, so a widget
    // that only touches an edge counts as off screen.
    return r.Right() > 0.0f && r.x < screen.x && r.Bottom() > 0.0f && r.y < screen.y;
  };
  for (int powerUp = 1; powerUp <= 3; ++powerUp) EXPECT_FALSE(onScreen(powerUp)) << powerUp;

  // A pickup during the first draw must bring only its own widget into view, in slot 0, while the
  // other two stay outside until the draw is over.
  Raise(2, true);
  Frames(1);
  EXPECT_TRUE(onScreen(2));
  EXPECT_EQ(SlotOf(2), 0);
  EXPECT_FALSE(onScreen(1));
  EXPECT_FALSE(onScreen(3));

  Frames(static_cast<int>(PowerUpManager::kLagPreventSeconds / kFrame) + 1);
  // Power-up 2 keeps its slot when the first draw ends. Widget 3 is not running, but it is already
  // placed behind it in slot 1.
  EXPECT_EQ(SlotOf(2), 0);
  EXPECT_EQ(SlotOf(3), 1) << "back in the slots once the first draw is over";
}

TEST_F(PowerUpManagerTest, HidingTheHudDuringTheFirstDrawLeavesNoWidgetUp) {
  Build();
  Frames(1);
  SceneObject& hud = *manager->Object().Parent();
  // Cuts the first draw short. No frame runs before the checks, so the sorting order and the
  // widgets must be put back by the switching itself.
  hud.SetActive(false);
  hud.SetActive(true);
  EXPECT_EQ(manager->Object().GetComponent<Canvas>()->sortingOrder, PowerUpManager::kShownOrder);
  for (int powerUp = 1; powerUp <= 3; ++powerUp) EXPECT_FALSE(Widget(powerUp)->ActiveSelf());
}

}  // namespace
}  // namespace zorvane
