/*
 * Checks how scenes replace one another. The fixture registers three small scenes, each building
 * one root object with a recording component, and loads scene 0, so each test starts with a scene
 * to be replaced. Background loads advance as frames run and wait for permission through their
 * handle before they activate. The tests read the outcome from the handle, the active scene
 * number, object lookups and the shared log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/RecordingDiagnostics.h"
#include "support/RecordingComponent.h"

namespace zorvane {
namespace {

using testing::CallLog;
using testing::RecordingComponent;

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      // The builder runs when its scene is activated, not here, so it captures i by value. Scene
      // 1, for example, makes the object "root1", whose component logs as "s1".
      rt.Scenes().Register(i, "scene" + std::to_string(i), [this, i](Runtime& r) {
        SceneObject& o = r.CreateObject("root" + std::to_string(i));
        o.AddComponent<RecordingComponent>(log, "s" + std::to_string(i));
      });
    }
    rt.Scenes().LoadNow(0);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(1.0f / 60.0f);
  }

  CallLog log;
  RecordingDiagnostics diagnostics;
  // Built from the diagnostics' services, so the diagnostics must be declared first in order to
  // outlive the runtime.
  Runtime rt{diagnostics.Services()};
};

TEST_F(SceneManagerTest, ProgressHoldsAtNineTenthsUntilActivationIsAllowed) {
  auto load = rt.Scenes().LoadInBackground(1);
  // Twenty frames without permission: the load stops at the held progress and scene 0 stays in
  // place. Once allowed, a single frame completes the swap.
  Frames(20);
  EXPECT_FLOAT_EQ(load->Progress(), SceneLoad::kHeldProgress);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(rt.Scenes().ActiveScene(), 0);
  EXPECT_NE(rt.FindByName("root0"), nullptr);

  load->AllowActivation(true);
  Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(rt.Scenes().ActiveScene(), 1);
  EXPECT_EQ(rt.FindByName("root0"), nullptr);
  EXPECT_NE(rt.FindByName("root1"), nullptr);
}

TEST_F(SceneManagerTest, ActivationDisablesAndDestroysTheOldSceneBeforeBuildingTheNew) {
  auto load = rt.Scenes().LoadInBackground(2);
  load->AllowActivation(true);
  Frames(5);
  // Drops the setup and frame calls before the swap. Had the old scene not been disabled, this
  // would empty the log and the size check would stop the test before it is indexed.
  log.erase(log.begin(), std::find(log.begin(), log.end(), "s0.disabled"));
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ((CallLog{log[0], log[1], log[2], log[3]}),
            (CallLog{"s0.disabled", "s0.destroyed", "s2.created", "s2.enabled"}));
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveWithTheirChildren) {
  SceneObject& keeper = rt.CreateObject("keeper");
  // The child is not marked itself and survives through its parent.
  rt.CreateObject("child", &keeper);
  keeper.KeepAcrossSceneLoads();
  auto load = rt.Scenes().LoadInBackground(1);
  load->AllowActivation(true);
  Frames(5);
  EXPECT_EQ(rt.FindByName("keeper"), &keeper);
  EXPECT_NE(rt.FindByName("child"), nullptr);
}

TEST_F(SceneManagerTest, LoadsActivateInTheOrderTheyWereAskedFor) {
  auto first = rt.Scenes().LoadInBackground(1);
  auto second = rt.Scenes().LoadInBackground(2);
  // Only the second load is allowed, so nothing but the queue order can hold it back.
  second->AllowActivation(true);
  Frames(10);
  EXPECT_FALSE(second->IsDone()) << "waits behind the held first load";
  first->AllowActivation(true);
  Frames(2);
  EXPECT_TRUE(first->IsDone());
  EXPECT_TRUE(second->IsDone());
  EXPECT_EQ(rt.Scenes().ActiveScene(), 2);
}

TEST_F(SceneManagerTest, LoadWhoseHandleWasLetGoIsDroppedAndHoldsUpNothing) {
  struct Case {
    const char* name;
    bool abandonedAllowed;
  };
  for (const Case& c : {Case{"held", false}, Case{"allowed", true}}) {
    SCOPED_TRACE(c.name);
    // The previous round ended in scene 2, so each round goes back to scene 0 first.
    rt.Scenes().LoadNow(0);
    // The handle is a temporary that dies at the end of this statement, which abandons the load
    // whether or not it was allowed to activate.
    rt.Scenes().LoadInBackground(1)->AllowActivation(c.abandonedAllowed);
    auto kept = rt.Scenes().LoadInBackground(2);
    kept->AllowActivation(true);
    Frames(10);
    EXPECT_TRUE(kept->IsDone());
    EXPECT_EQ(rt.Scenes().ActiveScene(), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "s1.created"), 0) << "the abandoned load never activates";
  }
}

TEST_F(SceneManagerTest, AnUnknownSceneFailsAtOnceAndChangesNothing) {
  // A failed request still returns a handle, already done and marked as failed before any frame
  // has run.
  auto load = rt.Scenes().LoadInBackground(7);
  const std::string err = diagnostics.Take();
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Failed());
  EXPECT_NE(err.find("scene 7"), std::string::npos);
  Frames(3);
  EXPECT_EQ(rt.Scenes().ActiveScene(), 0);
}

}  // namespace
}  // namespace zorvane
