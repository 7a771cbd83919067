#pragma once
// Where a UI element sits inside its parent's rectangle, in canvas units.
//
// The parent rectangle is that of the nearest ancestor with a RectPlacement,
// or the canvas when the nearest such ancestor is an object with a Canvas;
// an element under no canvas lays out against a default canvas filling the
// screen. An object without a placement fills the rectangle it is in.
// An object with a Canvas is laid out as its canvas; a placement on it is
// not used.
//
// Anchors are fractions of the parent rectangle, 0 at its left and bottom
// edges, 1 at its right and top. With anchorMin == anchorMax (the usual case)
// the element is `size` canvas units large and its pivot sits
// `anchoredPosition` units from the anchor point (y up). With stretched
// anchors `size` is added to the anchored region: 0 fills it exactly,
// negative values inset it. The object's local scale scales the element, and
// everything below it, about the pivot; its rotation is not used.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Rect.h"

namespace zorvane {

class SceneObject;

// A laid-out rectangle, its pivot point (both in screen pixels) and the
// screen pixels per canvas unit inside it.
struct UiFrame {
  Rect rect;
  Vec2 pivot;
  Vec2 scale{1.0f, 1.0f};
};

class RectPlacement : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 size{100.0f, 100.0f};

  // This element laid out in a parent frame.
  UiFrame Resolve(const UiFrame& parent) const;
  // Screen pixels, through the parents, for the current screen size.
  Rect ScreenRect() const;
  Vec2 ScreenPivot() const;
  // Moves the element (its anchored position) so its pivot lands here.
  void SetScreenPivot(Vec2 screenPixels);

  // The pivot in canvas units from the centre of the element's canvas, y up:
  // the same for every screen size.
  Vec2 CanvasPosition() const;
  void SetCanvasPosition(Vec2 canvasUnits);

  // The pivot in world units, seen through the main camera; without a camera
  // this is CanvasPosition(). Used to place world effects on UI counters.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);

  // The frame an object's own UI content lays out in (see above).
  static UiFrame FrameOf(const SceneObject& object);
  // The frame of the canvas an object belongs to.
  static UiFrame CanvasFrameOf(const SceneObject& object);

 private:
  UiFrame ParentFrame() const;
};

}  // namespace zorvane
