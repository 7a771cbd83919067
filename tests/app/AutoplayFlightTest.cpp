// The autoplay driver's model of the figure, with the rules it takes from
// the real figure, against the flights the figure's physics is built for
// (scenes/PlayerTemplate.h), and its frame-to-step schedule against the
// platform's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AutoplayFlight.h"
#include "app/AutoplayPilot.h"
#include "app/AutoplayPlanner.h"
#include "app/AutoplayTrackView.h"
#include "core/EventBroker.h"
#include "game/Tags.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerController.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TrackLayout.h"

namespace zorvane {
namespace {

using Mode = AutoplayFlight::Mode;

constexpr float kGroundTop = TrackGeometry::kGroundTop;
// A floor zone, away from where the other flights start.
constexpr float kFloorZoneX = 120.0f;

struct Flight {
  const char* what;
  Mode mode;
  bool airJumpAtTop;
  bool launched;
  // From PlayerTemplate.h: the rise of the figure, and when and how far
  // along it lands again on level ground.
  float rise;
  float seconds;
  float distance;
};

class AutoplayFlightTest : public ::testing::Test {
 protected:
  AutoplayFlightTest() {
    SceneObject& ground = rt.CreateObject("Ground");
    ground.SetTag(std::string(Tag::kGround));
    ground.SetPosition(Vec3{0.0f, kGroundTop - 0.5f});
    ground.AddComponent<BoxCollider>().SetSize({400.0f, 1.0f});
    SceneObject& floorZone = rt.CreateObject("FloorZone");
    floorZone.SetTag("Floor");
    floorZone.SetPosition(Vec3{kFloorZoneX, kGroundTop + 1.0f});
    floorZone.AddComponent<BoxCollider>().SetSize({40.0f, 2.0f});
    floorZone.GetComponent<BoxCollider>()->SetTrigger(true);
    figure = &BuildPlayerFigure(rt);
    figure->SetPosition(Vec3{-100.0f, kGroundTop + PlayerFigure::kFigureRadius});
    rt.Frame(1.0f / 60.0f);
    view.Watch(rt);
    view.Look(-200.0f, 200.0f);
  }

