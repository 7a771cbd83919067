/*
 * Builds the power-up timers and the shape strip, then hands their parts to the components that
 * drive them. The constants at the top fix every place, size and colour. The two build functions
 * create the objects through one UiBuilder and store raw pointers to placements, objects and ring
 * images in PowerUpManager and ShapeCycleInfo. This code only sets the starting state; moving,
 * filling and showing the widgets later goes through those pointers.
 */
#include "scenes/TrackPowerUpHud.h"

#include <array>
#include <cstddef>
#include <string>

#include "hud/PowerUpManager.h"
#include "hud/ShapeCycleInfo.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/RunPanels.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;

// Canvas units of the 1280 x 720 reference canvas.

// The timer slots: a column under the pause control, slot 0 on top.
constexpr UiRow kSlots =
    UiRow::From(UiPlace::At(kTopRight, {-72.0f, -190.0f}, {100.0f, 100.0f}), {0.0f, -120.0f});
// Beyond the top right corner: LagPrevent's first draw happens off screen.
constexpr UiPlace kLagPreventSpot = UiPlace::At(kTopRight, {300.0f, 300.0f}, {100.0f, 100.0f});
// The 60-unit icon sits centred in the 100-unit ring, which leaves 20 units on each side for the
// ring to show.
constexpr UiPlace kTimerIconPlace = UiPlace::At(kCentre, {}, {60.0f, 60.0f});
constexpr UiPlace kTimerRingPlace = UiPlace::At(kCentre, {}, {100.0f, 100.0f});
constexpr Color kTimerBacking{0.05f, 0.05f, 0.1f, 0.75f};

struct TimerLook {
  const char* name;
  const char* icon;
  Color ring;
};
// The order matters: BuildPowerUpTimers takes entries 0, 1 and 2 by index and wires them to the
// manager's 01, 02 and 03 fields, so swapping two rows here would swap their timers.
constexpr std::array<TimerLook, PowerUpManager::kSlotCount> kTimers{{
    {"MagnetTimer", "pickup_magnet", {0.9f, 0.25f, 0.3f, 1.0f}},
    {"CoinDoublerTimer", "pickup_doubler", {1.0f, 0.75f, 0.15f, 1.0f}},
    {"MultiformTimer", "pickup_multiform", {0.45f, 0.5f, 1.0f, 1.0f}},
}};

// The shape strip, centred at the bottom; icons left to right by number,
// the highlight ring behind the current one.
constexpr UiPlace kStripPlace = UiPlace::At(kBottom, {0.0f, 60.0f}, {420.0f, 80.0f});
// Six icons 56 wide at a step of 68 leave gaps of 12 and span 5 * 68 + 56 = 396 units, which fits
// the strip's 420.
constexpr UiRow kShapeIcons =
    UiRow::Centred(UiPlace::At(kCentre, {}, {56.0f, 56.0f}), {68.0f, 0.0f}, ShapeCycleInfo::kShapeCount);
// Six units wider than a 56-unit icon on each side, so the ring shows around it.
constexpr Vec2 kHighlightSize{68.0f, 68.0f};
constexpr Color kHighlightColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr int kShapesAtStart = 2;

// What the manager needs of one timer. The pointers don't own anything; the objects belong to the
// runtime.
struct TimerWidget {
  RectPlacement* placement;
  SceneObject* object;
  Image* fill;
};

// Stands in slot 0 until the manager lays the widgets out.
TimerWidget BuildTimer(UiBuilder& ui, SceneObject& canvas, const TimerLook& look) {
  // The backing disc is the widget's root: the icon and the ring are its children, so moving or
  // hiding the disc takes them along.
  Image& backing = ui.Picture(look.name, canvas, kSlots.Place(0), "ui_circle", kTimerBacking);
  SceneObject& widget = backing.Object();
  ui.Picture("Icon", widget, kTimerIconPlace, look.icon);
  Image& fill = ui.Picture("Fill", widget, kTimerRingPlace, "ui_ring", look.ring);
  fill.fillDirection = FillDirection::kRadialClockwise;
  widget.SetActive(false);
  return {widget.GetComponent<RectPlacement>(), &widget, &fill};
}

