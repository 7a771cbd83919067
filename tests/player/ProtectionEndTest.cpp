/*
 * Checks what happens to a figure that is touching something when its revive protection runs out.
 * Each row builds its surroundings ahead of a freshly spawned figure, runs to 0.1 s before the end
 * to confirm that nothing has applied yet, then runs 0.2 s across the end and compares the
 * outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PlayerScene.h"
#include "platform/physics/BoxCollider.h"

namespace zorvane::testing {
namespace {

// What the revive protection let pass applies once it ends: the zones the
// figure is still inside are judged as if it had just met them.
TEST(ProtectionEndCases, ZonesStillTouchedWhenTheProtectionEndsAreJudged) {
  enum class Outcome { kRuns, kFloor, kDies };
  struct Case {
    const char* name;
    // Puts what the figure meets ahead of it, given where it spawned.
    std::function<void(PlayerTrack&, float x)> build;
    Outcome outcome;
  };
  const std::vector<Case> cases = {
      {"inside a floor zone, it takes up the zone's low-ceiling rules",
       [](PlayerTrack& t, float x) {
         // Spans x - 5 to x + 35, so the figure is inside from the start and no new entry happens
         // when the protection ends.
         t.Zone("Floor", {x + 15.0f, 3.0f}, {40.0f, 6.0f});
       },
       Outcome::kFloor},
      {"inside a hazard, it dies",
       [](PlayerTrack& t, float x) {
         t.Zone("Obstacle", {x + 15.0f, PlayerTrack::kRestingY}, {40.0f, 1.0f});
       },
       Outcome::kDies},
      {"pinned against raised ground's deadly face, it dies",
       [](PlayerTrack& t, float x) {
         // The block's near face is at x + 3 and its top at 1.2. The hazard strip covers x + 2.85
         // to x + 3.0 and ends at height 1.05, flush with that face, so a figure stopped by the
         // block stays in touch with it.
         SceneObject& block = t.rt.CreateObject("Ground");
         block.SetTag("Ground");
         block.SetPosition({x + 4.0f, 0.6f});
         block.AddComponent<BoxCollider>().SetSize({2.0f, 1.2f});
         t.Zone("Obstacle", {x + 2.925f, 0.525f}, {0.15f, 1.05f});
       },
       Outcome::kDies},
      {"a hazard passed under the protection and left behind does nothing",
       [](PlayerTrack& t, float x) {
         t.Zone("Obstacle", {x + 2.0f, PlayerTrack::kRestingY}, {0.5f, 1.0f});
       },
       Outcome::kRuns},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerTrack t;
    PlayerController& figure = t.SpawnFigure();
    c.build(t, t.figureObject->Position().x);
    t.RunFor(ReviveState::kProtectionSeconds - 0.1f);
    ASSERT_EQ(figure.currentState, &figure.ReviveState);
    ASSERT_TRUE(t.figureObject->ActiveSelf());
    EXPECT_EQ(t.log.Count("askingToRevive"), 0) << "protected until now";

    t.RunFor(0.2f);

    // Death shows as one revive request and an inactive figure object, not as a state.
    switch (c.outcome) {
      case Outcome::kRuns:
        EXPECT_EQ(figure.currentState, &figure.RunState);
        EXPECT_TRUE(t.figureObject->ActiveSelf());
        break;
      case Outcome::kFloor:
        EXPECT_EQ(figure.currentState, &figure.OnFloorState);
        EXPECT_TRUE(t.figureObject->ActiveSelf());
        break;
      case Outcome::kDies:
        EXPECT_EQ(t.log.Count("askingToRevive"), 1);
        EXPECT_FALSE(t.figureObject->ActiveSelf());
        break;
    }
  }
}

}  // namespace
}  // namespace zorvane::testing
