#pragma once
// All of the game's pictures, as the app hands them to the SDL backend:
// the sprite patterns its atlas is built from and the window's icon. Adding
// a sprite is a paint function and one Add line in one of the *Art files
// registered here; the backend draws whatever the registry holds.
#include <cairo.h>

#include <vector>

#include "platform/sdl/ArtRegistry.h"

namespace zorvane {

class GameArt {
 public:
  GameArt() = delete;

  // Every sprite of every *Art file, in the order the atlas packs them.
  static ArtRegistry Registry();
  // The art sets besides set 0 that a scene shows (see ThemeArt.h).
  static std::vector<int> SetsOf(int scene);
  // The first character as a circle, filling a square box.
  static void DrawWindowIcon(cairo_t* cr, const ArtBox& box);
};

}  // namespace zorvane
