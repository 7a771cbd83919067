/*
 * Checks the figure as its template builds it, before any play: its tag, physics settings, the
 * links from the controller to its parts, and the sprite lists of the sixteen characters. The
 * template is instantiated directly instead of through the pool, so nothing here depends on
 * spawning or on the pool's changes to the figure.
 */
#include <gtest/gtest.h>

#include "PlayerScene.h"
#include "game/CharacterCatalogue.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/PlayerTemplate.h"

namespace zorvane::testing {
namespace {

TEST(PlayerFigureTemplate, BuildsTheTaggedBodyWithItsPartsWired) {
  PlayerTrack t;
  SceneObject& figure = t.rt.Instantiate(BuildPlayerFigure, Vec3{0.0f, PlayerTrack::kRestingY});
  EXPECT_TRUE(figure.CompareTag("Player"));

  const Rigidbody* body = figure.GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  // Contacts must not turn the figure itself; the roll is applied to the child object that the
  // controller calls body.
  EXPECT_TRUE(body->FixedRotation());
  EXPECT_EQ(body->GravityScale(), PlayerFigure::kGravityScale);
  const CircleCollider* collider = figure.GetComponent<CircleCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FALSE(collider->IsTrigger()) << "ground is met as solid contacts";
  EXPECT_EQ(collider->Radius(), PlayerFigure::kFigureRadius);

  const PlayerController* controller = figure.GetComponent<PlayerController>();
  ASSERT_NE(controller, nullptr);
  // These pointers are asserted before use, so a missing link ends the test with a message instead
  // of a crash.
  ASSERT_NE(controller->body, nullptr);
  EXPECT_EQ(controller->body->Parent(), &figure);
  ASSERT_NE(controller->rend, nullptr);
  EXPECT_EQ(&controller->rend->Object(), controller->body) << "the rolled body shows the shape";
  ASSERT_NE(controller->shapeVFX, nullptr);
  EXPECT_FALSE(controller->shapeVFX->playOnEnable) << "played at switches only";
  EXPECT_EQ(controller->shapeVFX->Object().Parent(), &figure);
}

TEST(PlayerFigureTemplate, EveryCharacterHasASpriteForEveryShape) {
  PlayerTrack t;
  const PlayerController& controller =
      *t.rt.Instantiate(BuildPlayerFigure, Vec3{}).GetComponent<PlayerController>();
  // Listed by hand in character order, so the index is the character number: player01 is character
  // 0 and player16 is character 15.
  const PlayerController::SpriteList* lists[] = {
      &controller.player01, &controller.player02, &controller.player03, &controller.player04,
      &controller.player05, &controller.player06, &controller.player07, &controller.player08,
      &controller.player09, &controller.player10, &controller.player11, &controller.player12,
      &controller.player13, &controller.player14, &controller.player15, &controller.player16};
  for (int character = 0; character < 16; ++character) {
    const PlayerController::SpriteList& list = *lists[character];
    // Asserted, since the loop below indexes six entries.
    ASSERT_EQ(list.size(), 6u) << "character " << character;
    for (int shape = 0; shape < 6; ++shape)
      EXPECT_EQ(list[static_cast<std::size_t>(shape)], CharacterCatalogue::SpriteId(character, shape));
  }
  // The loop above has SpriteId as its expected value and would not notice a change in the naming
  // itself. These two literals pin it down: the character number has two digits, so 3 becomes 03,
  // and both numbers count from 0.
  EXPECT_EQ(CharacterCatalogue::SpriteId(3, 2), "char03_shape2");
  EXPECT_EQ(CharacterCatalogue::SpriteId(15, 5), "char15_shape5");
}

}  // namespace
}  // namespace zorvane::testing
