#include "core/EventBroker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "platform/Runtime.h"

namespace zorvane {
namespace {

using Log = std::vector<std::string>;

// A plain subscriber: records which of its operations was called.
class Ear {
 public:
  Ear(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  void First() { log_.push_back(name_ + ".first"); }
  void Second() { log_.push_back(name_ + ".second"); }

 private:
  Log& log_;
  std::string name_;
};

// Subscribes to startGame the house way: while enabled, and only then.
class Listener : public Component {
 public:
  Listener(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnEnabled() override { EventBroker::startGame.Add(this, &Listener::Heard); }
  void OnDisabled() override { EventBroker::startGame.Remove(this, &Listener::Heard); }
  void Heard() {
    log_.push_back(name_);
    if (victim != nullptr) victim->Object().SetActive(false);
  }

  Component* victim = nullptr;

 private:
  Log& log_;
  std::string name_;
};

class EventBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override { EventBroker::ResetForTests(); }
  void TearDown() override { EventBroker::ResetForTests(); }

  Listener& MakeListener(const std::string& name) {
    return rt.CreateObject(name).AddComponent<Listener>(log, name);
  }

  Log log;
  Runtime rt;
};

TEST_F(EventBrokerTest, RaisingEveryEventWithoutHandlersDoesNothing) {
  EventBroker::CallStartGame();
  EventBroker::CallPauseGame(true);
  EventBroker::CallAskingToRevive();
  EventBroker::CallRevive();
  EventBroker::CallSaveStats();
  EventBroker::CallPlaySound(3);
  EventBroker::CallPlayMusic();
  EventBroker::CallLoadLevel(2);
  EventBroker::CallFader(true);
  EventBroker::CallChangeShape();
  EventBroker::CallCollectCoin();
  EventBroker::CallCollectGem();
  EventBroker::CallPowerUp01Collected(true);
  EventBroker::CallPowerUp02Collected(false);
  EventBroker::CallPowerUp03Collected(true);
  EventBroker::CallQuest("Jumps", 1);
  EventBroker::CallTurnOnQuestUI();
  EventBroker::CallMessage("3", 1.0f, 60, 0, false);
  EventBroker::CallAddReward("Coins", 10);
  EventBroker::CallIncreaseAchievementCounter("Revive yourself", 1);
  EventBroker::CallSpawnEffect(0, Vec2{});
  EventBroker::CallSubmenuEnabled("ShopUI", true);
  EventBroker::CallVibration();
  EXPECT_TRUE(EventBroker::startGame.Empty());
  EXPECT_EQ(EventBroker::shapeCount, 0);
}

TEST_F(EventBrokerTest, EnabledDisabledAndEnabledAgainIsCalledOncePerRaise) {
  Listener& a = MakeListener("a");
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
    int disabler;
    int victim;
  };
  // Listed in order a, b, c; the victim may come before, after, or be the
  // disabler itself.
  const Case cases[] = {{"later one", 0, 2}, {"earlier one", 2, 0}, {"itself", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventBroker::ResetForTests();
    log.clear();
    Listener* listeners[] = {&MakeListener("a"), &MakeListener("b"), &MakeListener("c")};
    listeners[c.disabler]->victim = listeners[c.victim];

    EventBroker::CallStartGame();
    EXPECT_EQ(log, (Log{"a", "b", "c"}));

    log.clear();
    listeners[c.disabler]->victim = nullptr;
    EventBroker::CallStartGame();
    Log expected = {"a", "b", "c"};
    expected.erase(expected.begin() + c.victim);
    EXPECT_EQ(log, expected);
    for (Listener* l : listeners) rt.Destroy(l->Object());
  }
}

TEST_F(EventBrokerTest, HandlerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
  MakeListener("a");
  Listener& late = MakeListener("late");
  late.Object().SetActive(false);
  struct Enabler {
    Listener* target;
    void Switch() { target->Object().SetActive(true); }
  } enabler{&late};
  EventBroker::startGame.Add(&enabler, &Enabler::Switch);

  EventBroker::CallStartGame();
  EXPECT_EQ(log, (Log{"a"}));
  log.clear();
  EventBroker::CallStartGame();
  EXPECT_EQ(log, (Log{"a", "late"}));
}

TEST_F(EventBrokerTest, RemoveTakesTheMostRecentEqualEntry) {
  Ear x(log, "x");
  Ear y(log, "y");
  GameEvent<>& event = EventBroker::collectCoin;
  event.Add(&x, &Ear::First);
  event.Add(&y, &Ear::First);
  event.Add(&x, &Ear::First);

  event.Remove(&x, &Ear::First);
  EventBroker::CallCollectCoin();
  EXPECT_EQ(log, (Log{"x.first", "y.first"})) << "the first entry of x stays in front of y";
}

TEST_F(EventBrokerTest, RemoveMatchesBothInstanceAndOperation) {
  Ear x(log, "x");
  Ear y(log, "y");
  GameEvent<>& event = EventBroker::collectGem;
  event.Add(&x, &Ear::First);

  event.Remove(&x, &Ear::Second);
  event.Remove(&y, &Ear::First);
  EventBroker::CallCollectGem();
  EXPECT_EQ(log, (Log{"x.first"}));

  event.Remove(&x, &Ear::First);
  event.Remove(&x, &Ear::First);  // nothing left to take
  EXPECT_TRUE(event.Empty());
}

// Raises the same event again from inside its handler, a fixed number of
// levels deep.
class Echo {
 public:
  Echo(Log& log, std::string name, int depth) : log_(log), name_(std::move(name)), depth_(depth) {}
  void Heard(int level) {
    log_.push_back(name_ + std::to_string(level));
    if (level < depth_) EventBroker::CallLoadLevel(level + 1);
  }

