#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "track/ObstacleSetID.h"
#include "track/Parallax.h"
#include "track/Pool.h"
#include "track/PoolIds.h"
#include "track/TrackTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr Vec3 kParked{9999.0f, 9999.0f, 9999.0f};
constexpr int kSetsInAdvance = 3;  // per obstacle set: the most a row can hold

// What the obstacle set templates say about their own pool ID.
enum class SetLabel { kOwnId, kNone, kPlayerId };

Template SetTemplate(int poolId, SetLabel label) {
  return [poolId, label](Runtime& rt) -> SceneObject& {
    SceneObject& set = rt.CreateObject("Set" + std::to_string(poolId));
    if (label == SetLabel::kOwnId) set.AddComponent<ObstacleSetID>().obstacleID = poolId;
    if (label == SetLabel::kPlayerId) set.AddComponent<ObstacleSetID>().obstacleID = PoolId::kPlayer;
    return set;
  };
}

Template Marker() {
  return [](Runtime& rt) -> SceneObject& { return rt.CreateObject("Marker"); };
}

bool IsSetId(int id) { return id >= PoolId::kFirstObstacleSet && id <= PoolId::kLastObstacleSet; }

int IdOfSetName(const SceneObject& set) { return std::stoi(set.Name().substr(3)); }

struct RowSpec {
  int cells = 3;
  float length = 20.0f;
  bool obstacleParent = true;
  float multiplier = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// A pool with the track scene's ID layout, one row, and later a parked
// figure the test moves by hand.
class Rig {
 public:
  explicit Rig(RowSpec spec = {}, SetLabel label = SetLabel::kOwnId, std::uint64_t seed = 1) {
    rt.GetRandom().Seed(seed);
    rt.BeginBuild();
    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    for (int id = 0; id < PoolId::kCount; ++id) {
      pool->templates.push_back(IsSetId(id) ? SetTemplate(id, label) : Marker());
      pool->initializationCounts.push_back(IsSetId(id) ? kSetsInAdvance : 0);
    }
    pool->initialize = true;
    SceneObject& rowObject = rt.CreateObject("Row");
    row = &rowObject.AddComponent<Parallax>();
    row->obstacleParent = spec.obstacleParent;
    row->multiplier = spec.multiplier;
    for (int i = 0; i < spec.cells; ++i) {
      SceneObject& cell = rt.CreateObject("Cell" + std::to_string(i), &rowObject);
      cell.SetPosition(Vec3{spec.length * static_cast<float>(i), spec.y, spec.z});
      SpriteRenderer& sprite = cell.AddComponent<SpriteRenderer>();
      sprite.size = Vec2{spec.length, 1.0f};
      if (i == 0) row->spriteForLenght = &sprite;
      row->cells.push_back(&cell);
    }
    rt.EndBuild();
    rt.Frame(kFrame);
  }
  ~Rig() { EventBroker::ResetForTests(); }

  SceneObject& PlaceFigure(Vec3 at) {
    figure = &testing::MakeParkedFigure(rt, at);
    return *figure;
  }
  void Start(Vec3 at = {}) {
    PlaceFigure(at);
    EventBroker::CallStartGame();
  }
  // One frame with the figure at x, at its own height.
  void FigureAt(float x) {
    figure->SetPosition(Vec3{x, figure->Position().y, 0.0f});
    rt.Frame(kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  // Runs the figure forward at 6 units per second, calling look each frame.
  template <class Look>
  void RunTo(float x, Look look) {
    while (figure->Position().x < x) {
      FigureAt(figure->Position().x + 6.0f * kFrame);
      look();
    }
  }
  void RunTo(float x) {
    RunTo(x, [] {});
  }

  float CellX(int i) const { return row->cells[static_cast<std::size_t>(i)]->Position().x; }
  SceneObject* SetOn(int i) const { return row->obstacles[static_cast<std::size_t>(i)]; }
  int SetsMade() const {
    int made = 0;
    for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id)
      made += pool->CopiesMade(id);
    return made;
  }
  // Sets handed out so far: made in advance or later, less the idle ones.
  int SetsOut() const {
    int out = SetsMade();
    for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id)
      out -= static_cast<int>(pool->IdleCount(id));
    return out;
  }

