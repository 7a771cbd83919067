/*
 * Enters the real track scene and checks what the player reads during a run: the count-in digits,
 * the coin, gem and distance counters, and how the totals reach the store. Broker events stand in
 * for pickups and rewards, and the tests then read labels or stored values. Waits add up from
 * Enter, and the run itself starts only three seconds in. The layout test is repeated for several
 * screen sizes, each set before the scene is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/SaveKeys.h"
#include "hud/ScoreManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/TrackHud.h"
#include "scenes/TrackScene.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTrack = 2;
constexpr int kMenu = 1;

class TrackHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tutorial would hold every track load until it is closed.
    services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
    rt.Scenes().Register(kMenu, "Menu", [](Runtime&) {});
    rt.Scenes().Register(kTrack, "Track", [](Runtime& r) { BuildTrackScene(r, kTrack); });
  }

  // Returns void because ASSERT_TRUE needs it; a failed load ends this helper only, not the test
  // that called it.
  void Enter() { ASSERT_TRUE(rt.Scenes().LoadNow(kTrack)); }
  void Seconds(float realSeconds) {
    for (int i = 0; i < static_cast<int>(realSeconds / kFrame + 0.5f); ++i) rt.Frame(kFrame);
  }
  SceneObject& Named(std::string_view name) {
    SceneObject* o = rt.FindByName(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  std::string TextOf(std::string_view name) { return Named(name).GetComponent<Label>()->Text(); }
  bool MessageUp() { return Named("MessageLine").ActiveInHierarchy(); }

  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(TrackHudTest, TheCountInShowsOnTheMessageLineAndTheCountersRunOnceTheRunStarts) {
  Enter();
  Seconds(0.5f);
  EXPECT_TRUE(MessageUp());
  EXPECT_EQ(TextOf("MessageText"), "3");
  // Now 0.9 s in: the 3 went at 0.7 s and the next digit is not up yet. The following wait reaches
  // 1.2 s, where the 2 shows.
  Seconds(0.4f);
  EXPECT_FALSE(MessageUp()) << "each digit stays 0.7 s";
  Seconds(0.3f);
  EXPECT_EQ(TextOf("MessageText"), "2");
  EXPECT_EQ(TextOf("CoinsText"), "0");
  EXPECT_EQ(TextOf("GemsText"), "0");
  // The distance stays blank until the run starts, while coins and gems already read 0.
  EXPECT_EQ(TextOf("ScoreText"), "");

  // Together with the 1.2 s already passed this reaches 5.2 s, or 2.2 s of running.
  Seconds(1.9f + 2.1f);  // the run starts at 3 s; two metres take just over two seconds
  EXPECT_EQ(TextOf("ScoreText"), "2 m");
  EventBroker::CallCollectCoin();
  EventBroker::CallCollectGem();
  EXPECT_EQ(TextOf("CoinsText"), "1");
  EXPECT_EQ(TextOf("GemsText"), "1");
}

TEST_F(TrackHudTest, LeavingTheRunAddsItsCoinsAndGemsToTheStoreOnce) {
  services.Store().SetInt(SaveKeys::kCoins, 100);
  Enter();
  Seconds(3.1f);
  for (int i = 0; i < 3; ++i) EventBroker::CallCollectCoin();
  EventBroker::CallCollectGem();

  GameManager::CallsToRestartLevel(kMenu);
  // The second call must add nothing: 100 + 3 is 103, while crediting twice would give 106.
  GameManager::CallsToRestartLevel(kTrack);

  EXPECT_EQ(services.Store().GetInt(SaveKeys::kCoins), 103);
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kGems), 1);
}

TEST_F(TrackHudTest, AQuestRewardHandedOutDuringARunIsCreditedAtOnce) {
  services.Store().SetInt(SaveKeys::kGems, 5);
  Enter();
  Seconds(0.1f);
  EventBroker::CallAddReward("Gems", 30);
  // Nothing leaves the run here, so the 5 + 30 gems must be in the store as soon as the event
  // returns.
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kGems), 35);
}

struct ScreenCase {
  // Becomes part of the test's name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  Vec2 pixels;
};

// WithParamInterface adds GetParam alone. TestWithParam would bring in a second Test base beside
// the one from TrackHudTest.
class TrackHudScreenTest : public TrackHudTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TrackHudScreenTest, TheCountersAndTheMessageLineFitThePhoneScreenWithoutOverlaps) {
  const Vec2 screen = GetParam().pixels;
  rt.GetInput().SetScreenSize(screen);
  Enter();
  // Half a second in, the first digit is up, so the message line is measured while in use.
  Seconds(0.5f);
  const std::vector<std::string_view> parts = {"CoinsIcon", "CoinsText", "GemsIcon",   "GemsText",
                                               "ScoreText", "PauseBtn",  "MessageLine"};
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
  };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Rect a = RectPlacement::FrameOf(Named(parts[i])).rect;
    EXPECT_GE(a.x, 0.0f) << parts[i];
    EXPECT_GE(a.y, 0.0f) << parts[i];
    EXPECT_LE(a.Right(), screen.x) << parts[i];
    EXPECT_LE(a.Bottom(), screen.y) << parts[i];
    // Later parts only, so each pair is compared once: seven parts make 21 pairs.
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(overlap(a, RectPlacement::FrameOf(Named(parts[j])).rect))
          << parts[i] << " and " << parts[j];
    }
  }
  // Text sizes are canvas units; the canvas scales them with the screen.
  EXPECT_GE(Named("CoinsText").GetComponent<Label>()->fontSize, 40);
}

// The last argument names each run after its case, so a failure reads Tall20By9 and not an index.
INSTANTIATE_TEST_SUITE_P(Screens, TrackHudScreenTest,
                         ::testing::Values(ScreenCase{"FullHd16By9", {1920.0f, 1080.0f}},
                                           ScreenCase{"Small16By9", {854.0f, 480.0f}},
                                           ScreenCase{"Tall20By9", {2400.0f, 1080.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvane
