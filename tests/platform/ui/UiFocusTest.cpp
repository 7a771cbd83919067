/*
 * Checks which button holds the keyboard focus, how Tab and the arrows move it, and when a key
 * press clicks. The fixtures build small scenes in a Runtime and call the UI system directly; a
 * frame is run only where the focus should move by itself. Where clicks matter, handlers append
 * the button's name to a list, which shows what was clicked and how often. A focused button still
 * has to be active, interactable and uncovered to react, and several tests take these away one at
 * a time.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"

namespace zorvane {
namespace {

// Three buttons in a row at canvas x -300, 0 and 300, created in that order, so buttons[1] is the
// middle one. The pointers refer to components of objects in rt.
class UiFocusTest : public ::testing::Test {
 protected:
  UiFocusTest() {
    SceneObject& canvas = rt.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    float x = -300.0f;
    for (const char* name : {"a", "b", "c"}) {
      SceneObject& o = rt.CreateObject(name, &canvas);
      o.AddComponent<RectPlacement>().anchoredPosition = {x, 0.0f};
      x += 300.0f;
      Button& button = o.AddComponent<Button>();
      button.onClick = [this, name] { clicks.emplace_back(name); };
      buttons.push_back(&button);
    }
  }

  Runtime rt;
  std::vector<Button*> buttons;
  std::vector<std::string> clicks;
};

TEST_F(UiFocusTest, EnterClicksTheFocusedButtonOnly) {
  EXPECT_FALSE(rt.Ui().ActivateFocused()) << "nothing has the focus yet";

  rt.Ui().Focus(buttons[1]);
  EXPECT_TRUE(rt.Ui().ActivateFocused());
  EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(UiFocusTest, FocusIsHeldByOneButtonAtATime) {
  rt.Ui().Focus(buttons[0]);
  rt.Ui().Focus(buttons[2]);
  EXPECT_FALSE(buttons[0]->focused);
  EXPECT_EQ(rt.Ui().Focused(), buttons[2]);

  rt.Ui().Focus(nullptr);
  EXPECT_EQ(rt.Ui().Focused(), nullptr);
}

TEST_F(UiFocusTest, FocusedButtonThatCannotClickDoesNothing) {
  rt.Ui().Focus(buttons[0]);
  buttons[0]->interactable = false;
  EXPECT_FALSE(rt.Ui().ActivateFocused());

  buttons[0]->interactable = true;
  buttons[0]->Object().SetActive(false);
  EXPECT_FALSE(rt.Ui().ActivateFocused());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFocusTest, EnterDoesNotClickAFocusedButtonUnderABlockingImage) {
  // A curtain closing over a leaving scene: the ring may still be on a control.
  rt.Ui().Focus(buttons[1]);
  // The cover shares the button's parent and is created after it, so it is drawn over it. The
  // focus itself is not taken away, only the click is refused, which is why hiding the cover is
  // enough to make Enter work again.
  SceneObject& cover = rt.CreateObject("cover", buttons[1]->Object().Parent());
  cover.AddComponent<RectPlacement>().anchoredPosition =
      buttons[1]->Object().GetComponent<RectPlacement>()->anchoredPosition;
  cover.AddComponent<Image>().blocksInput = true;
  EXPECT_FALSE(rt.Ui().ActivateFocused());

  cover.SetActive(false);
  EXPECT_TRUE(rt.Ui().ActivateFocused());
  EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(UiFocusTest, TabAndShiftTabMoveThroughTheButtonsTheArrowsReachAndWrap) {
  Button& b = *buttons[1];
  SceneObject& cover = rt.CreateObject("cover", b.Object().Parent());
  cover.AddComponent<RectPlacement>().anchoredPosition =
      b.Object().GetComponent<RectPlacement>()->anchoredPosition;
  cover.AddComponent<Image>().blocksInput = true;
  struct Case {
    const char* name;
    bool interactable;
    bool navigable;
    bool covered;
  };
  // Each case puts the middle button out of reach in a single way, so both walks have to skip it.
  for (const Case& c :
       {Case{"not interactable", false, true, false}, Case{"not navigable", true, false, false},
        Case{"covered by a blocking panel", true, true, true}}) {
    SCOPED_TRACE(c.name);
    b.interactable = c.interactable;
    b.navigable = c.navigable;
    cover.SetActive(c.covered);
    // Without a focus, Tab starts at the first button and Shift+Tab at the last, so the focus is
    // cleared before each walk.
    rt.Ui().Focus(nullptr);
    std::vector<Button*> visited;
    for (int i = 0; i < 3; ++i) visited.push_back(rt.Ui().FocusNext());
    // Three steps over the two reachable buttons: the third wraps round to where the walk began.
    EXPECT_EQ(visited, (std::vector<Button*>{buttons[0], buttons[2], buttons[0]}));
    rt.Ui().Focus(nullptr);
    visited.clear();
    for (int i = 0; i < 3; ++i) visited.push_back(rt.Ui().FocusPrevious());
    EXPECT_EQ(visited, (std::vector<Button*>{buttons[2], buttons[0], buttons[2]})) << "Shift+Tab, backwards";
  }
}

// A menu in small: a row of tiles along the bottom, a lower and narrower
// control left of it, a wide control above the row, a link on the left at
// the wide one's height and a control in the top right corner. Canvas units,
// y up, on a 1280 x 720 canvas.
class UiArrowTest : public ::testing::Test {
 protected:
  UiArrowTest() {
    SceneObject& canvas = rt.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    // Name, centre and size. The spans matter more than the centres: corner covers y -336 to -260
    // and tile0 y -346 to -234, so they lie side by side although corner's centre is 8 units
    // lower.
    for (const auto& [name, centre, size] :
         std::initializer_list<std::tuple<const char*, Vec2, Vec2>>{{"tile0", {-200, -290}, {150, 112}},
                                                                    {"tile1", {0, -290}, {150, 112}},
                                                                    {"tile2", {200, -290}, {150, 112}},
                                                                    {"corner", {-500, -298}, {150, 76}},
                                                                    {"wide", {0, -136}, {320, 100}},
                                                                    {"link", {-500, -120}, {200, 64}},
                                                                    {"gear", {570, 300}, {84, 84}}}) {
      SceneObject& o = rt.CreateObject(name, &canvas);
      auto& placement = o.AddComponent<RectPlacement>();
      placement.anchoredPosition = centre;
      placement.size = size;
      o.AddComponent<Button>();
    }
  }
  Button& Named(const char* name) { return *rt.FindByName(name)->GetComponent<Button>(); }

  Runtime rt;
};

TEST_F(UiArrowTest, AnArrowGoesToTheNearestControlThatLiesThatWayOrStays) {
  constexpr Vec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};
  struct Case {
    const char* from;
    Vec2 way;
    const char* to;
    const char* why;
  };
  // tile0 ends at x -125 and wide begins at -160, so they share 35 units and wide counts as above
  // tile0. From tile2 the gear is 370 units right but 590 up, too far off to be a step to the
  // right. Where nothing lies that way, the expected control is the starting one.
  for (const Case& c : {
           Case{"tile1", kDown, "tile1", "the lower corner control is beside the row, not under it"},
           Case{"tile0", kDown, "tile0", "nor under its nearest tile"},
           Case{"tile0", kLeft, "corner", "beside it"},
           Case{"corner", kRight, "tile0", "beside it"},
           Case{"tile1", kRight, "tile2", "the next tile"},
           Case{"tile2", kRight, "tile2", "the corner far above is not to the right"},
           Case{"tile0", kUp, "wide", "above it, overlapping"},
           Case{"wide", kDown, "tile1", "straight under it, of the three it spans"},
           Case{"wide", kLeft, "link", "level with it"},
           Case{"wide", kUp, "wide", "nothing above"},
           Case{"link", kUp, "link", "the corner across the screen is not up"},
           Case{"link", kDown, "corner", "under it"},
           Case{"link", kRight, "wide", "level with it"},
           Case{"gear", kRight, "gear", "nothing beyond the edge"},
       }) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to + ": " + c.why);
    rt.Ui().Focus(&Named(c.from));
    EXPECT_EQ(rt.Ui().MoveFocus(c.way), &Named(c.to));
  }
}

// A question with a risky answer on the left and the safe default on the
// right, over a control of the panel beneath (which the question's blocking
// backdrop covers while it shows).
class UiDefaultControlTest : public ::testing::Test {
 protected:
  UiDefaultControlTest() {
    beneath = &MakeButton("beneath", MakeCanvas(0), {0, 200});
    question = &MakeCanvas(1);
    // The image sits on the canvas object itself and so covers all of the canvas below, while the
    // two answers are its children and stay reachable in front of it.
    question->AddComponent<Image>().blocksInput = true;
    risky = &MakeButton("risky", *question, {-300, 0});
    safe = &MakeButton("safe", *question, {300, 0});
    safe->defaultControl = true;
  }

  SceneObject& MakeCanvas(int sortingOrder) {
    SceneObject& o = rt.CreateObject("canvas");
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
  }
  Button& MakeButton(const char* name, SceneObject& parent, Vec2 centre) {
    SceneObject& o = rt.CreateObject(name, &parent);
    auto& placement = o.AddComponent<RectPlacement>();
    placement.anchoredPosition = centre;
    placement.size = {200, 100};
    Button& button = o.AddComponent<Button>();
    button.onClick = [this, name] { clicks.emplace_back(name); };
    return button;
  }

  Runtime rt;
  Button* beneath = nullptr;
  Button* risky = nullptr;
  Button* safe = nullptr;
  SceneObject* question = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(UiDefaultControlTest, TheFirstConfirmWithoutAReachableFocusPressesTheDefaultControl) {
  struct Case {
    const char* name;
    const char* focus;  // the button holding the focus, or nullptr
    bool defaultReachable;
    std::vector<std::string> clicks;
  };
  // Confirm presses a reachable focused button first, then a default control; with neither it only
  // moves the focus to a control and returns false. The backdrop covers beneath, so a focus there
  // counts as none.
  for (const Case& c : {Case{"no focus yet", nullptr, true, {"safe"}},
                        Case{"focus under the question", "beneath", true, {"safe"}},
                        Case{"focus on the question", "risky", true, {"risky"}},
                        Case{"no default to press", nullptr, false, {}}}) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    safe->defaultControl = c.defaultReachable;
    SceneObject* focus = c.focus != nullptr ? rt.FindByName(c.focus) : nullptr;
    rt.Ui().Focus(focus != nullptr ? focus->GetComponent<Button>() : nullptr);
    EXPECT_EQ(rt.Ui().Confirm(), !c.clicks.empty());
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_NE(rt.Ui().Focused(), nullptr) << "the press shows where the focus is";
  }
  // Reads the state left by the last case, so the case without a default has to stay at the end of
  // the list. The first reachable control is risky, since it is left of safe and beneath is
  // covered.
  EXPECT_EQ(rt.Ui().Focused(), risky)
      << "without a default the first reachable control is shown, not pressed";
}

TEST_F(UiDefaultControlTest, OfSeveralDefaultsTheTopmostCanvassFirstAsReadIsPressed) {
  struct Case {
    const char* name;
    std::vector<Button*> defaults;
    bool questionBlocks;
    const char* pressed;
  };
  // risky is left of safe and so reads first. beneath, at y 200, would read before safe at y 0,
  // but safe is on the canvas with the higher sorting order.
  for (const Case& c : {Case{"two on one panel", {risky, safe}, true, "risky"},
                        Case{"one over the panel's, which reads first", {beneath, safe}, false, "safe"}}) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    for (Button* b : {beneath, risky, safe}) b->defaultControl = false;
    for (Button* b : c.defaults) b->defaultControl = true;
    // With the backdrop blocking, beneath would be left out for being covered, and the canvas
    // order would not be tested.
    question->GetComponent<Image>()->blocksInput = c.questionBlocks;
    rt.Ui().Focus(nullptr);
    EXPECT_TRUE(rt.Ui().Confirm());
    EXPECT_EQ(clicks, (std::vector<std::string>{c.pressed}));
  }
}

TEST_F(UiDefaultControlTest, AnArrowWithoutAReachableFocusStartsOnTheDefaultControl) {
  rt.Ui().Focus(beneath);
  // safe lies to the right of beneath, so the left arrow does not get there by direction: it only
  // brings a covered focus back to the default.
  EXPECT_EQ(rt.Ui().MoveFocus({-1.0f, 0.0f}), safe);
  EXPECT_EQ(rt.Ui().MoveFocus({-1.0f, 0.0f}), risky) << "from there the arrows move as usual";
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiDefaultControlTest, TheDefaultControlTakesTheFocusWhenItsPanelShowsToAKeyboardPlayer) {
  question->SetActive(false);
  rt.Ui().Focus(beneath);
  // The focus is handed over inside a frame, so each change of the scene or the device is followed
  // by one.
  rt.Frame(1.0f / 60);
  EXPECT_EQ(rt.Ui().Focused(), beneath) << "a reachable focus stays";

  question->SetActive(true);
  rt.Frame(1.0f / 60);
  EXPECT_EQ(rt.Ui().Focused(), beneath) << "a pointer player sees no ring appear";

  // The question has been showing since an earlier frame; the switch to the keyboard alone is
  // enough to move the focus off the covered button.
  rt.GetInput().SetLastDevice(InputDevice::kKeyboard);
  rt.Frame(1.0f / 60);
  EXPECT_EQ(rt.Ui().Focused(), safe);
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace zorvane
