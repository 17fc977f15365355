/*
 * Tests the arm cannon through the stick, as a player would use it. Pulling the stick and letting
 * go fires the loaded ability against the pull, while holding it keeps the constant shot going.
 * After a shot the kit counts TimeAbilityActive down, and when that reaches zero it loads a new
 * ability and shows its colour. The tests therefore choose the ability themselves and let the
 * cooldown run out before firing again. The laser gets the closest look: its charge, the step on
 * which it shoots, and its hold on the owner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "weapons/kits/arm_cannon/arm_cannon_abilities.h"
#include "weapons/kits/arm_cannon/arm_cannon_cont.h"
#include "weapons/kits/arm_cannon/arm_cannon_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kArmCannon = 8;

struct ArmCannonTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  PlayerDirection* foe = nullptr;
  ArmCannonCont* cannon = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<ArmCannonCont>(kArmCannon);
    pd = armed.owner;
    foe = armed.opponent;
    cannon = armed.kit;
    ASSERT_TRUE(cannon);
  }
  // Loads ability n and fires it by pulling the stick away from the opponent and letting go.
  void fire(int n) {
    // Overwrites whichever ability the kit has loaded, so the outcome does not depend on its
    // choice. The pull to the left sends the shot right, where the opponent stands.
    cannon->AbilityActive = n;
    hold(pd, {-1, 0}, 1);
    release(pd);
  }
  ArmCannonRedLaser* laser() const { return dynamic_cast<ArmCannonRedLaser*>(cannon->Abilities[1].get()); }
};

}  // namespace

TEST_F(ArmCannonTest, EachAbilityFiredTowardsTheOpponentHurtsIt) {
  const struct {
    int ability;
    float least;  // damage the opponent takes at least
  } cases[] = {{0, 0.03f}, {1, 0.05f}, {2, 0.03f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ability);
    // Read anew for each ability, because the damage of earlier cases stays on the opponent.
    const float before = foe->CharData->Hp;
    fire(c.ability);
    EXPECT_TRUE(cannon->Abilities[static_cast<size_t>(c.ability)]->enabled());
    release(pd, 150);  // the plasma blob goes off a while after it sticks
    EXPECT_LT(foe->CharData->Hp, before - c.least);
    EXPECT_FALSE(cannon->Abilities[static_cast<size_t>(c.ability)]->enabled()) << "the ability has ended";
    while (cannon->TimeAbilityActive > 0) release(pd);
  }
}

TEST_F(ArmCannonTest, TheLaserChargesFortyStepsAndShootsOnTheThirtyNinth) {
  fire(1);
  ArmCannonRedLaser* l = laser();
  ASSERT_TRUE(l && l->Laser && l->LaserPrep && l->LaserEffect);
  EXPECT_TRUE(l->LaserPrep->active_self()) << "the charge shows from the release";
  EXPECT_FALSE(l->LaserEffect->active_self());
  // The laser's clock runs down from timeMax, so timeMax - time is the number of steps done. The
  // loop stops at 38, and one more release makes it 39, the firing step.
  while (l->time > l->timeMax - 38) {
    ASSERT_FALSE(l->Laser->game_object()->active_self()) << "step " << l->timeMax - l->time;
    release(pd);
  }
  ASSERT_FALSE(l->Laser->game_object()->active_self()) << "step 38";
  release(pd);
  ASSERT_EQ(l->time, l->timeMax - 39);
  EXPECT_TRUE(l->Laser->game_object()->active_self());
  EXPECT_TRUE(l->LaserEffect->active_self());
  // Fired against the pull of the stick: towards the opponent, along its own +y.
  EXPECT_GT(l->Laser->velocity().x, 10);
  // Adding 360 before fmod brings -90 and 270 to the same value. Turned by 270 degrees, the
  // laser's +y axis points along +x.
  EXPECT_NEAR(std::fmod(l->Laser->transform().rotation() + 360, 360.0f), 270, 1);
}

TEST_F(ArmCannonTest, TheLaserFiresOnlyWhenItsAbilityLastsThirtyNineSteps) {
  for (int duration : {38, 39}) {
    SCOPED_TRACE(duration);
    // The middle number of the first list is how long ability 1 lasts.
    WeaponData data{{10, duration, 10}, {60, 60, 60}, {}};
    cannon->weapData = &data;
    while (cannon->TimeAbilityActive > 0) release(pd);
    fire(1);
    ArmCannonRedLaser* l = laser();
    // A laser object left from the pass before could still be on and would pass for a new shot.
    if (l->Laser) l->Laser->game_object()->set_active(false);
    // Whether the ability's first step falls on the firing step depends on the order of the
    // kit's components; count by its own clock.
    int ran = l->timeMax - l->time;
    while (l->enabled() && ran < 60) {
      release(pd);
      ++ran;
    }
    EXPECT_EQ(ran, duration);
    EXPECT_EQ(l->Laser->game_object()->active_self(), duration == 39) << "shot and end on the same step";
  }
}

TEST_F(ArmCannonTest, TheChargeHoldsTheFighterStill) {
  fire(1);
  // The owner's forward body keeps 1/1.5 of its velocity on each charge step, before physics.
  float held = 0;
  for (int k = 1; k <= 5; ++k) {
    // Set back to 6 before each step, so the slowing does not build up: every charge step takes 6
    // down to 4 before physics runs.
    pd->AvanceCorps->set_velocity({6, 0});
    release(pd);
    held = pd->AvanceCorps->velocity().x;
  }
  while (laser()->enabled()) release(pd);
  pd->AvanceCorps->set_velocity({6, 0});
  release(pd);
  EXPECT_GT(pd->AvanceCorps->velocity().x, held + 0.5f) << "held no more once the laser is over";
}

TEST_F(ArmCannonTest, TheStreamKeepsFiringWhileHeldAndTheIndicatorWaitsForTheCooldown) {
  auto* stream = dynamic_cast<InstanteProjectil*>(cannon->ConstantShot.get());
  ASSERT_TRUE(stream);
  const ColorSheme& palette = arm_cannon_palette();
  EXPECT_EQ(cannon->sp->color, palette.at(cannon->AbilityActive)) << "the loaded ability's colour";
  fire(0);
  EXPECT_EQ(cannon->sp->color, ArmCannonCont::kUsedTint);
  int shots = 0;
  bool was = stream->enabled();
  const int cooldown = cannon->TimeAbilityActive;
  for (int i = 0; i < cooldown - 1; ++i) {
    hold(pd, {0.2f, 0.9f}, 1);
    // Counts the moments the stream goes from off to on; a shot that stays enabled for several
    // steps counts once.
    if (stream->enabled() && !was) ++shots;
    was = stream->enabled();
    ASSERT_EQ(cannon->sp->color, ArmCannonCont::kUsedTint) << "no new colour before the cooldown ends";
  }
  // One shot is allowed to be missing, since the stream need not start in time with the cooldown.
  // With a cooldown of 100 and a repeat of 10, for example, 99 / 10 - 1 asks for at least 8.
  EXPECT_GE(shots, (cooldown - 1) / arm_cannon_tuning::kRepeatShoot - 1);
  hold(pd, {0.2f, 0.9f}, 1);  // the cooldown ends: a new ability is loaded and shown
  EXPECT_EQ(cannon->TimeAbilityActive, 0);
  EXPECT_EQ(cannon->sp->color, palette.at(cannon->AbilityActive));
}

TEST_F(ArmCannonTest, TheShotReusesItsOneBulletAndFlash) {
  fire(0);
  auto* shot = dynamic_cast<ArmCannonGreen*>(cannon->Abilities[0].get());
  ASSERT_TRUE(shot && shot->bullets.size() == 1 && shot->bullets[0] && shot->effectShot);
  Rigidbody2D* bullet = shot->bullets[0].get();
  GameObject* flash = shot->effectShot.get();
  EXPECT_TRUE(bullet->game_object()->active_self());
  EXPECT_TRUE(flash->active_self());
  while (cannon->TimeAbilityActive > 0) release(pd);
  // The bullet is still active when the second shot comes, so the pool of one has to take it back
  // out of flight instead of making another.
  bullet->set_position({20, 20});  // still in flight far away
  fire(0);
  EXPECT_EQ(shot->bullets[0].get(), bullet);
  EXPECT_EQ(shot->effectShot.get(), flash);
  // The bullet may already have moved a little since the shot, so it needs to be near the muzzle,
  // not exactly on it.
  EXPECT_LT(distance(bullet->position(), shot->SpawnPoint->transform().position2()), 1) << "back at the muzzle";
}
