#include "scenes/TrackPowerUpHud.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "hud/PowerUpManager.h"
#include "hud/ShapeCycleInfo.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/RunPanels.h"

namespace zorvane {
namespace {

// Canvas units of the 1280 x 720 reference canvas.
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kBottomCentre{0.5f, 0.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};

// The timer slots: a column under the pause control, slot 0 on top.
constexpr Vec2 kFirstSlot{-72.0f, -190.0f};  // from the top right corner
constexpr float kSlotSpacing = 120.0f;
constexpr Vec2 kTimerSize{100.0f, 100.0f};
constexpr Vec2 kTimerIconSize{60.0f, 60.0f};
constexpr Color kTimerBacking{0.05f, 0.05f, 0.1f, 0.75f};

struct TimerLook {
  const char* name;
  const char* icon;
  Color ring;
};
constexpr std::array<TimerLook, PowerUpManager::kSlotCount> kTimers{{
    {"MagnetTimer", "pickup_magnet", {0.9f, 0.25f, 0.3f, 1.0f}},
    {"CoinDoublerTimer", "pickup_doubler", {1.0f, 0.75f, 0.15f, 1.0f}},
    {"MultiformTimer", "pickup_multiform", {0.45f, 0.5f, 1.0f, 1.0f}},
}};

// The shape strip, centred at the bottom; icons left to right by number.
constexpr float kStripY = 60.0f;  // from the bottom edge
constexpr Vec2 kStripSize{420.0f, 80.0f};
constexpr Vec2 kShapeIconSize{56.0f, 56.0f};
constexpr float kShapeSpacing = 68.0f;
constexpr Vec2 kHighlightSize{68.0f, 68.0f};
constexpr Color kHighlightColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr int kShapesAtStart = 2;

RectPlacement& Place(SceneObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
  RectPlacement& placement = object.AddComponent<RectPlacement>();
  placement.anchorMin = anchor;
  placement.anchorMax = anchor;
  placement.anchoredPosition = position;
  placement.size = size;
  return placement;
}

Image& Picture(SceneObject& object, std::string_view sprite, Color color = {}) {
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

Vec2 SlotPosition(int slot) { return {kFirstSlot.x, kFirstSlot.y - kSlotSpacing * static_cast<float>(slot)}; }

struct TimerWidget {
  RectPlacement* placement;
  SceneObject* object;
  Image* fill;
};

// Stands in slot 0 until the manager lays the widgets out.
TimerWidget BuildTimer(Runtime& rt, SceneObject& canvas, const TimerLook& look) {
  SceneObject& widget = rt.CreateObject(look.name, &canvas);
  RectPlacement& placement = Place(widget, kTopRight, SlotPosition(0), kTimerSize);
  Picture(widget, "ui_circle", kTimerBacking);
  SceneObject& icon = rt.CreateObject("Icon", &widget);
  Place(icon, kCentre, {}, kTimerIconSize);
  Picture(icon, look.icon);
  SceneObject& ring = rt.CreateObject("Fill", &widget);
  Place(ring, kCentre, {}, kTimerSize);
  Image& fill = Picture(ring, "ui_ring", look.ring);
  fill.fillDirection = FillDirection::kRadialClockwise;
  widget.SetActive(false);
  return {&placement, &widget, &fill};
}

PowerUpManager& BuildPowerUpTimers(Runtime& rt, SceneObject& powerUpHUD) {
  SceneObject& canvas = rt.CreateObject("PowerUpTimers", &powerUpHUD);
  canvas.AddComponent<Canvas>().sortingOrder = PowerUpManager::kShownOrder;
  PowerUpManager& manager = canvas.AddComponent<PowerUpManager>();

  for (int slot = 0; slot < PowerUpManager::kSlotCount; ++slot) {
    SceneObject& object = rt.CreateObject("Slot" + std::to_string(slot), &canvas);
    manager.positions[static_cast<std::size_t>(slot)] =
        &Place(object, kTopRight, SlotPosition(slot), kTimerSize);
  }
  const TimerWidget magnet = BuildTimer(rt, canvas, kTimers[0]);
  const TimerWidget doubler = BuildTimer(rt, canvas, kTimers[1]);
  const TimerWidget multiform = BuildTimer(rt, canvas, kTimers[2]);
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

Vec2 IconPosition(int shape) {
  const float middle = static_cast<float>(ShapeCycleInfo::kShapeCount - 1) / 2.0f;
  return {kShapeSpacing * (static_cast<float>(shape) - middle), 0.0f};
}

ShapeCycleInfo& BuildShapeStrip(Runtime& rt, SceneObject& gameplayHUD) {
  SceneObject& strip = rt.CreateObject("ShapeCycleInfo", &gameplayHUD);
  Place(strip, kBottomCentre, {0.0f, kStripY}, kStripSize);
  ShapeCycleInfo& info = strip.AddComponent<ShapeCycleInfo>();

  // Made first, so it is drawn behind the icons.
  SceneObject& highlight = rt.CreateObject("ShapeHighlight", &strip);
  info.shapeHighlight = &Place(highlight, kCentre, IconPosition(0), kHighlightSize);
  Picture(highlight, "ui_ring", kHighlightColor);

  for (int shape = 0; shape < ShapeCycleInfo::kShapeCount; ++shape) {
    const auto i = static_cast<std::size_t>(shape);
    SceneObject& icon = rt.CreateObject(std::string("Shape") + std::to_string(shape), &strip);
    info.shapesTransforms[i] = &Place(icon, kCentre, IconPosition(shape), kShapeIconSize);
    Picture(icon, ShapeIcon(shape));
    icon.SetActive(shape < kShapesAtStart);
    info.shapesGO[i] = &icon;
  }
  return info;
}

}  // namespace

TrackPowerUpHud BuildTrackPowerUpHud(Runtime& rt, const RunPanels& panels) {
  PowerUpManager& powerUps = BuildPowerUpTimers(rt, *panels.powerUpHUD);
  ShapeCycleInfo& shapeStrip = BuildShapeStrip(rt, *panels.gameplayHUD);
  return {powerUps, shapeStrip};
}

}  // namespace zorvane
