#pragma once
// A picture (or a plain coloured rectangle) filling its object's UI
// rectangle, optionally only partly: progress bars and countdown rings set a
// fill amount and a direction.
//
// Images let presses through unless blocksInput is set: a panel behind its
// buttons sets it so that a press on the panel does not reach gameplay.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/SpriteName.h"
#include "platform/ui/Rect.h"

namespace zorvane {

enum class FillDirection : std::uint8_t {
  kNone,  // the whole image, whatever the fill amount
  kLeftToRight,
  kRightToLeft,
  kBottomToTop,
  kTopToBottom,
  kRadialClockwise,  // a sector from 12 o'clock, drawn by the backend
};

class Image : public Component {
 public:
  // Sprite id; empty for a plain rectangle of `color`. Swapping ids of up to
  // SpriteName::kInPlace characters never touches the heap.
  SpriteName sprite;
  Color color{};
  bool visible = true;
  bool blocksInput = false;
  FillDirection fillDirection = FillDirection::kNone;

  float FillAmount() const { return fillAmount_; }
  // Kept within 0..1 (a quest counter past its goal shows a full bar); a
  // value that is not a number counts as 0.
  void SetFillAmount(float amount);

  // The part of the full rectangle a linear fill covers; the whole of it for
  // kNone and kRadialClockwise.
  Rect FilledRect(const Rect& full) const;
  bool IsDrawn() const { return visible && IsActiveAndEnabled(); }

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace zorvane
