/*
 * Drives an Animator with quarter second frames and checks which state is current, how far it has
 * run and when its end is reported. The fixture's AddState gives each state a callback that
 * appends the state's name to a shared list, so a test can read both the number and the order of
 * ends. The first state added starts by itself, and tests that need another one call Play. Later
 * tests cover callbacks that play states, the update order between components, and tracks that
 * change the object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"

namespace zorvane {
namespace {

// Quarter seconds add up exactly, so state ends fall on known frames.
constexpr float kFrame = 0.25f;

class AnimatorTest : public ::testing::Test {
 protected:
  // The animator is created from rt, so rt must stay declared before anim: members are initialised
  // in the order of their declaration.
  AnimatorTest() : anim(rt.CreateObject("curtain").AddComponent<Animator>()) {}

  void AddState(const std::string& name, float duration, bool looping = false, const std::string& next = {}) {
    AnimatorState state;
    state.name = name;
    state.duration = duration;
    state.looping = looping;
    state.next = next;
    // The name is captured by value because the callback runs long after this call has returned.
    state.onEnd = [this, name] { ends.push_back(name); };
    anim.AddState(std::move(state));
  }

  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) rt.Frame(seconds);
  }

  Runtime rt;
  Animator& anim;
  std::vector<std::string> ends;
};

TEST_F(AnimatorTest, EndOfAStateIsReportedOnceAtItsDuration) {
  AddState("FadeOut", 0.5f);
  AddState("FadeIn", 1.0f);
  ASSERT_TRUE(anim.Play("FadeIn"));

  // Three frames make 0.75 s of the 1 s state, and the fourth lands exactly on its end. The eight
  // frames after that must neither report again nor push the time past 1.
  Frames(3);
  EXPECT_TRUE(ends.empty());
  EXPECT_FLOAT_EQ(anim.NormalizedTime(), 0.75f);

  Frames(1);
  EXPECT_EQ(ends, (std::vector<std::string>{"FadeIn"}));
  EXPECT_TRUE(anim.HasEnded());

  Frames(8);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_FLOAT_EQ(anim.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, ClockChoiceDecidesWhetherAPauseHoldsIt) {
  struct Case {
    AnimatorClock clock;
    bool endsWhilePaused;
  };
  for (const Case& c : {Case{AnimatorClock::kGameSeconds, false}, Case{AnimatorClock::kRealSeconds, true}}) {
    SCOPED_TRACE(c.endsWhilePaused ? "real seconds" : "game seconds");
    ends.clear();
    anim.clock = c.clock;
    // Each clock gets a state name of its own, since Play on a current state that has ended would
    // not run it again.
    AddState("Settings" + std::to_string(static_cast<int>(c.clock)), 0.5f);
    anim.Play("Settings" + std::to_string(static_cast<int>(c.clock)));
    rt.GetTime().SetTimeScale(0.0f);
    // One second of paused frames is longer than the 0.5 s state, so it ends here on real seconds.
    // On game seconds it has not moved, and needs the two frames after the pause.
    Frames(4);
    EXPECT_EQ(!ends.empty(), c.endsWhilePaused);
    rt.GetTime().SetTimeScale(1.0f);
    Frames(2);
    EXPECT_EQ(ends.size(), 1u);
  }
}

TEST_F(AnimatorTest, PlayingTheCurrentStateLeavesItRunning) {
  AddState("NotifIdle", 1.0f, true);
  AddState("AchievNotif", 1.0f, true);
  anim.Play("AchievNotif");
  Frames(1);
  for (int i = 0; i < 5; ++i) {
    anim.Play("AchievNotif");
    rt.Frame(kFrame);
  }
  // One frame before the loop and five within it make 1.5 s. Normalized time keeps counting past 1
  // in a looping state, and the single end reported is the one at 1 s.
  EXPECT_FLOAT_EQ(anim.NormalizedTime(), 1.5f);
  EXPECT_EQ(ends, (std::vector<std::string>{"AchievNotif"}));

  anim.PlayFromStart("AchievNotif");
  EXPECT_FLOAT_EQ(anim.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, PlayingAnEndedStateAgainDoesNotReplayIt) {
  AddState("EndFade", 0.5f);
  // The state runs without a Play because it was the first one added, and it has already ended
  // when Play is called below.
  Frames(2);
  anim.Play("EndFade");
  Frames(4);
  EXPECT_EQ(ends, (std::vector<std::string>{"EndFade"}));
}

TEST_F(AnimatorTest, UnknownStateIsRefusedAndChangesNothing) {
  AddState("SettingsOff", 1.0f);
  Frames(1);
  EXPECT_FALSE(anim.Play("Missing"));
  EXPECT_EQ(anim.CurrentState(), "SettingsOff");
  EXPECT_FLOAT_EQ(anim.StateTime(), kFrame);
}

TEST_F(AnimatorTest, StateThatEndsGoesOnToItsNextWithTheTimeLeftOver) {
  AddState("Intro", 0.6f, false, "Loop");
  AddState("Loop", 1.0f, true);
  Frames(3);  // 0.75 s: Intro ended 0.15 s ago
  EXPECT_EQ(anim.CurrentState(), "Loop");
  EXPECT_NEAR(anim.StateTime(), 0.15f, 1e-5f);
  EXPECT_EQ(ends, (std::vector<std::string>{"Intro"}));
}

TEST_F(AnimatorTest, LoopingStateReportsEveryRound) {
  AddState("Spin", 0.5f, true);
  Frames(5);
  // 1.25 s at 0.5 s a round is 2.5 rounds, so two ends are reported and the third round is half
  // done.
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_FLOAT_EQ(anim.NormalizedTime(), 2.5f);
}

TEST_F(AnimatorTest, StatePlayedByTheEndCallbackReplacesTheNextState) {
  AddState("FadeIn", 0.25f, false, "FadeOut");
  AddState("FadeOut", 1.0f);
  AddState("EndFade", 1.0f);
  // The state has both a next state and a callback that plays another one. The callback's choice
  // must win, or the animator would go on to FadeOut.
  anim.AddState(
      {.name = "Chained", .duration = 0.25f, .next = "FadeOut", .onEnd = [this] { anim.Play("EndFade"); }});
  anim.Play("Chained");
  Frames(1);
  EXPECT_EQ(anim.CurrentState(), "EndFade");
  EXPECT_FLOAT_EQ(anim.StateTime(), 0.0f) << "a state played during the update starts at 0";
}

// A and B end the moment they start and lead to each other, so no time is ever used up. The cap on
// ends per update is what breaks the loop, and the single frame must reach exactly that number.
TEST_F(AnimatorTest, RingOfZeroLengthStatesCannotHangAFrame) {
  AddState("A", 0.0f, false, "B");
  AddState("B", 0.0f, false, "A");
  Frames(1);
  EXPECT_EQ(static_cast<int>(ends.size()), Animator::kMaxStateEndsPerUpdate);
}

// Plays a state from its own frame update, before or after the animator's.
class Player : public Component {
 public:
  // Takes a reference to the pointer because the player may be created before the animator. The
  // pointer is still null then and is read only when a play is asked for.
  explicit Player(Animator*& target) : target_(target) {}
  void OnFrame() override {
    if (play) target_->Play("Move");
    play = false;
  }
  bool play = false;

 private:
  Animator*& target_;
};

TEST(AnimatorUpdateOrder, PlayedStateStartsAdvancingOnTheNextFrameWhateverTheOrder) {
  for (bool playerFirst : {true, false}) {
    SCOPED_TRACE(playerFirst ? "player updates first" : "animator updates first");
    Runtime rt;
    Animator* anim = nullptr;
    Player* player = nullptr;
    if (playerFirst) player = &rt.CreateObject("player").AddComponent<Player>(anim);
    anim = &rt.CreateObject("anim").AddComponent<Animator>();
    if (!playerFirst) player = &rt.CreateObject("player").AddComponent<Player>(anim);
    anim->AddState({.name = "Idle", .duration = 1.0f});
    anim->AddState({.name = "Move", .duration = 1.0f});
    rt.Frame(kFrame);

    // The state time must be 0 after this frame in both orders. When the player updates first, the
    // animator's update in the same frame must not already advance the new state.
    player->play = true;
    rt.Frame(kFrame);
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.0f);
    rt.Frame(kFrame);
    EXPECT_FLOAT_EQ(anim->StateTime(), kFrame);
  }
}

TEST_F(AnimatorTest, StatesAndParametersAnimateTheObject) {
  Image& image = anim.Object().AddComponent<Image>();
  anim.AddState(
      {.name = "FadeIn", .duration = 1.0f, .animates = {.color = ColorTrack{{0, 0, 0, 0}, {0, 0, 0, 1}}}});
  anim.AddParameterTrack("Match", {.scale = Vec2Track{{1, 1}, {2, 3}}});

  EXPECT_FLOAT_EQ(image.color.a, 0.0f) << "the first state shows its first frame at once";
  anim.SetFloat("Match", 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(image.color.a, 0.5f);
  // Halfway along the track from (1, 1) to (2, 3) is (1.5, 2). The value 7 set below counts as 1
  // and gives the track's end, (2, 3).
  EXPECT_EQ(anim.Object().LocalScale(), (Vec2{1.5f, 2.0f}));

  anim.SetFloat("Match", 7.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(image.color.a, 1.0f) << "an ended state holds its last frame";
  EXPECT_EQ(anim.Object().LocalScale(), (Vec2{2.0f, 3.0f})) << "parameters drive tracks within 0..1";
}

TEST_F(AnimatorTest, FloatParametersReadZeroUntilSet) {
  EXPECT_EQ(anim.GetFloat("Match"), 0.0f);
  anim.SetFloat("Match", 0.25f);
  anim.SetFloat("Match", 0.75f);
  anim.SetFloat("Other", 1.0f);
  // The latest value replaces the earlier one, and setting another name leaves it alone.
  EXPECT_EQ(anim.GetFloat("Match"), 0.75f);
}

}  // namespace
}  // namespace zorvane
