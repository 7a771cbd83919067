/*
 * Tests the object pool: copies are made from templates by ID, handed out, taken back and queued
 * for reuse. The fixture builds a pool and runs one frame, since a pool refuses requests before
 * that. A probe component on the copies records when and where they were switched on, and recorded
 * diagnostics show how many lines a misuse reports. Loops that build several pools destroy the old
 * one and run a frame before making the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/AllocationCounter.h"
#include "game/Pool.h"
#include "platform/Runtime.h"
#include "platform/headless/RecordingDiagnostics.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The place where idle copies wait, written out here instead of read from the pool, so a change of
// the pool's parking place makes these tests fail.
constexpr Vec3 kParked{9999.0f, 9999.0f, 9999.0f};

// Sits on every pooled copy and notes what the pool made it go through.
class Probe : public Component {
 public:
  int created = 0;
  int enabled = 0;
  Vec3 enabledAt{};

  void OnCreated() override { ++created; }
  // Noting the position at the moment of switch-on tells whether the pool moved the copy before
  // enabling it. The endless sequence started here lets a test see whether switching the copy off
  // ended it.
  void OnEnabled() override {
    ++enabled;
    enabledAt = Object().Position();
    StartSequence(Idle());
  }

 private:
  // Waits frame after frame and never finishes by itself, so a count of zero running sequences
  // means something stopped it from outside.
  Sequence Idle() {
    for (;;) co_await NextFrame();
  }
};

// Returns a factory: each call builds a fresh object with its own probe. storedOn is the active
// state a copy has when it leaves the factory, before the pool does anything with it.
Template ProbeTemplate(bool storedOn = true) {
  return [storedOn](Runtime& rt) -> SceneObject& {
    SceneObject& o = rt.CreateObject("copy");
    o.AddComponent<Probe>();
    o.SetActive(storedOn);
    return o;
  };
}

// Counts newline characters, so a reported line is counted once it has been ended.
std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class PoolTest : public ::testing::Test {
 protected:
  // A pool with `count` probe templates, past its first frame.
  Pool& MakePool(int count = 3, bool initialize = false, std::vector<int> counts = {}) {
    // The same factory is repeated, so the valid pool IDs are 0 to count - 1.
    return MakePoolOf(std::vector<Template>(static_cast<std::size_t>(count), ProbeTemplate()), initialize,
                      std::move(counts));
  }

  // The fields are filled between BeginBuild and EndBuild because the pool makes its initial
  // copies on its first frame and must find templates and counts by then. The closing frame leaves
  // the pool ready for requests.
  Pool& MakePoolOf(std::vector<Template> templates, bool initialize = false, std::vector<int> counts = {}) {
    rt.BeginBuild();
    Pool& pool = rt.CreateObject("pool").AddComponent<Pool>();
    pool.templates = std::move(templates);
    pool.initialize = initialize;
    pool.initializationCounts = std::move(counts);
    rt.EndBuild();
    rt.Frame(kFrame);
    return pool;
  }

  static Probe& ProbeOf(SceneObject* o) { return *o->GetComponent<Probe>(); }

  static void ExpectIdle(SceneObject* o) {
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(o->Parent(), nullptr);
    EXPECT_EQ(o->Position(), kParked);
  }

  // Declared before rt, which is built from its services and must be destroyed first.
  RecordingDiagnostics diagnostics;
  Runtime rt{diagnostics.Services()};
};

TEST_F(PoolTest, InstanceIsSetWhenCreatedAndClearedWhenDestroyed) {
  Pool& pool = MakePool();
  EXPECT_EQ(Pool::instance, &pool);
  rt.Destroy(pool.Object());
  rt.Frame(kFrame);
  EXPECT_EQ(Pool::instance, nullptr);
}

TEST_F(PoolTest, GivenBackCopiesAreReusedFirstInFirstOut) {
  struct Case {
    const char* name;
    bool aFirst;
  };
  // Trying both orders rules out a result that merely follows creation order. When B is given back
  // first, B must come out first; a last-in, first-out queue would fail both cases.
  for (const Case c : {Case{"A then B", true}, Case{"B then A", false}}) {
    SCOPED_TRACE(c.name);
    Pool& pool = MakePool();
    SceneObject* a = pool.SpawnPooledObjectReturnGO(0, Vec3{1, 0});
    SceneObject* b = pool.SpawnPooledObjectReturnGO(0, Vec3{2, 0});
    ASSERT_NE(a, b);
    pool.ReturnPooledObjectToQueue(0, c.aFirst ? a : b);
    pool.ReturnPooledObjectToQueue(0, c.aFirst ? b : a);

    EXPECT_EQ(pool.SpawnPooledObjectReturnGO(0, Vec3{}), c.aFirst ? a : b);
    EXPECT_EQ(pool.SpawnPooledObjectReturnGO(0, Vec3{}), c.aFirst ? b : a);
    EXPECT_EQ(pool.CopiesMade(0), 2);
    rt.Destroy(pool.Object());
    rt.Frame(kFrame);
  }
}

TEST_F(PoolTest, AnEmptyQueueGrowsByExactlyOneCopyPerSpawn) {
  Pool& pool = MakePool();
  const std::size_t objectsBefore = rt.Objects().size();

  SceneObject* first = pool.SpawnPooledObjectReturnGO(1, Vec3{});
  EXPECT_EQ(pool.CopiesMade(1), 1);
  EXPECT_EQ(pool.IdleCount(1), 0u);
  pool.SpawnPooledObject(1, Vec3{});
  EXPECT_EQ(pool.CopiesMade(1), 2);

  pool.ReturnPooledObjectToQueue(1, first);
  EXPECT_EQ(pool.SpawnPooledObjectReturnGO(1, Vec3{}), first)
      << "an idle copy is used before a new one is made";
  EXPECT_EQ(pool.CopiesMade(1), 2);
  // Three spawns add two objects: the first two each found an empty queue, and the third reused
  // the copy given back.
  EXPECT_EQ(rt.Objects().size(), objectsBefore + 2);
  EXPECT_EQ(pool.CopiesMade(0), 0) << "other IDs are untouched";
}

TEST_F(PoolTest, AddPooledObjectToQueueOnlyFillsAnEmptyQueueWithAPositiveCount) {
  struct Case {
    const char* name;
    bool preload;
    int count;
    std::size_t idleAfter;
  };
  // The first case shows that a queue holding anything is left alone: one idle copy and a request
  // for 5 stay at 1, not 5 or 6. Zero and negative counts make nothing and are no error.
  const Case cases[] = {
      {"one idle copy, count 5", true, 5, 1},
      {"empty, count 0", false, 0, 0},
      {"empty, count -2", false, -2, 0},
      {"empty, count 4", false, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pool& pool = MakePool();
    if (c.preload) pool.AddPooledObjectToQueue(2, 1);
    pool.AddPooledObjectToQueue(2, c.count);
    EXPECT_EQ(pool.IdleCount(2), c.idleAfter);
    // Nothing is spawned in this test, so every copy made must still be lying in the queue.
    EXPECT_EQ(pool.CopiesMade(2), static_cast<int>(c.idleAfter));
    rt.Destroy(pool.Object());
    rt.Frame(kFrame);
  }
}

TEST_F(PoolTest, InitializeMakesTheCountedCopiesIdleOnTheFirstFrame) {
  Pool& pool = MakePool(3, true, {3, 0, 5});
  EXPECT_EQ(pool.IdleCount(0), 3u);
  EXPECT_EQ(pool.IdleCount(1), 0u);
  EXPECT_EQ(pool.IdleCount(2), 5u);
  for (int i = 0; i < 5; ++i) {
    // GetPooledObject takes a copy out of the queue as it lies, still switched off and parked,
    // unlike the spawn calls, which place it and switch it on.
    SceneObject* o = pool.GetPooledObject(2);
    ExpectIdle(o);
    EXPECT_EQ(ProbeOf(o).created, 1);
    EXPECT_EQ(ProbeOf(o).enabled, 1) << "a template stored switched on is enabled once, parked";
    EXPECT_EQ(ProbeOf(o).enabledAt, kParked);
    EXPECT_EQ(o->GetComponent<Probe>()->RunningSequences(), 0u) << "the switch-off ends what it started";
  }
}

TEST_F(PoolTest, ATemplateStoredSwitchedOffIsNotEnabledWhenCopied) {
  Pool& pool = MakePoolOf({ProbeTemplate(false)});
  pool.AddPooledObjectToQueue(0, 1);
  SceneObject* o = pool.GetPooledObject(0);
  EXPECT_EQ(ProbeOf(o).created, 1);
  EXPECT_EQ(ProbeOf(o).enabled, 0);
}

TEST_F(PoolTest, InitializationCountsShorterThanTheTemplatesStopAtTheFirstMissingIndex) {
  // ID 0 gets its 2 copies, ID 1 has no count and is reported, and the pool stops there. ID 2
  // lacks a count too, so a pool that carried on would report two lines instead of one.
  Pool& pool = MakePool(3, true, {2});
  const std::string err = diagnostics.Take();
  EXPECT_EQ(pool.IdleCount(0), 2u);
  EXPECT_EQ(pool.IdleCount(1), 0u);
  EXPECT_EQ(Lines(err), 1u);
  EXPECT_NE(err.find("pool ID 1"), std::string::npos) << err;
}

TEST_F(PoolTest, ASpawnedCopyIsAlreadyInPlaceWhenItIsEnabled) {
  Pool& pool = MakePool();
  const Vec3 at{12.5f, -3.0f, 0.5f};
  // The queue is empty, so the copy is first made, which enables it once, and then spawned.
  // Enabling it before moving it would leave the old position in the probe.
  SceneObject* o = pool.SpawnPooledObjectReturnGO(0, at);
  EXPECT_TRUE(o->ActiveSelf());
  EXPECT_EQ(o->Parent(), nullptr);
  EXPECT_EQ(ProbeOf(o).enabled, 2) << "once when made, once when spawned";
  EXPECT_EQ(ProbeOf(o).enabledAt, at);
}

TEST_F(PoolTest, AGivenBackChildOfATransformedCellIsTopLevelOffAndParked) {
  Pool& pool = MakePool();
  // The cell is shifted, rotated and unevenly scaled, so a parking position set relative to it
  // would end up elsewhere in the world. The copy matches kParked only if the parent's transform
  // no longer affects it.
  SceneObject& cell = rt.CreateObject("cell");
  cell.SetPosition(Vec3{40.0f, 2.0f});
  cell.SetLocalRotation(33.0f);
  cell.SetLocalScale(Vec2{0.5f, 3.0f});
  SceneObject* o = pool.SpawnPooledObjectReturnGO(0, Vec3{41.0f, 2.0f});
  o->SetParent(&cell);
  // Makes sure a sequence is running before the copy is given back; otherwise the zero checked
  // below would prove nothing.
  ASSERT_EQ(o->GetComponent<Probe>()->RunningSequences(), 1u);

  pool.ReturnPooledObjectToQueue(0, o);
  ExpectIdle(o);
  EXPECT_TRUE(cell.Children().empty());
  EXPECT_EQ(o->GetComponent<Probe>()->RunningSequences(), 0u);
  EXPECT_EQ(pool.IdleCount(0), 1u);
}

TEST_F(PoolTest, GivingTheSameCopyBackTwiceQueuesItOnce) {
  Pool& pool = MakePool();
  SceneObject* o = pool.SpawnPooledObjectReturnGO(0, Vec3{});
  pool.ReturnPooledObjectToQueue(0, o);
  pool.ReturnPooledObjectToQueue(0, o);
  const std::string err = diagnostics.Take();

  EXPECT_EQ(Lines(err), 1u);
  EXPECT_EQ(pool.IdleCount(0), 1u);
  // Had the copy been queued twice, both spawns would return the same object. The first takes the
  // one idle copy, and the second has to make a new one.
  SceneObject* first = pool.SpawnPooledObjectReturnGO(0, Vec3{});
  SceneObject* second = pool.SpawnPooledObjectReturnGO(0, Vec3{});
  EXPECT_NE(first, second) << "one copy must never be out twice";
}

TEST_F(PoolTest, SpawningAndGivingBackOnceWarmDoNotAllocate) {
  // Used instead of Probe, which starts a coroutine whenever it is enabled. Its frame may be
  // allocated on the heap and would blur the count of what the pool itself allocates.
  struct Quiet : Component {};
  const Template quiet = [](Runtime& r) -> SceneObject& {
    SceneObject& o = r.CreateObject("quiet");
    o.AddComponent<Quiet>();
    return o;
  };
  Pool& pool = MakePoolOf({quiet, quiet});
  SceneObject* held[3] = {};
  // All three copies are out at the same time before any is given back, so the pool needs exactly
  // three and cannot get by on reusing one.
  const auto cycle = [&] {
    for (SceneObject*& o : held) o = pool.SpawnPooledObjectReturnGO(1, Vec3{5.0f, 1.0f});
    for (SceneObject* o : held) pool.ReturnPooledObjectToQueue(1, o);
  };
  // The first cycle makes the copies and lets storage grow to its working size. Those allocations
  // must fall before the count is taken.
  cycle();
  rt.Frame(kFrame);  // first-frame calls of the new copies

  const auto before = AllocationCount();
  // That is 60 spawns and 60 returns, none of which may allocate or make a fourth copy.
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(pool.CopiesMade(1), 3);
}

TEST_F(PoolTest, APoolIdWithoutATemplateReportsOneLineAndMakesNothing) {
  // With three templates the valid IDs are 0 to 2, so 3 is the first one past the end, -1 lies
  // below the range, and the others are far outside it.
  for (const int id : {-1, 3, 22, 1000}) {
    SCOPED_TRACE(id);
    Pool& pool = MakePool(3);
    const std::size_t objectsBefore = rt.Objects().size();
    const std::string idText = "pool ID " + std::to_string(id);

    SceneObject* spawned = pool.SpawnPooledObjectReturnGO(id, Vec3{});
    std::string err = diagnostics.Take();
    EXPECT_EQ(spawned, nullptr);
    EXPECT_EQ(Lines(err), 1u);
    EXPECT_NE(err.find(idText), std::string::npos) << err;

    pool.SpawnPooledObject(id, Vec3{});
    pool.AddPooledObjectToQueue(id, 4);
    EXPECT_EQ(pool.GetPooledObject(id), nullptr);
    err = diagnostics.Take();
    // One line for each of the three calls since the last Take: the spawn, the fill and the direct
    // request.
    EXPECT_EQ(Lines(err), 3u) << err;
    EXPECT_EQ(rt.Objects().size(), objectsBefore);

    SceneObject* out = pool.SpawnPooledObjectReturnGO(0, Vec3{});
    // A genuine copy given back under a wrong ID is switched off, so it does not stay in play, but
    // it joins no queue, not even that of ID 0, where it came from.
    pool.ReturnPooledObjectToQueue(id, out);
    err = diagnostics.Take();
    EXPECT_EQ(Lines(err), 1u);
    EXPECT_FALSE(out->ActiveSelf()) << "still taken off the field";
    for (int t = 0; t < 3; ++t) EXPECT_EQ(pool.IdleCount(t), 0u);
    EXPECT_EQ(pool.CopiesMade(id), 0);

    rt.Destroy(pool.Object());
    rt.Frame(kFrame);
  }
}

TEST_F(PoolTest, AskingBeforeTheFirstFrameReportsInsteadOfSpawning) {
  // Built without the fixture's helper, because MakePool would already have run the first frame.
  Pool& pool = rt.CreateObject("pool").AddComponent<Pool>();
  pool.templates.push_back(ProbeTemplate());
  const std::size_t objectsBefore = rt.Objects().size();

  EXPECT_EQ(pool.SpawnPooledObjectReturnGO(0, Vec3{}), nullptr);
  const std::string err = diagnostics.Take();
  EXPECT_EQ(Lines(err), 1u);
  EXPECT_NE(err.find("first frame"), std::string::npos) << err;
  EXPECT_EQ(rt.Objects().size(), objectsBefore);

  // The refusal is temporary: after one frame the same pool serves the same request.
  rt.Frame(kFrame);
  EXPECT_NE(pool.SpawnPooledObjectReturnGO(0, Vec3{}), nullptr);
}

}  // namespace
}  // namespace zorvane
