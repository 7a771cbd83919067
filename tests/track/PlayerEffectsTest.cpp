/*
 * Checks the effects component on a small hand-built figure: which colours it takes for the loaded
 * scene, and how the ground below switches it between trail and dust. Loading a scene runs Build,
 * which wires the component to its parts and optionally fills the colour lists. FrameAt then sets
 * a height and runs one step, after which the flags and particles are read. The grounded flag is
 * static and outlives a test, so the fixture clears it on both sides.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/SceneIds.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"
#include "track/PlayerEffects.h"

namespace zorvane {
namespace {

constexpr int kGroundLayer = 8;
constexpr int kOtherLayer = 3;
constexpr int kLastScene = 6;

// The entries differ from one another and from kBuiltColor, so a wrong index or an unset colour
// cannot pass unnoticed.
constexpr ColorGradient kTrails[] = {
    {{1, 0, 0, 1}, {1, 0, 0, 0}}, {{0, 1, 0, 1}, {0, 1, 0, 0}}, {{0, 0, 1, 1}, {0, 0, 1, 0}}};
constexpr Color kSwitchColors[] = {{1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
// One short: level 2 has no dust colour of its own.
constexpr Color kDustColors[] = {{0.1f, 0.1f, 0.1f, 1}, {0.2f, 0.2f, 0.2f, 1}};
constexpr Color kBuiltColor{0.5f, 0.5f, 0.5f, 1.0f};

// Scenes 1..kLastScene, each with a ground on its own layer (top at y = 0)
// and a figure cut down to what its effects touch: a trail, switch
// particles and a dust trail child. The scene index picks the level.
class PlayerEffectsTest : public ::testing::Test {
 protected:
  PlayerEffectsTest() : rt(services.Services()) {
    // The scenes share one builder, so the scene index is all that can make the effects differ.
    for (int scene = SceneId::kMenu; scene <= kLastScene; ++scene) {
      rt.Scenes().Register(scene, "Scene", [this](Runtime& r) { Build(r); });
    }
  }
  void SetUp() override { PlayerEffects::grounded = false; }
  void TearDown() override { PlayerEffects::grounded = false; }

  void Build(Runtime& r) {
    SceneObject& ground = r.CreateObject("Ground");
    ground.SetLayer(kGroundLayer);
    ground.SetPosition({0.0f, -0.5f});
    ground.AddComponent<BoxCollider>().SetSize({40.0f, 1.0f});

    figure = &r.CreateObject("Figure");
    figure->SetPosition({0.0f, 3.0f});
    Trail& trail = figure->AddComponent<Trail>();
    ParticleSystem& switchParticles = r.CreateObject("ShapeVFX", figure).AddComponent<ParticleSystem>();
    SceneObject& dustTrail = r.CreateObject("DustTrail", figure);
    ParticleSystem& dust = dustTrail.AddComponent<ParticleSystem>();
    dust.looping = true;
    // The dust starts switched off, so a grounded step has to turn it on itself.
    dustTrail.SetActive(false);
    // The built colour goes on first. It is what must remain when no lists are given, and what the
    // themes must replace otherwise.
    trail.colorGradient = ColorGradient::Solid(kBuiltColor);
    switchParticles.startColor = kBuiltColor;
    dust.startColor = kBuiltColor;

    effects = &figure->AddComponent<PlayerEffects>();
    effects->trail = &trail;
    effects->shapeVFX = &switchParticles;
    effects->dustTrail = &dustTrail;
    effects->dust = &dust;
    // The mask holds the ground's layer bit alone; the ledge test relies on other layers being
    // left out.
    effects->ground = PhysicsWorld::LayerBit(kGroundLayer);
    // Read while the scene is being built, so a test must change withColors before it calls Load.
    if (withColors) {
      effects->trailColors.assign(std::begin(kTrails), std::end(kTrails));
      effects->shapeVFXColors.assign(std::begin(kSwitchColors), std::end(kSwitchColors));
      effects->dustColors.assign(std::begin(kDustColors), std::end(kDustColors));
    }
  }

  void Load(int scene) { ASSERT_TRUE(rt.Scenes().LoadNow(scene)); }
  // The figure is moved before the frame runs, so the flags read afterwards belong to the new
  // height.
  void FrameAt(float height) {
    figure->SetPosition({0.0f, height});
    rt.Frame(Time::kFixedStep);
  }

  HeadlessServices services;
  Runtime rt;
  bool withColors = true;
  SceneObject* figure = nullptr;
  PlayerEffects* effects = nullptr;
};

// A scene to load and the index expected in each list. The three are separate because the lists
// may differ in length.
struct ThemeCase {
  const char* name;
  int scene;
  int trailEntry;
  int switchEntry;
  int dustEntry;
};

class PlayerEffectsThemeTest : public PlayerEffectsTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(PlayerEffectsThemeTest, ColoursComeFromTheLevelsEntryOrTheFirst) {
  const ThemeCase& c = GetParam();
  Load(c.scene);
  EXPECT_EQ(effects->trail->colorGradient, kTrails[c.trailEntry]);
  EXPECT_EQ(effects->shapeVFX->startColor, kSwitchColors[c.switchEntry]);
  EXPECT_EQ(effects->dust->startColor, kDustColors[c.dustEntry]);
}

// The level is the scene index minus 2. Scene 4 is level 2: trails and switch colours have an
// entry 2, but the dust list ends at 1 and falls back to 0. The last scene is level 4, past all
// three lists, and the menu's index of 1 gives -1; both must use entry 0.
INSTANTIATE_TEST_SUITE_P(Levels, PlayerEffectsThemeTest,
                         ::testing::Values(ThemeCase{"FirstTrackIsLevelZero", 2, 0, 0, 0},
                                           ThemeCase{"SecondTrack", 3, 1, 1, 1},
                                           ThemeCase{"ShortListFallsBackOnItsOwn", 4, 2, 2, 0},
                                           ThemeCase{"LevelPastEveryList", kLastScene, 0, 0, 0},
                                           ThemeCase{"MenuHasNegativeLevel", SceneId::kMenu, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<ThemeCase>& info) { return info.param.name; });

// Empty lists have no first entry to fall back on, so the component must leave the colours alone.
TEST_F(PlayerEffectsTest, WithoutColourListsTheBuiltColoursStay) {
  withColors = false;
  Load(2);
  EXPECT_EQ(effects->trail->colorGradient, ColorGradient::Solid(kBuiltColor));
  EXPECT_EQ(effects->shapeVFX->startColor, kBuiltColor);
  EXPECT_EQ(effects->dust->startColor, kBuiltColor);
}

TEST_F(PlayerEffectsTest, TheGroundRaySwitchesBetweenTrailAndDustEveryFrame) {
  Load(2);
  struct Step {
    float height;  // of the figure's origin above the ground's top
    bool grounded;
  };
  // The limit lies between 0.59 and 0.7. The heights alternate between the two sides, so each step
  // has to undo the one before it.
  const Step steps[] = {{0.5f, true}, {0.7f, false}, {0.59f, true}, {3.0f, false}, {0.3f, true}};
  for (const Step& step : steps) {
    FrameAt(step.height);
    SCOPED_TRACE(step.height);
    EXPECT_EQ(PlayerEffects::grounded, step.grounded);
    EXPECT_EQ(effects->trail->emitting, !step.grounded);
    EXPECT_EQ(effects->dustTrail->ActiveSelf(), step.grounded);
    EXPECT_EQ(effects->dust->IsEmitting(), step.grounded);
  }
}

TEST_F(PlayerEffectsTest, OnlyTheGroundLayersCount) {
  Load(2);
  SceneObject& ledge = rt.CreateObject("Ledge");
  ledge.SetLayer(kOtherLayer);
  ledge.SetPosition({0.0f, 2.0f});
  ledge.AddComponent<BoxCollider>().SetSize({4.0f, 1.0f});
  // At this height above the real ground the same figure counts as grounded, so it is the ledge's
  // layer that makes the difference.
  FrameAt(3.0f);  // half a unit above the ledge's top
  EXPECT_FALSE(PlayerEffects::grounded);
  EXPECT_TRUE(effects->trail->emitting);
}

}  // namespace
}  // namespace zorvane
