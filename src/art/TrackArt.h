#pragma once
// The track's gates and the marks around them:
//   "gate_frame"    the gate's beam, a tall glassy bar (16 x 320, for a gate
//                   0.6 units wide and 12 high);
//   "gate_shape%d"  the shape badge a gate, spring pad or spiked ball shows
//                   (128 x 128): the shape in one light fill for every
//                   shape, ink-rimmed, on a dark glow, readable against sky
//                   and beam alike;
//   "shape%d"       the HUD's plainer shape icons (96 x 96), the same fill;
//   "shadow"        the soft shadow under the figure (128 x 48);
//   "floor_zone"    the lane marked on the ground under a low ceiling, white
//                   chevrons on a dark band, tinted (1024 x 24);
//   "ground_block"  a raised stone block with a lighter top (480 x 64).
#include <cairo.h>

namespace zorvane {

class ArtRegistry;

class TrackArt {
 public:
  static constexpr int kBeamWidth = 16;  // pixels of "gate_frame"
  static constexpr int kBeamHeight = 320;

  static void Register(ArtRegistry& registry);
  // A gate for pictures: the beam over the rectangle, the badge at badgeY.
  static void DrawGate(cairo_t* cr, int shape, double x, double y, double width, double height, double badgeY,
                       double badgeSize);
  // The badge of a shape around a centre, size pixels across.
  static void DrawBadge(cairo_t* cr, int shape, double cx, double cy, double size);
};

}  // namespace zorvane
