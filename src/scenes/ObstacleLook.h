#pragma once
// How a track theme dresses its obstacle sets: its own gate beams, hazard
// walls and raised blocks, and its tints for the spikes, the chains and
// the zone of the lower jump. The sets are built plainly (ObstacleParts)
// and dressed once, when the pool makes each copy; nothing changes in play.
// A look names its sprites without owning them: literals, or the theme's
// ids, made once for the whole game.
#include <string_view>

#include "platform/Math.h"

namespace zorvane {

class SceneObject;
struct TrackTheme;

struct ObstacleLook {
  std::string_view gateFrame = "gate_frame";
  std::string_view hazardWall = "hazard_wall";
  std::string_view groundBlock = "ground_block";
  Color spikeTint{1.0f, 1.0f, 1.0f, 1.0f};
  Color chain{0.6f, 0.6f, 0.65f, 1.0f};
  Color floorTint{0.3f, 0.5f, 1.0f, 0.15f};

  // The theme's sprites (TrackThemes::SpriteId) and tints; the plain
  // sprites for a theme that is not one of TrackThemes::All().
  static ObstacleLook ForTheme(const TrackTheme& theme);

  // Re-dresses every piece of the set, children included.
  void Dress(SceneObject& set) const;
};

}  // namespace zorvane
