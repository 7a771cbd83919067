/*
 * Checks a sprite component's world bounds, its drawn state and how it stores its sprite id. The
 * tests build objects in a fresh Runtime, set transforms or flags on them, and read the answer
 * straight from the component without running a frame. The bounds cases share one parent and child
 * setup and differ only in scales and angle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Runtime.h"
#include "platform/render/SpriteRenderer.h"

namespace zorvane {
namespace {

TEST(SpriteRenderer, WorldBoundsFollowScaleRotationAndParents) {
  struct Case {
    const char* name;
    Vec2 parentScale;
    Vec2 scale;
    float rotation;
    Vec2 expectedSize;
  };
  // Sizes start from a 2 x 1 sprite. Scaled by 3 and turned 90 degrees, 6 x 1 becomes 1 x 6; at 45
  // degrees each side is (2 + 1) * 0.7071 = 2.1213. A negative scale must still give a positive
  // size.
  const std::vector<Case> cases = {
      {"plain", {1, 1}, {1, 1}, 0, {2, 1}},
      {"scaled", {1, 1}, {3, 2}, 0, {6, 2}},
      {"quarter turn", {1, 1}, {3, 1}, 90, {1, 6}},
      {"eighth turn", {1, 1}, {1, 1}, 45, {2.1213203f, 2.1213203f}},
      {"mirrored", {1, 1}, {-1, 1}, 0, {2, 1}},
      {"scaled parent", {2, 4}, {1, 1}, 0, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    SceneObject& cell = rt.CreateObject("cell");
    cell.SetPosition({10, -2, 0});
    cell.SetLocalScale(c.parentScale);
    SceneObject& ground = rt.CreateObject("ground", &cell);
    ground.SetLocalScale(c.scale);
    ground.SetLocalRotation(c.rotation);
    SpriteRenderer& sprite = ground.AddComponent<SpriteRenderer>();
    sprite.size = {2, 1};

    const Bounds b = sprite.WorldBounds();
    EXPECT_NEAR(b.size.x, c.expectedSize.x, 1e-4f);
    EXPECT_NEAR(b.size.y, c.expectedSize.y, 1e-4f);
    EXPECT_EQ(b.center, (Vec2{10, -2}));
  }
}

TEST(SpriteRenderer, DrawnOnlyWhenVisibleAndLive) {
  Runtime rt;
  SpriteRenderer& sprite = rt.CreateObject("figure").AddComponent<SpriteRenderer>();
  EXPECT_TRUE(sprite.IsDrawn());
  sprite.visible = false;
  EXPECT_FALSE(sprite.IsDrawn());
  sprite.visible = true;
  sprite.Object().SetActive(false);
  EXPECT_FALSE(sprite.IsDrawn());
}

TEST(SpriteRenderer, SwappingShortSpriteIdsKeepsTheStorage) {
  Runtime rt;
  SpriteRenderer& sprite = rt.CreateObject("figure").AddComponent<SpriteRenderer>();
  // Taken before the first assignment, so even that one must reuse the buffer. The longest id
  // below has 22 characters.
  const char* storage = sprite.sprite.data();
  const std::vector<std::string> shapes = {"player01_square", "player01_circle", "player16_empty_octagon"};
  for (int i = 0; i < 30; ++i) sprite.sprite = shapes[static_cast<std::size_t>(i) % shapes.size()];
  EXPECT_EQ(sprite.sprite.data(), storage);
}

}  // namespace
}  // namespace zorvane
