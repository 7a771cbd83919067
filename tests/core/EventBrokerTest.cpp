/*
 * Checks that a raise on the event hub reaches the handlers of its own event with the payload
 * intact, and how the hub behaves when handlers come and go during a raise. The events and
 * shapeCount are static, so they are shared by all tests in the process and do not end with a
 * fixture. One table of raises serves both the routing test and the reset test, with HubRecorder
 * writing down what was heard. The tests about subscription use listener components that are
 * switched on and off through their objects.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "support/HubRecorder.h"

namespace zorvane {
namespace {

using Log = std::vector<std::string>;

// Subscribes to startGame the house way: while enabled, and only then.
class Listener : public Component {
 public:
  Listener(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  // Add and Remove must name the same object and method, or the handler stays on the list after
  // the component is disabled.
  void OnEnabled() override { EventBroker::startGame.Add(this, &Listener::Heard); }
  void OnDisabled() override { EventBroker::startGame.Remove(this, &Listener::Heard); }
  // Writes its name before it disables the victim, so a listener that disables itself is still in
  // the log for that raise.
  void Heard() {
    log_.push_back(name_);
    if (victim != nullptr) victim->Object().SetActive(false);
  }

  // Null means this listener disables nobody.
  Component* victim = nullptr;

 private:
  // Refers to the fixture's log, which has to outlive the listener.
  Log& log_;
  std::string name_;
};

class EventBrokerTest : public ::testing::Test {
 protected:
  Listener& MakeListener(const std::string& name) {
    return rt.CreateObject(name).AddComponent<Listener>(log, name);
  }

  // Declared before the runtime and so destroyed after it: listeners owned by the runtime never
  // outlive the log they refer to.
  Log log;
  Runtime rt;
};

// One raise of every event of the hub, with the entry a HubRecorder writes.
struct RaiseCase {
  // A plain function pointer is enough because the lambdas in the table capture nothing, which
  // also lets the table be constexpr.
  void (*raise)();
  const char* heard;
};
// The expected text is the event's member name followed by its arguments, joined by colons. A bool
// reads 1 or 0 and a Vec2 reads (x,y), so a message of 1.5 seconds with background ends up as
// showMessage:3:1.5:60:2:1. The size check against kEventCount makes a new event without a row
// fail.
constexpr RaiseCase kRaises[] = {
    {[] { EventBroker::CallStartGame(); }, "startGame"},
    {[] { EventBroker::CallPauseGame(true); }, "pauseGame:1"},
    {[] { EventBroker::CallAskingToRevive(); }, "askingToRevive"},
    {[] { EventBroker::CallRevive(); }, "revive"},
    {[] { EventBroker::CallSaveStats(); }, "saveStats"},
    {[] { EventBroker::CallPlaySound(3); }, "playSound:3"},
    {[] { EventBroker::CallPlayMusic(); }, "playMusic"},
    {[] { EventBroker::CallLoadLevel(2); }, "loadLevel:2"},
    {[] { EventBroker::CallFader(false); }, "fader:0"},
    {[] { EventBroker::CallChangeShape(); }, "changeShape"},
    {[] { EventBroker::CallCollectCoin(); }, "collectCoin"},
    {[] { EventBroker::CallCollectGem(); }, "collectGem"},
    {[] { EventBroker::CallPowerUp01Collected(true); }, "poweUp01Collected:1"},
    {[] { EventBroker::CallPowerUp02Collected(false); }, "poweUp02Collected:0"},
    {[] { EventBroker::CallPowerUp03Collected(true); }, "poweUp03Collected:1"},
    {[] { EventBroker::CallQuest("Jumps", 1); }, "quest:Jumps:1"},
    {[] { EventBroker::CallTurnOnQuestUI(); }, "turnOnQuestUI"},
    {[] { EventBroker::CallMessage("3", 1.5f, 60, 2, true); }, "showMessage:3:1.5:60:2:1"},
    {[] { EventBroker::CallAddReward("Coins", 10); }, "addReward:Coins:10"},
    {[] { EventBroker::CallIncreaseAchievementCounter("Revive yourself", 1); },
     "increaseAchievementCounter:Revive yourself:1"},
    {[] {
       EventBroker::CallSpawnEffect(4, Vec2{1.5f, -2.0f});
     },
     "spawnEffect:4:(1.5,-2)"},
    {[] { EventBroker::CallSubmenuEnabled("ShopUI", true); }, "submenuEnabled:ShopUI:1"},
    {[] { EventBroker::CallVibration(); }, "vibrate"},
};

TEST_F(EventBrokerTest, EachRaiseReachesItsOwnEventsHandlersAndNoOther) {
  // With nobody listening a raise does nothing, and changes no hub state.
  ASSERT_EQ(std::size(kRaises), testing::HubRecorder::kEventCount) << "a row for every event of the hub";
  // This round has to run before the recorder exists, since the point is a raise with no handlers.
  for (const RaiseCase& c : kRaises) c.raise();
  EXPECT_TRUE(EventBroker::startGame.Empty());
  EXPECT_EQ(EventBroker::shapeCount, 0);

  testing::HubRecorder hub;
  for (const RaiseCase& c : kRaises) {
    SCOPED_TRACE(c.heard);
    // Cleared before each raise, so the entry list must hold exactly this one event. A raise that
    // also set off a second event would fail.
    hub.Clear();
    c.raise();
    EXPECT_EQ(hub.entries, (std::vector<std::string>{c.heard}));
  }
}

TEST_F(EventBrokerTest, TheResetEmptiesEveryEventOfTheHub) {
  testing::HubRecorder hub;
  EventBroker::shapeCount = 3;
  // The recorder is still alive and was listening up to this call, so the silence afterwards comes
  // from the reset and not from the recorder going away.
  EventBroker::ResetForTests();
  EXPECT_EQ(EventBroker::shapeCount, 0);
  for (const RaiseCase& c : kRaises) c.raise();
  EXPECT_TRUE(hub.entries.empty());
}

TEST_F(EventBrokerTest, TheRecorderFailsATestOnAQuestKeyOrAchievementIdOutsideItsTable) {
  // Passes only if the block produces exactly one non-fatal failure containing the given text. The
  // key differs from the valid "Jumps" only in its first letter, so the check is case-sensitive.
  EXPECT_NONFATAL_FAILURE(
      {
        testing::HubRecorder hub;
        EventBroker::CallQuest("jumps", 1);
      },
      "a quest key not in QuestKey::kAll: jumps");
  // "Revive" is only the start of the valid id "Revive yourself", so a partial match must not
  // count.
  EXPECT_NONFATAL_FAILURE(
      {
        testing::HubRecorder hub{"increaseAchievementCounter"};
        EventBroker::CallIncreaseAchievementCounter("Revive", 1);
      },
      "an achievement id not in AchievementId::kAll: Revive");

  testing::HubRecorder hub;
  // Turns off the check against the tables; the event is still recorded, and an unknown key no
  // longer fails the test.
  hub.checksNames = false;
  EventBroker::CallQuest("jumps", 1);
  EXPECT_EQ(hub.entries, (std::vector<std::string>{"quest:jumps:1"}));
}

TEST_F(EventBrokerTest, EnabledDisabledAndEnabledAgainIsCalledOncePerRaise) {
  Listener& a = MakeListener("a");
  // Switching off removes the handler and switching on adds it again. If the removal missed, two
  // handlers would be left and two raises would log four entries instead of two.
  a.Object().SetActive(false);
  a.Object().SetActive(true);

  EventBroker::CallStartGame();
  EventBroker::CallStartGame();
  EXPECT_EQ(log, (Log{"a", "a"}));
  EXPECT_EQ(EventBroker::startGame.HandlerCount(), 1u);
}

TEST_F(EventBrokerTest, DisablingASubscriberDuringARaiseTakesEffectFromTheNextRaise) {
  struct Case {
    const char* name;
    // Both numbers are indexes into the listeners array below: 0 is a, 1 is b, 2 is c.
    int disabler;
    int victim;
  };
  // Listed in order a, b, c; the victim may come before, after, or be the
  // disabler itself.
  const Case cases[] = {{"later one", 0, 2}, {"earlier one", 2, 0}, {"itself", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the hub and the log so that each case starts with just its own three listeners.
    EventBroker::ResetForTests();
    log.clear();
    Listener* listeners[] = {&MakeListener("a"), &MakeListener("b"), &MakeListener("c")};
    listeners[c.disabler]->victim = listeners[c.victim];

    EventBroker::CallStartGame();
    // All three are heard in each case. Even where a disables c before c has had its turn, c is
    // still called in the raise already under way.
    EXPECT_EQ(log, (Log{"a", "b", "c"}));

    log.clear();
    // The disabler has done its work; without a victim the second raise changes no subscriptions
    // and shows only the effect of the first.
    listeners[c.disabler]->victim = nullptr;
    EventBroker::CallStartGame();
    Log expected = {"a", "b", "c"};
    // Takes out the victim's name by its index: victim 0 leaves b and c, in their old order.
    expected.erase(expected.begin() + c.victim);
    EXPECT_EQ(log, expected);
    for (Listener* l : listeners) rt.Destroy(l->Object());
  }
}

TEST_F(EventBrokerTest, HandlerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
  MakeListener("a");
  Listener& late = MakeListener("late");
  // Disabled before the raise, so that "late" is off the list until the enabler switches it on.
  late.Object().SetActive(false);
  struct Enabler {
    Listener* target;
    void Switch() { target->Object().SetActive(true); }
  } enabler{&late};
  // Added after "a", so "late" joins the list behind the handler that is running. A loop that read
  // the list's length anew at each step would reach it in the same raise.
  EventBroker::startGame.Add(&enabler, &Enabler::Switch);

  EventBroker::CallStartGame();
  EXPECT_EQ(log, (Log{"a"}));
  log.clear();
  EventBroker::CallStartGame();
  // The enabler runs again here, but activating an object that is already active adds no second
  // subscription, so "late" appears once.
  EXPECT_EQ(log, (Log{"a", "late"}));
}

// Keeps the last payload of three events. The text arguments arrive as views, which need only last
// for the call, so they are copied into strings to be checked later.
struct MessageRecord {
  std::string text;
  float wait = 0;
  int size = 0;
  int color = 0;
  bool background = false;
  int poolNumber = -1;
  Vec2 position;
  std::string submenu;
  bool enabled = false;

  void Message(std::string_view m, float w, int s, int c, bool b) {
    text = m;
    wait = w;
    size = s;
    color = c;
    background = b;
  }
  void Spawn(int number, Vec2 at) {
    poolNumber = number;
    position = at;
  }
  void Submenu(std::string_view name, bool on) {
    submenu = name;
    enabled = on;
  }
};

TEST_F(EventBrokerTest, PayloadsReachTheHandlerUnchanged) {
  MessageRecord record;
  EventBroker::showMessage.Add(&record, &MessageRecord::Message);
  EventBroker::spawnEffect.Add(&record, &MessageRecord::Spawn);
  EventBroker::submenuEnabled.Add(&record, &MessageRecord::Submenu);

  EventBroker::CallMessage("Level is Active!", 2.5f, 45, 1, true);
  // Both coordinates are exact as floats, so the position can be compared with plain equality
  // afterwards.
  EventBroker::CallSpawnEffect(1, Vec2{-3.5f, 7.25f});
  const std::string shop = "ShopUI";
  // Passes a std::string where the other calls pass literals, so both ways of giving a name are
  // covered.
  EventBroker::CallSubmenuEnabled(shop, true);

  EXPECT_EQ(record.text, "Level is Active!");
  EXPECT_FLOAT_EQ(record.wait, 2.5f);
  EXPECT_EQ(record.size, 45);
  EXPECT_EQ(record.color, 1);
  EXPECT_TRUE(record.background);
  EXPECT_EQ(record.poolNumber, 1);
  EXPECT_EQ(record.position, (Vec2{-3.5f, 7.25f}));
  EXPECT_EQ(record.submenu, "ShopUI");
  EXPECT_TRUE(record.enabled);
}

TEST_F(EventBrokerTest, EachPowerUpRaiseReachesOnlyItsOwnEvent) {
  struct Flags {
    std::vector<int> calls;
    // The number tells which handler ran and the sign tells the flag it was given: the third
    // handler called with false adds -3.
    void One(bool on) { calls.push_back(on ? 1 : -1); }
    void Two(bool on) { calls.push_back(on ? 2 : -2); }
    void Three(bool on) { calls.push_back(on ? 3 : -3); }
  } flags;
  EventBroker::poweUp01Collected.Add(&flags, &Flags::One);
  EventBroker::poweUp02Collected.Add(&flags, &Flags::Two);
  EventBroker::poweUp03Collected.Add(&flags, &Flags::Three);

  // Raised in another order than the handlers were added, so the expected list shows the order of
  // the raises and not of the subscriptions.
  EventBroker::CallPowerUp02Collected(true);
  EventBroker::CallPowerUp03Collected(false);
  EventBroker::CallPowerUp01Collected(true);
  EXPECT_EQ(flags.calls, (std::vector<int>{2, -3, 1}));
}

TEST_F(EventBrokerTest, ResetForTestsEmptiesEventsAndShapeCount) {
  struct Shape {
    int calls = 0;
    void Change() { ++calls; }
  } shape;
  EventBroker::changeShape.Add(&shape, &Shape::Change);
  // Set by hand so that the reset has a value other than zero to clear.
  EventBroker::shapeCount = 4;
  EventBroker::ResetForTests();
  // A handler that survived the reset would be called here and leave calls at 1.
  EventBroker::CallChangeShape();
  EXPECT_EQ(shape.calls, 0);
  EXPECT_EQ(EventBroker::shapeCount, 0);
}

}  // namespace
}  // namespace zorvane
