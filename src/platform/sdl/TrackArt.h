#pragma once
// What stands on the track: the shape gates "gate_shape%d" (a frame with
// the shape's symbol, 128 x 256, so twice as tall as wide), the HUD's shape
// icons "shape%d" (96 x 96), "spike_ball" and "saw" (128 x 128), "spring"
// (coil and pad, 128 x 128, standing on the box's bottom edge), "spikes"
// (a row of six, 256 x 64) and the soft "shadow" under the figure
// (128 x 48).
#include <cairo.h>

namespace zorvane {

class ArtRegistry;

class TrackArt {
 public:
  static constexpr int kGateWidth = 128;  // pixels
  static constexpr int kGateHeight = 256;

  static void Register(ArtRegistry& registry);
  // A gate stretched over a rectangle, for pictures.
  static void DrawGate(cairo_t* cr, int shape, double x, double y, double width, double height);
};

}  // namespace zorvane
