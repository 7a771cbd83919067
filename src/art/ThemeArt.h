#pragma once
// The sprites of every track theme, walking the theme table: for each theme
// key k, the track's scenery "sky_k", "scenery_far_k", "scenery_near_k" and
// "ground_k" at the size a 720-pixel-high play area shows them (1800 x 810,
// 1440 x 600, 1440 x 300, 1200 x 240), "gate_frame_k" (16 x 320),
// "hazard_wall_k" (128 x 236), "ground_block_k" (480 x 64), and for the
// menu "level_k" (320 x 180), and "backdrop_k" and "clouds_k" (1280 x 720
// and 1280 x 267, the backdrop filling the play area). A new theme gets all of them from its look; a new kind
// of scenery is a painter in ThemePaint.
//
// The large pictures are art sets of their own, so a window holds only those
// the scene on screen shows: the menu's of every theme in kMenuSet, a
// track's scenery in TrackSet of its level. The small sprites are in set 0.
namespace zorvane {

class ArtRegistry;

class ThemeArt {
 public:
  ThemeArt() = delete;

  static constexpr int kMenuSet = 1;
  // The play-area height, pixels, at which the track's scenery shows one
  // texel a pixel (the window's first size). A software renderer then only
  // copies and blends it, which costs a fraction of filtering.
  static constexpr double kSceneryScreenHeight = 720.0;
  static constexpr int TrackSet(int levelIndex) { return kMenuSet + 1 + levelIndex; }

  static void Register(ArtRegistry& registry);
};

}  // namespace zorvane
