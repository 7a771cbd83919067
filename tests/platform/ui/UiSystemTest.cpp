/*
 * Checks how pointer input finds its way to buttons, and which presses are left for gameplay. A
 * test queues pointer events on the Input and runs a frame; the UI handles them before the probe
 * component's OnFrame, which records what was left. A press goes to the topmost element under it,
 * by canvas order and then draw order, and a click follows when the release comes over the same
 * button. The table tests build a new Runtime for each row, so no hold or switched-off object
 * carries over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What gameplay sees of this frame's press.
class TapProbe : public Component {
 public:
  // PointerPressed is false when the UI has claimed the press, while PointerWentDown stays true,
  // so the pair tells a claimed press from none. Both are overwritten each frame.
  void OnFrame() override {
    pressed = Rt().GetInput().PointerPressed();
    wentDown = Rt().GetInput().PointerWentDown();
  }
  bool pressed = false;
  bool wentDown = false;
};

class UiRoutingTest : public ::testing::Test {
 protected:
  UiRoutingTest() { probe = &rt.CreateObject("probe").AddComponent<TapProbe>(); }

  Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
    Canvas& canvas = rt.CreateObject(name).AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }

  // A 200 x 100 element whose centre is at (x, y) canvas units from the
  // canvas centre; the screen is 1280 x 720, so one unit is one pixel.
  SceneObject& Element(const std::string& name, SceneObject& parent, Vec2 centre = {},
                       Vec2 size = {200, 100}) {
    SceneObject& o = rt.CreateObject(name, &parent);
    auto& placement = o.AddComponent<RectPlacement>();
    placement.anchoredPosition = centre;
    placement.size = size;
    return o;
  }

  Button& MakeButton(const std::string& name, SceneObject& parent, Vec2 centre = {}) {
    Button& button = Element(name, parent, centre).AddComponent<Button>();
    button.onClick = [this, name] { clicks.push_back(name); };
    return button;
  }

  void PressAt(Vec2 screen) { testing::TapAt(rt, screen, kFrame); }

  static constexpr Vec2 kScreenCentre{640, 360};

  Runtime rt;
  TapProbe* probe = nullptr;
  std::vector<std::string> clicks;
};

// clicks and claimed are separate because a button that is not interactable still takes the press
// from gameplay without running its handler.
struct RoutingCase {
  const char* name;
  std::function<void(Button&, Canvas&)> arrange;
  Vec2 press;
  bool uiCanTake;
  bool clicks;
  bool claimed;
};

TEST(UiRoutingCases, ClickIsClickedAndClaimedOnlyWhenItLandsOnALiveButton) {
  const Vec2 centre{640, 360};  // the button's centre on a 1280 x 720 screen
  // The button reaches 100 pixels to each side of its centre, so 101 is just outside.
  const Vec2 beside{centre.x + 101, centre.y};
  auto leave = [](Button&, Canvas&) {};
  // (540, 310) is 640 - 100 and 360 - 50, the button's top left corner, and counts as inside.
  const std::vector<RoutingCase> cases = {
      {"on the button", leave, centre, true, true, true},
      {"at its top left pixel", leave, {540, 310}, true, true, true},
      {"just beside it", leave, beside, true, false, false},
      {"from a key, not the pointer", leave, centre, false, false, false},
      {"object switched off", [](Button& b, Canvas&) { b.Object().SetActive(false); }, centre, true, false,
       false},
      {"component disabled", [](Button& b, Canvas&) { b.SetEnabled(false); }, centre, true, false, false},
      {"not interactable", [](Button& b, Canvas&) { b.interactable = false; }, centre, true, false, true},
      {"canvas switched off", [](Button&, Canvas& c) { c.Object().SetActive(false); }, centre, true, false,
       false},
      {"canvas disabled", [](Button&, Canvas& c) { c.SetEnabled(false); }, centre, true, false, false},
  };
  for (const RoutingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime fresh;
    Canvas& canvas = fresh.CreateObject("canvas").AddComponent<Canvas>();
    SceneObject& o = fresh.CreateObject("button", &canvas.Object());
    o.AddComponent<RectPlacement>().size = {200, 100};
    Button& button = o.AddComponent<Button>();
    int clicked = 0;
    button.onClick = [&] { ++clicked; };
    TapProbe& gameplay = fresh.CreateObject("probe").AddComponent<TapProbe>();
    // Runs after everything is built, so a row changes a working scene in just one respect.
    c.arrange(button, canvas);

    // Press and release are queued together, so one frame is enough for a whole click.
    fresh.GetInput().QueuePointerDown(c.press, c.uiCanTake);
    fresh.GetInput().QueuePointerUp(c.press);
    fresh.Frame(kFrame);

    EXPECT_EQ(clicked, c.clicks ? 1 : 0);
    EXPECT_TRUE(gameplay.wentDown);
    EXPECT_EQ(gameplay.pressed, !c.claimed) << "gameplay sees the press unless the UI claimed it";
  }
}

TEST_F(UiRoutingTest, BlockingImageTakesThePressAndPlainImageLetsItThrough) {
  SceneObject& canvas = MakeCanvas("canvas", 0).Object();
  Image& panel = Element("panel", canvas, {}, {1280, 720}).AddComponent<Image>();

  PressAt(kScreenCentre);
  EXPECT_TRUE(probe->pressed);

  panel.blocksInput = true;
  PressAt(kScreenCentre);
  EXPECT_FALSE(probe->pressed);

  // blocksInput is still set here; being hidden must outweigh it.
  panel.visible = false;
  PressAt(kScreenCentre);
  EXPECT_TRUE(probe->pressed) << "a hidden panel blocks nothing";
}

TEST_F(UiRoutingTest, HigherCanvasWinsWhateverTheCreationOrder) {
  // The higher canvas is made first, so choosing the latest canvas would give the wrong button.
  Canvas& top = MakeCanvas("top", 10);
  Canvas& bottom = MakeCanvas("bottom", 0);
  MakeButton("upper", top.Object());
  MakeButton("lower", bottom.Object());

  PressAt(kScreenCentre);
  bottom.sortingOrder = 20;
  PressAt(kScreenCentre);

  EXPECT_EQ(clicks, (std::vector<std::string>{"upper", "lower"}));
}

TEST_F(UiRoutingTest, EqualCanvasOrderGoesToTheLaterCanvas) {
  MakeButton("first", MakeCanvas("a", 5).Object());
  MakeButton("second", MakeCanvas("b", 5).Object());
  PressAt(kScreenCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"second"}));
}

TEST_F(UiRoutingTest, WithinACanvasTheElementLaterInDrawOrderWins) {
  SceneObject& canvas = MakeCanvas("canvas", 0).Object();
  // The child sits exactly over its parent, x 540 to 740, and the sibling covers 690 to 890. The
  // presses at 720 and 840 therefore fall in the shared strip and on the sibling alone.
  Button& parent = MakeButton("parent", canvas);
  MakeButton("child", parent.Object());
  MakeButton("sibling", canvas, {150, 0});

  PressAt(kScreenCentre);     // parent and child overlap: the child is drawn over
  PressAt({640 + 80, 360});   // child and sibling overlap: the sibling comes later
  PressAt({640 + 200, 360});  // the sibling alone

  EXPECT_EQ(clicks, (std::vector<std::string>{"child", "sibling", "sibling"}));
}

TEST_F(UiRoutingTest, BlockingPanelOverAButtonSwallowsThePress) {
  Canvas& lower = MakeCanvas("hud", 0);
  MakeButton("pause", lower.Object());
  // The popup covers x 340 to 940, well past the button's 540 to 740, and has no button of its
  // own, so the press is claimed and clicks nothing.
  Element("popup", MakeCanvas("popup", 1).Object(), {}, {600, 400}).AddComponent<Image>().blocksInput = true;

  PressAt(kScreenCentre);

  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(probe->pressed);
}

TEST_F(UiRoutingTest, AClickThatReplacesTheSceneIsSafe) {
  int built = 0;
  rt.Scenes().Register(1, "next", [&](Runtime& r) {
    ++built;
    r.CreateObject("fresh");
  });
  Button& button = MakeButton("load", MakeCanvas("canvas", 0).Object());
  // The handler goes on using its captures after the scene, and with it the
  // button, is gone.
  button.onClick = [this, after = std::string("after the load")] {
    // This destroys the button whose handler is running. The next line can use its captures only
    // if the UI keeps the running handler alive without the button.
    rt.Scenes().LoadNow(1);
    clicks.push_back(after);
  };

  PressAt(kScreenCentre);

  EXPECT_EQ(built, 1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"after the load"}));
  EXPECT_EQ(rt.FindByName("load"), nullptr);
}

// One frame of pointer input, and what must hold after it.
struct PointerOp {
  // kTap is a press the UI may not take, as from a key. kSwitchOff, kSwitchOn and kLock change
  // button A and ignore the position.
  enum Kind : std::uint8_t { kDown, kUp, kTap, kMove, kSwitchOff, kSwitchOn, kLock } kind;
  Vec2 at{};
};
// clickedSoFar adds up over the frames of a case, so an unwanted second click shows as a longer
// string.
struct HoldFrame {
  std::vector<PointerOp> ops;
  std::string clickedSoFar;  // button names, in click order
  bool gameplayTap;          // gameplay saw a tap this frame
  bool aLooksPressed;
};
struct HoldCase {
  const char* name;
  std::vector<HoldFrame> frames;
};

TEST(UiHoldCases, AButtonClicksWhenThePressThatLandedOnItIsReleasedOverIt) {
  using Op = PointerOp;
  // A spans x 540 to 740 and B 840 to 1040, which leaves 790 in the gap.
  const Vec2 a{640, 360};       // button A, 200 x 100 around it
  const Vec2 b{940, 360};       // button B
  const Vec2 ground{790, 360};  // between them: no control
  // A hold belongs to the button the press landed on. Sliding off drops the pressed look but keeps
  // the hold, so coming back restores it; a new press ends the hold on A, so a later release over
  // A clicks nothing. With a release and a press in one frame the queue is worked in order: A
  // clicks, then B is held and clicks in the next frame.
  const std::vector<HoldCase> cases = {
      {"release over it",
       {{{{Op::kDown, a}}, "", false, true}, {{}, "", false, true}, {{{Op::kUp, a}}, "A", false, false}}},
      {"press and release in one frame", {{{{Op::kDown, a}, {Op::kUp, a}}, "A", false, false}}},
      {"slid off and released elsewhere",
       {{{{Op::kDown, a}}, "", false, true},
        {{{Op::kMove, ground}}, "", false, false},
        {{{Op::kUp, ground}}, "", false, false}}},
      {"slid off and released over another button",
       {{{{Op::kDown, a}}, "", false, true}, {{{Op::kUp, b}}, "", false, false}}},
      {"slid off and back before the release",
       {{{{Op::kDown, a}}, "", false, true},
        {{{Op::kMove, ground}}, "", false, false},
        {{{Op::kMove, a}}, "", false, true},
        {{{Op::kUp, a}}, "A", false, false}}},
      {"a release with no press", {{{{Op::kUp, a}}, "", false, false}}},
      {"pressed on the ground, released over it",
       {{{{Op::kDown, ground}}, "", true, false}, {{{Op::kUp, a}}, "", false, false}}},
      {"a key's tap while held reaches gameplay, and the hold goes on",
       {{{{Op::kDown, a}}, "", false, true},
        {{{Op::kTap, ground}}, "", true, true},
        {{{Op::kUp, a}}, "A", false, false}}},
      {"a second press without a release ends the first",
       {{{{Op::kDown, a}}, "", false, true},
        {{{Op::kDown, b}}, "", false, false},
        {{{Op::kUp, a}}, "", false, false}}},
      {"the release of the held press and a new press in one frame",
       {{{{Op::kDown, a}}, "", false, true},
        {{{Op::kUp, a}, {Op::kDown, b}}, "A", false, false},
        {{{Op::kUp, b}}, "AB", false, false}}},
      {"switched off while held",
       {{{{Op::kDown, a}}, "", false, true},
        {{{Op::kSwitchOff}, {Op::kSwitchOn}}, "", false, false},
        {{{Op::kUp, a}}, "", false, false}}},
      {"made not interactable while held",
       {{{{Op::kDown, a}}, "", false, true}, {{{Op::kLock}, {Op::kUp, a}}, "", false, false}}},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    Canvas& canvas = rt.CreateObject("canvas").AddComponent<Canvas>();
    std::string clicked;
    auto button = [&](const std::string& name, Vec2 centre) -> Button& {
      SceneObject& o = rt.CreateObject(name, &canvas.Object());
      auto& place = o.AddComponent<RectPlacement>();
      place.size = {200, 100};
      // Turns screen pixels, y down, into canvas units from the centre, y up: B at (940, 360)
      // becomes (300, 0).
      place.anchoredPosition = {centre.x - 640, 360 - centre.y};
      Button& made = o.AddComponent<Button>();
      made.onClick = [&clicked, name] { clicked += name; };
      return made;
    };
    Button& buttonA = button("A", a);
    button("B", b);
    TapProbe& gameplay = rt.CreateObject("probe").AddComponent<TapProbe>();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      const HoldFrame& frame = c.frames[i];
      for (const PointerOp& op : frame.ops) {
        Input& input = rt.GetInput();
        // Changes to the button act at once, while pointer events wait for the frame; a kLock
        // listed with a kUp is therefore in force when the release is handled.
        switch (op.kind) {
          case Op::kDown:
            input.QueuePointerDown(op.at, true);
            break;
          case Op::kUp:
            input.QueuePointerUp(op.at);
            break;
          case Op::kTap:
            input.QueuePointerDown(op.at, false);
            break;
          case Op::kMove:
            input.QueuePointerMove(op.at);
            break;
          // A is switched on again before the frame runs, so a look at its state during the frame
          // would find nothing changed: the hold has to end with the switch-off itself.
          case Op::kSwitchOff:
            buttonA.Object().SetActive(false);
            break;
          case Op::kSwitchOn:
            buttonA.Object().SetActive(true);
            break;
          case Op::kLock:
            buttonA.interactable = false;
            break;
        }
      }
      rt.Frame(kFrame);
      EXPECT_EQ(clicked, frame.clickedSoFar);
      EXPECT_EQ(gameplay.pressed, frame.gameplayTap);
      EXPECT_EQ(buttonA.IsPressed(), frame.aLooksPressed);
    }
  }
}

TEST_F(UiRoutingTest, PressedLookIsTheHoldAndNeedsNoGameTime) {
  Button& button = MakeButton("b", MakeCanvas("canvas", 0).Object());
  // With game time stopped, a pressed look timed by it would never end.
  rt.GetTime().SetTimeScale(0.0f);

  rt.GetInput().QueuePointerDown(kScreenCentre);
  rt.Frame(kFrame);
  EXPECT_EQ(button.Tint(), button.pressedTint);
  rt.Frame(1.0f);
  EXPECT_EQ(button.Tint(), button.pressedTint) << "held for a second, still pressed";

  rt.GetInput().QueuePointerUp(kScreenCentre);
  rt.Frame(kFrame);
  EXPECT_EQ(button.Tint(), button.normalTint);
  EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));

  button.interactable = false;
  // No frame runs after the change: the tint follows the button's present state when asked.
  EXPECT_EQ(button.Tint(), button.disabledTint);
}

TEST_F(UiRoutingTest, AHeldButtonThatASceneLoadDestroysIsLetGo) {
  rt.Scenes().Register(1, "next", [](Runtime& r) { r.CreateObject("fresh"); });
  MakeButton("old", MakeCanvas("canvas", 0).Object());
  rt.GetInput().QueuePointerDown(kScreenCentre);
  rt.Frame(kFrame);
  ASSERT_NE(rt.Ui().Holding(), nullptr);

  rt.Scenes().LoadNow(1);
  // Checked without a frame in between: the hold must be gone as soon as its button is, or the UI
  // would point at a destroyed object.
  EXPECT_EQ(rt.Ui().Holding(), nullptr);
  // Takes the same place as the old button, so a hold remembered by position would click it.
  MakeButton("new", MakeCanvas("canvas", 0).Object());
  rt.GetInput().QueuePointerUp(kScreenCentre);
  rt.Frame(kFrame);

  EXPECT_TRUE(clicks.empty()) << "the release belongs to a press the new button never had";
}

TEST_F(UiRoutingTest, TapHelperReportsWhatCoversTheButton) {
  Button& button = MakeButton("play", MakeCanvas("menu", 0).Object());
  EXPECT_TRUE(testing::Tap(rt, button));

  // The cover has the button's size and position on a higher canvas, so the tap cannot reach the
  // button; the helper has to fail and name what is in the way.
  Element("cover", MakeCanvas("popup", 1).Object()).AddComponent<Image>().blocksInput = true;
  const ::testing::AssertionResult covered = testing::Tap(rt, button);
  EXPECT_FALSE(covered);
  EXPECT_NE(std::string(covered.message()).find("blocking image"), std::string::npos) << covered.message();
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

}  // namespace
}  // namespace zorvane
