/*
 * Checks how GameEvent keeps and calls its subscribers: which entry Remove takes, the order of
 * calls when a handler raises its own event again, dispatch through a virtual member, and the
 * stretches that must leave the heap alone. Handlers append to a shared Log or bump counters, and
 * the tests read the order or number of calls from there. The allocation tests compare
 * AllocationCount before and after a stretch, so vectors are filled and room is reserved before
 * the first reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/GameEvent.h"

namespace zorvane {
namespace {

using Log = std::vector<std::string>;

// Has two handlers of the same signature, so a test can tell a match on the instance from a match
// on the operation. The Log is held by reference and must outlive the Ear.
class Ear {
 public:
  Ear(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  void First() { log_.push_back(name_ + ".first"); }
  void Second() { log_.push_back(name_ + ".second"); }

 private:
  Log& log_;
  std::string name_;
};

TEST(GameEventTest, RemoveTakesTheMostRecentEqualEntry) {
  Log log;
  Ear x(log, "x");
  Ear y(log, "y");
  GameEvent<> event;
  event.Add(&x, &Ear::First);
  event.Add(&y, &Ear::First);
  event.Add(&x, &Ear::First);

  // The list is x, y, x. Taking the last match leaves x, y; taking the first would leave y, x and
  // turn the log around.
  event.Remove(&x, &Ear::First);
  event.Raise();
  EXPECT_EQ(log, (Log{"x.first", "y.first"})) << "the first entry of x stays in front of y";
}

TEST(GameEventTest, RemoveMatchesBothInstanceAndOperation) {
  Log log;
  Ear x(log, "x");
  Ear y(log, "y");
  GameEvent<> event;
  event.Add(&x, &Ear::First);

  // Both of these differ from the stored entry in one half, first the operation and then the
  // instance, so neither may take anything.
  event.Remove(&x, &Ear::Second);
  event.Remove(&y, &Ear::First);
  event.Raise();
  EXPECT_EQ(log, (Log{"x.first"}));

  event.Remove(&x, &Ear::First);
  event.Remove(&x, &Ear::First);  // nothing left to take
  EXPECT_TRUE(event.Empty());
}

// Raises its event again from inside its handler, a fixed number of levels
// deep.
class Echo {
 public:
  Echo(GameEvent<int>& event, Log& log, std::string name, int depth)
      : event_(event), log_(log), name_(std::move(name)), depth_(depth) {}
  void Heard(int level) {
    log_.push_back(name_ + std::to_string(level));
    // Depth is the highest level raised: started at 0, a depth of 1 gives one nested raise and a
    // depth of 0 gives none.
    if (level < depth_) event_.Raise(level + 1);
  }

 private:
  GameEvent<int>& event_;
  Log& log_;
  std::string name_;
  int depth_;
};

TEST(GameEventTest, NestedRaiseOfTheSameEventRunsToCompletionInside) {
  Log log;
  GameEvent<int> event;
  Echo a(event, log, "a", 1);
  Echo b(event, log, "b", 0);
  event.Add(&a, &Echo::Heard);
  event.Add(&b, &Echo::Heard);

  // The handler a raises level 1 before it returns, so a and b both hear 1 before b gets its 0.
  event.Raise(0);
  EXPECT_EQ(log, (Log{"a0", "a1", "b1", "b0"}));
}

TEST(GameEventTest, DeepNestingWithManyHandlersCallsEachListedOnce) {
  // Enough handlers and depth that the snapshot storage must grow while
  // outer raises are still walking it.
  constexpr int kHandlers = 40;
  constexpr int kDepth = 6;
  Log log;
  GameEvent<int> event;
  std::vector<Echo> echoes;
  // The event is given the address of each element, so the vector must not move its elements while
  // it fills.
  echoes.reserve(kHandlers);
  for (int i = 0; i < kHandlers; ++i) {
    // One nesting handler keeps the count linear: there is one raise per level, where 40 nesting
    // handlers would multiply at each step.
    echoes.emplace_back(event, log, "e", i == 0 ? kDepth : 0);
    event.Add(&echoes.back(), &Echo::Heard);
  }
  event.Raise(0);
  // Levels 0 to 6 make seven raises, each heard by 40 handlers: 280 entries.
  EXPECT_EQ(log.size(), static_cast<std::size_t>(kHandlers * (kDepth + 1)));
  EXPECT_EQ(log.front(), "e0");
  EXPECT_EQ(log.back(), "e0") << "the outermost raise finishes last";
}

TEST(GameEventTest, VirtualOperationsDispatchToTheSubscribersOwnOverride) {
  struct Base {
    virtual ~Base() = default;
    virtual void Hit() { hits += 1; }
    int hits = 0;
  };
  struct Derived : Base {
    void Hit() override { hits += 10; }
  };
  Derived d;
  GameEvent<> event;
  // The pointer names the base member, yet the call must reach the override and add 10, where
  // Base::Hit would add 1. Remove is later given the same pointer and has to find the entry.
  event.Add(&d, &Base::Hit);
  event.Raise();
  EXPECT_EQ(d.hits, 10);
  event.Remove(&d, &Base::Hit);
  EXPECT_TRUE(event.Empty());
}

TEST(GameEventTest, TheFirstRaiseOfAListDoesNotAllocate) {
  struct Tally {
    int hits = 0;
    void Hit() { ++hits; }
  };
  GameEvent<> event;
  std::vector<Tally> tallies(20);
  for (Tally& t : tallies) event.Add(&t, &Tally::Hit);

  // No raise has run yet, so any room the first one needs for its 20 handlers must already be
  // there when counting starts.
  const auto before = AllocationCount();
  event.Raise();
  EXPECT_EQ(AllocationCount(), before);
  for (const Tally& t : tallies) EXPECT_EQ(t.hits, 1);
}

TEST(GameEventTest, ReservedSubscribersComeAndGoOffTheHeapAndReservingAgainTakesNoMore) {
  struct Tally {
    int hits = 0;
    void Hit() { ++hits; }
  };
  GameEvent<> event;
  Tally permanent;
  event.Add(&permanent, &Tally::Hit);
  std::vector<Tally> pooled(30);
  // One reservation for each pooled subscriber, on top of the permanent one that is already in the
  // list.
  for (std::size_t i = 0; i < pooled.size(); ++i) event.ReserveSubscriber();

  const auto before = AllocationCount();
  for (Tally& t : pooled) event.Add(&t, &Tally::Hit);
  event.Raise();
  for (Tally& t : pooled) event.Remove(&t, &Tally::Hit);
  // A scene made again: its pooled subscribers reserve the same room.
  for (std::size_t i = 0; i < pooled.size(); ++i) event.ReleaseSubscriber();
  // The release before this gives back the 30 reservations, so taking 30 again asks for no more
  // than the first round did.
  for (std::size_t i = 0; i < pooled.size(); ++i) event.ReserveSubscriber();
  for (Tally& t : pooled) event.Add(&t, &Tally::Hit);
  event.Raise();
  EXPECT_EQ(AllocationCount(), before);

  // The event is raised once in each round, and both kinds of subscriber are in the list both
  // times.
  EXPECT_EQ(permanent.hits, 2);
  EXPECT_EQ(pooled.front().hits, 2);
}

TEST(GameEventTest, SteadyRaisesWithTextPayloadsAndNestingDoNotAllocate) {
  GameEvent<std::string_view, int> quest;
  GameEvent<int> level;
  struct Counter {
    GameEvent<int>* level;
    int letters = 0;
    int levels = 0;
    void Quest(std::string_view key, int count) { letters += static_cast<int>(key.size()) * count; }
    void Level(int depth) {
      ++levels;
      // Both counters nest, so one Raise(0) leads to 1 + 2 + 4 = 7 raises, and each counter hears
      // seven levels.
      if (depth < 2) level->Raise(depth + 1);
    }
  } first{&level}, second{&level};
  for (Counter* c : {&first, &second}) {
    quest.Add(c, &Counter::Quest);
    level.Add(c, &Counter::Level);
  }
  // Each event's snapshot buffer grows once, to the depth it is raised at.
  quest.Raise("Jumps", 0);
  level.Raise(0);

  const auto before = AllocationCount();
  for (int i = 0; i < 10; ++i) {
    quest.Raise("PickUpCoins", 2);
    level.Raise(0);
  }
  EXPECT_EQ(AllocationCount(), before);
  // "PickUpCoins" has 11 letters and is raised with a count of 2, giving 22 per raise. The earlier
  // "Jumps" raise has a count of 0 and adds nothing.
  EXPECT_EQ(first.letters, 10 * 22);
  EXPECT_GT(first.levels, 10);
}

}  // namespace
}  // namespace zorvane