// Slots, the off-screen spot and the timer widgets all have this canvas as parent, so a slot's
// placement means the same position when it is given to a widget.
PowerUpManager& BuildPowerUpTimers(UiBuilder& ui, SceneObject& powerUpHUD) {
  SceneObject& canvas = ui.Rt().CreateObject("PowerUpTimers", &powerUpHUD);
  canvas.AddComponent<Canvas>().sortingOrder = PowerUpManager::kShownOrder;
  PowerUpManager& manager = canvas.AddComponent<PowerUpManager>();

  for (int slot = 0; slot < PowerUpManager::kSlotCount; ++slot) {
    // Slots hold no picture, only a placement that marks a position in the column.
    SceneObject& object = ui.Element("Slot" + std::to_string(slot), canvas, kSlots.Place(slot));
    manager.positions[static_cast<std::size_t>(slot)] = object.GetComponent<RectPlacement>();
  }
  manager.lagPreventSpot =
      ui.Element("LagPreventSpot", canvas, kLagPreventSpot).GetComponent<RectPlacement>();
  const TimerWidget magnet = BuildTimer(ui, canvas, kTimers[0]);
  const TimerWidget doubler = BuildTimer(ui, canvas, kTimers[1]);
  const TimerWidget multiform = BuildTimer(ui, canvas, kTimers[2]);
  manager.timer01Transform = magnet.placement;
  manager.powerUp01TimerGO = magnet.object;
  manager.powerUp01TimerFill = magnet.fill;
  manager.timer02Transform = doubler.placement;
  manager.powerUp02TimerGO = doubler.object;
  manager.powerUp02TimerFill = doubler.fill;
  manager.timer03Transform = multiform.placement;
  manager.powerUp03TimerGO = multiform.object;
  manager.powerUp03TimerFill = multiform.fill;
  return manager;
}

// "shape0" (Square) .. "shape5" (Empty Octagon).
std::string ShapeIcon(int shape) { return "shape" + std::to_string(shape); }

ShapeCycleInfo& BuildShapeStrip(UiBuilder& ui, SceneObject& gameplayHUD) {
  SceneObject& strip = ui.Element("ShapeCycleInfo", gameplayHUD, kStripPlace);
  ShapeCycleInfo& info = strip.AddComponent<ShapeCycleInfo>();

  // Made first, so it is drawn behind the icons.
  const UiPlace highlightPlace = UiPlace::At(kCentre, kShapeIcons.Place(0).offset, kHighlightSize);
  // The ring starts on icon 0: it takes that icon's offset but its own larger size.
  Image& highlight = ui.Picture("ShapeHighlight", strip, highlightPlace, "ui_ring", kHighlightColor);
  info.shapeHighlight = highlight.Object().GetComponent<RectPlacement>();

  for (int shape = 0; shape < ShapeCycleInfo::kShapeCount; ++shape) {
    const auto i = static_cast<std::size_t>(shape);
    SceneObject& icon = ui.Picture(std::string("Shape") + std::to_string(shape), strip,
                                   kShapeIcons.Place(shape), ShapeIcon(shape))
                            .Object();
    info.shapesTransforms[i] = icon.GetComponent<RectPlacement>();
    // Shapes 0 and 1 start visible and 2 to 5 hidden. Hidden icons are still recorded below, so
    // the component can reach every shape by its number.
    icon.SetActive(shape < kShapesAtStart);
    info.shapesGO[i] = &icon;
  }
  return info;
}

}  // namespace

// Both panels are dereferenced unchecked, so powerUpHUD and gameplayHUD must be set before this
// call.
TrackPowerUpHud BuildTrackPowerUpHud(Runtime& rt, const RunPanels& panels) {
  UiBuilder ui(rt);
  PowerUpManager& powerUps = BuildPowerUpTimers(ui, *panels.powerUpHUD);
  ShapeCycleInfo& shapeStrip = BuildShapeStrip(ui, *panels.gameplayHUD);
  return {powerUps, shapeStrip};
}

}  // namespace zorvane
