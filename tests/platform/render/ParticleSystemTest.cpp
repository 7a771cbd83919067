/*
 * Follows a particle effect through playing, stopping, pausing and pooling, by its state and times
 * and not by its particles. Make builds an effect that emits for 0.5 s with particles that live
 * 0.5 s, and frames of a quarter second put both ends on exact frames.
 */
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/render/ParticleSystem.h"

namespace zorvane {
namespace {

constexpr float kFrame = 0.25f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& Make(bool playOnEnable) {
    SceneObject& o = rt.CreateObject("vfx");
    // Kept off while the fields are set, because switching on is what starts an effect with
    // playOnEnable.
    o.SetActive(false);
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.playOnEnable = playOnEnable;
    p.duration = 0.5f;
    p.lifetime = 0.5f;
    o.SetActive(true);
    return p;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }

  Runtime rt;
};

TEST_F(ParticleSystemTest, OneShotPlaysUntilItsLastParticleDies) {
  ParticleSystem& p = Make(false);
  EXPECT_FALSE(p.IsPlaying());
  p.Play();
  EXPECT_TRUE(p.IsEmitting());
  // Two frames end the emission at 0.5 s. The last particles live 0.5 s longer, so the effect
  // still plays until 1 s.
  Frames(2);
  EXPECT_FALSE(p.IsEmitting());
  EXPECT_TRUE(p.IsPlaying());
  Frames(2);
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_EQ(p.PlayCount(), 1);
}

TEST_F(ParticleSystemTest, PauseHoldsItInGameTime) {
  ParticleSystem& p = Make(false);
  p.Play();
  rt.GetTime().SetTimeScale(0.0f);
  Frames(10);
  EXPECT_TRUE(p.IsEmitting());
}

TEST_F(ParticleSystemTest, LoopingEmitsUntilStopped) {
  ParticleSystem& p = Make(false);
  p.looping = true;
  p.Play();
  Frames(20);
  EXPECT_TRUE(p.IsEmitting());
  // Stop ends a looping effect at once, without waiting for living particles.
  p.Stop();
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_DOUBLE_EQ(p.EmissionEndsAt(), rt.GetTime().GameTime());
}

TEST_F(ParticleSystemTest, PlayAgainRestartsTheEmissionAndCounts) {
  ParticleSystem& p = Make(false);
  p.Play();
  Frames(1);
  p.Play();
  EXPECT_DOUBLE_EQ(p.PlayedAt(), rt.GetTime().GameTime());
  EXPECT_EQ(p.PlayCount(), 2);
}

TEST_F(ParticleSystemTest, PooledEffectPlaysEachTimeItIsSwitchedOn) {
  ParticleSystem& p = Make(true);
  EXPECT_TRUE(p.IsPlaying());
  p.Object().SetActive(false);
  EXPECT_FALSE(p.IsPlaying());
  p.Object().SetActive(true);
  EXPECT_EQ(p.PlayCount(), 2);

  ParticleSystem& manual = Make(false);
  EXPECT_EQ(manual.PlayCount(), 0);
}

}  // namespace
}  // namespace zorvane
