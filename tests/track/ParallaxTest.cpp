/*
 * Drives a three-cell track row, and one two-cell scenery row, through frames of game time. It
 * checks when a cell left behind by the figure is moved to the front, when it receives an obstacle
 * set from the pool, and how the replaced set returns. Tests build their own Rig, set options
 * before the start event, then place the figure with FigureAt or run it with RunTo, whose callback
 * watches the row along the way. Without the start event the row stays still. Pool counts are the
 * shared evidence: a set is either on a cell or idle in its queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "game/PoolIds.h"
#include "player/PlayerController.h"
#include "track/Parallax.h"
#include "track/ParallaxRig.h"

namespace zorvane {
namespace {

using testing::IdOfSetName;
using testing::IsSetId;
using testing::Rig;
using testing::SetLabel;

// Where a set given back must lie. The comparison in ExpectIdle is exact, so this has to stay
// equal to the place where the pool puts its idle copies.
constexpr Vec3 kParked{9999.0f, 9999.0f, 9999.0f};

class ParallaxTest : public ::testing::Test {
 protected:
};

// Being switched off is not enough: a returned set that kept its parent would still travel with
// the cell, so the parent and the parking place are checked as well.
void ExpectIdle(const SceneObject& set) {
  EXPECT_FALSE(set.ActiveSelf());
  EXPECT_EQ(set.Parent(), nullptr);
  EXPECT_EQ(set.Position(), kParked);
}

// Three cells of 20 at x = 0, 20 and 40, the figure at their height.
TEST_F(ParallaxTest, ACellLeftBehindGetsANewSetAndThenMovesToTheFrontWithIt) {
  Rig rig;
  rig.Start();

  // Two distances matter here: past 19.8 a cell gets its set, past 19.95 it moves. The steps
  // 19.79, 19.81, 19.94 and 19.96 lie just to either side of them.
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
  // The cell goes one length beyond the front cell: 40 + 20 = 60, which is its old x plus three
  // lengths.
  EXPECT_EQ(rig.CellX(0), 60.0f);
  EXPECT_EQ(rig.SetOn(0), set) << "the set drawn before the move is kept";
  EXPECT_EQ(set->Position().x, 60.0f);

  // The figure stays at 19.96, so cell 1 is 0.04 from it, while cells 2 and 0 are 20.04 and 40.04
  // ahead. Those two exceed 19.95 and still must not move: only distance behind the figure counts.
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
  // Along x alone 17.5 would be short of both distances; the 10 units of height carry it past
  // them. One placement is enough for both the set and the move.
  rig.FigureAt(17.5f);  // 20.16 from cell 0
  EXPECT_EQ(rig.CellX(0), 60.0f);
  EXPECT_NE(rig.SetOn(0), nullptr);
}

TEST_F(ParallaxTest, ACellsSetChangesAtMostOnceAGameSecondAndTheOldOneGoesBack) {
  Rig rig;
  rig.Start();
  // This lies between 19.8 and 19.95, so the cell keeps asking for a change without ever moving
  // away. Only the one-second lock holds back further draws.
  rig.FigureAt(19.81f);
  SceneObject* first = rig.SetOn(0);
  ASSERT_NE(first, nullptr);

  rig.Frames(55);  // 0.92 s more, the figure lingering in the change window
  EXPECT_EQ(rig.SetOn(0), first);
  EXPECT_EQ(rig.SetsOut(), 1);

  // At 90 frames the lock has run out once but not twice, so exactly one replacement is due. A set
  // drawn without returning the first would leave two out.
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
  // Null stands for a bare cell, so the first set on each cell counts as a draw but has no
  // predecessor to check.
  SceneObject* lastOn[Parallax::kObstacleSlots] = {};
  rig.RunTo(2000.0f, [&] {
    for (int i = 0; i < 3; ++i) {
      SceneObject* set = rig.SetOn(i);
      int children = 0;
      // Counts the active children directly, so a second set left on the cell would show even
      // though SetOn yields a single one.
      for (const SceneObject* child : rig.row->cells[static_cast<std::size_t>(i)]->Children())
        children += child->ActiveSelf() ? 1 : 0;
      ASSERT_LE(children, 1) << "cell " << i;
      // Without this a set would be counted again whenever the callback ran, not once when it
      // appears.
      if (set == lastOn[i]) continue;
      ASSERT_NE(set, nullptr);
      ++drawn[static_cast<std::size_t>(IdOfSetName(*set))];
      // The old set is checked at the moment of the change, because a later draw may take it out
      // of its queue again.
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
  // 2000 units are 100 cell lengths of 20; the bound leaves some slack at the ends of the run.
  EXPECT_GE(total, 95);  // one a cell length
  EXPECT_EQ(rig.SetsOut(), 3) << "only the sets on the three cells are out";
  // For each ID, idle copies plus copies on cells must equal the copies made. A set returned under
  // a wrong ID would leave its own queue one short.
  for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id) {
    int onCells = 0;
    for (int i = 0; i < 3; ++i) onCells += IdOfSetName(*rig.SetOn(i)) == id ? 1 : 0;
    EXPECT_EQ(static_cast<int>(rig.pool->IdleCount(id)) + onCells, rig.pool->CopiesMade(id))
        << "queue " << id;
  }
}

TEST_F(ParallaxTest, ASetThatDoesNotNameAnObstacleSetIdGoesBackUnderTheIdItWasDrawnWith) {
  // One label gives no ID, the other gives the player's. If the row trusted the label, the second
  // would put obstacle sets in the queue the figure is spawned from.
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

// Lists the IDs that cell 0 carries in turn for a seed. Its sets come at about 19.8, 79.8 and so
// on every 60 units, so 400 units give about seven. While the cell is bare, set and last are both
// null and the callback returns before reading a name.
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
  // A minimum length keeps the comparison meaningful; two empty lists would also be equal.
  ASSERT_GE(first.size(), 6u);
  EXPECT_EQ(DrawnIds(7), first);
  EXPECT_NE(DrawnIds(8), first);
}

using Weights = std::array<std::uint8_t, PoolId::kObstacleSetCount>;

// The pool IDs drawn for cell 0 over a long run with the row's set weights:
// the set it carries each time it is moved to the front.
std::vector<int> DrawnWithWeights(const Weights& weights) {
  Rig rig;
  rig.row->setWeights = weights;
  rig.Start();
  std::vector<int> ids;
  float lastX = rig.CellX(0);
  rig.RunTo(3000.0f, [&] {
    // A draw is recognised by the cell's move, not by a new pointer, so a copy that returned to
    // the same cell would still count. One move per 60 units gives about 50 draws in 3000.
    if (rig.CellX(0) == lastX) return;
    lastX = rig.CellX(0);
    ids.push_back(IdOfSetName(*rig.SetOn(0)));
  });
  return ids;
}

TEST_F(ParallaxTest, WeightedSetsComeInProportionAndAWeightOfZeroLeavesASetOut) {
  struct Case {
    const char* name;
    Weights weights;
    std::vector<int> expected;  // the IDs that may come, in no order
  };
  // Weight index i belongs to pool ID 5 + i: index 9 is ID 14, and the zeros at indices 4 and 8
  // leave out IDs 9 and 13.
  const std::vector<Case> cases{
      {"only the last", {0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, {14}},
      {"first and last, 3:1", {3, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {5, 14}},
      {"all but the spring sets", {1, 1, 1, 1, 0, 1, 1, 1, 0, 1}, {5, 6, 7, 8, 10, 11, 12, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> drawn = DrawnWithWeights(c.weights);
    ASSERT_GE(drawn.size(), 40u);
    std::vector<int> counts(PoolId::kCount, 0);
    for (const int id : drawn) ++counts[static_cast<std::size_t>(id)];
    for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id) {
      const bool may = std::find(c.expected.begin(), c.expected.end(), id) != c.expected.end();
      if (may) {
        EXPECT_GT(counts[static_cast<std::size_t>(id)], 0) << "never drew " << id;
      } else {
        EXPECT_EQ(counts[static_cast<std::size_t>(id)], 0) << "drew " << id;
      }
    }
  }
  const std::vector<int> skewed = DrawnWithWeights({3, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  const auto firsts = std::count(skewed.begin(), skewed.end(), PoolId::kFirstObstacleSet);
  const auto lasts = std::count(skewed.begin(), skewed.end(), PoolId::kLastObstacleSet);
  // With 50 draws at 3:1 about 37 and 13 are expected. Asking only for more than 2:1 leaves room
  // for chance.
  EXPECT_GT(firsts, 2 * lasts) << firsts << " to " << lasts;
}

TEST_F(ParallaxTest, EqualWeightsDrawExactlyAsAnUnweightedRowAndAllZeroCountsAsEqual) {
  const std::vector<int> plain = DrawnWithWeights({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  // Whole sequences are compared, not just frequencies, so scaling the weights must not alter
  // which set a given random draw leads to.
  EXPECT_EQ(DrawnWithWeights({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), plain);
  EXPECT_EQ(DrawnWithWeights({}), plain);
}

TEST_F(ParallaxTest, NothingMovesOrChangesBeforeTheStartNorBetweenDeathAndRevive) {
  Rig rig;
  // At 30 the figure is well past both distances from cell 0, so only the missing start event can
  // hold the row still.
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
  // The new figure stands 30 units past cell 1, far enough to move it. The row must ignore that
  // until the revive event.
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
  // Cells 1000 units long keep recycling out of the measurement, so any change of x is drift.
  Rig rig({.cells = 2, .length = 1000.0f, .obstacleParent = false, .multiplier = 5.0f});
  rig.Start();
  PlayerController::horizontalVelocity = 1.0f;

  // 90 frames are half of the three-second ramp, hence half of the multiplier 5. The next 90
  // finish it, and a further second then covers the full 5 units.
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
  // A linear ramp started anew would cover only about 0.83 units in this second, so 5 units show
  // that it was not repeated.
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
    // The rig is given z = 2, yet the recycled cells are expected at z = 0; only y keeps its
    // value.
    EXPECT_EQ(cell->Position().z, 0.0f);
  }
  const float first = std::min({rig.CellX(0), rig.CellX(1), rig.CellX(2)});
  const float last = std::max({rig.CellX(0), rig.CellX(1), rig.CellX(2)});
  EXPECT_EQ(last - first, 40.0f) << "still end to end";
}

TEST_F(ParallaxTest, SteadyRecyclingDoesNotTouchTheHeap) {
  Rig rig;
  rig.Start();
  // A warm-up, so that pool copies and buffers are already made when the counting begins.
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
  // Cell 0 first moves to 60, falls behind again at 79.95 and goes to 120. A lock left on would
  // have kept the first set on it.
  rig.RunTo(85.0f);
  EXPECT_EQ(rig.CellX(0), 120.0f);
  EXPECT_NE(rig.SetOn(0), first) << "cell 0 fell behind again and got a new set";
  ExpectIdle(*first);
}

}  // namespace
}  // namespace zorvane
