#include "scenes/HudMoments.h"

#include <string>

#include "hud/HudBanner.h"
#include "hud/NewBestMoment.h"
#include "hud/ShapeUnlockBanner.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/MessageLine.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

using namespace UiAnchor;

// Under the message line, so its text reads on the banner.
constexpr int kSortingOrder = kMessageLineSortingOrder - 1;

// Canvas units of the 1280 x 720 reference canvas. The shape banner sits
// where the message line is (centre, 100 up); its text is the line's.
constexpr float kShapeBannerSeconds = 2.0f;  // the message's own wait
constexpr UiPlace kShapeRimPlace = UiPlace::At(kCentre, {0.0f, 100.0f}, {748.0f, 168.0f});
constexpr UiPlace kShapeRibbonPlace = UiPlace::At(kCentre, {}, {736.0f, 156.0f});
constexpr UiPlace kShapePicturePlace = UiPlace::At(kCentre, {-290.0f, 0.0f}, {132.0f, 132.0f});
constexpr UiPlace kShapeNamePlace = UiPlace::At(kCentre, {0.0f, -50.0f}, {460.0f, 44.0f});
constexpr Color kShapeRim{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kShapeRibbon{0.16f, 0.12f, 0.36f, 0.92f};
constexpr TextStyle kShapeNameStyle{32, {1.0f, 0.85f, 0.35f, 1.0f}};

// Under the distance counter, clear of the coins and the pause control.
constexpr float kNewBestSeconds = 2.5f;
// Just under the distance counter (its 84 units from 60 down), clear of
// it and of the counters on the left and the timers on the right.
constexpr UiPlace kNewBestPlace = UiPlace::Pinned(kTop, kTop, {0.0f, -156.0f}, {380.0f, 72.0f});
constexpr UiPlace kNewBestTextPlace = UiPlace::At(kCentre, {24.0f, 0.0f}, {300.0f, 64.0f});
constexpr UiPlace kNewBestIconPlace = UiPlace::At(kLeft, {44.0f, 0.0f}, {52.0f, 52.0f});
constexpr Color kNewBestRibbon{1.0f, 0.78f, 0.16f, 1.0f};
constexpr TextStyle kNewBestStyle{42, {0.22f, 0.12f, 0.02f, 1.0f}};
constexpr const char* kNewBestText = "New best!";

// "gate_shape0" .. "gate_shape5": the badge the gates show.
std::string ShapePicture(int shape) { return "gate_shape" + std::to_string(shape); }

ShapeUnlockBanner& BuildShapeBanner(UiBuilder& ui, SceneObject& canvas) {
  SceneObject& rim = ui.Picture("ShapeBanner", canvas, kShapeRimPlace, {}, kShapeRim).Object();
  HudBanner& banner = rim.AddComponent<HudBanner>();
  banner.seconds = kShapeBannerSeconds;
  ui.Picture("Ribbon", rim, kShapeRibbonPlace, {}, kShapeRibbon);
  ShapeUnlockBanner& unlock = canvas.AddComponent<ShapeUnlockBanner>();
  unlock.banner = &banner;
  unlock.shapePicture = &ui.Picture("ShapePicture", rim, kShapePicturePlace, ShapePicture(0));
  unlock.shapeName = &ui.Text("ShapeName", rim, kShapeNamePlace, {}, kShapeNameStyle);
  for (int shape = 0; shape < ShapeUnlockBanner::kShapeCount; ++shape) {
    unlock.shapeSprites[static_cast<std::size_t>(shape)] = ShapePicture(shape);
  }
  unlock.shapeNames = {"Square", "Circle", "Octagon", "Cross", "Star", "Empty Octagon"};
  rim.SetActive(false);
  return unlock;
}

NewBestMoment& BuildNewBest(UiBuilder& ui, SceneObject& canvas, ScoreManager& score) {
  SceneObject& ribbon = ui.Picture("NewBest", canvas, kNewBestPlace, {}, kNewBestRibbon).Object();
  HudBanner& banner = ribbon.AddComponent<HudBanner>();
  banner.seconds = kNewBestSeconds;
  ui.Picture("Trophy", ribbon, kNewBestIconPlace, "icon_trophy", {0.35f, 0.2f, 0.04f, 1.0f});
  ui.Text("NewBestText", ribbon, kNewBestTextPlace, kNewBestText, kNewBestStyle);
  NewBestMoment& moment = canvas.AddComponent<NewBestMoment>();
  moment.score = &score;
  moment.banner = &banner;
  ribbon.SetActive(false);
  return moment;
}

}  // namespace

HudMoments BuildHudMoments(Runtime& rt, ScoreManager& score) {
  UiBuilder ui(rt);
  SceneObject& canvas = ui.CanvasRoot("HudMomentsCanvas", kSortingOrder);
  ShapeUnlockBanner& shapeBanner = BuildShapeBanner(ui, canvas);
  NewBestMoment& newBest = BuildNewBest(ui, canvas, score);
  return {shapeBanner, newBest};
}

}  // namespace zorvane
