// The autoplay pilot flying the real figure, on real physics and ground,
// through the obstacle sets: it must find the jumps and shape switches on
// its own, act only through Input, and stay off the heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/AllocationCounter.h"
#include "app/AutoplayPilot.h"
#include "core/EventBroker.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/Tags.h"
#include "hud/PowerUpManager.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TrackLayout.h"
#include "scenes/TrackPoolTemplates.h"
#include "support/GameGlobals.h"
#include "support/RunOutcome.h"
#include "track/CameraFollow.h"
#include "track/Coin.h"
#include "track/PlayerEffects.h"
#include "track/ShapeObstacle.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kGroundTop = TrackGeometry::kGroundTop;
constexpr float kCell = TrackGeometry::kCellLength;
// Far enough back that the revive protection is over before the first set.
constexpr float kFigureStartX = -10.0f;
constexpr float kFirstSetX = 20.0f;
constexpr float kMaxSeconds = 30.0f;

using Outcome = testing::RunOutcome;

// Ground cells like the track's, a pool with the figure and the ten sets,
// and a course of sets laid end to end from kFirstSetX.
class PilotCourse : public ::testing::Test {
 protected:
  PilotCourse() {
    for (float left = -40.0f; left < 200.0f; left += kCell) {
      SceneObject& cell = rt.CreateObject("GroundCell");
      cell.SetTag(std::string(Tag::kGround));
      cell.SetLayer(TrackGeometry::kGroundLayer);
      cell.SetPosition(Vec3{left + kCell * 0.5f, kGroundTop - 0.5f});
      cell.AddComponent<BoxCollider>().SetSize({kCell, 1.0f});
    }
    rt.BeginBuild();
    // The track's own pool: the sets put out coins, which go back to it.
    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    pool->templates = TrackPoolTemplates();
    pool->initialize = true;
    pool->initializationCounts = TrackPoolCounts();
    rt.EndBuild();
    rt.Frame(kFrame);
  }
  static void ResetGlobals() { testing::ResetGameGlobals(); }

  // Lays the sets out one per cell, drawn under `seed` with shapes
  // 0..unlocked, and spawns the figure (in its protection) at startX.
  void Lay(const std::vector<int>& setIds, std::uint64_t seed, int unlocked, float startX = kFigureStartX) {
    EventBroker::shapeCount = unlocked;
    rt.GetRandom().Seed(seed);
    float x = kFirstSetX;
    for (int id : setIds) {
      laid.push_back({id, pool->SpawnPooledObjectReturnGO(id, Vec3{x, kGroundTop})});
      x += kCell;
    }
    courseEnd = x - kCell * 0.5f;
    figure = pool->SpawnPooledObjectReturnGO(PoolId::kPlayer,
                                             Vec3{startX, kGroundTop + PlayerFigure::kFigureRadius});
  }

  // Gives the course and the figure back.
  void Clear() {
    for (const auto& [id, set] : laid) pool->ReturnPooledObjectToQueue(id, set);
    laid.clear();
    if (Alive()) pool->ReturnPooledObjectToQueue(PoolId::kPlayer, figure);
    pilot.Forget();
  }

  bool Alive() const { return figure->ActiveSelf(); }

  // Runs until the figure is past the course or dead, flown by the pilot
  // unless `piloted` is false; true if it got through.
  // Frames last kFrame, or as long as `frameLength` says.
  bool Run(bool piloted = true, const std::function<float(int)>& frameLength = {}) {
    pilot.Watch(rt);
    float t = 0.0f;
    for (int frame = 0; t < kMaxSeconds && Alive() && figure->Position().x < courseEnd; ++frame) {
      const float seconds = frameLength ? frameLength(frame) : kFrame;
      lastX = figure->Position().x;
      const std::uint64_t before = AllocationCount();
      if (piloted) pilot.Fly(rt, seconds);
      rt.Frame(seconds);
      frameAllocations += AllocationCount() - before;
      t += seconds;
    }
    return Alive() && figure->Position().x >= courseEnd;
  }

  // Where the figure was last seen alive, relative to the first set.
  std::string LastSeen() const { return "last seen at x " + std::to_string(lastX - kFirstSetX); }

  HeadlessServices services;
  Runtime rt{services.Services()};
  Pool* pool = nullptr;
  SceneObject* figure = nullptr;
  std::vector<std::pair<int, SceneObject*>> laid;
  AutoplayPilot pilot;
  float courseEnd = 0.0f;
  float lastX = 0.0f;
  std::uint64_t frameAllocations = 0;
};

