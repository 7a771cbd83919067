/*
 * Gathers the sprites of the art classes into one registry, picks the art sets for a scene and
 * draws the window icon with the same figure code as the sprites.
 */
#include "art/GameArt.h"

#include "art/CharacterArt.h"
#include "art/HazardArt.h"
#include "art/PickupArt.h"
#include "art/PictureArt.h"
#include "art/ShapePath.h"
#include "art/ThemeArt.h"
#include "art/TrackArt.h"
#include "art/UiArt.h"
#include "game/SceneIds.h"

namespace zorvane {
namespace {

constexpr int kIconCharacter = 0;
constexpr double kIconRadius = 0.44;  // of the box's width

}  // namespace

ArtRegistry GameArt::Registry() {
  // Keep the order of these calls in mind: it is the order of packing.
  ArtRegistry registry;
  CharacterArt::Register(registry);
  TrackArt::Register(registry);
  HazardArt::Register(registry);
  PickupArt::Register(registry);
  ThemeArt::Register(registry);
  UiArt::Register(registry);
  PictureArt::Register(registry);
  return registry;
}

std::vector<int> GameArt::SetsOf(int scene) {
  if (scene == SceneId::kMenu) return {ThemeArt::kMenuSet};
  // Both ends count as tracks, and the first becomes index 0; scenes outside the range, other than
  // the menu, get an empty list.
  if (scene >= SceneId::kFirstTrack && scene <= SceneId::kLastTrack)
    return {ThemeArt::TrackSet(scene - SceneId::kFirstTrack)};
  return {};
}

void GameArt::DrawWindowIcon(cairo_t* cr, const ArtBox& box) {
  CharacterArt::DrawFigure(cr, kIconCharacter, ShapePath::kCircle, box.width / 2.0, box.height / 2.0,
                           box.width * kIconRadius);
}

}  // namespace zorvane