 private:
  Log& log_;
  std::string name_;
  int depth_;
};

TEST_F(EventBrokerTest, NestedRaiseOfTheSameEventRunsToCompletionInside) {
  Echo a(log, "a", 1);
  Echo b(log, "b", 0);
  EventBroker::loadLevel.Add(&a, &Echo::Heard);
  EventBroker::loadLevel.Add(&b, &Echo::Heard);

  EventBroker::CallLoadLevel(0);
  EXPECT_EQ(log, (Log{"a0", "a1", "b1", "b0"}));
}

TEST_F(EventBrokerTest, DeepNestingWithManyHandlersCallsEachListedOnce) {
  // Enough handlers and depth that the snapshot storage must grow while
  // outer raises are still walking it.
  constexpr int kHandlers = 40;
  constexpr int kDepth = 6;
  Log sink;
  std::vector<Echo> echoes;
  echoes.reserve(kHandlers);
  for (int i = 0; i < kHandlers; ++i) {
    echoes.emplace_back(sink, "e", i == 0 ? kDepth : 0);
    EventBroker::loadLevel.Add(&echoes.back(), &Echo::Heard);
  }
  EventBroker::CallLoadLevel(0);
  EXPECT_EQ(sink.size(), static_cast<std::size_t>(kHandlers * (kDepth + 1)));
  EXPECT_EQ(sink.front(), "e0");
  EXPECT_EQ(sink.back(), "e0") << "the outermost raise finishes last";
}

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
  EventBroker::CallSpawnEffect(1, Vec2{-3.5f, 7.25f});
  const std::string shop = "ShopUI";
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
    void One(bool on) { calls.push_back(on ? 1 : -1); }
    void Two(bool on) { calls.push_back(on ? 2 : -2); }
    void Three(bool on) { calls.push_back(on ? 3 : -3); }
  } flags;
  EventBroker::poweUp01Collected.Add(&flags, &Flags::One);
  EventBroker::poweUp02Collected.Add(&flags, &Flags::Two);
  EventBroker::poweUp03Collected.Add(&flags, &Flags::Three);

  EventBroker::CallPowerUp02Collected(true);
  EventBroker::CallPowerUp03Collected(false);
  EventBroker::CallPowerUp01Collected(true);
  EXPECT_EQ(flags.calls, (std::vector<int>{2, -3, 1}));
}

TEST_F(EventBrokerTest, VirtualOperationsDispatchToTheSubscribersOwnOverride) {
  struct Base {
    virtual ~Base() = default;
    virtual void Hit() { hits += 1; }
    int hits = 0;
  };
  struct Derived : Base {
    void Hit() override { hits += 10; }
  };
  Derived d;
  EventBroker::vibrate.Add(&d, &Base::Hit);
  EventBroker::CallVibration();
  EXPECT_EQ(d.hits, 10);
  EventBroker::vibrate.Remove(&d, &Base::Hit);
  EXPECT_TRUE(EventBroker::vibrate.Empty());
}

TEST_F(EventBrokerTest, SteadyRaisesWithTextPayloadsAndNestingDoNotAllocate) {
  struct Counter {
    int letters = 0;
    int levels = 0;
    void Quest(std::string_view key, int count) { letters += static_cast<int>(key.size()) * count; }
    void Level(int level) {
      ++levels;
      if (level < 2) EventBroker::CallLoadLevel(level + 1);
    }
  } first, second;
  for (Counter* c : {&first, &second}) {
    EventBroker::quest.Add(c, &Counter::Quest);
    EventBroker::loadLevel.Add(c, &Counter::Level);
  }
  // Each event's snapshot buffer grows once, to the depth it is raised at.
  EventBroker::CallQuest("Jumps", 0);
  EventBroker::CallLoadLevel(0);

  const auto before = AllocationCount();
  for (int i = 0; i < 10; ++i) {
    EventBroker::CallQuest("PickUpCoins", 2);
    EventBroker::CallLoadLevel(0);
  }
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(first.letters, 10 * 22);
  EXPECT_GT(first.levels, 10);
}

TEST_F(EventBrokerTest, ResetForTestsEmptiesEventsAndShapeCount) {
  Ear x(log, "x");
  EventBroker::changeShape.Add(&x, &Ear::First);
  EventBroker::shapeCount = 4;
  EventBroker::ResetForTests();
  EventBroker::CallChangeShape();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(EventBroker::shapeCount, 0);
}

}  // namespace
}  // namespace zorvane
