#pragma once
// What kills, and the spring that launches: steel and warning colours that
// stand apart from the friendly shapes.
//   "spike_ball", "saw" (128 x 128), "saw_anchor" (64 x 64, the bolt the
//   saw's arm hangs from);
//   "spikes" (three, 192 x 80), "spikes_side" (pointing left, 16 x 112),
//   "ceiling_spikes" (a block with spikes along its underside, 256 x 256);
//   "hazard_wall" (a striped wall with spikes on its face, 128 x 236);
//   "spring" (the coil and its top plate, 128 x 128, filling the box so it
//   can be stretched from its base), "spring_pad" (the striped base,
//   160 x 32), "spring_spikes" (four, 192 x 64).
#include <cairo.h>

namespace zorvane {

class ArtRegistry;
struct ArtColor;

class HazardArt {
 public:
  static void Register(ArtRegistry& registry);
  // A wall w x h of blocks (face gradient from top to bottom, mortar lines)
  // under warning stripes, with steel spikes on its left face, the one the
  // figure meets, their colour times spikeTint's. The themes paint theirs
  // with it.
  static void DrawSpikedWall(cairo_t* cr, double w, double h, const ArtColor& faceTop,
                             const ArtColor& faceBottom, const ArtColor& mortar, const ArtColor& spikeTint);
};

}  // namespace zorvane
