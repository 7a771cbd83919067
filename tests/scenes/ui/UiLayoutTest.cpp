/*
 * Builds small interfaces with UiBuilder on a headless runtime and compares the laid-out pixel
 * rectangles with ones worked out by hand. Places are given in canvas units with y upwards, while
 * results are screen pixels with y downwards, so the expected values carry a scale and a flipped
 * sign. Layout is read on demand, so a test can change the screen size and measure again without
 * running a frame. The later tests go on to captions, presses, covering panels and fill bars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"
#include "scenes/ui/UiBands.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

using namespace UiAnchor;

constexpr float kPixelTolerance = 0.01f;
constexpr Vec2 kItemSize{100.0f, 40.0f};

// Screens of the reference aspect and of others (bars beside and above).
struct Screen {
  const char* name;
  Vec2 pixels;
};
// The canvas keeps its 16:9 shape inside the screen. The larger screen scales by 1.5; the wide one
// stays at 1 with 640 pixels free on either side; the square one scales by 1000 / 1280 = 0.78125,
// which makes the canvas 562.5 high with 218.75 free above and below.
const std::vector<Screen> kScreens = {
    {"reference", {1280.0f, 720.0f}},
    {"larger", {1920.0f, 1080.0f}},
    {"wide", {2560.0f, 720.0f}},
    {"square", {1000.0f, 1000.0f}},
};

class UiLayoutTest : public ::testing::Test {
 protected:
  // Opens the build phase before the canvas exists. Tests that press controls close it with
  // EndBuild first; some that only measure places leave it open.
  void SetUp() override {
    rt.BeginBuild();
    canvas = &ui.CanvasRoot("Canvas");
  }

  Rect Laid(const SceneObject& object) const { return RectPlacement::FrameOf(object).rect; }
  Rect CanvasRect() const { return Laid(*canvas); }
  // Pixels per canvas unit, taken from the height: a canvas 1080 pixels high gives 1.5.
  float Scale() const { return CanvasRect().height / 720.0f; }

  // The order of these members matters: the runtime is made from the services and the builder from
  // the runtime, and members are initialized in the order they are declared.
  HeadlessServices services;
  Runtime rt{services.Services()};
  UiBuilder ui{rt};
  SceneObject* canvas = nullptr;
};

// Compares the position and size one by one, so a failure names the side that is off.
void ExpectNear(Rect actual, Rect expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kPixelTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kPixelTolerance) << what;
  EXPECT_NEAR(actual.width, expected.width, kPixelTolerance) << what;
  EXPECT_NEAR(actual.height, expected.height, kPixelTolerance) << what;
}

TEST_F(UiLayoutTest, PinnedPlacesKeepTheirCornerInsetOnEveryScreen) {
  // The pivot corner sits at the inset from the same corner of the canvas;
  // the element grows with the canvas but never moves off its corner.
  struct Corner {
    Vec2 anchor;
    // In canvas units with y upwards, so insets that point inwards are negative at the right and
    // at the top.
    Vec2 inset;
  };
  const Corner corners[] = {{kTopRight, {-24.0f, -24.0f}},
                            {kTopLeft, {24.0f, -24.0f}},
                            {kBottomLeft, {24.0f, 24.0f}},
                            {kBottomRight, {-24.0f, 24.0f}}};
  std::vector<SceneObject*> elements;
  // The same corner serves as anchor and as pivot, which is why the inset is measured from corner
  // to corner.
  for (const Corner& c : corners)
    elements.push_back(
        &ui.Element("Pinned", *canvas, UiPlace::Pinned(c.anchor, c.anchor, c.inset, kItemSize)));
  rt.EndBuild();

  for (const Screen& screen : kScreens) {
    rt.GetInput().SetScreenSize(screen.pixels);
    const Rect c = CanvasRect();
    const float s = Scale();
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const Corner& corner = corners[i];
      const float w = kItemSize.x * s;
      const float h = kItemSize.y * s;
      // Pixel position of the pinned corner: inset from the canvas edge it is anchored to.
      const float cornerX =
          corner.anchor.x == 0.0f ? c.x + corner.inset.x * s : c.Right() + corner.inset.x * s;
      // The sign of y is flipped for screen pixels: a top inset of -24 at scale 1.5 becomes 36
      // pixels down from the canvas's upper edge.
      const float cornerY =
          corner.anchor.y == 1.0f ? c.y - corner.inset.y * s : c.Bottom() - corner.inset.y * s;
      // A rectangle is stored by its upper left corner, so right-hand corners step back by the
      // width and bottom ones by the height. Top right on the wide screen: 1920 - 24 = 1896, less
      // 100 gives x = 1796.
      const Rect expected{corner.anchor.x == 0.0f ? cornerX : cornerX - w,
                          corner.anchor.y == 1.0f ? cornerY : cornerY - h, w, h};
      ExpectNear(Laid(*elements[i]), expected, std::string(screen.name) + " corner " + std::to_string(i));
    }
  }
}

TEST_F(UiLayoutTest, ACentredRowIsEvenlySpacedAndSymmetricAboutItsMiddle) {
  struct Case {
    int count;
    Vec2 step;
  };
  // Covers a single item, where the step has no effect, odd and even counts, and columns that run
  // down as well as up.
  for (const Case c : {Case{1, {190.0f, 0.0f}}, Case{3, {220.0f, 0.0f}}, Case{6, {190.0f, 0.0f}},
                       Case{3, {0.0f, -95.0f}}, Case{4, {0.0f, 120.0f}}}) {
    SCOPED_TRACE(::testing::Message() << c.count << " step " << c.step.x << "," << c.step.y);
    const UiPlace middle = UiPlace::At(kBottom, {40.0f, 200.0f}, kItemSize);
    // With six items 190 apart around x = 40, the first sits 2.5 steps to the left at -435 and the
    // last at 515, so no item stands on the middle itself.
    const UiRow row = UiRow::Centred(middle, c.step, c.count);
    std::vector<SceneObject*> items;
    for (int i = 0; i < c.count; ++i) items.push_back(&ui.Element("Item", *canvas, row.Place(i)));
    // An element at the middle place gives the expected centre, so the test need not repeat the
    // anchor arithmetic.
    SceneObject& reference = ui.Element("Middle", *canvas, middle);

    for (const Screen& screen : kScreens) {
      rt.GetInput().SetScreenSize(screen.pixels);
      const float s = Scale();
      // Equal gaps between neighbours together with a mean on the middle fix the place of the
      // whole row; either check alone would let a shifted or uneven row through.
      Vec2 sum{};
      for (int i = 0; i < c.count; ++i) {
        const Rect r = Laid(*items[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(r.width, kItemSize.x * s, kPixelTolerance) << screen.name;
        EXPECT_NEAR(r.height, kItemSize.y * s, kPixelTolerance) << screen.name;
        sum = sum + r.Center();
        if (i == 0) continue;
        // Screen y grows downwards, canvas y upwards.
        const Vec2 gap = r.Center() - Laid(*items[static_cast<std::size_t>(i - 1)]).Center();
        EXPECT_NEAR(gap.x, c.step.x * s, kPixelTolerance) << screen.name;
        EXPECT_NEAR(gap.y, -c.step.y * s, kPixelTolerance) << screen.name;
      }
      const Vec2 mean{sum.x / static_cast<float>(c.count), sum.y / static_cast<float>(c.count)};
      const Vec2 expected = Laid(reference).Center();
      EXPECT_NEAR(mean.x, expected.x, kPixelTolerance) << screen.name;
      EXPECT_NEAR(mean.y, expected.y, kPixelTolerance) << screen.name;
    }
  }
}

TEST_F(UiLayoutTest, ARowFromItsFirstPlaceStartsThereAndReachesPastItsEnds) {
  const UiPlace first = UiPlace::At(kTopRight, {-72.0f, -190.0f}, kItemSize);
  const UiRow column = UiRow::From(first, {0.0f, -120.0f});
  EXPECT_EQ(column.Place(0).offset, first.offset);
  // Two steps from the first place: -190 + 2 * -120 = -430.
  EXPECT_EQ(column.Place(2).offset, (Vec2{-72.0f, -430.0f}));
  // An index below zero is not clamped; it steps back the other way: -190 + 120 = -70.
  EXPECT_EQ(column.Place(-1).offset, (Vec2{-72.0f, -70.0f}));
  // Everything but the offset is the first place's.
  const UiPlace third = column.Place(2);
  EXPECT_EQ(third.anchorMin, first.anchorMin);
  EXPECT_EQ(third.anchorMax, first.anchorMax);
  EXPECT_EQ(third.pivot, first.pivot);
  EXPECT_EQ(third.size, first.size);
}

TEST_F(UiLayoutTest, BandsTileTheirParentInOrderAndLeaveTheirAirAfterEachBand) {
  struct Case {
    int count;
    float fill;
  };
  // Set off from the canvas centre, so bands laid out against the canvas instead of their parent
  // would not match.
  SceneObject& list = ui.Element("List", *canvas, UiPlace::At(kCentre, {10.0f, -20.0f}, {640.0f, 210.0f}));
  // A fill of 1 leaves no air. With three rows at 0.9 in a list 210 high, a share is 70, the band
  // takes 63 and the remaining 7 lie below it, after the last band too.
  for (const Case c : {Case{1, 1.0f}, Case{3, 1.0f}, Case{3, 0.9f}, Case{5, 0.5f}}) {
    SCOPED_TRACE(::testing::Message() << c.count << " bands filled " << c.fill);
    std::vector<SceneObject*> rows;
    std::vector<SceneObject*> columns;
    for (int i = 0; i < c.count; ++i) {
      rows.push_back(&ui.Element("Row", list, UiBands::Row(i, c.count, c.fill)));
      columns.push_back(&ui.Element("Column", list, UiBands::Column(i, c.count, c.fill)));
    }
    // Both screens are 720 pixels high, so the scale stays at 1 and only the parent's position
    // changes.
    for (const Screen& screen : {kScreens[0], kScreens[2]}) {
      rt.GetInput().SetScreenSize(screen.pixels);
      const Rect parent = Laid(list);
      // Bands are spaced by their full share and the fill shortens only their size, so the
      // starting points do not depend on it.
      const float rowShare = parent.height / static_cast<float>(c.count);
      const float columnShare = parent.width / static_cast<float>(c.count);
      for (int i = 0; i < c.count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const std::string what = std::string(screen.name) + " band " + std::to_string(i);
        // Row i starts at its share from the top; the air is below it.
        ExpectNear(Laid(*rows[slot]),
                   {parent.x, parent.y + rowShare * static_cast<float>(i), parent.width, rowShare * c.fill},
                   "row " + what);
        // Column i starts at its share from the left; the air is right of it.
        ExpectNear(
            Laid(*columns[slot]),
            {parent.x + columnShare * static_cast<float>(i), parent.y, columnShare * c.fill, parent.height},
            "column " + what);
      }
    }
  }
}

TEST_F(UiLayoutTest, NoBandsMeansOneBandFillingTheParent) {
  SceneObject& list = ui.Element("List", *canvas, UiPlace::At(kCentre, {}, {640.0f, 210.0f}));
  // A count of zero has to act like a count of one, since dividing the parent by zero would give
  // no usable size.
  SceneObject& row = ui.Element("Row", list, UiBands::Row(0, 0));
  SceneObject& column = ui.Element("Column", list, UiBands::Column(0, 0));
  ExpectNear(Laid(row), Laid(list), "row");
  ExpectNear(Laid(column), Laid(list), "column");
}

TEST_F(UiLayoutTest, AControlsCaptionCoversItAndFollowsItWhenMovedOrScaled) {
  Button& button = ui.Control("PlayBtn", *canvas, UiPlace::At(kCentre, {0.0f, -30.0f}, {380.0f, 140.0f}),
                              "Play", {{0.2f, 0.7f, 0.35f, 1.0f}, {72, {1.0f, 1.0f, 1.0f, 1.0f}}}, [] {});
  rt.EndBuild();
  // The caption is an object of its own, named after the control with "Caption" added and made its
  // child.
  SceneObject* caption = rt.FindByName("PlayBtnCaption");
  ASSERT_NE(caption, nullptr);
  ASSERT_EQ(caption->Parent(), &button.Object());
  EXPECT_EQ(caption->GetComponent<Label>()->Text(), "Play");
  EXPECT_EQ(caption->GetComponent<Label>()->fontSize, 72);

  // Measures both rectangles afresh on each call. The changes below add up, so the last check has
  // the button moved, scaled and on a larger screen at once.
  const auto expectCovered = [&](const char* when) {
    ExpectNear(Laid(*caption), Laid(button.Object()), when);
  };
  expectCovered("built");
  button.Object().GetComponent<RectPlacement>()->SetScreenPivot({200.0f, 100.0f});
  expectCovered("moved");
  // Unequal factors for x and y, so a caption that took over just one of them would show.
  button.Object().SetLocalScale({1.5f, 0.5f});
  expectCovered("scaled");
  rt.GetInput().SetScreenSize({1920.0f, 1080.0f});
  expectCovered("on a larger screen");
}

TEST_F(UiLayoutTest, ControlsClickTheirOwnActionAndAPanelOverThemTakesThePress) {
  // Two controls in one place: the one built later lies on top and takes
  // the press; a panel built after both covers them.
  std::vector<std::string> clicked;
  // Shared by the first two controls, so they overlap completely; the third is moved 300 units
  // aside, which puts its centre beyond the cover's half width of 200.
  const UiPlace place = UiPlace::At(kCentre, {}, {200.0f, 90.0f});
  const ButtonStyle style{{0.2f, 0.5f, 0.9f, 1.0f}, {32, {1.0f, 1.0f, 1.0f, 1.0f}}};
  Button& under = ui.Control("Under", *canvas, place, "Under", style, [&] { clicked.push_back("Under"); });
  Button& over = ui.Control("Over", *canvas, place, "Over", style, [&] { clicked.push_back("Over"); });
  Button& aside = ui.Control("Aside", *canvas, place.MovedBy({300.0f, 0.0f}), "Aside", style,
                             [&] { clicked.push_back("Aside"); });
  SceneObject& cover = ui.Panel("Cover", *canvas, UiPlace::At(kCentre, {}, {400.0f, 400.0f}), {});
  // Switched off for the first round, which also shows that an inactive panel takes no presses.
  cover.SetActive(false);
  rt.EndBuild();

  // The false result means that the intended control did not get the press, not that nothing
  // happened: the action of Over still runs.
  EXPECT_FALSE(testing::Tap(rt, under));  // covered by Over
  EXPECT_TRUE(testing::Tap(rt, over));
  EXPECT_TRUE(testing::Tap(rt, aside));
  // The first "Over" comes from the tap aimed at Under, the second from its own.
  EXPECT_EQ(clicked, (std::vector<std::string>{"Over", "Over", "Aside"}));

  cover.SetActive(true);
  clicked.clear();
  EXPECT_FALSE(testing::Tap(rt, over));
  // The hit test has to name the cover's Image as what stopped the press, which tells a covered
  // button from a point where nothing lies.
  EXPECT_EQ(rt.Ui().HitTest(testing::ScreenCentre(over.Object())).blocker, cover.GetComponent<Image>());
  EXPECT_TRUE(testing::Tap(rt, aside));  // outside the cover
  EXPECT_EQ(clicked, std::vector<std::string>{"Aside"});
}

TEST_F(UiLayoutTest, AFillBarStartsEmptyAndFillsFromTheLeftOfItsTrack) {
  // Returns the Image of the inner fill; the track around it is a separate object and has to be
  // looked up by name.
  Image& fill = ui.FillBar("Bar", "BarFill", *canvas, UiPlace::At(kCentre, {}, {400.0f, 20.0f}),
                           {{0.2f, 0.2f, 0.3f, 1.0f}, {1.0f, 0.8f, 0.2f, 1.0f}});
  rt.EndBuild();
  SceneObject* bar = rt.FindByName("Bar");
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(fill.Object().Parent(), bar);
  EXPECT_NE(bar->GetComponent<Image>(), nullptr);
  EXPECT_EQ(fill.FillAmount(), 0.0f);

  const Rect track = Laid(*bar);
  // The fill's own rectangle covers the whole track even at amount zero. The amount cuts the part
  // given by FilledRect and leaves the layout as it is.
  ExpectNear(Laid(fill.Object()), track, "the fill spans the track");
  fill.SetFillAmount(0.25f);
  // The left edge stays in place and only the width shrinks: a quarter of 400 units is 100.
  ExpectNear(fill.FilledRect(Laid(fill.Object())), {track.x, track.y, track.width * 0.25f, track.height},
             "a quarter");
}

}  // namespace
}  // namespace zorvane