struct Course {
  std::vector<int> sets;
  int gates;  // gates, spiked balls and pads on the way; each pays a gem
};

void PrintTo(const Course& course, std::ostream* os) {
  *os << "sets";
  for (int id : course.sets) *os << ' ' << id;
}

class AutoplayPilotCourseTest : public PilotCourse, public ::testing::WithParamInterface<Course> {};

TEST_P(AutoplayPilotCourseTest, FindsTheJumpsAndShapesThroughTheCourse) {
  struct Round {
    std::uint64_t seed;
    int unlocked;
  };
  const Course& course = GetParam();
  for (const Round round : {Round{1, 1}, Round{2, 5}, Round{3, 3}, Round{4, 5}}) {
    SCOPED_TRACE("seed " + std::to_string(round.seed) + ", shapes 0.." + std::to_string(round.unlocked));
    ResetGlobals();
    Outcome outcome;
    Lay(course.sets, round.seed, round.unlocked);
    EXPECT_TRUE(Run()) << LastSeen();
    EXPECT_EQ(outcome.deaths, 0);
    EXPECT_EQ(outcome.gems, course.gates);
    Clear();
  }
}

// Each set alone, then the meetings that once caught the pilot out: leaving
// a floor zone for raised ground, entering a floor zone from another set,
// and a spring's landing before a floor zone.
INSTANTIATE_TEST_SUITE_P(EverySet, AutoplayPilotCourseTest,
                         ::testing::Values(Course{{5}, 1}, Course{{6}, 2}, Course{{7}, 1}, Course{{8}, 1},
                                           Course{{9}, 1}, Course{{10}, 0}, Course{{11}, 0}, Course{{12}, 2},
                                           Course{{13}, 2}, Course{{14}, 1}, Course{{11, 7}, 1},
                                           Course{{14, 7}, 2}, Course{{5, 14}, 2}, Course{{10, 11}, 0},
                                           Course{{9, 14}, 2}, Course{{13, 11}, 2}),
                         [](const ::testing::TestParamInfo<Course>& info) {
                           std::string name = "Sets";
                           for (int id : info.param.sets) name += "_" + std::to_string(id);
                           return name;
                         });

using AutoplayPilotTest = PilotCourse;

// A figure protected on entering a floor zone does not take up the zone's
// rules; if the protection ran out inside, it would be left running under
// the low ceiling with only the full jump. The pilot ends the protection
// with a jump before the zone instead.
TEST_F(AutoplayPilotTest, EndsTheProtectionBeforeAFloorZoneItWouldRunOutIn) {
  struct Trap {
    int set;
    float startX;  // the protection's 18 units of running end near x 0.5 of the set
  };
  for (const Trap trap : {Trap{11, 2.5f}, Trap{14, 3.0f}}) {
    SCOPED_TRACE("set " + std::to_string(trap.set));
    ResetGlobals();
    Outcome outcome;
    Lay({trap.set}, 7, 1, trap.startX);
    EXPECT_TRUE(Run()) << LastSeen();
    EXPECT_EQ(outcome.deaths, 0);
    Clear();
  }
}

// The protection lets hazards and gates pass only while it lasts: what the
// figure is inside when it ends is judged then. The pilot jumps out of
// spikes in time and keeps a gate's shape until the figure is out of it.
TEST_F(AutoplayPilotTest, LeavesNothingToJudgeWhenTheProtectionEnds) {
  struct Trap {
    const char* what;
    int set;
    float startX;  // the protection's 18 units of running end near startX + 18
  };
  const Trap traps[] = {
      {"on the spikes", 12, 3.0f},
      {"in the first of two gates", 6, -2.0f},
      {"in the second of two gates", 6, 6.0f},
  };
  for (const Trap& trap : traps) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(std::string(trap.what) + ", seed " + std::to_string(seed));
      ResetGlobals();
      Outcome outcome;
      Lay({trap.set}, seed, 5, trap.startX);
      EXPECT_TRUE(Run()) << LastSeen();
      EXPECT_EQ(outcome.deaths, 0);
      Clear();
    }
  }
}

// What Fly may change: nothing but the input. Everything the game would
// react to is the same before and after it, and the frame that follows
// sees a press exactly when the pilot counted a tap.
struct GameLook {
  Vec3 position;
  Vec2 velocity;
  const BaseStatePlayer* state;
  int shape;
  std::vector<int> gateShapes;
  float timeScale;
  std::uint32_t nextDraw;

