#pragma once
// The sixteen playable characters in each of the six shapes, named as
// CharacterCatalogue names them, 128 x 128 pixels with
// the figure filling the box. Every character keeps its own colours, face
// and pattern in every shape; the eyes look right, where the figure runs.
#include <cairo.h>

namespace zorvane {

class ArtRegistry;

class CharacterArt {
 public:
  static constexpr int kSize = 128;  // pixels, square

  static void Register(ArtRegistry& registry);
  // One character in one shape around a centre, for pictures that show
  // the figure; radius in pixels.
  static void DrawFigure(cairo_t* cr, int character, int shape, double cx, double cy, double radius);
};

}  // namespace zorvane
