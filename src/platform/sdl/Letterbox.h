#pragma once
// The game is laid out for a landscape 16:9 screen. On a window of another
// shape the play area is the largest 16:9 rectangle centred in it, with bars
// beside or above and below; the game sees the play area as its screen
// (Input's screen size, pointer positions from its top left corner).
//
// Sizes come in two units: window points, which mouse and window events
// use, and render pixels, which drawing uses; on a high-DPI screen a point
// is several pixels.
#include "platform/Math.h"

namespace zorvane {

struct PlayArea {
  int x = 0;  // render pixels from the output's top left
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PlayArea&) const = default;
};

class Letterbox {
 public:
  static constexpr int kAspectWidth = 16;
  static constexpr int kAspectHeight = 9;

  // The play area inside an output of that many render pixels; empty for an
  // empty output.
  static PlayArea Fit(int outputWidth, int outputHeight);
  // A position in window points as play-area pixels: scaled by the output's
  // pixels per point, then moved by the bars. Points over a bar lie outside
  // 0..width (or 0..height); they are kept, so a tap on the bar beside the
  // left half still counts as the left half.
  static Vec2 WindowToPlay(Vec2 windowPoints, Vec2 windowSize, Vec2 outputSize, const PlayArea& area);
};

}  // namespace zorvane
