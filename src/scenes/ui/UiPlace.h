#pragma once
// Where a UI element sits inside its parent, in canvas units of the
// 1280 x 720 reference canvas, y up: the value a scene builder writes in its
// tunables and hands to UiBuilder, which copies it into a RectPlacement.
//
//   At(kTopLeft, {200, -40}, {300, 40})   300 x 40, centred 200 right of and
//                                         40 below the parent's top left
//   Pinned(kTopRight, kTopRight, {-24, -24}, {96, 96})
//                                         its own top right corner 24 units
//                                         in from the parent's
//   Span({0, 0.5}, {0.6, 1})              the region between two anchor
//                                         points, resized by `size`
//   Fill()                                the whole parent
//
// Anchors and pivots are fractions of the rectangle, 0 at its left and
// bottom edges, 1 at its right and top (see RectPlacement).
#include "platform/Math.h"

namespace zorvane {

class RectPlacement;

namespace UiAnchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
}  // namespace UiAnchor

struct UiPlace {
  Vec2 anchorMin = UiAnchor::kCentre;
  Vec2 anchorMax = UiAnchor::kCentre;
  Vec2 pivot = UiAnchor::kCentre;
  // Of the pivot from the anchor point, canvas units.
  Vec2 offset{};
  // Canvas units; added to the anchored region when the anchors differ.
  Vec2 size{};

  // size large, its centre offset from the anchor point.
  static constexpr UiPlace At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, UiAnchor::kCentre, offset, size};
  }
  // size large, its own pivot point offset from the anchor point.
  static constexpr UiPlace Pinned(Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size) {
    return {anchor, anchor, pivot, offset, size};
  }
  // The region between two anchor points, grown by grow (negative: inset).
  static constexpr UiPlace Span(Vec2 from, Vec2 to, Vec2 grow = {}) {
    return {from, to, UiAnchor::kCentre, {}, grow};
  }
  static constexpr UiPlace Fill(Vec2 grow = {}) { return Span({0.0f, 0.0f}, {1.0f, 1.0f}, grow); }

  // The same place moved by delta canvas units.
  constexpr UiPlace MovedBy(Vec2 delta) const {
    UiPlace moved = *this;
    moved.offset = {offset.x + delta.x, offset.y + delta.y};
    return moved;
  }

  void ApplyTo(RectPlacement& placement) const;
};

}  // namespace zorvane
