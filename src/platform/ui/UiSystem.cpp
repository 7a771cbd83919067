#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiTree.h"

namespace zorvane {
namespace {

bool DrawnBelow(const Canvas* a, const Canvas* b) {
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  return a->Serial() < b->Serial();
}

Vec2 CentreOf(const Button& button) {
  return button.Object().GetComponent<RectPlacement>()->ScreenRect().Center();
}

// Top to bottom, then left to right, as a page is read.
bool ReadsBefore(const Button& a, const Button& b) {
  const Vec2 at = CentreOf(a);
  const Vec2 other = CentreOf(b);
  return at.y < other.y - 1.0f || (std::abs(at.y - other.y) <= 1.0f && at.x < other.x);
}

// The canvas the element is drawn on: nested canvases draw their own.
const Canvas* CanvasOf(const SceneObject& object) {
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (const Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

// A rectangle seen from one of the four ways: its extent along the way,
// turned so that it grows that way, and its extent across it.
struct Seen {
  float nearEdge, farEdge;
  float acrossLow, acrossHigh;
};

Seen SeenAlong(const Rect& r, Vec2 way) {
  if (std::abs(way.x) >= std::abs(way.y)) {
    if (way.x >= 0.0f) return {r.x, r.Right(), r.y, r.Bottom()};
    return {-r.Right(), -r.x, r.y, r.Bottom()};
  }
  if (way.y >= 0.0f) return {r.y, r.Bottom(), r.x, r.Right()};
  return {-r.Bottom(), -r.y, r.x, r.Right()};
}

// How far `to` lies from `from` the given way (screen y down), or a negative
// number when it does not lie that way: it must start beyond from's far
// edge and be no farther off to the side than ahead. So a control beside a
// row that sits a little lower is not under it, nor is one far off to the
// side of the way.
float DistanceThatWay(const Rect& from, const Rect& to, Vec2 way) {
  const Seen a = SeenAlong(from, way);
  const Seen b = SeenAlong(to, way);
  const float gap = b.nearEdge - a.farEdge;
  if (gap < -UiSystem::kEdgeSlack) return -1.0f;
  const float along = std::max(gap, 0.0f);
  const float apart = std::max({b.acrossLow - a.acrossHigh, a.acrossLow - b.acrossHigh, 0.0f});
  if (apart > along) return -1.0f;
  const float offCentre = std::abs((b.acrossLow + b.acrossHigh) - (a.acrossLow + a.acrossHigh)) * 0.5f;
  return along + offCentre * UiSystem::kAcrossWeight;
}

}  // namespace

UiSystem::UiSystem(Runtime& /*runtime*/) {
  canvases_.reserve(kReservedCanvases);
  ordered_.reserve(kReservedCanvases);
  reachable_.reserve(kReservedCanvases);
}

void UiSystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::CanvasesInDrawOrder(std::vector<Canvas*>& out) const {
  out.assign(canvases_.begin(), canvases_.end());
  std::sort(out.begin(), out.end(), DrawnBelow);
}

void UiSystem::RoutePointer(Input& input) {
  const bool released = input.PointerWentUp();
  if (released && input.ReleasedBeforePress()) Release(input.PointerReleasePosition());
  Press(input);
  if (released && !input.ReleasedBeforePress()) Release(input.PointerReleasePosition());
  if (holding_ != nullptr) holding_->ShowPressed(HitTest(input.PointerAt()).button == holding_);
}

void UiSystem::Press(Input& input) {
  if (!input.UiCanTake()) return;
  // A press whose release never came (a full queue, a window that lost it)
  // ends here, clicking nothing.
  if (holding_ != nullptr) {
    holding_->ShowPressed(false);
    holding_ = nullptr;
  }
  const Hit hit = HitTest(input.PointerPosition());
  if (!hit) return;
  input.Claim();
  if (hit.button == nullptr || !hit.button->interactable) return;
  holding_ = hit.button;
}

void UiSystem::Release(Vec2 screenPixels) {
  Button* button = holding_;
  if (button == nullptr) return;
  holding_ = nullptr;
  button->ShowPressed(false);
  if (HitTest(screenPixels).button == button) button->Click();
}

void UiSystem::LetGo(Button& button) {
  if (holding_ == &button) holding_ = nullptr;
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

void UiSystem::RouteKeys(const Input& input) {
  // By UiKey's first four, the ways.
  static constexpr Vec2 kWays[] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};
  for (const UiKey key : input.UiKeys()) {
    if (key == UiKey::kNext) {
      FocusNext();
    } else if (key == UiKey::kPrevious) {
      FocusPrevious();
    } else if (key == UiKey::kConfirm) {
      Confirm();
    } else if (key == UiKey::kActivate) {
      ActivateFocused();
    } else {
      MoveFocus(kWays[static_cast<std::size_t>(key)]);
    }
  }
}

bool UiSystem::ActivateFocused() {
  Button* button = Focused();
  return button != nullptr && !Covered(*button) && button->Click();
}

bool UiSystem::Covered(Button& button) const {
  const RectPlacement* place = button.Object().GetComponent<RectPlacement>();
  return place != nullptr && HitTest(place->ScreenRect().Center()).button != &button;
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

Button* UiSystem::FocusNext() { return FocusStep(true); }

Button* UiSystem::FocusPrevious() { return FocusStep(false); }

Button* UiSystem::FocusStep(bool forward) {
  // What the arrows reach, in draw order: a covered control or one the
  // arrows skip (a picture that only toys with a tap) is no stop either.
  const std::vector<Button*>& order = ReachableButtons();
  if (order.empty()) return Focused();
  const auto at = std::find(order.begin(), order.end(), Focused());
  Button* target = nullptr;
  if (forward)
    target = at == order.end() || std::next(at) == order.end() ? order.front() : *std::next(at);
  else
    target = at == order.end() || at == order.begin() ? order.back() : *std::prev(at);
  Focus(target);
  return target;
}

bool UiSystem::Reachable(Button& button) const {
  if (!button.navigable || !button.interactable) return false;
  return button.Object().GetComponent<RectPlacement>() != nullptr && !Covered(button);
}

const std::vector<Button*>& UiSystem::ReachableButtons() const {
  // Gathered first: the hit test walks the canvases too.
  reachable_.clear();
  ForEachButton([&](Button& b) { reachable_.push_back(&b); });
  std::erase_if(reachable_, [&](Button* b) { return !Reachable(*b); });
  return reachable_;
}

Button* UiSystem::FirstReachable() const {
  Button* best = nullptr;
  for (Button* candidate : ReachableButtons()) {
    if (best == nullptr || ReadsBefore(*candidate, *best)) best = candidate;
  }
  return best;
}

Button* UiSystem::DefaultReachable() const {
  // Gathered first: the hit test walks the canvases too.
  reachable_.clear();
  ForEachButton([&](Button& b) {
    if (b.defaultControl) reachable_.push_back(&b);
  });
  std::erase_if(reachable_, [&](Button* b) { return !Reachable(*b); });
  if (reachable_.empty()) return nullptr;
  // In draw order, so the last one is on the topmost canvas (a question
  // over its panel). Where that canvas shows several, the first as read is
  // the panel's answer (go on with the run, left of starting it over).
  const Canvas* top = CanvasOf(reachable_.back()->Object());
  Button* best = nullptr;
  for (Button* candidate : reachable_) {
    if (CanvasOf(candidate->Object()) != top) continue;
    if (best == nullptr || ReadsBefore(*candidate, *best)) best = candidate;
  }
  return best;
}

Button* UiSystem::ReachableFocus() const {
  Button* focused = Focused();
  return focused != nullptr && Reachable(*focused) ? focused : nullptr;
}

bool UiSystem::Navigating() const { return FirstReachable() != nullptr; }

Button* UiSystem::MoveFocus(Vec2 direction) {
  Button* from = ReachableFocus();
  if (from == nullptr) {
    Button* start = DefaultReachable();
    Focus(start != nullptr ? start : FirstReachable());
    return Focused();
  }
  // Screen y grows downwards.
  const Vec2 way{direction.x, -direction.y};
  const Rect origin = from->Object().GetComponent<RectPlacement>()->ScreenRect();
  Button* best = nullptr;
  float bestDistance = 0.0f;
  for (Button* candidate : ReachableButtons()) {
    if (candidate == from) continue;
    const float distance =
        DistanceThatWay(origin, candidate->Object().GetComponent<RectPlacement>()->ScreenRect(), way);
    if (distance < 0.0f) continue;
    if (best == nullptr || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  if (best != nullptr) Focus(best);
  return Focused();
}

bool UiSystem::Confirm() {
  if (Button* focused = ReachableFocus()) return focused->Click();
  if (Button* preferred = DefaultReachable()) {
    Focus(preferred);
    return preferred->Click();
  }
  Focus(FirstReachable());
  return false;
}

void UiSystem::KeepFocus(const Input& input) {
  if (input.LastDevice() == InputDevice::kPointer || ReachableFocus() != nullptr) return;
  if (Button* preferred = DefaultReachable()) Focus(preferred);
}

}  // namespace zorvane
