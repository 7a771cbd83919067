/*
 * Checks the order in which the runtime calls component hooks. Make puts a recording component on
 * a new object, the test then switches, destroys or steps frames, and the components write each
 * hook call as a "name.hook" string into one shared log. Comparing the whole log checks the calls
 * that must not happen as well as those that must. Tests that care about a later moment clear the
 * log after their setup. The last tests leave the log aside and check lookups and template
 * building instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "support/RecordingComponent.h"

namespace zorvane {
namespace {

using testing::CallLog;
using testing::Only;
using testing::RecordingComponent;

// Shorter than the fixed physics step of 0.02 s, so a single such frame on a fresh runtime makes
// no physics call. A following Frame(0.0f) adds no time and makes none either, which keeps physics
// entries out of the exact logs below.
constexpr float kFrame = 1.0f / 60.0f;

class LifecycleTest : public ::testing::Test {
 protected:
  // The name serves both as the object's name and as the component's prefix in the log. Outside a
  // build batch the created and enabled hooks have run by the time this returns, so a test can
  // clear the log straight afterwards.
  RecordingComponent& Make(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& o = rt.CreateObject(name, parent);
    return o.AddComponent<RecordingComponent>(log, name);
  }

  // Declared before the runtime and so destroyed after it: whatever components log while the
  // runtime is torn down still has a live log to go to.
  CallLog log;
  Runtime rt;
};

TEST_F(LifecycleTest, OneFrameRunsTheDocumentedOrder) {
  Make("a");
  rt.Frame(Time::kFixedStep);  // exactly one physics step
  EXPECT_EQ(log, (CallLog{"a.created", "a.enabled", "a.first", "a.physics", "a.frame", "a.late"}));
}

TEST_F(LifecycleTest, BuildBatchCreatesAllBeforeEnablingAny) {
  rt.BeginBuild();
  RecordingComponent& a = Make("a");
  Make("b");
  EXPECT_TRUE(log.empty()) << "nothing runs while the batch is open";
  // Switching a off inside the batch leaves it its created call but costs it the enabled one. b
  // shows the order: its enabled call comes after both created calls.
  a.Object().SetActive(false);
  rt.EndBuild();
  EXPECT_EQ(log, (CallLog{"a.created", "b.created", "b.enabled"}));
}

TEST_F(LifecycleTest, SwitchingAParentOffDisablesActiveChildrenOnly) {
  RecordingComponent& parent = Make("p");
  Make("c", &parent.Object());
  RecordingComponent& off = Make("off", &parent.Object());
  // This object's own switch is now off, so the parent's switching changes nothing for it and it
  // must be missing from both logs below.
  off.Object().SetActive(false);
  log.clear();

  parent.Object().SetActive(false);
  EXPECT_EQ(log, (CallLog{"p.disabled", "c.disabled"}));
  log.clear();
  parent.Object().SetActive(true);
  EXPECT_EQ(log, (CallLog{"p.enabled", "c.enabled"}));
  EXPECT_FALSE(off.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentEnabledMidFrameStartsBeforeItsFirstUpdate) {
  RecordingComponent& a = Make("a");
  RecordingComponent& late = Make("late");
  // Off before the first frame, so its first-frame call is still owed, while a uses up its own in
  // that frame.
  late.Object().SetActive(false);
  rt.Frame(kFrame);
  log.clear();

  a.onFrame = [&] { late.Object().SetActive(true); };
  rt.Frame(0.0f);
  // Switched on during a's frame update: it skips this frame's update but
  // gets its first-frame call before the late update it now takes part in.
  EXPECT_EQ(log, (CallLog{"a.frame", "late.enabled", "late.first", "a.late", "late.late"}));
}

TEST_F(LifecycleTest, FirstFrameRunsOnceAcrossSwitchingOffAndOn) {
  RecordingComponent& a = Make("a");
  rt.Frame(kFrame);
  // Off and on between two frames logs disabled and enabled again, but must not reset the record
  // that a has already started.
  a.Object().SetActive(false);
  a.Object().SetActive(true);
  rt.Frame(kFrame);
  EXPECT_EQ(Only(log, ".first").size(), 1u);
}

TEST_F(LifecycleTest, SwitchedOffBeforeItsFirstFrameStartsWhenSwitchedBackOn) {
  RecordingComponent& a = Make("a");
  a.Object().SetActive(false);
  rt.Frame(kFrame);
  EXPECT_TRUE(Only(log, ".first").empty());
  a.Object().SetActive(true);
  rt.Frame(kFrame);
  EXPECT_EQ(Only(log, ".first"), CallLog{"a.first"});
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButItsObjectStaysActive) {
  RecordingComponent& a = Make("a");
  rt.Frame(kFrame);
  a.SetEnabled(false);
  log.clear();
  // Two frames of 1/60 s add up to about 0.033 s, so a physics step falls due here too. The empty
  // log therefore covers the physics hook as well as the frame and late ones.
  rt.Frame(kFrame);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(a.Object().ActiveInHierarchy());
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTimeAndStopAtTimeScaleZero) {
  Make("a");
  rt.Frame(0.05f);  // 2 steps, 0.01 carried
  rt.Frame(0.01f);  // carried time completes a third
  EXPECT_EQ(Only(log, ".physics").size(), 3u);
  rt.GetTime().SetTimeScale(0.0f);
  log.clear();
  // Half a second of real time, which at normal scale would bring about 25 physics steps of 0.02
  // s.
  for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
  EXPECT_TRUE(Only(log, ".physics").empty());
  EXPECT_EQ(Only(log, ".frame").size(), 30u) << "frame updates go on while paused";
}

TEST_F(LifecycleTest, ALongFrameCountsAsTheCap) {
  // The cap applies to game time, while the real delta keeps the full three seconds.
  rt.Frame(3.0f);
  EXPECT_FLOAT_EQ(rt.GetTime().DeltaTime(), Time::kMaxFrameSeconds);
  EXPECT_FLOAT_EQ(rt.GetTime().RealDeltaTime(), 3.0f);
}

// Enough components for the walk over them to cross the runtime's 64-slot
// words, with some switched during the walk and the list compacted after
// the first ones are destroyed: every one whose hooks run, in creation order.
TEST_F(LifecycleTest, AnUpdateSwitchingOthersDecidesWhetherTheyUpdateInTheSameWalk) {
  // With 64 slots to a word, 150 components fill two words and part of a third: c5 and c40 share
  // the first, c70 lies in the second and c130 in the third.
  constexpr int kCount = 150;
  std::vector<RecordingComponent*> all;
  for (int i = 0; i < kCount; ++i) all.push_back(&Make("c" + std::to_string(i)));
  rt.Frame(kFrame);
  // c130 goes off after its first frame. When it comes back during the walk it owes no first-frame
  // call and so updates in that same walk, unlike a component that has not started yet.
  all[130]->Object().SetActive(false);
  rt.Frame(kFrame);
  log.clear();

  // c5 switches two later ones off (one in its own word) and an
  // earlier-started later one back on.
  all[5]->onFrame = [&] {
    all[40]->Object().SetActive(false);
    all[70]->Object().SetActive(false);
    all[130]->Object().SetActive(true);
  };
  rt.Frame(0.0f);
  CallLog expected;
  for (int i = 0; i < kCount; ++i) {
    if (i != 40 && i != 70) expected.push_back("c" + std::to_string(i) + ".frame");
  }
  EXPECT_EQ(Only(log, ".frame"), expected);
  all[5]->onFrame = nullptr;

  // Destroys exactly the first word's worth. The next frame removes them at its end, so the frame
  // after the clear is the one that walks the shortened list. c70 is still off, which leaves 85
  // late calls.
  for (int i = 0; i < 64; ++i) rt.Destroy(all[i]->Object());
  rt.Frame(0.0f);
  log.clear();
  rt.Frame(0.0f);
  expected.clear();
  for (int i = 64; i < kCount; ++i) {
    if (i != 70) expected.push_back("c" + std::to_string(i) + ".late");
  }
  EXPECT_EQ(Only(log, ".late"), expected) << "after the destroyed ones left the list";
}

// A component that leaves the per-frame hooks as they are drops out of their
// walks; the ones beside it, moved into its slot once others are gone,
// still get every call.
TEST_F(LifecycleTest, ComponentsWithoutPerFrameHooksLeaveTheOthersTheirCallsAsTheListCloses) {
  struct Quiet final : Component {};
  constexpr int kPairs = 100;
  std::vector<SceneObject*> quiet;
  CallLog expected;
  // Quiet and recording components alternate, so each recorder starts out beside one that has no
  // per-frame hooks.
  for (int i = 0; i < kPairs; ++i) {
    quiet.push_back(&rt.CreateObject("q" + std::to_string(i)));
    quiet.back()->AddComponent<Quiet>();
    Make("r" + std::to_string(i));
    expected.push_back("r" + std::to_string(i));
  }
  rt.Frame(Time::kFixedStep);
  // Removes q0, q3, and so on up to q27, leaving ten gaps near the front for the list to close at
  // the end of the next frame.
  for (int i = 0; i < 10; ++i) rt.Destroy(*quiet[i * 3]);
  rt.Frame(0.0f);
  log.clear();

  rt.Frame(Time::kFixedStep);
  // One fixed step runs each of the three hooks once per recorder. Filtering by hook checks each
  // walk on its own for missing, doubled or reordered calls.
  for (const char* call : {".physics", ".frame", ".late"}) {
    CallLog calls;
    for (const std::string& name : expected) calls.push_back(name + call);
    EXPECT_EQ(Only(log, call), calls);
  }
}

TEST_F(LifecycleTest, DestroyDisablesAtOnceAndRemovesAtFrameEnd) {
  RecordingComponent& a = Make("a");
  Make("child", &a.Object());
  rt.Frame(kFrame);
  log.clear();

  // Destroying a from its own update disables it and its child at once, so neither gets a late
  // update. The destroyed calls follow at the end of the same frame, parent first.
  a.onFrame = [&] { rt.Destroy(a.Object()); };
  rt.Frame(0.0f);
  EXPECT_EQ(log, (CallLog{"a.frame", "a.disabled", "child.disabled", "a.destroyed", "child.destroyed"}));
  EXPECT_EQ(rt.FindByName("a"), nullptr);
  EXPECT_EQ(rt.FindByName("child"), nullptr);
}

TEST_F(LifecycleTest, FocusAndPauseAreDeliveredAtTheNextFrameStart) {
  Make("a");
  rt.Frame(kFrame);
  log.clear();
  rt.SetFocus(false);
  rt.SetPaused(true);
  EXPECT_TRUE(log.empty());
  rt.Frame(0.0f);
  EXPECT_EQ(log, (CallLog{"a.blur", "a.pause", "a.frame", "a.late"}));
}

TEST_F(LifecycleTest, FindWithTagSeesOnlyActiveObjects) {
  SceneObject& a = rt.CreateObject("a");
  a.SetTag("Player");
  EXPECT_EQ(rt.FindWithTag("Player"), &a);
  a.SetActive(false);
  EXPECT_EQ(rt.FindWithTag("Player"), nullptr);
}

TEST_F(LifecycleTest, FindActiveSkipsDisabledComponents) {
  RecordingComponent& a = Make("a");
  RecordingComponent& b = Make("b");
  // Only the component is disabled and its object stays active, so the search has to check the
  // component's own switch to pass over a and reach b.
  a.SetEnabled(false);
  EXPECT_EQ(rt.FindActive<RecordingComponent>(), &b);
}

TEST_F(LifecycleTest, InstantiatedTemplateSeesBuilderFieldsAndItsPosition) {
  Vec3 seenAt{};
  struct Probe : Component {
    Vec3* out = nullptr;
    // Writes through a pointer that is null until the builder sets it, so this hook must not run
    // while the component is being added.
    void OnEnabled() override { *out = Object().Position(); }
  };
  Template prototype = [&](Runtime& r) -> SceneObject& {
    SceneObject& o = r.CreateObject("copy");
    o.AddComponent<Probe>().out = &seenAt;  // set after adding: still seen
    return o;
  };
  // The enabled hook runs after the builder has returned and the position is set, which is why it
  // sees both the pointer and (3, 4, 0).
  rt.Instantiate(prototype, {3.0f, 4.0f, 0.0f});
  EXPECT_EQ(seenAt, (Vec3{3.0f, 4.0f, 0.0f}));
}

}  // namespace
}  // namespace zorvane
