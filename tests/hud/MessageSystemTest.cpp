/*
 * Checks the on-screen message line: showing, replacing, expiring, recolouring and switching off.
 * Messages travel through the static EventBroker to a MessageSystem built by the fixture, which
 * writes the label and shows the line within the call itself. Frames then run down the wait in
 * real time. The tests drive everything through CallMessage and Seconds(), and read the result
 * from the line, label and plate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "hud/MessageSystem.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

constexpr float kFrame = 0.05f;  // real seconds
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.8f, 0.15f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

class MessageSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.BeginBuild();
    SceneObject& holder = rt.CreateObject("MessageCanvas");
    line = &rt.CreateObject("MessageLine", &holder);
    plate = &line->AddComponent<Image>();
    text = &rt.CreateObject("MessageText", line).AddComponent<Label>();
    // Green is not in the colour list below, so a label that stays green proves its colour was
    // left alone.
    text->color = kGreen;
    messages = &holder.AddComponent<MessageSystem>();
    messages->messageGO = line;
    messages->messageText = text;
    messages->bg = plate;
    messages->colors = {kRed, kWhite, kGold};
    rt.EndBuild();
    rt.Frame(kFrame);
  }

  void Seconds(float realSeconds) {
    // Rounding keeps float division from losing a frame: 1.9 s must be 38 frames even if the
    // quotient lands just under 38.
    for (int i = 0; i < static_cast<int>(std::lround(realSeconds / kFrame)); ++i) rt.Frame(kFrame);
  }
  bool Up() const { return line->ActiveInHierarchy(); }

  // Must stay above rt, which is initialised from it; members are built in declaration order and
  // destroyed in reverse.
  HeadlessServices services;
  Runtime rt{services.Services()};
  SceneObject* line = nullptr;
  Image* plate = nullptr;
  Label* text = nullptr;
  MessageSystem* messages = nullptr;
};

TEST_F(MessageSystemTest, TheLineIsHiddenUntilAMessageComes) { EXPECT_FALSE(Up()); }

TEST_F(MessageSystemTest, AMessageShowsAsAskedAndGoesAfterItsWait) {
  // The arguments are text, wait in seconds, font size, colour index and whether the plate shows.
  // The checks below run before any frame, so the message must appear inside this call.
  EventBroker::CallMessage("You don't have enough Coins!", 2.0f, 45, 1, true);
  EXPECT_TRUE(Up());
  EXPECT_EQ(text->Text(), "You don't have enough Coins!");
  EXPECT_EQ(text->fontSize, 45);
  EXPECT_EQ(text->color, kWhite);
  EXPECT_TRUE(plate->visible);

  Seconds(1.9f);
  EXPECT_TRUE(Up());
  Seconds(0.2f);
  EXPECT_FALSE(Up());
}

TEST_F(MessageSystemTest, ANewMessageReplacesTheOneUpAtOnceAndStaysForItsOwnWait) {
  EventBroker::CallMessage("Quest Reward!", 2.0f, 60, 1, true);
  Seconds(1.5f);
  // The first message would end at 2.0 s and this one ends at 3.5 s. The checks fall at 2.5 s,
  // between the two ends, and at 3.6 s, after both.
  EventBroker::CallMessage("Jump Completed!", 2.0f, 40, 2, false);

  EXPECT_TRUE(Up());
  EXPECT_EQ(text->Text(), "Jump Completed!");
  EXPECT_EQ(text->fontSize, 40);
  EXPECT_EQ(text->color, kGold);
  EXPECT_FALSE(plate->visible);

  Seconds(1.0f);
  EXPECT_TRUE(Up()) << "the first message's end does not take the second down";
  Seconds(1.1f);
  EXPECT_FALSE(Up());
}

TEST_F(MessageSystemTest, AMessageExpiresInRealSecondsWhileTheGameIsPaused) {
  // With the scale at 0 game time stands still, so only a real-time countdown can take the 0.7 s
  // message down between 0.6 s and 0.8 s.
  rt.GetTime().SetTimeScale(0.0f);
  const double gameTime = rt.GetTime().GameTime();
  EventBroker::CallMessage("3", 0.7f, 70, 1, false);
  Seconds(0.6f);
  EXPECT_TRUE(Up());
  Seconds(0.2f);
  EXPECT_FALSE(Up());
  EXPECT_EQ(rt.GetTime().GameTime(), gameTime) << "no game time passed";
}

TEST_F(MessageSystemTest, AFrameLongerThanTheGameTimeCapStillCountsInFull) {
  EventBroker::CallMessage("Shape Unlocked!!!", 2.0f, 45, 1, false);
  // One frame outlasts the whole 2 s wait, so the countdown must take the uncapped frame length.
  rt.Frame(2.5f);
  EXPECT_FALSE(Up());
}

struct ColourCase {
  const char* name;
  int colorNumber;
  Color expected;
};

class MessageSystemColourTest : public MessageSystemTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(MessageSystemColourTest, ColourNumbersIndexTheListDirectlyAndOthersLeaveTheColour) {
  EventBroker::CallMessage("Quests Completed!", 2.0f, 45, GetParam().colorNumber, false);
  EXPECT_EQ(text->color, GetParam().expected);
  EXPECT_TRUE(Up());
}

// The list has three entries, so 3 and -1 lie just outside either end. The names become test name
// suffixes, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Numbers, MessageSystemColourTest,
                         ::testing::Values(ColourCase{"Zero", 0, kRed}, ColourCase{"One", 1, kWhite},
                                           ColourCase{"TwoIsTheThirdEntry", 2, kGold},
                                           ColourCase{"PastTheList", 3, kGreen},
                                           ColourCase{"Negative", -1, kGreen}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageSystemTest, SwitchingTheSystemOffTakesItsMessageDownAndItHearsNoMore) {
  EventBroker::CallMessage("Level is Active!", 2.0f, 45, 1, true);
  messages->SetEnabled(false);
  EXPECT_FALSE(Up());
  // Switching off must also unsubscribe; a listener left in the static event would still be called
  // afterwards.
  EXPECT_TRUE(EventBroker::showMessage.Empty());

  messages->SetEnabled(true);
  EventBroker::CallMessage("Level is Active!", 2.0f, 45, 1, true);
  EXPECT_TRUE(Up());
  Seconds(2.1f);
  EXPECT_FALSE(Up());
}

TEST_F(MessageSystemTest, ShowingMessagesStaysOffTheHeap) {
  // Built before the count is taken, since this string itself may allocate. It fills the text
  // capacity exactly.
  const std::string longest(MessageSystem::kTextCapacity, 'x');
  EventBroker::CallMessage("3", 0.7f, 70, 1, false);
  Seconds(1.0f);

  const auto before = AllocationCount();
  for (int i = 0; i < 5; ++i) {
    EventBroker::CallMessage(longest, 0.7f, 70, 1, false);
    // 0.3 s is less than the 0.7 s wait, so the next message replaces one still up; the 1.0 s
    // after that lets it expire. Each round thus covers both paths.
    Seconds(0.3f);
    EventBroker::CallMessage("Shape Unlocked!!!", 0.7f, 45, 2, true);
    Seconds(1.0f);
  }
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_FALSE(Up());
}

}  // namespace
}  // namespace zorvane
