/*
 * Checks the arm cannon, the bazooka and the bomb thrower, from their ordinary shots to their
 * power hits and reloads. Fixtures mount one weapon each, and the tests step to a chosen count and
 * look at the states on both sides of it. Where a weapon draws its next ability or bomb at random,
 * the tests either write the drawn value themselves before firing or read the draw back and derive
 * the expectation from it, so no result depends on a particular random sequence, except that the
 * mega bomb test needs one matching draw.
 */
#include <gtest/gtest.h>

#include "weapons/framework/bomb_explosion.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/legacy/arm_cannon.h"
#include "weapons/legacy/bazouka.h"
#include "weapons/legacy/bomb.h"
#include "weapons/legacy/legacy_fixture.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

bool frozen(const Ref<Rigidbody2D>& rb) { return (rb->constraints() & Constraints::FreezeRotation) != 0; }

// ---- arm cannon ----

struct ArmCannonTest : LegacyFixture<ArmCannon> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("arm-cannon", 0);
  }
  // Steps until the power-hit counter reads `c`.
  void rest_until(int c) {
    while (script->Cooldown > c) rest(1);
  }
};

TEST_F(ArmCannonTest, AHeldStickShootsEverySeventyStepsAndPushesTheCannonBack) {
  rest(100);
  stick({1, 0}, true, 300);
  ASSERT_GE(shot_steps.size(), 4u);
  EXPECT_EQ(shot_steps[0], 101);  // the period has run out during the warm-up
  for (size_t i = 1; i < shot_steps.size(); ++i) EXPECT_EQ(shot_steps[i] - shot_steps[i - 1], 70);
  EXPECT_LT(script->arrow[0]->get_component<Rigidbody2D>()->velocity().x, 0);  // against the aim
}

// Pairs an ability number with the tint the cannon must show while that ability is loaded and
// ready.
struct AbilityCase {
  int ability;
  Color ready;
};
class ArmCannonAbility : public ArmCannonTest, public ::testing::WithParamInterface<AbilityCase> {};

// The ability is written only after the warm-up, and one more step lets the tint follow it. Firing
// draws a new ability, so the later checks compare with the case's own number and not with the
// script's field, which may already hold another.
TEST_P(ArmCannonAbility, TintsAndFiresTheDrawnPowerHit) {
  const AbilityCase c = GetParam();
  rest(101);
  script->Ability = c.ability;
  rest(1);
  EXPECT_EQ(script->gunsprite->color, c.ready);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 190);
  EXPECT_GE(script->Ability, 1);
  EXPECT_LE(script->Ability, 3);
  rest(1);
  EXPECT_EQ(script->gunsprite->color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(script->SuperBullet->active_self(), c.ability == ArmCannon::kGrenade);
  EXPECT_EQ(script->PlasmaLaunch->active_self(), c.ability == ArmCannon::kGrenade);
  EXPECT_EQ(script->SuperBullet2->active_self(), c.ability == ArmCannon::kMissile);
  EXPECT_EQ(script->RedAbility, c.ability == ArmCannon::kLaser);
  EXPECT_EQ(script->PlasmaRedLaunch->active_self(), c.ability == ArmCannon::kLaser);
  if (c.ability == ArmCannon::kGrenade) {
    EXPECT_LT(script->SuperBullet->get_component<Rigidbody2D>()->velocity().x, 0);
  }
  if (c.ability == ArmCannon::kMissile) {
    EXPECT_NEAR(wrap_degrees_signed(script->SuperBullet2->transform().rotation() - 90), 0, 0.01f);
    EXPECT_LT(script->SuperBullet2->get_component<Rigidbody2D>()->velocity().x, 0);
  }
}
INSTANTIATE_TEST_SUITE_P(Abilities, ArmCannonAbility,
                         ::testing::Values(AbilityCase{1, {0, 1, 0, 1}}, AbilityCase{2, {1, 0, 0, 1}},
                                           AbilityCase{3, {1, 1, 0, 1}}));

