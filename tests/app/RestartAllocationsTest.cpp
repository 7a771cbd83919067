// What the report's restart_allocations counts: a track loading itself
// again, from that frame to the end of the frame its new run starts in.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "app/AllocationCounter.h"
#include "app/RestartAllocations.h"
#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/GameScenes.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMenu = SceneId::kMenu;
constexpr int kTrack = SceneId::kFirstTrack;

void EmptyScene(Runtime& rt) { rt.CreateObject("Ground"); }

class RestartAllocationsTest : public ::testing::Test {
 protected:
  RestartAllocationsTest() {
    rt.Scenes().Register(kMenu, "Menu", EmptyScene);
    rt.Scenes().Register(kTrack, "Track", EmptyScene);
  }

  std::vector<std::int64_t> Listed() const {
    const std::span<const std::int64_t> list =
        rt.GetMetrics().Find(RestartAllocations::kRestartAllocations)->List();
    return {list.begin(), list.end()};
  }
  // One frame in which the game allocated `allocations` times.
  void Frame(std::uint64_t allocations) {
    rt.Frame(kFrame);
    restarts.AfterFrame(allocations);
  }
  // A frame that asks for `scene`, whose load replaces the scene at its end.
  void LoadFrame(int scene, std::uint64_t allocations) {
    EventBroker::CallLoadLevel(scene);
    rt.Scenes().LoadNow(scene);
    Frame(allocations);
  }
  void StartFrame(std::uint64_t allocations) {
    EventBroker::CallStartGame();
    Frame(allocations);
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  RestartAllocations restarts{rt};
};

TEST_F(RestartAllocationsTest, ARestartCountsFromItsFrameToTheFrameItsRunStartsIn) {
  rt.Scenes().LoadNow(kTrack);
  StartFrame(50);
  Frame(3);
  EXPECT_TRUE(Listed().empty()) << "the first run is no restart";

  LoadFrame(kTrack, 100);
  Frame(20);
  Frame(0);
  StartFrame(4);
  Frame(9);
  EXPECT_EQ(Listed(), (std::vector<std::int64_t>{124}));

  LoadFrame(kTrack, 30);
  StartFrame(1);
  EXPECT_EQ(Listed(), (std::vector<std::int64_t>{124, 31}));
}

TEST_F(RestartAllocationsTest, LoadsBetweenScenesAndRestartsLeftBeforeTheirRunAreNotListed) {
  rt.Scenes().LoadNow(kMenu);
  LoadFrame(kTrack, 100);
  StartFrame(1);
  EXPECT_TRUE(Listed().empty()) << "from the menu to a track";

  LoadFrame(kTrack, 100);
  LoadFrame(kMenu, 7);
  LoadFrame(kTrack, 5);
  StartFrame(1);
  EXPECT_TRUE(Listed().empty()) << "a restart left for the menu before its run";
}

TEST_F(RestartAllocationsTest, ASecondTapOfRestartCountsFromTheFirst) {
  rt.Scenes().LoadNow(kTrack);
  EventBroker::CallLoadLevel(kTrack);
  Frame(10);
  LoadFrame(kTrack, 5);
  StartFrame(1);
  EXPECT_EQ(Listed(), (std::vector<std::int64_t>{16}));
}

TEST_F(RestartAllocationsTest, TheListKeepsTheFirstRestarts) {
  rt.Scenes().LoadNow(kTrack);
  for (std::int64_t i = 1; i <= static_cast<std::int64_t>(RestartAllocations::kKept) + 3; ++i) {
    LoadFrame(kTrack, static_cast<std::uint64_t>(i));
    StartFrame(0);
  }
  const std::vector<std::int64_t> listed = Listed();
  ASSERT_EQ(listed.size(), RestartAllocations::kKept);
  EXPECT_EQ(listed.front(), 1);
  EXPECT_EQ(listed.back(), static_cast<std::int64_t>(RestartAllocations::kKept));
}

// The real track restarted from its end panel's control, as a player does:
// a restart that takes more than the one before it keeps something of the
// scenes it replaced, or grows a cache with every load.
TEST(RestartAllocationsOfTheTrack, ALaterRestartTakesNoMoreThanTheFirst) {
  HeadlessServices services;
  services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
  Runtime rt{services.Services()};
  RegisterGameScenes(rt.Scenes());
  RestartAllocations restarts{rt};
  ASSERT_TRUE(rt.Scenes().LoadNow(kTrack));
  constexpr int kRestarts = 3;
  constexpr int kPatience = 60 * 20;  // frames
  std::span<const std::int64_t> listed;
  for (int restart = 0; restart < kRestarts; ++restart) {
    for (int i = 0; i < 60; ++i) rt.Frame(kFrame);
    rt.FindActive<GameManager>()->RestartLvl(kTrack);
    for (int i = 0; i < kPatience && listed.size() == static_cast<std::size_t>(restart); ++i) {
      const std::uint64_t before = AllocationCount();
      rt.Frame(kFrame);
      restarts.AfterFrame(AllocationCount() - before);
      listed = rt.GetMetrics().Find(RestartAllocations::kRestartAllocations)->List();
    }
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(restart + 1))
        << "restart " << restart << " began no run";
  }
  for (std::size_t i = 1; i < listed.size(); ++i) EXPECT_LE(listed[i], listed[0]) << "restart " << i;
  EXPECT_GT(listed[0], 0) << "the new scene is built on the heap";
}

}  // namespace
}  // namespace zorvane
