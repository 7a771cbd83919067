#include "scenes/PlayerTemplate.h"

#include <array>
#include <cstdio>

#include "platform/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "player/PlayerKeys.h"
#include "progression/SaveKeys.h"

namespace zorvane {
namespace {

constexpr Vec2 kSpriteSize{2.0f * PlayerFigure::kFigureRadius, 2.0f * PlayerFigure::kFigureRadius};

// A short burst around the figure at every shape switch; its colour is the
// track theme's, set by the figure's effects.
constexpr int kSwitchBurst = 16;
constexpr float kSwitchParticleLifetime = 0.35f;  // game seconds
constexpr float kSwitchParticleSpeed = 4.0f;      // world units per game second
constexpr float kSwitchParticleSize = 0.12f;      // world units
constexpr float kSwitchEmission = 0.05f;          // game seconds

PlayerController::SpriteList CharacterSprites(int character) {
  PlayerController::SpriteList list;
  list.reserve(PlayerFigure::kShapeCount);
  for (int shape = 0; shape < PlayerFigure::kShapeCount; ++shape)
    list.push_back(PlayerSpriteId(character, shape));
  return list;
}

void GiveCharacters(PlayerController& controller) {
  const std::array<PlayerController::SpriteList*, SaveKeys::kCharacterCount> lists{
      &controller.player01, &controller.player02, &controller.player03, &controller.player04,
      &controller.player05, &controller.player06, &controller.player07, &controller.player08,
      &controller.player09, &controller.player10, &controller.player11, &controller.player12,
      &controller.player13, &controller.player14, &controller.player15, &controller.player16};
  for (int character = 0; character < SaveKeys::kCharacterCount; ++character) {
    *lists[static_cast<std::size_t>(character)] = CharacterSprites(character);
  }
}

ParticleSystem& AddSwitchParticles(SceneObject& holder) {
  ParticleSystem& particles = holder.AddComponent<ParticleSystem>();
  particles.rate = 0.0f;
  particles.burst = kSwitchBurst;
  particles.lifetime = kSwitchParticleLifetime;
  particles.speed = kSwitchParticleSpeed;
  particles.size = kSwitchParticleSize;
  particles.duration = kSwitchEmission;
  particles.looping = false;
  particles.playOnEnable = false;
  particles.sortingOrder = PlayerFigure::kSortingOrder + 1;
  return particles;
}

}  // namespace

std::string PlayerSpriteId(int character, int shape) {
  char id[32];
  std::snprintf(id, sizeof id, "char%02d_shape%d", character, shape);
  return id;
}

SceneObject& BuildPlayerFigure(Runtime& rt) {
  SceneObject& figure = rt.CreateObject("Player");
  figure.SetTag(std::string(PlayerTag::kPlayer));

  Rigidbody& rigidbody = figure.AddComponent<Rigidbody>();
  rigidbody.SetGravityScale(PlayerFigure::kGravityScale);
  rigidbody.SetMass(PlayerFigure::kFigureMass);
  rigidbody.SetFixedRotation(true);

  CircleCollider& collider = figure.AddComponent<CircleCollider>();
  collider.SetRadius(PlayerFigure::kFigureRadius);
  collider.SetFriction(PlayerFigure::kFriction);

  SceneObject& body = rt.CreateObject("Body", &figure);
  SpriteRenderer& rend = body.AddComponent<SpriteRenderer>();
  rend.size = kSpriteSize;
  rend.sortingOrder = PlayerFigure::kSortingOrder;

  SceneObject& shapeVFX = rt.CreateObject("ShapeVFX", &figure);
  ParticleSystem& particles = AddSwitchParticles(shapeVFX);

  PlayerController& controller = figure.AddComponent<PlayerController>();
  controller.body = &body;
  controller.rend = &rend;
  controller.shapeVFX = &particles;
  GiveCharacters(controller);
  return figure;
}

}  // namespace zorvane
