#pragma once
// The root of a tree of UI elements: its object's descendants with
// RectPlacements lay out inside it, are drawn with it and take presses with
// it. The canvas lays out in canvas units of a reference resolution scaled to
// the screen: it keeps the reference aspect, so on a screen of another aspect
// it is the largest such rectangle centred on the screen, with bars beside or
// above and below it.
//
// A canvas nested under another one is a canvas of its own: it lays out
// against the screen and sorts by its own order.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Rect.h"

namespace zorvane {

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1280.0f, 720.0f};

  // Higher orders are drawn over lower ones and take presses first; of two
  // canvases with the same order the one created later is on top. May change
  // at any time (the power-up HUD moves itself behind and back).
  int sortingOrder = 0;
  // Canvas units spanned by the full canvas; fixed when the scene is built.
  Vec2 referenceResolution = kReferenceResolution;

  // Screen pixels covered by the canvas for the current screen size.
  Rect ScreenRect() const;
  // Screen pixels per canvas unit.
  float ScaleFactor() const;

  // The largest rectangle of the reference's aspect centred in a screen of
  // the given size; empty for an empty screen.
  static Rect FitToScreen(Vec2 screenPixels, Vec2 reference = kReferenceResolution);

  // Creation rank among canvases, for ties in sorting order.
  std::uint64_t Serial() const { return serial_; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::uint64_t serial_ = 0;
};

}  // namespace zorvane
