/*
 * Collects what a scene would draw into a DrawList and checks its contents and order, without
 * drawing anything. World items come from sprites, lines and trails, while UI items are gathered
 * canvas by canvas with their rectangles resolved. Tests build the scene first and call Collect,
 * which refills the list from the scene's present state. The last test runs the headless backend,
 * which collects such a list for each drawn frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/headless/HeadlessRenderBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

std::vector<std::string> Names(const DrawList& list) {
  std::vector<std::string> names;
  for (const WorldDrawItem& item : list.World()) names.push_back(item.component->Object().Name());
  return names;
}

class DrawListTest : public ::testing::Test {
 protected:
  SpriteRenderer& Sprite(const std::string& name, int order) {
    SpriteRenderer& s = rt.CreateObject(name).AddComponent<SpriteRenderer>();
    s.sortingOrder = order;
    return s;
  }

  SceneObject& UiElement(const std::string& name, SceneObject& parent, Vec2 centre) {
    SceneObject& o = rt.CreateObject(name, &parent);
    auto& placement = o.AddComponent<RectPlacement>();
    placement.anchoredPosition = centre;
    placement.size = {100, 50};
    return o;
  }

  Runtime rt;
  DrawList list;
};

// Equal sorting orders fall back to the order of creation, whatever the kind of component: the
// gate sprite comes before the guide line at 0, and the trail before the figure at 5.
TEST_F(DrawListTest, WorldIsInSortingOrderThenObjectOrder) {
  Sprite("backdrop", -10);
  Sprite("gate", 0);
  rt.CreateObject("guide").AddComponent<LineRenderer>().sortingOrder = 0;
  rt.CreateObject("trail").AddComponent<Trail>().sortingOrder = 5;
  Sprite("figure", 5);

  list.Collect(rt);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"backdrop", "gate", "guide", "trail", "figure"}));
  EXPECT_EQ(list.World()[2].kind, WorldDrawKind::kLine);
}

// Each left-out object is hidden in a different way: by its visible flag, by its object being
// inactive, or by its component being disabled.
TEST_F(DrawListTest, HiddenAndSwitchedOffThingsAreLeftOut) {
  Sprite("blinking", 0).visible = false;
  Sprite("pooled", 0).Object().SetActive(false);
  Sprite("disabled", 0).SetEnabled(false);
  rt.CreateObject("line").AddComponent<LineRenderer>().SetEnabled(false);
  Sprite("shown", 0);

  list.Collect(rt);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, UiComesPerCanvasBottomFirstWithRectanglesAndButtonLook) {
  Canvas& hud = rt.CreateObject("hud").AddComponent<Canvas>();
  Canvas& popup = rt.CreateObject("popup").AddComponent<Canvas>();
  // The orders are the reverse of the creation order, so the popup's panel can come first only if
  // canvases are sorted.
  hud.sortingOrder = 1;
  popup.sortingOrder = 0;
  SceneObject& pause = UiElement("pause", hud.Object(), {0, 0});
  pause.AddComponent<Image>();
  Button& button = pause.AddComponent<Button>();
  button.interactable = false;
  UiElement("score", hud.Object(), {0, 100}).AddComponent<Label>("12 m");
  UiElement("panel", popup.Object(), {0, 0}).AddComponent<Image>();
  UiElement("hidden", popup.Object(), {0, 0}).AddComponent<Image>().visible = false;

  list.Collect(rt);
  ASSERT_EQ(list.Ui().size(), 3u);
  EXPECT_EQ(list.Ui()[0].object->Name(), "panel");
  EXPECT_EQ(list.Ui()[1].object->Name(), "pause");
  EXPECT_EQ(list.Ui()[1].tint, button.disabledTint);
  // The element is centred on the 1280 by 720 screen, so its corner is at 640 - 50 = 590 and 360 -
  // 25 = 335.
  EXPECT_EQ(list.Ui()[1].rect, (Rect{590, 335, 100, 50}));
  EXPECT_EQ(list.Ui()[2].label->Text(), "12 m");
  // An element with just a label is still listed, so code that reads the list must expect a null
  // image.
  EXPECT_EQ(list.Ui()[2].image, nullptr);
}

TEST_F(DrawListTest, SteadyFramesReuseTheStorage) {
  for (int i = 0; i < 50; ++i) Sprite("s" + std::to_string(i), i % 3);
  list.Collect(rt);
  // The first Collect may allocate. The same data pointer after ten more shows that the storage
  // was not replaced, even though the mixed orders have to be sorted each time.
  const auto* storage = list.World().data();
  for (int i = 0; i < 10; ++i) list.Collect(rt);
  EXPECT_EQ(list.World().data(), storage);
}

TEST_F(DrawListTest, BackgroundComesFromTheMainCamera) {
  list.Collect(rt);
  // Without a camera the pointer is null, so it has to be checked before use.
  EXPECT_EQ(list.MainCamera(), nullptr);
  Camera& camera = rt.CreateObject("camera").AddComponent<Camera>();
  camera.backgroundColor = {0.2f, 0.3f, 0.4f, 1.0f};
  list.Collect(rt);
  EXPECT_EQ(list.MainCamera(), &camera);
  EXPECT_EQ(list.Background(), camera.backgroundColor);
}

TEST(HeadlessRenderBackend, CountsFramesAndWritesNoScreenshot) {
  Runtime rt;
  rt.CreateObject("figure").AddComponent<SpriteRenderer>();
  HeadlessRenderBackend backend;
  for (int i = 0; i < 3; ++i) {
    rt.Frame(1.0f / 60);
    backend.BeginFrame();
    backend.Draw(rt);
    backend.EndFrame();
  }
  backend.EndFrame();  // without a begun frame: not a frame

  EXPECT_EQ(backend.FramesDrawn(), 3u);
  EXPECT_EQ(backend.LastFrame().World().size(), 1u);
  // A screenshot request returns false because no file is written, but the request and its path
  // are still recorded for tests to read.
  EXPECT_FALSE(backend.Screenshot("shots/menu.png"));
  EXPECT_EQ(backend.ScreenshotRequests(), 1);
  EXPECT_EQ(backend.LastScreenshotPath(), "shots/menu.png");
}

}  // namespace
}  // namespace zorvane
