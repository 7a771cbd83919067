/*
 * Converts points between screen pixels, viewport and world units, with the viewport as the middle
 * step between the other two. The screen size and the object's position are read anew on each
 * conversion that uses them, so results follow a resize or a camera move.
 */
#include "platform/render/Camera.h"

#include "platform/Runtime.h"

namespace zorvane {
namespace {
constexpr float kFallbackAspect = 16.0f / 9.0f;  // a screen not yet sized
}  // namespace

Camera* Camera::Main(const Runtime& runtime) { return runtime.FindActive<Camera>(); }

Vec2 Camera::Screen() const { return Rt().GetInput().ScreenSize(); }

Vec2 Camera::HalfExtents() const {
  const Vec2 screen = Screen();
  const float aspect = screen.x > 0.0f && screen.y > 0.0f ? screen.x / screen.y : kFallbackAspect;
  return {orthographicSize * aspect, orthographicSize};
}

Vec2 Camera::ScreenToViewport(Vec2 screenPixels) const {
  const Vec2 screen = Screen();
  if (screen.x <= 0.0f || screen.y <= 0.0f) return {};
  // Pixel y grows downwards and viewport y upwards: on a screen 200 pixels high, y = 50 becomes
  // 0.75.
  return {screenPixels.x / screen.x, 1.0f - screenPixels.y / screen.y};
}

Vec2 Camera::ViewportToScreen(Vec2 viewport) const {
  const Vec2 screen = Screen();
  return {viewport.x * screen.x, (1.0f - viewport.y) * screen.y};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
  const Vec2 half = HalfExtents();
  const Vec2 centre = Object().Position().XY();
  // Stretches 0..1 to -1..1 around the centre: with half.x = 8, a viewport x of 0.75 lies 4 units
  // to the right.
  return {centre.x + (viewport.x * 2.0f - 1.0f) * half.x, centre.y + (viewport.y * 2.0f - 1.0f) * half.y};
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
  const Vec2 half = HalfExtents();
  // A view of no size would divide by zero, so every point maps to its middle.
  if (half.x == 0.0f || half.y == 0.0f) return {0.5f, 0.5f};
  const Vec2 offset = world - Object().Position().XY();
  return {0.5f + offset.x / (2.0f * half.x), 0.5f + offset.y / (2.0f * half.y)};
}

Vec2 Camera::ScreenToWorld(Vec2 screenPixels) const {
  return ViewportToWorld(ScreenToViewport(screenPixels));
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return ViewportToScreen(WorldToViewport(world)); }

}  // namespace zorvane