  // Spikes on the ground 3 units on, 1 wide, which the view then sees.
  void PlaceSpikes() {
    SceneObject& spikes = rt.CreateObject("Spikes");
    spikes.SetTag("Obstacle");
    spikes.SetPosition(Vec3{3.0f, kGroundTop + 0.25f});
    spikes.AddComponent<BoxCollider>().SetSize({1.0f, 0.5f});
    spikes.GetComponent<BoxCollider>()->SetTrigger(true);
    view.Watch(rt);
    view.Look(-200.0f, 200.0f);
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  SceneObject* figure = nullptr;
  AutoplayTrackView view;
};

TEST_F(AutoplayFlightTest, FliesAsTheFiguresPhysicsIsBuiltTo) {
  const AutoplayFlight flight(AutoplayPilot::RulesFor(rt, *figure->GetComponent<PlayerController>()), view);
  const float step = flight.GetRules().step;
  const float restY = kGroundTop + flight.GetRules().radius;
  const std::vector<Flight> flights{
      {"jump", Mode::kRun, false, false, 2.33f, 0.82f, 4.9f},
      {"jump with an air jump at the top", Mode::kRun, true, false, 4.63f, 1.42f, 8.5f},
      {"floor-zone jump", Mode::kFloor, false, false, 0.80f, 0.50f, 3.0f},
      {"spring launch", Mode::kRun, false, true, 6.6f, 1.34f, 13.4f},
  };
  for (const Flight& f : flights) {
    SCOPED_TRACE(f.what);
    const float startX = f.mode == Mode::kFloor ? kFloorZoneX - 10.0f : 0.0f;
    AutoplayFlight::State state;
    state.position = {startX, restY};
    state.velocity = {flight.GetRules().speed, 0.0f};
    state.mode = f.mode;
    flight.Settle(state);
    ASSERT_TRUE(state.supported);
    if (f.launched) {
      state.springCountdown = 1;
    } else {
      flight.Tap(state);
    }
    float top = state.position.y;
    int steps = 0;
    bool airJumped = false;
    do {
      if (f.airJumpAtTop && !airJumped && steps > 0 && state.velocity.y <= 0.0f) {
        flight.Tap(state);
        airJumped = true;
      }
      ASSERT_TRUE(flight.Step(state, 0.0f)) << "step " << steps;
      top = std::max(top, state.position.y);
      ++steps;
    } while (!AutoplayFlight::Settled(state) && steps < 200);
    // The physics reports a landing a step or two after the model lands.
    EXPECT_NEAR(top - restY, f.rise, 0.05f);
    EXPECT_NEAR(static_cast<float>(steps) * step, f.seconds, 0.05f);
    EXPECT_NEAR(state.position.x - startX, f.distance, 0.3f);
  }
}

TEST_F(AutoplayFlightTest, AHazardKillsARunningFigureNotAProtectedOrAJumpingOne) {
  PlaceSpikes();
  const AutoplayFlight flight(AutoplayPilot::RulesFor(rt, *figure->GetComponent<PlayerController>()), view);

  struct Case {
    Mode mode;
    bool tapAtOnce;
    bool survives;
  };
  for (const Case c :
       {Case{Mode::kRun, false, false}, Case{Mode::kRevive, false, true}, Case{Mode::kRun, true, true}}) {
    AutoplayFlight::State state;
    state.position = {0.0f, kGroundTop + flight.GetRules().radius};
    state.velocity = {flight.GetRules().speed, 0.0f};
    state.mode = c.mode;
    flight.Settle(state);
    // A jump at once is over the spikes 2.5 units on and lands 4.9 units on.
    if (c.tapAtOnce) flight.Tap(state);
    bool alive = true;
    for (int i = 0; i < 60 && alive; ++i) alive = flight.Step(state, 0.0f);
    EXPECT_EQ(alive, c.survives) << static_cast<int>(c.mode) << (c.tapAtOnce ? " with a jump" : "");
  }
}

// The protection only puts a hazard's judgement off: the figure's
// controller judges every zone it still touches when the protection ends,
// by running out or by a jump.
TEST_F(AutoplayFlightTest, AHazardStillTouchedWhenTheProtectionEndsKills) {
  PlaceSpikes();
  const AutoplayFlight flight(AutoplayPilot::RulesFor(rt, *figure->GetComponent<PlayerController>()), view);

  // From x 0 at 6 units a second the figure touches the spikes from about
  // step 17 to step 33.
  struct Case {
    const char* what;
    float protectionLeft;  // game seconds
    int tapAtStep;         // -1: no tap
    bool survives;
  };
  const Case cases[] = {
      {"ends on the spikes", 0.5f, -1, false},
      {"ends before them", 0.1f, -1, false},
      {"ends past them", 1.0f, -1, true},
      {"a jump ends it on the spikes", 1.0f, 25, false},
      {"a jump ends it before them and clears them", 1.0f, 2, true},
  };
  for (const Case& c : cases) {
    AutoplayFlight::State state;
    state.position = {0.0f, kGroundTop + flight.GetRules().radius};
    state.velocity = {flight.GetRules().speed, 0.0f};
    state.mode = Mode::kRevive;
    state.reviveSeconds = flight.GetRules().protectionSeconds - c.protectionLeft;
    flight.Settle(state);
    bool alive = true;
    for (int i = 0; i < 60 && alive; ++i) {
      if (i == c.tapAtStep) flight.Tap(state);
      alive = flight.Step(state, 0.0f);
    }
    EXPECT_EQ(alive, c.survives) << c.what;
  }
}

// The planner's schedule of physics steps per coming frame matches what
// the platform's clock runs, for frame lengths that do and do not divide a
// step, from any point in the game.
TEST(AutoplayPlannerSteps, PredictsThePhysicsStepsTheClockRuns) {
  for (const float frameSeconds : {1.0f / 60.0f, 1.0f / 144.0f, 1.0f / 30.0f, 0.021f}) {
    for (const int framesBefore : {0, 1, 7, 500}) {
      Time time;
      for (int i = 0; i < framesBefore; ++i) time.BeginFrame(frameSeconds);
      AutoplayPlanner planner;
      planner.PredictSteps(time.GameTime(), frameSeconds);
      int steps = 0;
      for (int k = 0; k <= AutoplayPlanner::kMaxLeadFrames; ++k) {
        steps += time.BeginFrame(frameSeconds);
        ASSERT_EQ(planner.StepsThrough(k), steps)
            << "frame " << k << " of " << frameSeconds << " s, after " << framesBefore;
      }
    }
  }
}

}  // namespace
}  // namespace zorvane
