/*
 * Plays the real track scene headless and checks two short HUD banners: the new shape at an unlock
 * and the new best distance. Enter loads the track, Seconds steps it at a fixed frame time, and
 * the tests then look objects up by name. Heard records the sounds sent through EventBroker, so
 * that Chimes can count those that go with a banner.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SoundIds.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/TrackScene.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTrack = 2;
constexpr int kMenu = 1;

// The real track scene; the moments are read off its objects by name.
class HudMomentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The broker's state is shared by all tests in the process, so it is reset before anything is
    // attached. The listener goes on last, after the reset.
    EventBroker::ResetForTests();
    services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
    rt.Scenes().Register(kMenu, "Menu", [](Runtime&) {});
    rt.Scenes().Register(kTrack, "Track", [](Runtime& r) { BuildTrackScene(r, kTrack); });
    EventBroker::playSound.Add(this, &HudMomentsTest::Heard);
  }
  void TearDown() override {
    // The broker outlives the fixture; without this removal it could call Heard on a destroyed
    // object.
    EventBroker::playSound.Remove(this, &HudMomentsTest::Heard);
    EventBroker::ResetForTests();
  }

  void Heard(int sound) { sounds.push_back(sound); }
  int Chimes() const {
    int n = 0;
    for (int s : sounds) n += s == SoundId::kPowerUpOn ? 1 : 0;
    return n;
  }
  void Enter() { ASSERT_TRUE(rt.Scenes().LoadNow(kTrack)); }
  void Seconds(float realSeconds) {
    // The 0.5 rounds to the nearest whole frame: 1.6 s is 96 frames, even if the float division
    // lands just under 96.
    for (int i = 0; i < static_cast<int>(realSeconds / kFrame + 0.5f); ++i) rt.Frame(kFrame);
  }
  SceneObject& Named(std::string_view name) {
    SceneObject* o = rt.FindByName(name);
    // The name has to exist in the loaded scene, since the result is dereferenced. EXPECT_NE is
    // used because ASSERT_NE cannot stand in a function that returns a value.
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  bool Up(std::string_view name) { return Named(name).ActiveInHierarchy(); }
  // What the difficulty controller does at an unlock.
  void Unlock(int count) {
    // The count is set before the event goes out, so that listeners already read the new value.
    EventBroker::shapeCount = count;
    EventBroker::CallChangeShape();
  }

  std::vector<int> sounds;
  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(HudMomentsTest, EachUnlockShowsTheNewShapeForTheMessagesTwoSecondsAndTheStartShowsNone) {
  Enter();
  Seconds(1.0f);
  EXPECT_FALSE(Up("ShapeBanner")) << "the track's first changeShape only tells the start";
  // A baseline, so that sounds played during the start do not count towards the three unlock
  // chimes.
  const int chimesAtStart = Chimes();

  struct Case {
    int count;
    std::string_view sprite;
    std::string_view name;
  };
  // The step from 3 to 5 skips a count: the banner has to show the shape of the current count, not
  // the next in a row. Each pass checks at 0.5 s and again at 2.1 s, just past the message's two
  // seconds.
  for (const Case& c : {Case{2, "gate_shape2", "Octagon"}, Case{3, "gate_shape3", "Cross"},
                        Case{5, "gate_shape5", "Empty Octagon"}}) {
    Unlock(c.count);
    Seconds(0.5f);
    EXPECT_TRUE(Up("ShapeBanner")) << c.count;
    EXPECT_EQ(Named("ShapePicture").GetComponent<Image>()->sprite, c.sprite);
    EXPECT_EQ(Named("ShapeName").GetComponent<Label>()->Text(), c.name);
    Seconds(1.6f);
    EXPECT_FALSE(Up("ShapeBanner")) << "gone with the message, " << c.count;
  }
  EXPECT_EQ(Chimes() - chimesAtStart, 3);

  // The count is 5 already, so the event alone must not bring the banner back.
  Unlock(5);
  Seconds(0.5f);
  EXPECT_FALSE(Up("ShapeBanner")) << "a changeShape with nothing new";
}

TEST_F(HudMomentsTest, NewBestShowsOnceOnTheFrameTheDistancePassesTheStoredBest) {
  // Stored before Enter, so the best is in place when the track is built. After 6.5 s the run has
  // lasted 3.5 s and counts 3 m, equal to the best; one second later it counts 4 m and passes it.
  // The last three seconds stay above the best without a second chime.
  services.Store().SetInt(SaveKeys::kHighscore, 3);
  Enter();
  Seconds(3.0f + 3.5f);  // the run starts at 3 s and counts a metre a second
  EXPECT_FALSE(Up("NewBest")) << "3 m equals the best; it does not pass it";
  const int chimes = Chimes();
  Seconds(1.0f);
  EXPECT_TRUE(Up("NewBest"));
  EXPECT_EQ(Chimes(), chimes + 1);
  Seconds(3.0f);
  EXPECT_FALSE(Up("NewBest"));
  EXPECT_EQ(Chimes(), chimes + 1) << "once a run";
}

TEST_F(HudMomentsTest, TheNewBestBannerCoversNoHudTextOnAnyScreen) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap: one ending
  // at x = 100 and one starting there pass.
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
  };
  for (const Vec2 screen : {Vec2{1280.0f, 720.0f}, Vec2{1920.0f, 1080.0f}, Vec2{2560.0f, 1080.0f},
                            Vec2{1024.0f, 768.0f}, Vec2{640.0f, 360.0f}}) {
    SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
    // SetUp runs once for the whole loop, so each pass resets the broker itself. The screen size
    // is set before the scene loads, and the best is written again so that each run has 3 m to
    // pass, whatever the last run stored. At 7.5 s the distance is 4 m and the banner is up.
    EventBroker::ResetForTests();
    rt.GetInput().SetScreenSize(screen);
    services.Store().SetInt(SaveKeys::kHighscore, 3);
    Enter();
    Seconds(3.0f + 4.5f);
    ASSERT_TRUE(Up("NewBest"));
    const Rect banner = RectPlacement::FrameOf(Named("NewBest")).rect;
    for (const char* hud :
         {"ScoreText", "CoinsText", "CoinsIcon", "GemsText", "GemsIcon", "PauseBtn", "Slot0"}) {
      EXPECT_FALSE(overlap(banner, RectPlacement::FrameOf(Named(hud)).rect)) << hud;
    }
  }
}

TEST_F(HudMomentsTest, AFirstRunHasNoBestToPass) {
  Enter();
  // Nine seconds give about 6 m, but no best is stored, so the banner has to stay hidden.
  Seconds(9.0f);
  EXPECT_FALSE(Up("NewBest"));
}

}  // namespace
}  // namespace zorvane
