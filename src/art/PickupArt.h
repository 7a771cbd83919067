#pragma once
// Collectibles and pickups: "coin" and "gem" (96 x 96), and the three
// power-up pickups "pickup_magnet", "pickup_doubler" (a coin marked "x2") and "pickup_multiform" (three
// shapes in one bubble), 128 x 128. The effect sprites "particle" (a soft dot, 32 x 32), "spark" (48 x 48),
// "effect_ring" and "effect_burst" (128 x 128) are white, to take the
// colour of the renderer that shows them.
namespace zorvane {

class ArtRegistry;

class PickupArt {
 public:
  static void Register(ArtRegistry& registry);
};

}  // namespace zorvane
