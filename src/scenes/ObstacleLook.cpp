#include "scenes/ObstacleLook.h"

#include <array>
#include <string_view>

#include "platform/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/TrackThemes.h"

namespace zorvane {
namespace {

// The steel pieces the spike tint colours, the low ceiling included. The
// spiked ball is left out: its animator drives its colour.
constexpr std::array<std::string_view, 6> kSteel{"spikes", "spikes_side", "spring_spikes",
                                                 "saw",    "saw_anchor",  "ceiling_spikes"};

bool IsSteel(const std::string& sprite) {
  for (const std::string_view steel : kSteel) {
    if (sprite == steel) return true;
  }
  return false;
}

void DressPiece(const ObstacleLook& look, SceneObject& piece) {
  if (SpriteRenderer* rend = piece.GetComponent<SpriteRenderer>()) {
    if (rend->sprite == "gate_frame") {
      rend->sprite = look.gateFrame;
    } else if (rend->sprite == "hazard_wall") {
      rend->sprite = look.hazardWall;
    } else if (rend->sprite == "ground_block") {
      rend->sprite = look.groundBlock;
    } else if (rend->sprite == "floor_zone") {
      // The theme's hue; the lane is a marking, not a veil, so it is opaque.
      rend->color = Color{look.floorTint.r, look.floorTint.g, look.floorTint.b, 1.0f};
    } else if (IsSteel(rend->sprite)) {
      rend->color = look.spikeTint;
    }
  }
  if (LineRenderer* line = piece.GetComponent<LineRenderer>()) {
    line->startColor = look.chain;
    line->endColor = look.chain;
  }
  for (SceneObject* child : piece.Children()) DressPiece(look, *child);
}

}  // namespace

ObstacleLook ObstacleLook::ForTheme(const TrackTheme& theme) {
  return {.gateFrame = TrackThemes::SpriteId("gate_frame", theme),
          .hazardWall = TrackThemes::SpriteId("hazard_wall", theme),
          .groundBlock = TrackThemes::SpriteId("ground_block", theme),
          .spikeTint = theme.look.spikeTint,
          .chain = theme.look.chain,
          .floorTint = theme.look.floorTint};
}

void ObstacleLook::Dress(SceneObject& set) const { DressPiece(*this, set); }

}  // namespace zorvane
