/*
 * Rebuilds the frame's draw lists from the live objects. Collect picks the main camera, then
 * gathers world items in object order and sorts them, then walks each canvas for UI elements,
 * which keep the order of the walk. Items point at the components themselves rather than copying
 * their state, so a backend reads colours and sizes from the component while drawing.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace zorvane {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// std::sort does not keep equal items in order, so sequence breaks the tie. Orders 5, 0, 5 with
// sequences 0, 1, 2 come out as sequences 1, 0, 2.
bool DrawnBefore(const WorldDrawItem& a, const WorldDrawItem& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  return a.sequence < b.sequence;
}

// Null both for another type and for a component that is switched off, so one test in CollectWorld
// covers both.
template <class T>
const T* Live(const Component& c) {
  const auto* t = dynamic_cast<const T*>(&c);
  return t != nullptr && t->IsActiveAndEnabled() ? t : nullptr;
}

}  // namespace

// These casts are unchecked: call only the accessor that matches kind. CollectWorld sets kind and
// component together, which keeps them in step.
const SpriteRenderer& WorldDrawItem::Sprite() const { return static_cast<const SpriteRenderer&>(*component); }
const Trail& WorldDrawItem::TrailRenderer() const { return static_cast<const Trail&>(*component); }
const LineRenderer& WorldDrawItem::Line() const { return static_cast<const LineRenderer&>(*component); }
const ParticleSystem& WorldDrawItem::Particles() const {
  return static_cast<const ParticleSystem&>(*component);
}

DrawList::DrawList() {
  world_.reserve(kReservedItems);
  ui_.reserve(kReservedItems);
  canvases_.reserve(kReservedCanvases);
}

Color DrawList::Background() const {
  // Without an active camera the background is opaque black.
  return camera_ != nullptr ? camera_->backgroundColor : Color{0, 0, 0, 1};
}

void DrawList::Collect(Runtime& runtime) {
  camera_ = Camera::Main(runtime);
  CollectWorld(runtime);
  CollectUi(runtime);
}

void DrawList::CollectWorld(const Runtime& runtime) {
  world_.clear();
  for (const auto& object : runtime.Objects()) {
    if (object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
    for (const auto& c : object->Components()) {
      // The number of items so far, taken before the sort, so it rises across objects and across
      // the components within one.
      const std::size_t sequence = world_.size();
      if (const auto* sprite = Live<SpriteRenderer>(*c); sprite != nullptr && sprite->visible) {
        world_.push_back({WorldDrawKind::kSprite, sprite->sortingOrder, sequence, sprite});
      } else if (const auto* trail = Live<Trail>(*c)) {
        world_.push_back({WorldDrawKind::kTrail, trail->sortingOrder, sequence, trail});
      } else if (const auto* line = Live<LineRenderer>(*c)) {
        world_.push_back({WorldDrawKind::kLine, line->sortingOrder, sequence, line});
      } else if (const auto* particles = Live<ParticleSystem>(*c)) {
        world_.push_back({WorldDrawKind::kParticles, particles->sortingOrder, sequence, particles});
      }
    }
  }
  std::sort(world_.begin(), world_.end(), DrawnBefore);
}

void DrawList::CollectUi(Runtime& runtime) {
  ui_.clear();
  runtime.Ui().CanvasesInDrawOrder(canvases_);
  for (const Canvas* canvas : canvases_) {
    UiTree::Walk(*canvas, [&](SceneObject& object, const UiFrame& frame) {
      const Image* image = object.GetComponent<Image>();
      const Label* label = object.GetComponent<Label>();
      // Image and label are dropped separately, so a label still shows when its image is hidden;
      // the element is skipped only when neither remains.
      if (image != nullptr && !image->IsDrawn()) image = nullptr;
      if (label != nullptr && !label->IsActiveAndEnabled()) label = nullptr;
      if (image == nullptr && label == nullptr) return;
      const Button* button = object.GetComponent<Button>();
      // White leaves the image's colour unchanged when multiplied, so a missing or disabled button
      // has no effect.
      const Color tint = button != nullptr && button->IsActiveAndEnabled() ? button->Tint() : kWhite;
      ui_.push_back({&object, canvas, frame.rect, image, label, tint});
    });
  }
}

}  // namespace zorvane
