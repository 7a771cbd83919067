#pragma once
// The sprites of every track theme, walking the theme table: for each theme
// key k, "sky_k" (640 x 288), "scenery_far_k" (720 x 300), "scenery_near_k"
// (480 x 150), "ground_k" (640 x 128), "gate_frame_k" (16 x 320),
// "hazard_wall_k" (128 x 236), "ground_block_k" (480 x 64), and for the
// menu "level_k" (320 x 180), "backdrop_k" (960 x 540) and "clouds_k"
// (960 x 200). A new theme gets all of them from its look; a new kind of
// scenery is a painter in ThemePaint.
namespace zorvane {

class ArtRegistry;

class ThemeArt {
 public:
  ThemeArt() = delete;

  static void Register(ArtRegistry& registry);
};

}  // namespace zorvane
