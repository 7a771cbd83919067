/*
 * Checks how sequences, coroutines owned by a component, advance with the runtime's frames. The
 * stepper's sequences raise one counter between waits, so the count tells how far they have come.
 * Tests start a sequence, run a chosen number of frames and compare the count, which covers game
 * and real time, stopping, switching off and destruction.
 */
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/SequenceFrameStore.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts the steps a sequence has made, so tests can watch it advance.
class Stepper : public Component {
 public:
  int steps = 0;

  Sequence EveryGameSecond() {
    for (;;) {
      co_await WaitGameSeconds(1.0f);
      ++steps;
    }
  }
  Sequence EveryRealSecond() {
    for (;;) {
      co_await WaitRealSeconds(1.0f);
      ++steps;
    }
  }
  // Counts before it waits, so starting it already gives 1 and each later frame adds one. The
  // timed sequences count after their wait and stay at 0 until it is over.
  Sequence EveryFrame() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  Sequence StopsItself() {
    ++steps;
    co_await NextFrame();
    StopAllSequences();
    ++steps;  // still runs: stopping takes effect at the next wait
    co_await NextFrame();
    ++steps;
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { stepper = &rt.CreateObject("s").AddComponent<Stepper>(); }
  void Run(int frames, float seconds = kFrame) {
    for (int i = 0; i < frames; ++i) rt.Frame(seconds);
  }

  Runtime rt;
  Stepper* stepper = nullptr;
};

TEST_F(SequenceTest, RunsToItsFirstWaitWhenStarted) {
  stepper->StartSequence(stepper->EveryFrame());
  EXPECT_EQ(stepper->steps, 1);
  Run(3);
  EXPECT_EQ(stepper->steps, 4);
}

TEST_F(SequenceTest, GameSecondsStandStillAtTimeScaleZeroButRealSecondsDoNot) {
  Stepper& real = rt.CreateObject("r").AddComponent<Stepper>();
  stepper->StartSequence(stepper->EveryGameSecond());
  real.StartSequence(real.EveryRealSecond());
  rt.GetTime().SetTimeScale(0.0f);
  Run(150);  // 2.5 real seconds
  EXPECT_EQ(stepper->steps, 0);
  EXPECT_EQ(real.steps, 2);
  rt.GetTime().SetTimeScale(1.0f);
  // Sixty frames make one second on paper. The extra one leaves room for rounding in the summed
  // float times.
  Run(61);
  EXPECT_EQ(stepper->steps, 1);
}

TEST_F(SequenceTest, GameWaitFollowsTheTimeScale) {
  stepper->StartSequence(stepper->EveryGameSecond());
  rt.GetTime().SetTimeScale(2.0f);
  Run(31);  // a little over 1 game second
  EXPECT_EQ(stepper->steps, 1);
}

TEST_F(SequenceTest, ALongFrameResumesAWaitOnceWithoutCatchingUp) {
  stepper->StartSequence(stepper->EveryGameSecond());
  Run(3, 0.3f);
  EXPECT_EQ(stepper->steps, 0);
  // The wait begun at 1.2 s ends at 2.2 s, so 2.1 s brings no second step. Counting from 1.0 would
  // have made it due at 2.0.
  Run(1, 0.3f);  // 1.2 s: due; the next wait starts now, not at 1.0
  EXPECT_EQ(stepper->steps, 1);
  Run(3, 0.3f);  // 2.1 s
  EXPECT_EQ(stepper->steps, 1);
}

TEST_F(SequenceTest, StopAllEndsEverySequenceOfTheOwnerOnly) {
  Stepper& other = rt.CreateObject("o").AddComponent<Stepper>();
  stepper->StartSequence(stepper->EveryFrame());
  stepper->StartSequence(stepper->EveryFrame());
  other.StartSequence(other.EveryFrame());
  // Both of the stepper's sequences have made their first step by now, hence 2. The other owner's
  // goes on through two frames, 1 + 2 = 3.
  stepper->StopAllSequences();
  Run(2);
  EXPECT_EQ(stepper->steps, 2);
  EXPECT_EQ(other.steps, 3);
  EXPECT_EQ(stepper->RunningSequences(), 0u);
}

TEST_F(SequenceTest, StoppingFromInsideASequenceIsSafe) {
  stepper->StartSequence(stepper->StopsItself());
  // Starting gives the first step. The next frame stops the sequence and still makes the second,
  // and the wait after that is where it ends, so the third increment is not reached.
  Run(3);
  EXPECT_EQ(stepper->steps, 2);
  EXPECT_EQ(stepper->RunningSequences(), 0u);
}

TEST_F(SequenceTest, SwitchingTheObjectOffEndsThemButDisablingTheComponentDoesNot) {
  stepper->StartSequence(stepper->EveryFrame());
  stepper->SetEnabled(false);
  Run(1);
  EXPECT_EQ(stepper->steps, 2);
  stepper->Object().SetActive(false);
  Run(1);
  // Switching the object back on does not revive sequences that ended when it went off: the count
  // stays at 2.
  stepper->Object().SetActive(true);
  Run(1);
  EXPECT_EQ(stepper->steps, 2);
  EXPECT_EQ(stepper->RunningSequences(), 0u);
}

TEST_F(SequenceTest, AnInactiveObjectStartsNothing) {
  stepper->Object().SetActive(false);
  // On an inactive object the sequence does not even run to its first wait, which would have
  // counted one step.
  stepper->StartSequence(stepper->EveryFrame());
  EXPECT_EQ(stepper->steps, 0);
  EXPECT_EQ(stepper->RunningSequences(), 0u);
}

TEST_F(SequenceTest, DestroyingTheOwnerFreesItsFrames) {
  // The count is not tied to one runtime, so the test compares against the value at its start
  // instead of assuming zero.
  const std::size_t before = SequenceFrameStore::FramesInUse();
  stepper->StartSequence(stepper->EveryFrame());
  EXPECT_EQ(SequenceFrameStore::FramesInUse(), before + 1);
  rt.Destroy(stepper->Object());
  // Destruction finishes at the end of a frame, so one has to run before the count is read.
  Run(1);
  EXPECT_EQ(SequenceFrameStore::FramesInUse(), before);
}

}  // namespace
}  // namespace zorvane
