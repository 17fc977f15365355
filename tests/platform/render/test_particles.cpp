/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and
 * whether the system still plays. A helper builds an emitter from a config and another turns
 * seconds into engine frames, so the expected numbers follow from rate, bursts and lifetime. All
 * emitters of a test share one engine and its random source.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/particle_system.h"

using namespace hf;

namespace {
struct ParticleTest : ::testing::Test {
  Engine eng;
  ParticleSystem* make(ParticleConfig c, bool active = true) {
    GameObject* o = eng.create_object("sparks");
    if (!active) o->set_active(false);
    // The scope stays open until make returns, so the config is in place before it closes. The
    // burst test relies on this: it reads 12 particles straight after make, without a frame.
    Engine::BuildScope scope(eng);
    auto* ps = o->add_component<ParticleSystem>();
    ps->config = std::move(c);
    return ps;
  }
  void seconds(float s) {
    // Counts frames of 0.02 s. Adding 0.5 before the cast rounds to the nearest: 0.6 s gives 30
    // frames even if the division lands just below 30.
    for (int i = 0, n = static_cast<int>(s / 0.02f + 0.5f); i < n; ++i) eng.run_step_frame();
  }
};
}  // namespace

TEST_F(ParticleTest, BurstThenNothingUntilLifetimeEnds) {
  ParticleConfig c;
  c.rate_over_time = 0;
  c.bursts = {{0, 12}, {0.5f, 3}};
  c.looping = false;
  c.duration = 1;
  c.start_lifetime_min = c.start_lifetime_max = 0.8f;
  auto* ps = make(c);
  EXPECT_EQ(ps->particle_count(), 12);
  seconds(0.6f);
  // The 12 from time 0 are still under 0.8 s old, and the burst at 0.5 s adds 3.
  EXPECT_EQ(ps->particle_count(), 15);
  EXPECT_TRUE(ps->is_playing());
  seconds(0.4f);  // 1.0 s: the first burst has lived its 0.8 s
  EXPECT_EQ(ps->particle_count(), 3);
  seconds(0.5f);
  EXPECT_EQ(ps->particle_count(), 0);
  EXPECT_FALSE(ps->is_playing());
}

TEST_F(ParticleTest, RateGravityAndRestartOnEnable) {
  ParticleConfig c;
  c.rate_over_time = 50;
  c.gravity_modifier = 1;
  c.start_speed_min = c.start_speed_max = 0;
  c.start_lifetime_min = c.start_lifetime_max = 10;
  auto* ps = make(c);
  seconds(1);
  EXPECT_NEAR(ps->particle_count(), 50, 1);
  // The oldest particle has fallen about g t^2 / 2 in its first second.
  EXPECT_NEAR(ps->particles().front().position.y, -9.81f / 2, 0.3f);
  ps->game_object()->set_active(false);
  EXPECT_EQ(ps->particle_count(), 0);
  ps->game_object()->set_active(true);
  EXPECT_TRUE(ps->is_playing());
  seconds(0.1f);
  // 50 per second for 0.1 s gives 5. A count near 55 would mean that the particles from before the
  // deactivation had come back.
  EXPECT_NEAR(ps->particle_count(), 5, 1);
  ps->stop(true);
  EXPECT_FALSE(ps->is_playing());
}

TEST_F(ParticleTest, SameSeedSameSparks) {
  ParticleConfig c;
  c.rate_over_time = 0;
  c.bursts = {{0, 5}};
  c.start_speed_min = 1;
  c.start_speed_max = 4;
  c.cone_angle = 90;
  auto run = [&](uint64_t seed) {
    // The seed must be set before make, because a burst at time 0 can draw its random speeds and
    // angles there.
    eng.random().set_seed(seed);
    auto* ps = make(c);
    seconds(0.2f);
    std::vector<float> xs;
    for (auto& p : ps->particles()) xs.push_back(p.position.x);
    return xs;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleTest, LocalSimulationFollowsTheEmitter) {
  ParticleConfig c;
  c.world_space = false;
  c.rate_over_time = 0;
  c.bursts = {{0, 1}};
  c.start_speed_min = c.start_speed_max = 0;
  auto* ps = make(c);
  ps->transform().set_position(Vec2{5, 0});
  seconds(0.1f);
  EXPECT_EQ(ps->particles().front().position, Vec2(0, 0));  // relative to the emitter
}