  Runtime rt;
  Pool* pool = nullptr;
  Parallax* row = nullptr;
  SceneObject* figure = nullptr;
};

class ParallaxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventBroker::ResetForTests();
    PlayerController::horizontalVelocity = 0.0f;
  }
  void TearDown() override {
    EventBroker::ResetForTests();
    PlayerController::horizontalVelocity = 0.0f;
  }
};

void ExpectIdle(const SceneObject& set) {
  EXPECT_FALSE(set.ActiveSelf());
  EXPECT_EQ(set.Parent(), nullptr);
  EXPECT_EQ(set.Position(), kParked);
}

// Three cells of 20 at x = 0, 20 and 40, the figure at their height.
TEST_F(ParallaxTest, ACellLeftBehindGetsANewSetAndThenMovesToTheFrontWithIt) {
  Rig rig;
  rig.Start();

  rig.FigureAt(19.79f);
  EXPECT_EQ(rig.SetOn(0), nullptr) << "not more than 19.8 past cell 0";
  EXPECT_EQ(rig.SetsOut(), 0);

  rig.FigureAt(19.81f);
  SceneObject* set = rig.SetOn(0);
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(IsSetId(IdOfSetName(*set)));
  EXPECT_TRUE(set->ActiveSelf());
  EXPECT_EQ(set->Parent(), rig.row->cells[0]);
  EXPECT_EQ(set->Position(), rig.row->cells[0]->Position());
  EXPECT_EQ(rig.CellX(0), 0.0f);

  rig.FigureAt(19.94f);
  EXPECT_EQ(rig.CellX(0), 0.0f) << "not yet 19.95 past it";

  rig.FigureAt(19.96f);
  EXPECT_EQ(rig.CellX(0), 60.0f);
  EXPECT_EQ(rig.SetOn(0), set) << "the set drawn before the move is kept";
  EXPECT_EQ(set->Position().x, 60.0f);

  rig.Frames(30);
  EXPECT_EQ(rig.CellX(1), 20.0f);
  EXPECT_EQ(rig.CellX(2), 40.0f);
  EXPECT_EQ(rig.SetOn(1), nullptr);
  EXPECT_EQ(rig.SetOn(2), nullptr);
  EXPECT_EQ(rig.SetsOut(), 1);
}

TEST_F(ParallaxTest, TheFiguresHeightCountsInTheDistance) {
  Rig rig;
  rig.Start(Vec3{0.0f, 10.0f});
  rig.FigureAt(16.0f);  // 18.87 from cell 0
  EXPECT_EQ(rig.CellX(0), 0.0f);
  EXPECT_EQ(rig.SetOn(0), nullptr);
  rig.FigureAt(17.5f);  // 20.16 from cell 0
  EXPECT_EQ(rig.CellX(0), 60.0f);
  EXPECT_NE(rig.SetOn(0), nullptr);
}

TEST_F(ParallaxTest, ACellsSetChangesAtMostOnceAGameSecondAndTheOldOneGoesBack) {
  Rig rig;
  rig.Start();
  rig.FigureAt(19.81f);
  SceneObject* first = rig.SetOn(0);
  ASSERT_NE(first, nullptr);

  rig.Frames(55);  // 0.92 s more, the figure lingering in the change window
  EXPECT_EQ(rig.SetOn(0), first);
  EXPECT_EQ(rig.SetsOut(), 1);

  rig.Frames(35);  // 1.5 s in all
  SceneObject* second = rig.SetOn(0);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(rig.SetsOut(), 1) << "the first set was given back";
  ExpectIdle(*first);
}

