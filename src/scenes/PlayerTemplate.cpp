#include "scenes/PlayerTemplate.h"

#include "game/CharacterCatalogue.h"
#include "game/Tags.h"
#include "platform/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "player/PlayerController.h"
#include "scenes/TrackLayout.h"
#include "scenes/TrackThemes.h"
#include "track/MyShadow.h"
#include "track/PlayerEffects.h"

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

// The trail in the air: about two units long at running speed, as wide as
// the figure at its head.
constexpr float kTrailSeconds = 0.35f;
constexpr float kTrailWidth = 0.6f;  // world units

// The dust trail on the ground, kicked up at the figure's feet.
constexpr Vec3 kDustOffset{-0.2f, -PlayerFigure::kFigureRadius, 0.0f};
constexpr float kDustRate = 30.0f;  // particles per game second
constexpr float kDustLifetime = 0.4f;
constexpr float kDustSpeed = 1.2f;
constexpr float kDustSize = 0.15f;
constexpr float kDustSpread = 70.0f;  // degrees around straight up

// The shadow on the surface below, drawn over the ground and under the
// obstacles; at its largest scale (2) a little wider than the figure.
constexpr Vec2 kShadowSize{0.6f, 0.225f};  // the sprite's 128 x 48
constexpr int kShadowSortingOrder = 1;

void GiveCharacters(PlayerController& controller) {
  for (int character = 0; character < CharacterCatalogue::kCharacterCount; ++character)
    controller.CharacterSprites(character) = CharacterCatalogue::Sprites(character);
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

Trail& AddTrail(SceneObject& figure) {
  Trail& trail = figure.AddComponent<Trail>();
  trail.time = kTrailSeconds;
  trail.startWidth = kTrailWidth;
  trail.endWidth = 0.0f;
  trail.sortingOrder = PlayerFigure::kSortingOrder - 1;
  return trail;
}

// Off until the figure's effects find it on the ground, so a figure
// spawned in the air kicks up no dust.
ParticleSystem& AddDustTrail(Runtime& rt, SceneObject& figure) {
  SceneObject& dustTrail = rt.CreateObject("DustTrail", &figure);
  dustTrail.SetLocalPosition(kDustOffset);
  ParticleSystem& dust = dustTrail.AddComponent<ParticleSystem>();
  dust.rate = kDustRate;
  dust.lifetime = kDustLifetime;
  dust.speed = kDustSpeed;
  dust.size = kDustSize;
  dust.spreadDegrees = kDustSpread;
  dust.looping = true;
  dust.playOnEnable = true;
  dust.sortingOrder = PlayerFigure::kSortingOrder - 1;
  dustTrail.SetActive(false);
  return dust;
}

void AddShadow(Runtime& rt, SceneObject& figure) {
  SceneObject& shadow = rt.CreateObject("Shadow", &figure);
  SpriteRenderer& rend = shadow.AddComponent<SpriteRenderer>();
  rend.sprite = "shadow";
  rend.size = kShadowSize;
  rend.sortingOrder = kShadowSortingOrder;
  MyShadow& myShadow = figure.AddComponent<MyShadow>();
  myShadow.shadow = &shadow;
  myShadow.shadowTarget = PhysicsWorld::LayerBit(TrackGeometry::kGroundLayer);
}

void AddEffects(Runtime& rt, SceneObject& figure, ParticleSystem& switchParticles) {
  PlayerEffects& effects = figure.AddComponent<PlayerEffects>();
  effects.trail = &AddTrail(figure);
  effects.trailColors = TrackThemes::TrailColors();
  effects.shapeVFX = &switchParticles;
  effects.shapeVFXColors = TrackThemes::ShapeVFXColors();
  effects.dust = &AddDustTrail(rt, figure);
  effects.dustTrail = &effects.dust->Object();
  effects.dustColors = TrackThemes::DustColors();
  effects.ground = PhysicsWorld::LayerBit(TrackGeometry::kGroundLayer);
}

}  // namespace

SceneObject& BuildPlayerFigure(Runtime& rt) {
  SceneObject& figure = rt.CreateObject("Player");
  figure.SetTag(std::string(Tag::kPlayer));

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

  AddEffects(rt, figure, particles);
  AddShadow(rt, figure);
  return figure;
}

}  // namespace zorvane