  bool operator==(const GameLook&) const = default;
};

GameLook Look(Runtime& rt, const SceneObject& figure, const std::vector<const ShapeObstacle*>& gates) {
  const auto& controller = *figure.GetComponent<PlayerController>();
  GameLook look{figure.Position(),
                controller.rb->Velocity(),
                controller.currentState,
                PlayerController::shapeNumber,
                {},
                rt.GetTime().TimeScale(),
                Random(rt.GetRandom()).NextBits()};
  for (const ShapeObstacle* gate : gates) look.gateShapes.push_back(gate->shapeNum);
  return look;
}

void CollectGates(const SceneObject& object, std::vector<const ShapeObstacle*>& gates) {
  if (const auto* gate = object.GetComponent<ShapeObstacle>()) gates.push_back(gate);
  for (const SceneObject* child : object.Children()) CollectGates(*child, gates);
}

TEST_F(AutoplayPilotTest, ActsOnlyThroughInputAndItsTapsAreWhatCarryTheFigure) {
  // Gate, spikes, gate: a switch, a jump and another switch.
  Lay({12}, 5, 5);
  std::vector<const ShapeObstacle*> gates;
  CollectGates(*laid.front().second, gates);
  pilot.Watch(rt);
  while (Alive() && figure->Position().x < courseEnd) {
    const GameLook before = Look(rt, *figure, gates);
    const std::uint64_t taps = pilot.JumpTaps() + pilot.SwitchTaps();
    pilot.Fly(rt, kFrame);
    ASSERT_EQ(Look(rt, *figure, gates), before) << "at x " << figure->Position().x;
    rt.Frame(kFrame);
    EXPECT_EQ(rt.GetInput().PointerWentDown(), pilot.JumpTaps() + pilot.SwitchTaps() != taps);
  }
  EXPECT_TRUE(Alive());
  EXPECT_GE(pilot.JumpTaps(), 1u);
  EXPECT_GE(pilot.SwitchTaps(), 1u);
  Clear();

  Lay({12}, 5, 5);
  EXPECT_FALSE(Run(false)) << "the same course unflown";
  Clear();
}

// A window's frames are not all 1/60 s: a tap is timed by the physics step
// it acts at, whatever the frames around it last.
TEST_F(AutoplayPilotTest, KeepsItsTimingThroughFramesOfUnevenLength) {
  struct Pace {
    const char* what;
    std::function<float(int)> frameLength;
  };
  const std::vector<Pace> paces{
      {"jittering around 60 Hz", [](int frame) { return (frame * 7919 % 13 - 6) * 0.0002f + kFrame; }},
      {"144 Hz", [](int) { return 1.0f / 144.0f; }},
      {"30 Hz", [](int) { return 1.0f / 30.0f; }},
  };
  for (const Pace& pace : paces) {
    SCOPED_TRACE(pace.what);
    ResetGlobals();
    Outcome outcome;
    Lay({11, 14, 7}, 6, 3);
    EXPECT_TRUE(Run(true, pace.frameLength)) << LastSeen();
    EXPECT_EQ(outcome.deaths, 0);
    Clear();
  }
}

TEST_F(AutoplayPilotTest, FlyingTheCourseAgainStaysOffTheHeap) {
  const std::vector<int> course{7, 9, 11, 12};
  Lay(course, 9, 5);
  ASSERT_TRUE(Run()) << LastSeen();
  Clear();
  frameAllocations = 0;
  Lay(course, 9, 5);
  ASSERT_TRUE(Run()) << LastSeen();
  EXPECT_EQ(frameAllocations, 0u);
  Clear();
}

TEST_F(AutoplayPilotTest, DoesNothingWithoutAFigureOrWhileTheGameIsPaused) {
  pilot.Watch(rt);
  pilot.Fly(rt, kFrame);
  rt.Frame(kFrame);
  EXPECT_FALSE(rt.GetInput().PointerWentDown()) << "no figure out";

  Lay({12}, 5, 5, kFirstSetX - 12.0f);
  pilot.Watch(rt);
  rt.GetTime().SetTimeScale(0.0f);
  for (int frame = 0; frame < 120; ++frame) {
    pilot.Fly(rt, kFrame);
    rt.Frame(kFrame);
    EXPECT_FALSE(rt.GetInput().PointerWentDown()) << "frame " << frame;
  }
  Clear();
}

}  // namespace
}  // namespace zorvane
