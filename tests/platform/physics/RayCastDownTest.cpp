/*
 * Casts rays straight down into a small fixed scene and checks which collider comes back, where it
 * was met and how far down. SetUp builds the ground, a zone and a platform before each test, and
 * the tests then query the world directly without running a frame. The main test walks a table of
 * rays, covering reach, layer masks and unusable input. The other two change the platform first,
 * by switching it off or moving it, and expect the next ray to notice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "PhysicsScene.h"

namespace zorvane::testing {
namespace {

constexpr int kPlatformLayer = 3;

// Ground on layer 0 with its top at y = 0 from x = -10 to 10; a zone above
// it at x = 0 from y = 0.5 to 1.5; a platform on layer 3 at x = 5 with its
// top at y = 2.
class RayCastDownTest : public PhysicsScene {
 protected:
  void SetUp() override {
    ground = &Ground("ground");
    Zone("zone", {0.0f, 1.0f}, {2.0f, 1.0f});
    platform = &rt.CreateObject("platform");
    platform->SetLayer(kPlatformLayer);
    platform->SetPosition({5.0f, 1.5f});
    platform->AddComponent<BoxCollider>().SetSize({2.0f, 1.0f});
  }

  SceneObject* ground = nullptr;
  SceneObject* platform = nullptr;
};

TEST_F(RayCastDownTest, FindsTheNearestSolidColliderOnTheWantedLayers) {
  struct Case {
    const char* name;
    Vec2 origin;
    float distance;
    std::uint32_t mask;
    const char* expected;  // object name, or null for no hit
    float hitY;
  };
  const std::uint32_t all = PhysicsWorld::kAllLayers;
  const std::uint32_t groundOnly = PhysicsWorld::LayerBit(0);
  const std::uint32_t platformOnly = PhysicsWorld::LayerBit(kPlatformLayer);
  const Case cases[] = {
      {"through the zone to the ground", {0.0f, 3.0f}, 5.0f, all, "ground", 0.0f},
      {"within reach", {0.0f, 3.0f}, 3.01f, all, "ground", 0.0f},
      {"short of the ground", {0.0f, 3.0f}, 2.99f, all, nullptr, 0.0f},
      {"nearest of two", {5.0f, 3.0f}, 5.0f, all, "platform", 2.0f},
      {"past another layer", {5.0f, 3.0f}, 5.0f, groundOnly, "ground", 0.0f},
      {"only that layer", {5.0f, 3.0f}, 5.0f, platformOnly, "platform", 2.0f},
      {"no layer at all", {0.0f, 3.0f}, 5.0f, 0u, nullptr, 0.0f},
      {"beside everything", {30.0f, 3.0f}, 50.0f, all, nullptr, 0.0f},
      {"a figure 0.5 above is grounded", {-3.0f, 0.5f}, 0.6f, groundOnly, "ground", 0.0f},
      {"a figure 0.7 above is not", {-3.0f, 0.7f}, 0.6f, groundOnly, nullptr, 0.0f},
      {"starting inside the ground", {-3.0f, -0.2f}, 5.0f, all, nullptr, 0.0f},
      {"no distance", {0.0f, 3.0f}, 0.0f, all, nullptr, 0.0f},
      {"backwards", {0.0f, 3.0f}, -5.0f, all, nullptr, 0.0f},
      {"nowhere", {std::numeric_limits<float>::quiet_NaN(), 3.0f}, 5.0f, all, nullptr, 0.0f},
      {"endless", {0.0f, 3.0f}, std::numeric_limits<float>::infinity(), all, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    const std::optional<RayHit> hit = rt.Physics().RayCastDown(c.origin, c.distance, c.mask);
    if (c.expected == nullptr) {
      EXPECT_FALSE(hit.has_value()) << c.name;
      // A miss has no RayHit to read, so the checks below must be skipped.
      continue;
    }
    // Ends the whole test on a miss, because the lines below dereference the optional.
    ASSERT_TRUE(hit.has_value()) << c.name;
    EXPECT_EQ(hit->collider->Object().Name(), c.expected) << c.name;
    EXPECT_NEAR(hit->point.x, c.origin.x, 1e-4f) << c.name;
    EXPECT_NEAR(hit->point.y, c.hitY, 1e-4f) << c.name;
    // Distance is measured from the origin: from y = 3 to the platform's top at y = 2 it is 1, and
    // to the ground it is 3.
    EXPECT_NEAR(hit->distance, c.origin.y - c.hitY, 1e-4f) << c.name;
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f) << c.name;
  }
}

TEST_F(RayCastDownTest, SwitchedOffCollidersAreNotHit) {
  platform->SetActive(false);
  const std::optional<RayHit> hit = rt.Physics().RayCastDown({5.0f, 3.0f}, 5.0f, PhysicsWorld::kAllLayers);
  ASSERT_TRUE(hit.has_value());
  // With the platform off, the same ray that met it at y = 2 goes on to the ground below.
  EXPECT_EQ(&hit->collider->Object(), ground);
}

TEST_F(RayCastDownTest, SeesObjectsWhereCodeJustMovedThem) {
  platform->SetPosition({-5.0f, 1.5f});
  const std::uint32_t all = PhysicsWorld::kAllLayers;
  const std::optional<RayHit> atNewPlace = rt.Physics().RayCastDown({-5.0f, 3.0f}, 5.0f, all);
  ASSERT_TRUE(atNewPlace.has_value()) << "without waiting for a step";
  EXPECT_EQ(&atNewPlace->collider->Object(), platform);
  // The old place must be empty as well, so a collider left behind at x = 5 would fail here.
  const std::optional<RayHit> atOldPlace = rt.Physics().RayCastDown({5.0f, 3.0f}, 5.0f, all);
  ASSERT_TRUE(atOldPlace.has_value());
  EXPECT_EQ(&atOldPlace->collider->Object(), ground);
}

}  // namespace
}  // namespace zorvane::testing
