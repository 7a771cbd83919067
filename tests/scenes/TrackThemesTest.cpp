#include <gtest/gtest.h>

#include <string>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/TrackLayout.h"
#include "scenes/TrackThemes.h"

namespace zorvane {
namespace {

TEST(TrackThemes, ALevelWithoutAPaletteTakesTheFirst) {
  EXPECT_EQ(&TrackThemes::ForLevel(-1), &TrackThemes::ForLevel(0));
  EXPECT_EQ(&TrackThemes::ForLevel(TrackThemes::kPaletteCount), &TrackThemes::ForLevel(0));
  EXPECT_EQ(&TrackThemes::ForScene(3), &TrackThemes::ForLevel(1));
  EXPECT_EQ(&TrackThemes::ForScene(1), &TrackThemes::ForLevel(0)) << "the menu is no level";
}

TEST(TrackThemes, TheFiguresListsHoldEveryPaletteByLevel) {
  const auto trails = TrackThemes::TrailColors();
  const auto switches = TrackThemes::ShapeVFXColors();
  const auto dust = TrackThemes::DustColors();
  ASSERT_EQ(trails.size(), static_cast<std::size_t>(TrackThemes::kPaletteCount));
  ASSERT_EQ(switches.size(), trails.size());
  ASSERT_EQ(dust.size(), trails.size());
  for (int level = 0; level < TrackThemes::kPaletteCount; ++level) {
    const TrackPalette& palette = TrackThemes::ForLevel(level);
    const auto i = static_cast<std::size_t>(level);
    EXPECT_EQ(trails[i], palette.trail) << level;
    EXPECT_EQ(switches[i], palette.shapeVFX) << level;
    EXPECT_EQ(dust[i], palette.dust) << level;
    EXPECT_EQ(palette.trail.end.a, 0.0f) << "level " << level << ": the trail fades out at its tail";
    EXPECT_GT(palette.trail.start.a, 0.0f) << level;
    if (level > 0) {
      EXPECT_NE(palette.sky, TrackThemes::ForLevel(0).sky) << "level " << level << " looks its own";
    }
  }
}

TEST(TrackThemes, TheTrackLayoutIsPaintedWithItsScenesPalette) {
  HeadlessServices services;
  Runtime rt(services.Services());
  rt.BeginBuild();
  SceneObject& spawn = rt.CreateObject("SpawnPosition");
  const TrackLayout layout = BuildTrackLayout(rt, 2, spawn);
  rt.EndBuild();

  const TrackPalette& palette = TrackThemes::ForScene(2);
  EXPECT_EQ(layout.camera.GetComponent<Camera>()->backgroundColor, palette.sky);
  int grounds = 0;
  int far = 0;
  int near = 0;
  for (const auto& object : rt.Objects()) {
    const SpriteRenderer* rend = object->GetComponent<SpriteRenderer>();
    if (rend == nullptr) continue;
    if (rend->sprite == "ground_0") {
      EXPECT_EQ(rend->color, palette.ground);
      ++grounds;
    } else if (rend->sprite == "scenery_far_0") {
      EXPECT_EQ(rend->color, palette.sceneryFar);
      ++far;
    } else if (rend->sprite == "scenery_near_0") {
      EXPECT_EQ(rend->color, palette.sceneryNear);
      ++near;
    }
  }
  EXPECT_GT(grounds, 0);
  EXPECT_GT(far, 0);
  EXPECT_GT(near, 0);
}

}  // namespace
}  // namespace zorvane