// The whole track run for 2000 units: every recycled cell carries exactly
// one set, drawn from 5..14, and every replaced set is back in the queue of
// its own ID.
TEST_F(ParallaxTest, EveryRecycledCellCarriesOneSetAndReplacedSetsGoBackUnderTheirOwnId) {
  Rig rig;
  rig.Start();
  std::vector<int> drawn(PoolId::kCount, 0);
  SceneObject* lastOn[Parallax::kObstacleSlots] = {};
  rig.RunTo(2000.0f, [&] {
    for (int i = 0; i < 3; ++i) {
      SceneObject* set = rig.SetOn(i);
      int children = 0;
      for (const SceneObject* child : rig.row->cells[static_cast<std::size_t>(i)]->Children())
        children += child->ActiveSelf() ? 1 : 0;
      ASSERT_LE(children, 1) << "cell " << i;
      if (set == lastOn[i]) continue;
      ASSERT_NE(set, nullptr);
      ++drawn[static_cast<std::size_t>(IdOfSetName(*set))];
      if (lastOn[i] != nullptr) ExpectIdle(*lastOn[i]);
      lastOn[i] = set;
    }
  });

  int total = 0;
  for (int id = 0; id < PoolId::kCount; ++id) {
    total += drawn[static_cast<std::size_t>(id)];
    if (IsSetId(id)) {
      EXPECT_GT(drawn[static_cast<std::size_t>(id)], 0) << "never drew " << id;
    } else {
      EXPECT_EQ(drawn[static_cast<std::size_t>(id)], 0) << "drew " << id;
    }
  }
  EXPECT_GE(total, 95);  // one a cell length
  EXPECT_EQ(rig.SetsOut(), 3) << "only the sets on the three cells are out";
  for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id) {
    int onCells = 0;
    for (int i = 0; i < 3; ++i) onCells += IdOfSetName(*rig.SetOn(i)) == id ? 1 : 0;
    EXPECT_EQ(static_cast<int>(rig.pool->IdleCount(id)) + onCells, rig.pool->CopiesMade(id))
        << "queue " << id;
  }
}

TEST_F(ParallaxTest, ASetThatDoesNotNameAnObstacleSetIdGoesBackUnderTheIdItWasDrawnWith) {
  for (const SetLabel label : {SetLabel::kNone, SetLabel::kPlayerId}) {
    SCOPED_TRACE(static_cast<int>(label));
    Rig rig({}, label);
    rig.Start();
    rig.RunTo(300.0f);
    EXPECT_EQ(rig.pool->IdleCount(PoolId::kPlayer), 0u);
    for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id) {
      int onCells = 0;
      for (int i = 0; i < 3; ++i) onCells += IdOfSetName(*rig.SetOn(i)) == id ? 1 : 0;
      EXPECT_EQ(static_cast<int>(rig.pool->IdleCount(id)) + onCells, rig.pool->CopiesMade(id))
          << "queue " << id;
    }
  }
}

std::vector<int> DrawnIds(std::uint64_t seed) {
  Rig rig({}, SetLabel::kOwnId, seed);
  rig.Start();
  std::vector<int> ids;
  SceneObject* last = nullptr;
  rig.RunTo(400.0f, [&] {
    SceneObject* set = rig.SetOn(0);
    if (set == last) return;
    ids.push_back(IdOfSetName(*set));
    last = set;
  });
  return ids;
}

TEST_F(ParallaxTest, TheSameSeedLaysOutTheSameTrack) {
  const std::vector<int> first = DrawnIds(7);
  ASSERT_GE(first.size(), 6u);
  EXPECT_EQ(DrawnIds(7), first);
  EXPECT_NE(DrawnIds(8), first);
}

TEST_F(ParallaxTest, NothingMovesOrChangesBeforeTheStartNorBetweenDeathAndRevive) {
  Rig rig;
  rig.PlaceFigure(Vec3{30.0f, 0.0f});
  rig.Frames(60);
  EXPECT_EQ(rig.CellX(0), 0.0f);
  EXPECT_EQ(rig.SetsOut(), 0);

  EventBroker::CallStartGame();
  rig.FigureAt(30.0f);
  EXPECT_EQ(rig.CellX(0), 60.0f);
  ASSERT_NE(rig.SetOn(0), nullptr);

  EventBroker::CallAskingToRevive();
  rig.figure->SetActive(false);
  rig.Frames(120);
  SceneObject& revived = rig.PlaceFigure(Vec3{50.0f, 0.0f});
  rig.Frames(60);
  EXPECT_EQ(rig.CellX(1), 20.0f);
  EXPECT_EQ(rig.SetsOut(), 1);

  EventBroker::CallRevive();
  EXPECT_EQ(rig.row->player, &revived);
  rig.Frames(1);
  EXPECT_EQ(rig.CellX(1), 80.0f) << "measured from the revived figure";
  EXPECT_EQ(rig.SetsOut(), 2);
}

