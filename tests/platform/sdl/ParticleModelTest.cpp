/*
 * Samples a particle system at chosen moments of game time and checks how many particles live, how
 * they move and whether they repeat. The fixture builds one system inside a Runtime; a test
 * adjusts its settings, calls Play, steps frames with Advance and reads the result through Alive.
 * Alive asks ParticleModel::ForEach for the state at the current game time, so it can be called
 * several times without moving anything on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Runtime.h"
#include "platform/sdl/ParticleModel.h"

namespace zorvane {
namespace {

constexpr float kFrame = 0.02f;

class ParticleModelTest : public ::testing::Test {
 protected:
  ParticleModelTest() {
    rt.BeginBuild();  // so the settings are in before the system is enabled
    system = &rt.CreateObject("Burst").AddComponent<ParticleSystem>();
    system->playOnEnable = false;
    system->burst = 10;
    // 47 a second: no birth falls on the frame boundaries the test looks at.
    system->rate = 47.0f;
    system->duration = 0.25f;
    // With 0.25 s of emission, the last particle is gone by 0.75 s after Play.
    system->lifetime = 0.5f;
    system->speed = 2.0f;
    system->spreadDegrees = 90.0f;
    rt.EndBuild();
  }

  std::vector<ParticleState> Alive(std::uint32_t salt = 7) {
    std::vector<ParticleState> out;
    ParticleModel::ForEach(*system, rt.GetTime().GameTime(), salt,
                           [&](const ParticleState& p) { out.push_back(p); });
    return out;
  }

  void Advance(float seconds) {
    // The slack absorbs rounding in the summed t: 0.1 s must be five frames of 0.02, not a sixth
    // because t came out just under 0.1.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) rt.Frame(kFrame);
  }

  Runtime rt;
  ParticleSystem* system = nullptr;
};

TEST_F(ParticleModelTest, NothingFliesBeforePlayAndAllAreGoneALifetimeAfterTheEmission) {
  Advance(0.1f);
  EXPECT_TRUE(Alive().empty());
  system->Play();
  EXPECT_EQ(Alive().size(), 11u) << "the burst and the first of the stream, born at Play";
  Advance(0.1f);
  // Stream births fall at 0, 1/47, 2/47 and so on. By 0.1 s that is 0.1 * 47 = 4.7, so births 0 to
  // 4, five in all, join the burst of ten.
  EXPECT_EQ(Alive().size(), 15u) << "four more at 47 a second";
  Advance(0.1f);
  EXPECT_EQ(Alive().size(), 20u);
  Advance(0.1f);
  // 0.25 * 47 = 11.75 gives twelve stream births, and 10 + 12 = 22.
  EXPECT_EQ(Alive().size(), 22u) << "the emission ended at 0.25 s";
  Advance(0.35f);
  EXPECT_LT(Alive().size(), 12u) << "the burst has died";
  Advance(0.2f);
  EXPECT_TRUE(Alive().empty());
}

TEST_F(ParticleModelTest, ParticlesFlyOutWithinTheConeFadeAndShrink) {
  system->Play();
  Advance(0.1f);
  const std::vector<ParticleState> early = Alive();
  // The samples are taken 0.1 s and 0.4 s after Play, both inside the 0.5 s lifetime, so the ten
  // burst particles are present in each.
  Advance(0.3f);
  const std::vector<ParticleState> late = Alive();
  ASSERT_FALSE(late.empty());
  // The burst particles come first in both and are the same particles.
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_GT(late[i].offset.y, 0.0f) << "the cone is 90 degrees around +y";
    // Half of the 90 degree spread lies on either side of +y, and at 45 degrees |x| equals y.
    EXPECT_LE(std::abs(late[i].offset.x), late[i].offset.y + 1e-4f);
    EXPECT_GT(late[i].offset.Length(), early[i].offset.Length());
    EXPECT_LT(late[i].alpha, early[i].alpha);
    EXPECT_LT(late[i].size, early[i].size);
  }
}

TEST_F(ParticleModelTest, TheSameMomentDrawsTheSameParticlesAndAnotherSaltOthers) {
  system->Play();
  Advance(0.1f);
  const std::vector<ParticleState> a = Alive(1), b = Alive(1), c = Alive(2);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].offset, b[i].offset);
  EXPECT_NE(a[0].offset, c[0].offset);
  system->Play();
  EXPECT_NE(Alive(1)[0].offset, a[0].offset) << "a new emission is not a replay of the last";
}

TEST_F(ParticleModelTest, ALoopingStreamDrawsAtMostTheCapAndStopsWhenStopped) {
  system->looping = true;
  system->burst = 0;
  // 5000 births a second living 1 s each would keep about 5000 alive, so the count checked below
  // comes from the cap.
  system->rate = 5000.0f;
  system->lifetime = 1.0f;
  system->Play();
  Advance(1.0f);
  EXPECT_EQ(Alive().size(), static_cast<std::size_t>(ParticleModel::kMaxParticles));
  system->Stop();
  // Longer than the 1 s lifetime, so even a particle born just before Stop has run out.
  Advance(1.05f);
  EXPECT_TRUE(Alive().empty());
}

}  // namespace
}  // namespace zorvane
