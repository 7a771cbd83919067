/*
 * Drives the menu's small components on a headless runtime and checks their visible result: which
 * object is active, which sprite or animator state is current, where a panel sits. Each test
 * builds its scene between BeginBuild and EndBuild and sets the components' public fields by hand.
 * It then calls a component's method, toggles an object or runs frames, and compares the outcome.
 * The fixture resets EventBroker on both sides of a test, so no broker state passes from one test
 * to the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "menu/GpsNotifButtonAnimation.h"
#include "menu/MenuPlayer.h"
#include "menu/MenuPlayers.h"
#include "menu/RectResetPosition.h"
#include "menu/SettingsBtn.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MenuWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { EventBroker::ResetForTests(); }
  void TearDown() override { EventBroker::ResetForTests(); }

  // Must stay ahead of rt, which is constructed from it; members are destroyed in reverse, so the
  // services also outlive the runtime. Both exist before SetUp runs and are still alive during
  // TearDown.
  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(MenuWidgetsTest, TheDisplayShowsTheEquippedFigureAloneAndCharacterZeroForAStrayNumber) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    int shown;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, 0}, {"character 2", 2, 2}, {"the last figure", 3, 3},
      {"past the figures", 4, 0},          {"negative", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventBroker::ResetForTests();
    // Services and runtime are local to one pass, so a number stored for one case can't reach the
    // next, and each display is gone before another is built.
    HeadlessServices local;
    Runtime runtime{local.Services()};
    // Written before the build, so the number is already there when the display comes up. The
    // nullopt case leaves the key absent instead of storing 0.
    if (c.stored) local.Store().SetInt(SaveKeys::kChoosenPlayer, *c.stored);
    runtime.BeginBuild();
    MenuPlayers& display = runtime.CreateObject("display").AddComponent<MenuPlayers>();
    for (int i = 0; i < 4; ++i)
      display.players.push_back(&runtime.CreateObject("figure" + std::to_string(i)));
    runtime.EndBuild();
    EXPECT_EQ(MenuPlayers::instance, &display);
    runtime.Frame(kFrame);
    // All four figures are checked, not just the chosen one. With 4 stored, one past the last
    // index, figure 0 must be active and figures 1 to 3 hidden.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(display.players[static_cast<std::size_t>(i)]->ActiveInHierarchy(), i == c.shown) << i;
    }
  }
  EXPECT_EQ(MenuPlayers::instance, nullptr) << "cleared with its scene";
}

TEST_F(MenuWidgetsTest, AFigureCyclesThroughItsShapesAndWraps) {
  rt.BeginBuild();
  SceneObject& figure = rt.CreateObject("figure");
  MenuPlayer& player = figure.AddComponent<MenuPlayer>();
  player.rend = &figure.AddComponent<Image>();
  player.sprites = {"s0", "s1", "s2", "s3", "s4", "s5"};
  rt.EndBuild();
  std::vector<std::string> shown;
  // Eight steps over six sprites go past the wrap: the sixth call moves from s5 back to s0. The
  // first entry is s1 because a call steps on from index 0 before it shows anything.
  for (int i = 0; i < 8; ++i) {
    player.ChangeShape();
    shown.push_back(player.rend->sprite);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"s1", "s2", "s3", "s4", "s5", "s0", "s1", "s2"}));
}

TEST_F(MenuWidgetsTest, SettingsButtonSlidesInThenOut) {
  rt.BeginBuild();
  SceneObject& drawer = rt.CreateObject("drawer");
  Animator& anim = drawer.AddComponent<Animator>();
  anim.AddState({.name = "Closed"});
  anim.AddState({.name = std::string(SettingsBtn::kOnState), .duration = 0.2f});
  anim.AddState({.name = std::string(SettingsBtn::kOffState), .duration = 0.2f});
  SettingsBtn& button = rt.CreateObject("button").AddComponent<SettingsBtn>();
  button.anim = &anim;
  rt.EndBuild();
  std::vector<std::string> states;
  for (int i = 0; i < 3; ++i) {
    button.SettingsButton();
    // Joins the animator's state and the button's flag in one string, so a press that changes only
    // one of them fails. No frame runs between presses, so both must have changed by the time the
    // call returns.
    states.push_back(anim.CurrentState() + (button.on ? "+" : "-"));
  }
  EXPECT_EQ(states, (std::vector<std::string>{"SettingsOn+", "SettingsOff-", "SettingsOn+"}));
}

TEST_F(MenuWidgetsTest, APanelShownAgainIsBackAtHeightZeroKeepingItsX) {
  rt.BeginBuild();
  SceneObject& canvas = rt.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& panel = rt.CreateObject("panel", &canvas);
  RectPlacement& place = panel.AddComponent<RectPlacement>();
  place.size = {400, 300};
  place.anchoredPosition = {120, 0};
  RectResetPosition& reset = panel.AddComponent<RectResetPosition>();
  rt.EndBuild();
  ASSERT_EQ(reset.rectTransform, &place);
  // Read from the placement instead of written as a number, since the world position also depends
  // on the canvas and the anchoring.
  const float x = place.WorldPosition().x;

  panel.SetActive(false);
  // Moved while hidden, so only the reactivation below can bring the height back to zero. No frame
  // runs before the checks, which means the reset can't wait for an update.
  place.anchoredPosition = {120, -250};
  panel.SetActive(true);
  EXPECT_FLOAT_EQ(place.WorldPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(place.WorldPosition().x, x);
}

TEST_F(MenuWidgetsTest, TheBadgeNotifiesWhileTheGameServicesButtonsAreShownAndIdlesOtherwise) {
  rt.BeginBuild();
  SceneObject& home = rt.CreateObject("home");
  SceneObject& buttons = rt.CreateObject("gps", &home);
  SceneObject& badge = rt.CreateObject("badge");
  Animator& anim = badge.AddComponent<Animator>();
  anim.AddState({.name = std::string(GpsNotifButtonAnimation::kIdleState), .looping = true});
  anim.AddState(
      {.name = std::string(GpsNotifButtonAnimation::kNotifState), .duration = 1.0f, .looping = true});
  GpsNotifButtonAnimation& watcher = badge.AddComponent<GpsNotifButtonAnimation>();
  watcher.anim = &anim;
  watcher.gpsButtons = &buttons;
  rt.EndBuild();

  // Thirty frames of 1/60 s make about 0.5 s, half of the notify state's one-second loop. A
  // watcher that restarted the state every frame would keep StateTime near zero and fail the 0.4
  // check.
  for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
  EXPECT_TRUE(anim.IsInState(GpsNotifButtonAnimation::kNotifState));
  EXPECT_GT(anim.StateTime(), 0.4f) << "asked every frame, yet left running";

  home.SetActive(false);  // a parent hides the group
  rt.Frame(kFrame);
  rt.Frame(kFrame);
  EXPECT_TRUE(anim.IsInState(GpsNotifButtonAnimation::kIdleState));

  // With the parent visible again, a group that was still assigned would make the badge notify, so
  // staying idle can only come from the null pointer.
  home.SetActive(true);
  watcher.gpsButtons = nullptr;
  rt.Frame(kFrame);
  EXPECT_TRUE(anim.IsInState(GpsNotifButtonAnimation::kIdleState)) << "no group counts as hidden";
}

}  // namespace
}  // namespace zorvane
