#include "scenes/TrackThemes.h"

#include <cstddef>

#include "game/SaveKeys.h"
#include "game/SceneIds.h"

namespace zorvane {
namespace {

// Trails fade out towards the tail, so they never end in a hard edge.
constexpr ColorGradient Fading(Color head, Color tail) { return {head, {tail.r, tail.g, tail.b, 0.0f}}; }

constexpr std::array<TrackPalette, TrackThemes::kPaletteCount> kPalettes{{
    // 0, meadow hills: a clear day, fresh green ground, a golden trail that
    // stands out against the pale sky.
    {.sky = {0.62f, 0.84f, 0.98f, 1.0f},
     .ground = {0.45f, 0.78f, 0.38f, 1.0f},
     .sceneryFar = {0.74f, 0.89f, 0.90f, 1.0f},
     .sceneryNear = {0.56f, 0.83f, 0.52f, 1.0f},
     .trail = Fading({1.0f, 0.86f, 0.36f, 0.9f}, {1.0f, 0.62f, 0.26f, 1.0f}),
     .shapeVFX = {1.0f, 0.97f, 0.72f, 1.0f},
     .dust = {0.86f, 0.80f, 0.64f, 0.8f}},
    // 1, desert mesas at dusk.
    {.sky = {0.99f, 0.78f, 0.56f, 1.0f},
     .ground = {0.86f, 0.60f, 0.36f, 1.0f},
     .sceneryFar = {0.93f, 0.67f, 0.52f, 1.0f},
     .sceneryNear = {0.79f, 0.51f, 0.36f, 1.0f},
     .trail = Fading({1.0f, 0.94f, 0.78f, 0.9f}, {0.96f, 0.42f, 0.30f, 1.0f}),
     .shapeVFX = {1.0f, 0.58f, 0.32f, 1.0f},
     .dust = {0.94f, 0.80f, 0.58f, 0.8f}},
    // 2, snowy peaks.
    {.sky = {0.80f, 0.90f, 0.98f, 1.0f},
     .ground = {0.93f, 0.96f, 1.0f, 1.0f},
     .sceneryFar = {0.70f, 0.78f, 0.92f, 1.0f},
     .sceneryNear = {0.42f, 0.62f, 0.58f, 1.0f},
     .trail = Fading({0.42f, 0.70f, 1.0f, 0.9f}, {0.62f, 0.46f, 0.96f, 1.0f}),
     .shapeVFX = {0.55f, 0.80f, 1.0f, 1.0f},
     .dust = {1.0f, 1.0f, 1.0f, 0.85f}},
}};

template <class T, class Pick>
std::vector<T> Collect(Pick pick) {
  std::vector<T> list;
  list.reserve(kPalettes.size());
  for (const TrackPalette& palette : kPalettes) list.push_back(palette.*pick);
  return list;
}

}  // namespace

const TrackPalette& TrackThemes::ForLevel(int levelIndex) {
  const bool known = levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < kPalettes.size();
  return kPalettes[known ? static_cast<std::size_t>(levelIndex) : 0];
}

const TrackPalette& TrackThemes::ForScene(int sceneIndex) {
  return ForLevel(sceneIndex - SceneId::kFirstTrack);
}

std::vector<ColorGradient> TrackThemes::TrailColors() { return Collect<ColorGradient>(&TrackPalette::trail); }

std::vector<Color> TrackThemes::ShapeVFXColors() { return Collect<Color>(&TrackPalette::shapeVFX); }

std::vector<Color> TrackThemes::DustColors() { return Collect<Color>(&TrackPalette::dust); }

}  // namespace zorvane