// Follows one laser through its counts: the release at 190, the freeze at 185, the launch and
// unfreezing at 151, and RedAbility cleared at 100. The aim of (0, 1) is stored on release, so the
// laser leaves downwards, against it, although the stick is pushed sideways during the charge.
TEST_F(ArmCannonTest, TheLaserHoldsTheCannonThenLeavesAgainstTheAim) {
  rest(101);
  script->Ability = ArmCannon::kLaser;
  fire({0, 1});
  EXPECT_EQ(script->PowerRed, (Vec2{0, 1}));
  rest_until(186);
  EXPECT_FALSE(frozen(script->sk.rb));
  rest(1);  // 185
  EXPECT_TRUE(frozen(script->sk.rb));
  // Held stick during the charge: no steering and no pellets.
  const int shots_before = shots;
  while (script->Cooldown > 152) stick({1, 0}, true);
  EXPECT_EQ(shots, shots_before);
  EXPECT_FALSE(script->SuperBullet1->active_self());
  rest(1);  // 151
  EXPECT_TRUE(script->SuperBullet1->active_self());
  EXPECT_TRUE(script->PlasmaRedLaunchExpl->active_self());
  EXPECT_FALSE(frozen(script->sk.rb));
  EXPECT_LT(script->SuperBullet1->get_component<Rigidbody2D>()->velocity().y, -10);
  rest_until(101);
  EXPECT_TRUE(script->RedAbility);
  rest(1);
  EXPECT_FALSE(script->RedAbility);
}

// The grenade is switched on by hand at count 3, so whatever happened to it earlier does not
// matter; the step to count 2 must switch it off.
TEST_F(ArmCannonTest, TheGrenadeGoesTwoStepsBeforeTheReloadEnds) {
  rest(101);
  script->Ability = ArmCannon::kGrenade;
  fire({1, 0});
  rest_until(3);
  script->SuperBullet->set_active(true);  // not yet gone off
  rest(1);
  EXPECT_FALSE(script->SuperBullet->active_self());
}

// ---- bazooka ----

struct BazookaTest : LegacyFixture<Bazouka> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("bazooka", 0);
  }
};

// The first shot's step is not fixed here, only the gaps after it. The step limit of 200 ends the
// waiting loop if no shot comes. The four gaps take 60 + 60 + 60 + 130 = 310 steps, so 400 held
// steps are enough for the fifth shot.
TEST_F(BazookaTest, FourShotsSixtyStepsApartThenAReloadOf130) {
  rest(100);
  while (shots == 0 && step < 200) stick({1, 0}, true);
  GameObject* s = script->arrow[0].get();
  EXPECT_FLOAT_EQ(s->get_component<CollisionWeapon>()->DAMAGE, 0.15f);
  EXPECT_GT(s->get_component<Rigidbody2D>()->velocity().x, 0);  // along the aim
  stick({1, 0}, true, 400);
  ASSERT_GE(shot_steps.size(), 5u);
  EXPECT_EQ(shot_steps[1] - shot_steps[0], 60);
  EXPECT_EQ(shot_steps[2] - shot_steps[1], 60);
  EXPECT_EQ(shot_steps[3] - shot_steps[2], 60);
  EXPECT_EQ(shot_steps[4] - shot_steps[3], 130);
}

struct RecoilCase {
  Vec2 aim;
  // Expected PowerRecul, which also selects whether the test looks for a lift or a sideways push.
  int recoil;
};
// The aims (1, -0.9) and (1, -1) sit on either side of the switch: the first still gives the push
// of 20, the second, at 45 degrees down, the jump of 35.
class BazookaRecoil : public BazookaTest, public ::testing::WithParamInterface<RecoilCase> {};

TEST_P(BazookaRecoil, TheBigShotPushesBackOrLiftsByItsAim) {
  rest(101);
  EXPECT_EQ(script->gunsprite->color, (Color{1, 1, 0, 1}));
  fire(GetParam().aim);
  EXPECT_EQ(script->Cooldown, 220);
  EXPECT_EQ(script->PowerRecul, GetParam().recoil);
  EXPECT_TRUE(script->SuperBullet->active_self());
  EXPECT_EQ(script->SuperBullet->transform().rotation(), 0);
  EXPECT_TRUE(frozen(script->sk.rb));
  EXPECT_TRUE(script->SuperShootParticle->active_self());
  // Taken after the release step, so the comparison below measures what the next four steps add
  // and not the speed the fighter already had.
  const Vec2 v0 = script->Corps->velocity();
  rest(4);
  EXPECT_EQ(script->gunsprite->color, (Color{0, 0, 0, 0}));
  if (GetParam().recoil == Bazouka::kRocketJump)
    EXPECT_GT(script->Corps->velocity().y, v0.y + 5);
  else
    EXPECT_LT(script->Corps->velocity().x, v0.x - 1);  // the whole fighter is pushed
  while (script->Cooldown > 171) rest(1);
  EXPECT_TRUE(frozen(script->sk.rb));
  // The freeze is still on at count 171 and ends at 170, 50 counts after the release at 220.
  rest(1);
  EXPECT_FALSE(frozen(script->sk.rb));
}
INSTANTIATE_TEST_SUITE_P(Aims, BazookaRecoil,
                         ::testing::Values(RecoilCase{{1, 0}, 20}, RecoilCase{{1, -0.9f}, 20},
                                           RecoilCase{{1, -1}, 35}, RecoilCase{{0, -1}, 35}));

