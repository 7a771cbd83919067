#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTree.h"

namespace zorvane {
namespace {

bool DrawnBelow(const Canvas* a, const Canvas* b) {
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  return a->Serial() < b->Serial();
}

}  // namespace

UiSystem::UiSystem(Runtime& /*runtime*/) {
  canvases_.reserve(kReservedCanvases);
  ordered_.reserve(kReservedCanvases);
}

void UiSystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::CanvasesInDrawOrder(std::vector<Canvas*>& out) const {
  out.assign(canvases_.begin(), canvases_.end());
  std::sort(out.begin(), out.end(), DrawnBelow);
}

void UiSystem::RoutePress(Input& input) {
  if (!input.UiCanTake()) return;
  const Hit hit = HitTest(input.PointerPosition());
  if (!hit) return;
  input.Claim();
  if (hit.button == nullptr || !hit.button->interactable) return;
  hit.button->ShowPressed();
  hit.button->Click();
}

UiSystem::Hit UiSystem::HitTest(Vec2 screenPixels) const {
  // Walked bottom first, so the last element hit is the topmost.
  Hit hit;
  CanvasesInDrawOrder(ordered_);
  for (const Canvas* canvas : ordered_) {
    UiTree::Walk(*canvas, [&](SceneObject& object, const UiFrame& frame) {
      if (!frame.rect.Contains(screenPixels)) return;
      Button* button = object.GetComponent<Button>();
      if (button != nullptr && button->IsActiveAndEnabled()) {
        hit = {button, nullptr};
        return;
      }
      Image* image = object.GetComponent<Image>();
      if (image != nullptr && image->blocksInput && image->IsDrawn()) hit = {nullptr, image};
    });
  }
  return hit;
}

template <class Visit>
void UiSystem::ForEachButton(Visit&& visit) const {
  CanvasesInDrawOrder(ordered_);
  for (const Canvas* canvas : ordered_) {
    UiTree::Walk(*canvas, [&](SceneObject& object, const UiFrame&) {
      Button* button = object.GetComponent<Button>();
      if (button != nullptr && button->IsActiveAndEnabled()) visit(*button);
    });
  }
}

bool UiSystem::ActivateFocused() {
  Button* button = Focused();
  return button != nullptr && button->Click();
}

void UiSystem::Focus(Button* button) {
  ForEachButton([](Button& b) { b.focused = false; });
  if (button != nullptr) button->focused = true;
}

Button* UiSystem::Focused() const {
  Button* found = nullptr;
  ForEachButton([&](Button& b) {
    if (b.focused && found == nullptr) found = &b;
  });
  return found;
}

Button* UiSystem::FocusNext() {
  Button* first = nullptr;
  Button* next = nullptr;
  bool passedFocused = false;
  ForEachButton([&](Button& b) {
    if (b.focused) passedFocused = true;
    if (!b.interactable || b.focused) return;
    if (first == nullptr) first = &b;
    if (passedFocused && next == nullptr) next = &b;
  });
  Button* target = next != nullptr ? next : first;
  if (target == nullptr) return Focused();
  Focus(target);
  return target;
}

}  // namespace zorvane
