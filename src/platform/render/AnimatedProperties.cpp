/*
 * Blends each track that is set between its two ends and writes the result to the object or its
 * components. Apply clamps the progress first, so the helpers can take it as 0..1.
 */
#include "platform/render/AnimatedProperties.h"

#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

void ApplyColor(SceneObject& object, const Color& c) {
  if (auto* image = object.GetComponent<Image>()) image->color = c;
  if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->color = c;
  if (auto* label = object.GetComponent<Label>()) label->color = c;
}

void ApplyPosition(SceneObject& object, Vec2 p) {
  // A RectPlacement takes the position in place of the object's own local position, which then
  // stays untouched.
  if (auto* placement = object.GetComponent<RectPlacement>()) {
    placement->anchoredPosition = p;
    return;
  }
  // The track carries no z, so the current one is read back and kept.
  const Vec3 local = object.LocalPosition();
  object.SetLocalPosition({p.x, p.y, local.z});
}

}  // namespace

void AnimatedProperties::Apply(SceneObject& object, float t) const {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  if (color) ApplyColor(object, Lerp(color->from, color->to, t));
  if (scale) object.SetLocalScale(Lerp(scale->from, scale->to, t));
  if (position) ApplyPosition(object, Lerp(position->from, position->to, t));
}

}  // namespace zorvane
