/*
 * Checks the iron hand's three powers: a flame that throws fire shots, a thrust that pushes the
 * owner's forward body, and a laser shot. AbilityActive holds the loaded power, a release passes
 * it to the ability as numAb, and the end of the cooldown draws the next. The flame and the thrust
 * act only while their objects are active, so the tests switch those objects off by hand to show
 * that the effect stops.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arena/destroy_in_time.h"
#include "platform/engine/random.h"
#include "weapons/kits/iron_hand/iron_hand_cont.h"
#include "weapons/kits/iron_hand/iron_hand_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kIronHand = 36;

struct IronHandTest : hf::testing::KitFixture<kIronHand, IronHandCont, IronHandAbilities> {
  // Durations and cooldowns are listed by power. The colour list stays empty, as the indicator is
  // compared with iron_hand_power_colours() instead.
  WeaponData data{{40, 30, 20}, {70, 80, 90}, {}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  // A free body of 1 kg without gravity in place of the owner's forward body.
  Rigidbody2D* free_forward_body() {
    GameObject* o = eng->create_object("Forward");
    auto* rb = o->add_component<Rigidbody2D>();
    rb->set_gravity_scale(0);
    rb->set_mass(1);
    o->add_component<CircleCollider2D>()->set_radius(0.1f);
    o->transform().set_position(Vec3{0, 20, 0});
    // From here on the thrust acts on this body. With 1 kg and no gravity, its change of velocity
    // in a step equals the thrust's impulse.
    pd->AvanceCorps = rb;
    return rb;
  }
};

}  // namespace

TEST_F(IronHandTest, EachPowerCoolsDownAndRunsByItsOwnEntryAndHidesTheIndicator) {
  struct Case {
    int power;
    int cooldown, time_after_release;
    int shown;  // which effect shows: 0 the flame, 1 the thrust, 2 the laser shot
  };
  // The time left is one less than the duration, because the release step already counts: 40 gives
  // 39.
  const Case cases[] = {{0, 70, 39, 0}, {1, 80, 29, 1}, {2, 90, 19, 2}};
  const Vec2 aim{0.6f, 0.8f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    fire_ability(c.power, aim);
    EXPECT_EQ(ab->numAb, c.power) << "the power, not the variant, goes to the ability";
    EXPECT_EQ(kit->TimeAbilityActive, c.cooldown);
    EXPECT_EQ(ab->time, c.time_after_release);
    EXPECT_EQ(kit->sp[0]->color, (Color{0, 0, 0, 0}));
    // The order matches Case::shown, so index k is compared with it directly.
    GameObject* shown[] = {ab->obj[0].get(), ab->obj[1].get(), ab->bullets[1]->game_object()};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(shown[k]->active_self(), k == c.shown) << k;
    if (c.shown == 2) {
      const Vec2 v = ab->bullets[1]->velocity();
      EXPECT_GT(dot(v, aim), 10);
      // The cross product with the unit aim is the sideways speed, which must be close to 0.
      EXPECT_NEAR(v.x * aim.y - v.y * aim.x, 0, 0.3f) << "along the aim";
    } else {
      const float turned = shown[c.shown]->transform().rotation() - (kit->transform().rotation() - 90);
      // The remainder drops whole turns, so angles that differ by 360 degrees count as equal.
      EXPECT_NEAR(std::remainder(turned, 360.0f), 0, 0.5f) << "turned a quarter off the fist";
    }
    cool_down();
    // Switched off by hand, because the next case expects the effects of the other powers to be
    // hidden.
    for (int k = 0; k < 2; ++k) ab->obj[static_cast<size_t>(k)]->set_active(false);
    ab->bullets[1]->game_object()->set_active(false);
  }
}

TEST_F(IronHandTest, TheFlameThrowsAFireShotOnEveryTenthStepAndHoldsTheFistOnTheAimForFifteen) {
  const Vec2 aim{0.8f, -0.6f};
  fire_ability(0, aim);
  EXPECT_EQ(ab->timeSteady, 14) << "15 steps from the release step";
  Rigidbody2D* shot = ab->bullets[0].get();
  auto* life = shot->game_object()->get_component<DestroyInTime>();
  std::vector<int> launched_at;
  bool was_on = shot->game_object()->active_self();
  int last_life = life->time;
  // Starts at 1 for the release step, which has already brought timeSteady from 15 to 14.
  int steady_steps = 1;
  while (ab->enabled()) {
    const int before = ab->timeSteady;
    release(pd);
    steady_steps += ab->timeSteady < before;
    const bool on = shot->game_object()->active_self();
    // A shot thrown again while still visible never goes inactive, so a life counter that failed
    // to rise is also taken as a launch. The ability's remaining time marks when it happened.
    if (on && (!was_on || life->time <= last_life)) launched_at.push_back(ab->time);
    was_on = on;
    last_life = life->time;
  }
  EXPECT_EQ(launched_at, (std::vector<int>{30, 20, 10, 0}));
  EXPECT_EQ(steady_steps, 15);
  // Along the fist's own axis, which the hold turned onto the aim.
  EXPECT_GT(dot(shot->velocity(), aim), 5);

  // Without the flame the fire shot goes out on the next step.
  cool_down();
  fire_ability(0, aim);
  // The ability keeps running; only the flame's object is gone, and with it the fire shot due on
  // this step.
  ab->obj[0]->set_active(false);
  release(pd);
  EXPECT_FALSE(shot->game_object()->active_self());
}

TEST_F(IronHandTest, TheThrustPushesTheForwardBodyAgainstTheLiveVerticalAim) {
  fire_ability(1, {1, 0});
  Rigidbody2D* forward = free_forward_body();
  release(pd);
  struct Case {
    Vec2 aim;
    float dv;  // m/s gained by the 1 kg body in one 0.02 s step: aim.y x -405 x 0.02
  };
  // Aiming down gives -1 x -405 x 0.02 = 8.1 upwards, aiming up by 0.5 gives -4.05, and a stick at
  // rest gives nothing. The sideways part of the aim does not matter.
  const Case cases[] = {{{0, -1}, 8.1f}, {{0.6f, 0.5f}, -4.05f}, {{}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aim.y);
    ASSERT_TRUE(ab->obj[1]->active_in_hierarchy());
    // Zeroed so that the speed read afterwards is the gain of a single step.
    forward->set_velocity({});
    c.aim == Vec2{} ? release(pd) : hold(pd, c.aim, 1);
    EXPECT_NEAR(forward->velocity().y, c.dv, 0.005f);
  }
  ab->obj[1]->set_active(false);
  forward->set_velocity({});
  hold(pd, {0, -1}, 1);
  EXPECT_NEAR(forward->velocity().y, 0, 1e-5f) << "only while the thrust shows";
}

TEST_F(IronHandTest, TheNextPowerIsDrawnAtEachCooldownEndAndMayRepeat) {
  // A fixed seed makes the draws, and so the share of repeats, the same on each run.
  rng().set_seed(5);
  int repeats = 0;
  const int uses = 300;
  for (int use = 0; use < uses; ++use) {
    const int loaded = kit->AbilityActive;
    fire_ability(loaded, {1, 0});
    // Stops with one step of cooldown left: until then the loaded power must not change, and the
    // step after the loop makes the draw.
    while (kit->TimeAbilityActive > 1) {
      release(pd);
      ASSERT_EQ(kit->AbilityActive, loaded);
    }
    release(pd);
    ASSERT_GE(kit->AbilityActive, 0);
    ASSERT_LT(kit->AbilityActive, 3);
    EXPECT_EQ(kit->sp[0]->color, iron_hand_power_colours().at(kit->AbilityActive));
    repeats += kit->AbilityActive == loaded;
  }
  // An even draw repeats about 100 times in 300; the tolerance of 0.07 allows 21 more or fewer.
  EXPECT_NEAR(repeats / double(uses), 1 / 3.0, 0.07);
}

TEST_F(IronHandTest, APowerNumberOutsideTheThreeRunsItsTimerAndSpawnsNothing) {
  // The powers are 0 to 2, so 3 is the first number past them. The timer still runs, 12 down to 11
  // after one step, and FirstTime stays set.
  ab->activated(12, pd, 3, pd->Team);
  release(pd);
  EXPECT_EQ(ab->time, 11);
  EXPECT_TRUE(ab->FirstTime);
  EXPECT_FALSE(ab->obj[0]->active_self());
  EXPECT_FALSE(ab->obj[1]->active_self());
  EXPECT_FALSE(ab->bullets[0]->game_object()->active_self());
  EXPECT_FALSE(ab->bullets[1]->game_object()->active_self());
}

TEST_F(IronHandTest, TheFistTurnsToTheSideOfTheAimBeyondAStickOfOneTwentieth) {
  const float hj_y = kit->posYHj, sp_y = kit->posIndicY;
  // With an offset of 0 the mirrored and the authored side would look the same, and the checks
  // below would prove nothing.
  ASSERT_NE(hj_y, 0);
  ASSERT_NE(sp_y, 0);
  struct Case {
    float x;
    int side;  // 1 as authored, -1 mirrored
  };
  // Each row starts from the side of the row before it.
  const Case cases[] = {{-0.051f, -1}, {0.049f, -1}, {0.051f, 1}, {-0.049f, 1}, {-0.9f, -1}, {0, -1}, {0.9f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    c.x == 0 ? release(pd) : hold(pd, {c.x, 0.3f}, 1);
    EXPECT_EQ(kit->spSkin->flip_y, c.side < 0);
    EXPECT_FLOAT_EQ(kit->hj->anchor().y, hj_y * static_cast<float>(c.side));
    EXPECT_FLOAT_EQ(kit->sp[0]->transform().local_position().y, sp_y * static_cast<float>(c.side));
  }
}
