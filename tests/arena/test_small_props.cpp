/*
 * Steps small props frame by frame and checks the step or moment at which they turn back, swap,
 * grow, drop or go back to their pool. The engine sits behind a pointer so that a test can call
 * fresh and replay a prop with other random draws. Two ways advance time: steps counts frames from
 * now, while run_until goes to a moment since the engine started, which is zero again after fresh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arena/app_time_or_col.h"
#include "arena/destroy_in_time.h"
#include "arena/expand_t.h"
#include "arena/meteore_apparition.h"
#include "arena/prop_clock.h"
#include "arena/rotation_cycle.h"
#include "assets/props/small_props.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

using namespace hf;
using namespace hf::assets::props;
using hf::testing::run_until;

namespace {

struct SmallProps : ::testing::Test {
  std::unique_ptr<Engine> eng;
  GameObject* map = nullptr;
  void SetUp() override { fresh(1); }
  void TearDown() override { Physics2D::reset_settings(); }
  // Every object pointer taken before this call is dead after it; only `map` is renewed. The old
  // engine is destroyed first, so that two never exist side by side, and the seed is set before
  // anything is built, so that a seed gives the same draws each time.
  void fresh(uint64_t seed) {
    eng.reset();
    eng = std::make_unique<Engine>();
    eng->random().set_seed(seed);
    Physics2D::reset_settings();
    Physics2D::set_gravity({0, -9.81f});
    map = eng->create_object("Map");
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng->run_step_frame();
  }
};

// The unwrapped angle: a turn to -150 degrees reads as -150, not 210, so a reversal shows as a
// plain difference.
float raw_turn(GameObject* o) { return o->transform().world_rotation_raw(); }

}  // namespace

TEST_F(SmallProps, TheSpinnerReversesAfter76StepsThenEvery151) {
  // Both draws: a positive one turns the other way from the start.
  bool saw_positive = false, saw_other = false;
  // Goes through the seeds until both directions have been drawn, and the check after the loop
  // fails if 39 seeds do not bring both.
  for (uint64_t seed = 1; seed < 40 && !(saw_positive && saw_other); ++seed) {
    fresh(seed);
    GameObject* s = build_spinner(map, {0, 3}, 6, 2);
    auto* c = s->get_component<rotationCycle>();
    steps(1);
    const float dir = c->sens > 0 ? -1.0f : 1.0f;
    (c->sens > 0 ? saw_positive : saw_other) = true;
    EXPECT_FLOAT_EQ(raw_turn(s), dir * 2) << "seed " << seed;
    steps(74);
    // 75 steps of 2 degrees make 150.
    EXPECT_FLOAT_EQ(raw_turn(s), dir * 150);
    steps(1);  // the 76th step turns it back without turning
    EXPECT_FLOAT_EQ(raw_turn(s), dir * 150);
    steps(150);
    // 150 steps back cover 300 degrees, from 150 to -150. With the step that only reverses, a full
    // swing takes 151 steps; the first one starts from the middle and so takes 76.
    EXPECT_NEAR(raw_turn(s), dir * -150, 1e-3f);
    steps(1);
    EXPECT_NEAR(raw_turn(s), dir * -150, 1e-3f);
    steps(1);
    EXPECT_NEAR(raw_turn(s), dir * -148, 1e-3f);
  }
  EXPECT_TRUE(saw_positive && saw_other);
}

TEST_F(SmallProps, ACrateTurnsIntoItsSuccessorAfter30StepsOrAtItsFirstTouch) {
  GameObject* into = eng->create_object("Debris");
  into->set_active(false);
  GameObject* crate = build_turning_crate(map, {4, 20}, into);
  // Away from anything, it turns on the 30th step, at the place it has reached.
  steps(29);
  EXPECT_TRUE(crate->active_self());
  EXPECT_FALSE(into->active_self());
  steps(1);
  EXPECT_FALSE(crate->active_self());
  EXPECT_TRUE(into->active_self());
  EXPECT_EQ(into->transform().position(), crate->transform().position());
  // Switched on again, it counts 30 steps from zero.
  into->set_active(false);
  crate->set_active(true);
  steps(29);
  EXPECT_TRUE(crate->active_self());
  steps(1);
  EXPECT_FALSE(crate->active_self());
}

TEST_F(SmallProps, ACrateTouchedTurnsAtOnce) {
  GameObject* into = eng->create_object("Debris");
  into->set_active(false);
  GameObject* crate = build_turning_crate(map, {0, 0}, into);
  GameObject* ball = eng->create_object("Ball");
  ball->transform().set_position(Vec3{0, 0.9f, 0});
  ball->add_component<CircleCollider2D>()->set_radius(0.3f);
  ball->add_component<Rigidbody2D>()->set_velocity({0, -5});
  int n = 0;
  while (crate->active_self() && n < 30) {
    eng->run_step_frame();
    ++n;
  }
  // The timer alone would need 30 steps, so fewer than 10 means that the contact did it.
  EXPECT_LT(n, 10);
  EXPECT_TRUE(into->active_self());
  EXPECT_EQ(crate->get_component<appTimeOrCol>()->time, 0);
}

TEST_F(SmallProps, AGrowingBlobGrowsByHalfItsRateMoreEachStepAndShrinksBackWhenOff) {
  GameObject* blob = build_growing_blob(map, {0, 2}, 0.1f);
  blob->transform().set_local_scale(Vec3{1, 1, 1});
  float last = 1;
  // With a rate of 0.1 the nth step adds n * 0.05, so the scale reaches 1.5 after these four
  // steps.
  for (float expected_growth : {0.05f, 0.1f, 0.15f, 0.2f}) {
    eng->run_step_frame();
    const float now = blob->transform().local_scale().x;
    EXPECT_NEAR(now - last, expected_growth, 1e-5f);
    EXPECT_FLOAT_EQ(blob->transform().local_scale().z, now);
    last = now;
  }
  blob->set_active(false);
  EXPECT_EQ(blob->transform().local_scale(), (Vec3{1, 1, 1}));
  blob->set_active(true);
  eng->run_step_frame();
  // The growth starts over along with the scale: the first step adds 0.05 again, not the 0.25 that
  // would have come next.
  EXPECT_NEAR(blob->transform().local_scale().x, 1.05f, 1e-5f);
}

TEST_F(SmallProps, ThePlateDropsEightToTenMetresAndTiltsOnceAfterAFifthOfASecond) {
  std::set<int> drops;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    fresh(seed);
    GameObject* p = build_plate(map, {0, 5}, {3, 0.5f});
    // 0.18 s is 9 frames and 0.2 s is 10, so the two readings are one frame apart, just before and
    // just after the drop.
    run_until(*eng, 0.18);
    EXPECT_FLOAT_EQ(p->transform().position().y, 5);
    run_until(*eng, 0.2);
    const Vec3 at = p->transform().position();
    // Rounded to whole metres, so that float error in the height does not add extra entries to the
    // set.
    drops.insert(static_cast<int>(std::lround(at.y - 5)));
    EXPECT_FLOAT_EQ(at.z, 30);
    EXPECT_FLOAT_EQ(p->transform().rotation(), 45);
    run_until(*eng, 1);
    EXPECT_EQ(p->transform().position(), at);
  }
  EXPECT_EQ(drops, (std::set<int>{-10, -9, -8}));
}

TEST_F(SmallProps, TheMeteorSpawnerDropsOneEveryTenSecondsAndNeverMoreThanItsPool) {
  GameObject* s = build_meteor_spawner(map, {5, 0}, -8, 8);
  auto* m = s->get_component<MeteoreApparition>();
  // Meteors that never land for good, so that the pool runs dry.
  m->bloc->get_component<DestroyInTime>()->timeToDesactive = 1 << 30;
  // Without gravity a meteor stays at the height where it appears, so the 40 m can be read
  // exactly.
  m->bloc->get_component<Rigidbody2D>()->set_gravity_scale(0);
  auto active = [&] {
    int n = 0;
    for (auto& o : m->pool)
      if (o && o->active_self()) ++n;
    return n;
  };
  steps(1);
  ASSERT_EQ(m->pool.size(), 3u);
  // Frame 499, the last one before the first drop at frame 500.
  run_until(*eng, 9.98);
  EXPECT_EQ(active(), 0);
  run_until(*eng, 10);
  ASSERT_EQ(active(), 1);
  GameObject* first = m->pool[0].get();
  EXPECT_FLOAT_EQ(first->transform().position().y, 40);
  // The draw is relative to the spawner, which stands at x = 5: -8 to 8 becomes -3 to 13 on the
  // map.
  EXPECT_FLOAT_EQ(first->transform().position().x, 5 + m->xpos);
  EXPECT_GE(m->xpos, -8);
  EXPECT_LE(m->xpos, 8);
  run_until(*eng, 20);
  EXPECT_EQ(active(), 2);
  run_until(*eng, 30);
  EXPECT_EQ(active(), 3);
  run_until(*eng, 50);
  EXPECT_EQ(active(), 3);
  // Switched off, it drops nothing more even with an idle meteor.
  m->pool[1]->set_active(false);
  s->set_active(false);
  // A drop would be due by 60 s and one meteor is idle, so only the spawner being off keeps the
  // count at 2.
  run_until(*eng, 60);
  EXPECT_EQ(active(), 2);
}

TEST_F(SmallProps, AMeteorFallsAndIsPooledAgainAfterItsLife) {
  // A range from 0 to 0 fixes the draw, so the meteor comes down over the ground built below.
  GameObject* s = build_meteor_spawner(map, {0, 0}, 0, 0);
  auto* m = s->get_component<MeteoreApparition>();
  GameObject* ground = eng->create_object("Ground");
  ground->transform().set_position(Vec3{0, -1, 0});
  ground->add_component<BoxCollider2D>()->set_size({40, 2});
  steps(1);
  run_until(*eng, 10.02);
  GameObject* meteor = m->pool[0].get();
  ASSERT_TRUE(meteor->active_self());
  run_until(*eng, 14);
  EXPECT_LT(meteor->transform().position().y, 2);  // landed
  // The life counts from the drop at 10 s; the last 0.04 s allows two frames of slack.
  run_until(*eng, 10 + meteor_tuning::kLifeSteps * 0.02 + 0.04);
  EXPECT_FALSE(meteor->active_self());
}