// ---- bomb thrower ----

struct BombTest : LegacyFixture<bomb> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("bomb", 0);
  }
  // The bomb's own picture, separate from its blast; the tests switch it on to pose a bomb as in
  // flight.
  SpriteRenderer* own_sprite(GameObject* b) const { return b->get_component<SpriteRenderer>(); }
  GameObject* blast(GameObject* b) const { return b->get_component<BombExplosion>()->Explosion.get(); }
};

TEST_F(BombTest, ThrowsTheFirstFreeBombAndHidesUntilTheReloadEnds) {
  rest(101);
  // The first bomb is still exploding: only its blast is on.
  GameObject* first = script->SuperBullet[0].get();
  // The bomb object itself stays inactive, so this shows that a bomb whose blast is active is
  // passed over and the second one is thrown.
  blast(first)->set_active(true);
  fire({1, 0.5f});
  EXPECT_EQ(script->Cooldown, 100);
  EXPECT_FALSE(first->active_self());
  GameObject* second = script->SuperBullet[1].get();
  ASSERT_TRUE(second->active_self());
  EXPECT_GT(second->get_component<Rigidbody2D>()->velocity().x, 0);  // along the aim
  rest(1);
  EXPECT_EQ(script->gunsprite->color, (Color{1, 1, 1, 0}));
  while (script->Cooldown > 0) rest(1);
  // The end of the reload may load a mega bomb, which keeps the plain bomb's sprite hidden, so the
  // expected alpha depends on the draw.
  EXPECT_EQ(script->gunsprite->color.a, script->MegaBombReady ? 0 : 1);
}

struct MegaCase {
  bool mega_in_flight;
};
class BombMegaDraw : public BombTest, public ::testing::WithParamInterface<MegaCase> {};

// Setting the count to 1 makes each pass end a reload and draw again, 40 times over. A drawn two
// loads the mega bomb unless it is in flight, and the plain sprite shows exactly when it is not
// loaded.
TEST_P(BombMegaDraw, LoadsTheMegaBombOnADrawOfTwoOnlyWhileItIsFree) {
  if (GetParam().mega_in_flight) {
    script->MegaBomb->set_active(true);
    own_sprite(script->MegaBomb.get())->set_enabled(true);
  }
  int twos = 0;
  for (int i = 0; i < 40; ++i) {
    script->Cooldown = 1;
    rest(1);  // the reload ends on this step
    const bool two = script->MegaBombChance == bomb::kMegaDraw;
    twos += two;
    EXPECT_EQ(script->MegaBombReady, two && !GetParam().mega_in_flight);
    EXPECT_EQ(script->MegaBombsprite->enabled(), script->MegaBombReady);
    EXPECT_EQ(script->gunsprite->color.a, script->MegaBombReady ? 0 : 1);
    // Reset so that the next pass cannot read a sprite left on by this one. MegaBombReady is not
    // reset: the weapon has to clear it itself when the next draw is not a two.
    script->MegaBombsprite->set_enabled(false);
  }
  // Without a single two the loading branch would never have been exercised and the checks above
  // would prove little.
  EXPECT_GT(twos, 0);
}
INSTANTIATE_TEST_SUITE_P(Mega, BombMegaDraw, ::testing::Values(MegaCase{false}, MegaCase{true}));

// The loaded flag and its sprite are set by hand to skip the draw. The throw must use them up,
// leave the plain bombs inactive and go along the aim, here to the left.
TEST_F(BombTest, ALoadedMegaBombIsThrownInPlaceOfAPlainOne) {
  rest(101);
  script->MegaBombReady = true;
  script->MegaBombsprite->set_enabled(true);
  fire({-1, 0.5f});
  EXPECT_TRUE(script->MegaBomb->active_self());
  EXPECT_FALSE(script->MegaBombReady);
  EXPECT_FALSE(script->MegaBombsprite->enabled());
  for (auto& b : script->SuperBullet) EXPECT_FALSE(b->active_self());
  EXPECT_LT(script->MegaBomb->get_component<Rigidbody2D>()->velocity().x, 0);
}

}  // namespace
