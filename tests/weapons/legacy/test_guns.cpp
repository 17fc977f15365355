/*
 * Covers four weapons that shoot or throw: the pistol, the sniper, the portal gun and the potion.
 * Each fixture mounts one of them, and the tests push and release the stick, then compare
 * counters, tints and body velocities with the expected ones. Expected speeds are computed from
 * the same tuning constants the weapons' assets provide, as impulse over mass, so retuning a gun
 * does not require new numbers here. The pistol, sniper and portal shots leave against the aim,
 * while the potion's bomb goes along it, so the expected signs differ between tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/legacy/gun_templates.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "weapons/framework/bomb_explosion.h"
#include "weapons/kits/portal_gun/portal_gun_template.h"
#include "weapons/legacy/gun.h"
#include "weapons/legacy/legacy_fixture.h"
#include "weapons/legacy/portal_gun.h"
#include "weapons/legacy/potion.h"
#include "weapons/legacy/sniper.h"

using namespace hf;
using hf::testing::LegacyFixture;
namespace tuning = hf::assets::legacy;

namespace {

constexpr Color kYellow{1, 1, 0, 1};

bool frozen(const Ref<Rigidbody2D>& rb) { return (rb->constraints() & Constraints::FreezeRotation) != 0; }
Vec2 velocity(const Ref<GameObject>& o) { return o->get_component<Rigidbody2D>()->velocity(); }
// Gives degrees in the range -180 to 180, so a direction of 197 degrees reads as -163.
float heading(Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f; }

// ---- pistol ----

struct GunTest : LegacyFixture<Gun> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("gun", 0);
  }
};

// The first shot comes at step 101, so the gaps put the shots at 101, 141, 181, 221, 331 and 371.
// The 110 follows the fourth bullet and takes the place of the usual 40; the last gap shows that a
// new series of four has begun.
TEST_F(GunTest, AHeldStickFiresFourBulletsFortyStepsApartThenReloadsFor110) {
  rest(100);
  stick({1, 0}, true);
  EXPECT_LT(velocity(script->arrow[0]).x, 0);  // against the aim
  stick({1, 0}, true, 399);
  ASSERT_GE(shot_steps.size(), 6u);
  EXPECT_EQ(shot_steps[0], 101);
  const int gaps[] = {40, 40, 40, 110, 40};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(shot_steps[i + 1] - shot_steps[i], gaps[i]) << "gap " << i;
}

// The loops run on the shot count and not on steps, so each check reads the state on the very step
// of the third or fourth bullet.
TEST_F(GunTest, TheFourthBulletStartsTheSmoke) {
  rest(100);
  while (shots < 3) stick({1, 0}, true);
  EXPECT_FALSE(script->Fumer->active_self());
  while (shots < 4) stick({1, 0}, true);
  EXPECT_TRUE(script->Fumer->active_self());
  EXPECT_EQ(script->ReloadTime, 110);
}

TEST_F(GunTest, ACentredStickFiresNothing) {
  rest(400);
  EXPECT_EQ(shots, 0);
}

// An aim of (1, 0) sends the middle bullet to 180 degrees and the outer two 17 degrees to either
// side, at 163 and 197, all at the same speed. The rotation freeze is there on the release step
// and gone on the next.
TEST_F(GunTest, TheBigShotFansThreeBulletsBackAlongTheAim) {
  rest(101);
  EXPECT_EQ(script->gunsprite->color, kYellow);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 190);
  EXPECT_TRUE(frozen(script->sk.rb));
  EXPECT_EQ(script->gunsprite->color, kYellow);  // tinted before the release
  const float fast = tuning::gun::kBulletSpeed * 1.7f / tuning::gun::kBigBullet.mass;
  EXPECT_NEAR(velocity(script->SuperBullet).length(), fast, fast * 0.02f);
  EXPECT_NEAR(heading(velocity(script->SuperBullet)), 180, 0.5f);
  EXPECT_NEAR(heading(velocity(script->SuperBullet1)), -163, 0.5f);  // 197 degrees
  EXPECT_NEAR(heading(velocity(script->SuperBullet2)), 163, 0.5f);
  EXPECT_NEAR(velocity(script->SuperBullet1).length(), fast, fast * 0.02f);
  EXPECT_NEAR(script->SuperBullet->transform().rotation(), 90, 0.01f);
  rest(1);
  EXPECT_FALSE(frozen(script->sk.rb));
  EXPECT_EQ(script->gunsprite->color, (Color{0.3f, 0.3f, 0.3f, 1}));
  while (script->Cooldown > 1) rest(1);
  // Count 1 still shows the reload tint; yellow returns on the step that takes the count to 0.
  EXPECT_EQ(script->gunsprite->color, (Color{0.3f, 0.3f, 0.3f, 1}));
  rest(1);
  EXPECT_EQ(script->gunsprite->color, kYellow);
}

// ---- sniper ----

struct SniperTest : LegacyFixture<Sniper> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("sniper", 0);
  }
};

TEST_F(SniperTest, OneHeavyShotBackAlongTheAimThenAReloadOf110) {
  EXPECT_FALSE(script->main->use_limits());
  rest(101);
  EXPECT_EQ(script->gunsprite->color, kYellow);
  stick({1, 0}, true);
  const float rifle = script->transform().rotation();  // as the release step finds it
  stick({}, false);
  EXPECT_EQ(script->Cooldown, 110);
  const float v = tuning::sniper::kBulletSpeed / 1.8f / tuning::sniper::kBullet.mass;
  EXPECT_NEAR(velocity(script->SuperBullet).length(), v, v * 0.02f);
  EXPECT_LT(velocity(script->SuperBullet).x, 0);
  EXPECT_NEAR(wrap_degrees_signed(script->SuperBullet->transform().rotation() - rifle - 180), 0, 0.01f);
  rest(1);
  EXPECT_EQ(script->gunsprite->color, (Color{0, 0, 0, 1}));
  // Held through the reload: the rifle arms at its end, not before.
  stick({1, 0}, true, 108);
  // The release left 110, the rest took one and the held stick 108, which leaves 1. Arming needs
  // one step more.
  EXPECT_EQ(script->Cooldown, 1);
  EXPECT_FALSE(script->sk.PowerhitReady);
  stick({1, 0}, true);
  EXPECT_TRUE(script->sk.PowerhitReady);
}

struct SightCase {
  Vec2 aim;
  bool touching;
  // When false, the test fires once beforehand, so the sight is checked during a reload.
  bool ready;
  bool shown;
};
// The cases change one condition at a time: two aims that show the sight, then a centred stick,
// then a rifle still reloading.
class SniperSight : public SniperTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(SniperSight, ShowsOnlyWhileReadyAndAimedAlongTheShot) {
  const SightCase c = GetParam();
  rest(101);
  if (!c.ready) fire({0, 1});
  const float before = script->transform().rotation();
  stick(c.aim, c.touching);
  EXPECT_EQ(script->viseur->active_self(), c.shown);
  // Set by the step, then carried along by the rifle's own turn in that step.
  const float turned = script->transform().rotation() - before;
  // The sight points where the bullet will go, opposite the aim. For an aim of (0, -1) the heading
  // is -90 and the expected angle -270, which wraps to 90, straight up.
  if (c.shown)
    EXPECT_NEAR(wrap_degrees_signed(script->viseur->transform().rotation() - turned - (heading(c.aim) - 180)), 0,
                0.01f);
}
INSTANTIATE_TEST_SUITE_P(Cases, SniperSight,
                         ::testing::Values(SightCase{{1, 0}, true, true, true}, SightCase{{0, -1}, true, true, true},
                                           SightCase{{}, false, true, false}, SightCase{{1, 0}, true, false, false}));

// ---- portal gun ----

struct PortalGunTest : LegacyFixture<PortalGun> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("portal-gun", 0);
  }
};

// SuperBullet2 goes first and SuperBullet1 on the next release. The stick is held through the
// reload, and the second portal must not appear until it is let go, which also starts a new count
// of 80.
TEST_F(PortalGunTest, ThePortalsGoInTurnAgainstThePushEightyStepsApart) {
  ASSERT_TRUE(script->SuperBullet1 && script->SuperBullet2);
  rest(101);
  EXPECT_EQ(script->gunsprite->color, (Color{1, 0, 0, 1}));
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 80);
  EXPECT_TRUE(script->SuperBullet2->active_self());
  EXPECT_FALSE(script->SuperBullet1->active_self());
  // 6 N s on the 0.3 kg portal, less one step of its glide drag.
  const float v = tuning::portal_gun::kSpeed * 1.5f / portal_gun_tuning::kShotMass /
                  (1 + 0.02f * portal_gun_tuning::kShotDrag);
  EXPECT_NEAR(velocity(script->SuperBullet2).x, -v, 0.3f);
  rest(1);
  EXPECT_EQ(script->gunsprite->color, Color::white());
  stick({1, 0}, true, 79);
  EXPECT_FALSE(script->SuperBullet1->active_self());
  stick({}, false);
  EXPECT_TRUE(script->SuperBullet1->active_self());
  EXPECT_EQ(script->Cooldown, 80);
}

// ---- potion ----

struct PotionTest : LegacyFixture<Potion> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("potion", 0);
    rest(101);
  }
  bool flask_shown() const { return script->potionSpr->enabled() && script->liquideSp->enabled(); }
  // Needs both feet and both torso parts enabled; a single disabled one makes it false.
  bool balance_on() const {
    return pd->pieds[0]->enabled() && pd->pieds[1]->enabled() && pd->corps[0]->enabled() && pd->corps[1]->enabled();
  }
};

TEST_F(PotionTest, TheBombGoesAlongTheAimAndHidesTheFlask) {
  script->ability = Potion::kBomb;
  fire({1, 0.5f});
  EXPECT_EQ(script->Cooldown, 90);
  ASSERT_TRUE(script->SuperBullet[0]->active_self());
  EXPECT_GT(velocity(script->SuperBullet[0]).x, 0);
  EXPECT_FALSE(flask_shown());
  while (script->Cooldown > 1) rest(1);
  EXPECT_FALSE(flask_shown());
  rest(1);
  EXPECT_TRUE(flask_shown());
}

// An enabled sprite marks a bomb as taken even though its object is inactive. The sprites are
// switched off again before the second half, so that there the mega bomb alone can be what stops
// the throw. In both halves the reload of 90 still starts, and in the first the flask stays
// visible because nothing was thrown.
TEST_F(PotionTest, NoFreeBombOrAMegaBombReadyOnlyStartsTheReload) {
  script->ability = Potion::kBomb;
  for (auto& b : script->SuperBullet) b->get_component<SpriteRenderer>()->set_enabled(true);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 90);
  for (auto& b : script->SuperBullet) EXPECT_FALSE(b->active_self());
  EXPECT_TRUE(flask_shown());
  for (auto& b : script->SuperBullet) b->get_component<SpriteRenderer>()->set_enabled(false);
  while (script->Cooldown > 0) rest(1);
  script->MegaBombReady = true;
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 90);
  for (auto& b : script->SuperBullet) EXPECT_FALSE(b->active_self());
}

// At 0.02 s a step, five seconds are 250 steps. The rests add up to 245 steps while still grown
// and 255 once it is over, so the end is caught between them. The liquid is caught the same way,
// between 23 and 26 steps for its 25.
TEST_F(PotionTest, TheGrowLastsFiveSecondsAndEndsTheReload) {
  const float walk = pd->speed;
  script->ability = Potion::kGrow;
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 30);
  EXPECT_TRUE(script->BIG);
  EXPECT_TRUE(script->blurp->active_self());
  EXPECT_FLOAT_EQ(pd->speed, walk * 0.75f);
  rest(23);
  EXPECT_TRUE(script->liquideSp->enabled());
  rest(3);  // half a second after the grow
  EXPECT_FALSE(script->liquideSp->enabled());
  rest(219);
  EXPECT_TRUE(script->BIG);
  rest(10);
  EXPECT_FALSE(script->BIG);
  EXPECT_TRUE(flask_shown());
  EXPECT_LE(script->Cooldown, 0);
  // A plain countdown from 30 would read -225 after 255 steps. A value from 0 to -6 therefore
  // shows that the end of the grow sets where the reload ends.
  EXPECT_GE(script->Cooldown, -6);
}

TEST_F(PotionTest, AGrownReleasePunchesWithoutBalanceFromItsFifthToItsFifteenthStep) {
  script->BIG = true;
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 150);
  EXPECT_TRUE(script->punch);
  EXPECT_EQ(script->punchTime, 1);  // the release step counts
  rest(3);
  EXPECT_EQ(script->punchTime, 4);
  EXPECT_TRUE(balance_on());
  rest(1);
  EXPECT_FALSE(balance_on());
  EXPECT_FLOAT_EQ(script->sk.rb->mass(), 10);
  rest(9);
  EXPECT_TRUE(script->punch);
  EXPECT_FALSE(balance_on());
  rest(1);
  EXPECT_FALSE(script->punch);
  EXPECT_TRUE(balance_on());
  EXPECT_FLOAT_EQ(script->sk.rb->mass(), 0.3f);
}

// The contact moves the counter from 3 to 14, so the next step reaches 15, the usual end of a
// punch.
TEST_F(PotionTest, APunchThatTouchesAFighterAtItsThirdStepEndsAtOnceWithBalanceOn) {
  script->BIG = true;
  fire({1, 0});
  rest(2);
  ASSERT_EQ(script->punchTime, 3);
  Collision2D hit;
  hit.game_object = opponent->corpsR->game_object();
  script->on_collision_enter(hit);
  EXPECT_TRUE(script->explose->active_self());
  EXPECT_FALSE(script->punchDir);
  EXPECT_EQ(script->punchTime, 14);
  rest(1);
  EXPECT_FALSE(script->punch);
  EXPECT_TRUE(balance_on());
}

// One second is 50 steps: the window is still open after 48 and closed after 51. A contact after
// that must not set off the explosion.
TEST_F(PotionTest, ThePunchWindowClosesAfterOneSecond) {
  script->BIG = true;
  fire({1, 0});
  rest(48);
  EXPECT_TRUE(script->punchDir);
  rest(3);
  EXPECT_FALSE(script->punchDir);
  Collision2D hit;
  hit.game_object = opponent->corpsR->game_object();
  script->on_collision_enter(hit);
  EXPECT_FALSE(script->explose->active_self());
}

}  // namespace
