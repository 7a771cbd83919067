/*
 * Fits a rectangle of the reference aspect into the screen and derives the canvas scale from it.
 * Nothing is cached: the screen size is asked for on each call, so a resize shows at the next one.
 * The hooks take a serial at creation and keep the registration with the UI system in step with
 * the enabled state.
 */
#include "platform/ui/Canvas.h"

#include "platform/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace zorvane {

Rect Canvas::FitToScreen(Vec2 screenPixels, Vec2 reference) {
  if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f) return {};
  if (reference.x <= 0.0f || reference.y <= 0.0f) reference = kReferenceResolution;
  const float aspect = reference.x / reference.y;
  Rect rect;
  // A screen wider than the reference is limited by its height: 2560 x 1080 with a 1280 x 720
  // reference gives 1920 x 1080 at x = 320.
  if (screenPixels.x / screenPixels.y > aspect) {
    rect.height = screenPixels.y;
    rect.width = rect.height * aspect;
  } else {
    rect.width = screenPixels.x;
    rect.height = rect.width / aspect;
  }
  rect.x = (screenPixels.x - rect.width) * 0.5f;
  rect.y = (screenPixels.y - rect.height) * 0.5f;
  return rect;
}

Rect Canvas::ScreenRect() const { return FitToScreen(Rt().GetInput().ScreenSize(), referenceResolution); }

float Canvas::ScaleFactor() const {
  const float referenceHeight = referenceResolution.y > 0.0f ? referenceResolution.y : kReferenceResolution.y;
  return ScreenRect().height / referenceHeight;
}

void Canvas::OnCreated() { serial_ = Rt().Ui().NextCanvasSerial(); }
void Canvas::OnEnabled() { Rt().Ui().Register(*this); }
void Canvas::OnDisabled() { Rt().Ui().Unregister(*this); }

}  // namespace zorvane
