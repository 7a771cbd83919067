#pragma once
// The desktop's stand-in for a rewarded advert (LocalAdService): while one
// is showing it covers the play area with a card that counts down its
// seconds, and a close button that skips it (so the reward is not given).
// Escape closes it too; the event pump routes both, and no press reaches
// the game meanwhile.
#include "platform/Math.h"
#include "platform/ui/Rect.h"

namespace zorvane {

class LocalAdService;
class UiPainter;

class AdvertOverlay {
 public:
  // Play-area pixels of the close button for a play area of that size.
  static Rect CloseButton(Vec2 playArea);
  static void Paint(UiPainter& painter, const LocalAdService& ads, Vec2 playArea);
};

}  // namespace zorvane
