#pragma once
// The track's ground and the two scenery rows behind it, per track theme t
// (0..kThemeCount-1): "ground_%d" (640 x 128), "scenery_far_%d" (720 x 300)
// and "scenery_near_%d" (480 x 150). They are light greys so that the
// renderer's colour gives each theme its hue, and they repeat seamlessly
// when cells are laid side by side. Each theme has its own outline: hills,
// mesas, peaks or a skyline far away; bushes, rocks, pines or lamps near.
namespace zorvane {

class ArtRegistry;

class SceneryArt {
 public:
  static constexpr int kThemeCount = 4;

  static void Register(ArtRegistry& registry);
};

}  // namespace zorvane
