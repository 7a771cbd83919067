/*
 * Turns a track theme into a set of sprite names and tints, and applies that to a finished
 * obstacle set. ForTheme gathers the look, and Dress walks the set's object tree and recognises
 * each piece by the plain sprite name it was built with.
 */
#include "scenes/ObstacleLook.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

bool IsSteel(std::string_view sprite) {
  for (const std::string_view steel : kSteel) {
    if (sprite == steel) return true;
  }
  return false;
}

// A piece given a theme's sprite no longer matches its plain name, so a second look could not
// replace it; tints leave the name alone. Children are visited even where the piece itself draws
// nothing: a gate's root has only its collider and scripts, and its beam is the child "Frame".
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

struct ThemeIds {
  std::string gateFrame;
  std::string hazardWall;
  std::string groundBlock;
};

// By the theme's place in TrackThemes::All().
const std::vector<ThemeIds>& AllThemeIds() {
  // Built on the first call and never changed after, so views into these strings stay valid in
  // every look.
  static const std::vector<ThemeIds> ids = [] {
    std::vector<ThemeIds> made;
    for (const TrackTheme& theme : TrackThemes::All()) {
      made.push_back({TrackThemes::SpriteId("gate_frame", theme), TrackThemes::SpriteId("hazard_wall", theme),
                      TrackThemes::SpriteId("ground_block", theme)});
    }
    return made;
  }();
  return ids;
}

const ThemeIds* IdsOf(const TrackTheme& theme) {
  const std::span<const TrackTheme> all = TrackThemes::All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Both lists are in the order of TrackThemes::All(), so the theme's index there finds its ids.
    if (all[i].key == theme.key) return &AllThemeIds()[i];
  }
  return nullptr;
}

}  // namespace

ObstacleLook ObstacleLook::ForTheme(const TrackTheme& theme) {
  ObstacleLook look{
      .spikeTint = theme.look.spikeTint, .chain = theme.look.chain, .floorTint = theme.look.floorTint};
  // For an unlisted theme the sprite names keep their defaults, while the tints above are still
  // the theme's.
  if (const ThemeIds* ids = IdsOf(theme)) {
    look.gateFrame = ids->gateFrame;
    look.hazardWall = ids->hazardWall;
    look.groundBlock = ids->groundBlock;
  }
  return look;
}

void ObstacleLook::Dress(SceneObject& set) const { DressPiece(*this, set); }

}  // namespace zorvane
