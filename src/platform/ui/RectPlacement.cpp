/*
 * Turns anchors, size, pivot and local scale into screen rectangles by climbing from an object to
 * its canvas, or to the screen-filling default, and resolving placements on the way back down. No
 * result is stored, so a query reflects the current tree and screen. The setters run the other
 * way: positions become screen pixels, and SetScreenPivot turns the pixel difference into a change
 * of anchoredPosition.
 */
#include "platform/ui/RectPlacement.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace zorvane {
namespace {

UiFrame FrameOfCanvas(const Canvas& canvas) {
  const float s = canvas.ScaleFactor();
  const Rect rect = canvas.ScreenRect();
  return {rect, rect.Center(), {s, s}};
}

UiFrame DefaultFrame(const SceneObject& object) {
  const Rect rect = Canvas::FitToScreen(object.Rt().GetInput().ScreenSize());
  const float s = rect.height / Canvas::kReferenceResolution.y;
  return {rect, rect.Center(), {s, s}};
}

// Screen y grows downwards, canvas y upwards.
Vec2 CanvasToScreenOffset(Vec2 canvasUnits, Vec2 scale) {
  return {canvasUnits.x * scale.x, -canvasUnits.y * scale.y};
}

Vec2 ScreenToCanvasOffset(Vec2 pixels, Vec2 scale) {
  // An axis with zero scale gives 0 instead of dividing by it, so SetScreenPivot leaves
  // anchoredPosition unchanged there.
  return {scale.x != 0.0f ? pixels.x / scale.x : 0.0f, scale.y != 0.0f ? -pixels.y / scale.y : 0.0f};
}

}  // namespace

UiFrame RectPlacement::Resolve(const UiFrame& parent) const {
  const Rect& p = parent.rect;
  // Anchor region edges in screen pixels; anchor y counts from the bottom.
  const float left = p.x + p.width * anchorMin.x;
  const float right = p.x + p.width * anchorMax.x;
  const float bottom = p.Bottom() - p.height * anchorMin.y;
  const float top = p.Bottom() - p.height * anchorMax.y;

  // In a parent 200 pixels wide at scale 2, anchors 0 to 1 with size -20 give 200 - 40 = 160
  // pixels; both anchors at 0.5 with size 100 give 0 + 200.
  const float width = (right - left) + size.x * parent.scale.x;
  const float height = (bottom - top) + size.y * parent.scale.y;
  const Vec2 reference{left + (right - left) * pivot.x, bottom - (bottom - top) * pivot.y};
  const Vec2 pivotPoint = reference + CanvasToScreenOffset(anchoredPosition, parent.scale);

  const Vec2 local = Object().LocalScale();
  const float w = width * local.x;
  const float h = height * local.y;
  // The rectangle's y is its top edge while pivot.y counts from the bottom, hence 1 - pivot.y.
  Rect rect{pivotPoint.x - w * pivot.x, pivotPoint.y - h * (1.0f - pivot.y), w, h};
  // A negative scale mirrors the element; its rectangle stays the same area.
  if (rect.width < 0.0f) {
    // Width -40 about a centred pivot at 100 starts at x = 120; this moves it to 80, with width
    // 40.
    rect.x += rect.width;
    rect.width = -rect.width;
  }
  if (rect.height < 0.0f) {
    rect.y += rect.height;
    rect.height = -rect.height;
  }
  return {rect, pivotPoint, {parent.scale.x * local.x, parent.scale.y * local.y}};
}

UiFrame RectPlacement::FrameOf(const SceneObject& object) {
  if (const Canvas* canvas = object.GetComponent<Canvas>()) return FrameOfCanvas(*canvas);
  if (const RectPlacement* placement = object.GetComponent<RectPlacement>()) {
    return placement->Resolve(placement->ParentFrame());
  }
  if (object.Parent() == nullptr) return DefaultFrame(object);
  return FrameOf(*object.Parent());
}

UiFrame RectPlacement::CanvasFrameOf(const SceneObject& object) {
  // Unlike FrameOf, this passes over placements on the way up, so the local scales of elements in
  // between stay out of the result.
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (const Canvas* canvas = o->GetComponent<Canvas>()) return FrameOfCanvas(*canvas);
  }
  return DefaultFrame(object);
}

UiFrame RectPlacement::ParentFrame() const {
  const SceneObject* parent = Object().Parent();
  return parent == nullptr ? DefaultFrame(Object()) : FrameOf(*parent);
}

Rect RectPlacement::ScreenRect() const { return FrameOf(Object()).rect; }

Vec2 RectPlacement::ScreenPivot() const { return FrameOf(Object()).pivot; }

void RectPlacement::SetScreenPivot(Vec2 screenPixels) {
  // The pivot moves one to one with the anchored position, at the parent's scale.
  const UiFrame parent = ParentFrame();
  // Correcting by the difference avoids solving for the anchors: at scale 2, a target 10 pixels
  // right of and 10 below the current pivot adds (5, -5).
  anchoredPosition += ScreenToCanvasOffset(screenPixels - ScreenPivot(), parent.scale);
}

Vec2 RectPlacement::CanvasPosition() const {
  const UiFrame canvas = CanvasFrameOf(Object());
  return ScreenToCanvasOffset(ScreenPivot() - canvas.pivot, canvas.scale);
}

void RectPlacement::SetCanvasPosition(Vec2 canvasUnits) {
  const UiFrame canvas = CanvasFrameOf(Object());
  SetScreenPivot(canvas.pivot + CanvasToScreenOffset(canvasUnits, canvas.scale));
}

Vec2 RectPlacement::WorldPosition() const {
  const Camera* camera = Camera::Main(Rt());
  return camera != nullptr ? camera->ScreenToWorld(ScreenPivot()) : CanvasPosition();
}

void RectPlacement::SetWorldPosition(Vec2 world) {
  const Camera* camera = Camera::Main(Rt());
  if (camera == nullptr) {
    SetCanvasPosition(world);
    return;
  }
  SetScreenPivot(camera->WorldToScreen(world));
}

}  // namespace zorvane