TEST_F(ParallaxTest, SceneryDriftsAtItsSpeedAfterAThreeSecondRampThatARevivalDoesNotRepeat) {
  Rig rig({.cells = 2, .length = 1000.0f, .obstacleParent = false, .multiplier = 5.0f});
  rig.Start();
  PlayerController::horizontalVelocity = 1.0f;

  rig.Frames(90);
  EXPECT_NEAR(rig.row->multiplierX, 2.5f, 0.01f);
  rig.Frames(90);
  float before = rig.CellX(0);
  rig.Frames(60);
  EXPECT_NEAR(rig.CellX(0) - before, 5.0f, 0.01f);

  PlayerController::horizontalVelocity = 0.0f;
  before = rig.CellX(0);
  rig.Frames(60);
  EXPECT_EQ(rig.CellX(0), before) << "the figure stands still";

  PlayerController::horizontalVelocity = 1.0f;
  EventBroker::CallAskingToRevive();
  rig.Frames(60);
  EXPECT_EQ(rig.CellX(0), before);
  EventBroker::CallRevive();
  rig.Frames(60);
  EXPECT_NEAR(rig.CellX(0) - before, 5.0f, 0.01f) << "full speed at once";
  EXPECT_EQ(rig.CellX(1), rig.CellX(0) + 1000.0f);
}

TEST_F(ParallaxTest, ARowWithoutObstaclesRecyclesItsCellsAtTheirHeightAndLeavesThePoolAlone) {
  Rig rig({.obstacleParent = false, .y = 3.0f, .z = 2.0f});
  rig.Start();
  rig.RunTo(200.0f, [&] {
    for (int i = 0; i < 3; ++i) {
      const float behind = rig.figure->Position().x - rig.CellX(i);
      ASSERT_LT(behind, 20.0f) << "cell " << i;
    }
  });
  EXPECT_EQ(rig.SetsOut(), 0);
  for (const SceneObject* cell : rig.row->cells) {
    EXPECT_EQ(cell->Position().y, 3.0f);
    EXPECT_EQ(cell->Position().z, 0.0f);
  }
  const float first = std::min({rig.CellX(0), rig.CellX(1), rig.CellX(2)});
  const float last = std::max({rig.CellX(0), rig.CellX(1), rig.CellX(2)});
  EXPECT_EQ(last - first, 40.0f) << "still end to end";
}

TEST_F(ParallaxTest, SteadyRecyclingDoesNotTouchTheHeap) {
  Rig rig;
  rig.Start();
  rig.RunTo(300.0f);
  const auto before = AllocationCount();
  rig.RunTo(600.0f);
  EXPECT_EQ(AllocationCount(), before);
}

// Switching the row off ends its lock sequences; the locks must not stay on.
TEST_F(ParallaxTest, ARowSwitchedOffAndOnAgainStillChangesSets) {
  Rig rig;
  rig.Start();
  rig.FigureAt(19.81f);
  SceneObject* first = rig.SetOn(0);
  ASSERT_NE(first, nullptr);
  rig.row->Object().SetActive(false);
  rig.row->Object().SetActive(true);
  EventBroker::CallStartGame();
  rig.RunTo(85.0f);
  EXPECT_EQ(rig.CellX(0), 120.0f);
  EXPECT_NE(rig.SetOn(0), first) << "cell 0 fell behind again and got a new set";
  ExpectIdle(*first);
}

}  // namespace
}  // namespace zorvane
