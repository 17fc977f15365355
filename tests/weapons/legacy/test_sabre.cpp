#include <gtest/gtest.h>

#include "core/names.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "weapons/effects/cards.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/legacy/legacy_fixture.h"
#include "weapons/legacy/lollipop.h"
#include "weapons/legacy/shuriken_sabre.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

template <class Script>
struct SendTest : LegacyFixture<Script> {
  void own_step() {
    this->pd->apply_stick({}, false);
    this->script->fixed_update();
  }
  Collision2D touching(GameObject* o) {
    Collision2D c;
    c.game_object = o;
    c.rigidbody = o->template get_component<Rigidbody2D>();
    return c;
  }
};

// ---- shuriken ----

struct ShurikenTest : SendTest<Shuriken> {
  void SetUp() override {
    SendTest::SetUp();
    mount("shuriken", 0);
    rest(101);
  }
  int flying() const {
    int n = 0;
    for (auto& s : script->Shuriks) n += s->game_object()->active_self();
    return n;
  }
};

TEST_F(ShurikenTest, ThrowsThreeStarsAt28FromItsCopiesEvery45Steps) {
  EXPECT_EQ(script->powerLevel, 2);
  ASSERT_EQ(script->Shuriks.size(), 4u);
  EXPECT_NEAR(script->PowerIndic->transform().local_scale().x, 2 / 1.5f, 1e-5f);
  for (int k = 1; k <= 3; ++k) {
    fire({1, 0});
    EXPECT_EQ(script->Cooldown, 45) << k;
    EXPECT_EQ(script->NumberShuriken, k);
    EXPECT_FALSE(script->symboleUlt->enabled());
    // The first free copy flies (one that fell already is free again).
    Rigidbody2D* star = nullptr;
    for (size_t i = 1; i < script->Shuriks.size() && !star; ++i)
      if (script->Shuriks[i]->game_object()->active_self()) star = script->Shuriks[i].get();
    ASSERT_TRUE(star) << k;
    EXPECT_FLOAT_EQ(star->transform().local_scale().x, 1);  // level 2: half of 2
    rest(1);
    EXPECT_NEAR(star->velocity().x * star->mass(), 28, 0.2f) << k;
    while (script->Cooldown > 0) rest(1);
    EXPECT_TRUE(script->symboleUlt->enabled() == (k < 3)) << k;
  }
  EXPECT_FALSE(script->Shuriks[0]->game_object()->active_self()) << "element 0 is never thrown";
  EXPECT_TRUE(script->FireCooldownIndic->active_self());
  EXPECT_NEAR(script->FireCooldownIndic->transform().local_scale().x, 2 / 3.0f + 1, 1e-5f);
}

// The stars take their strength from the shuriken's level.
TEST_F(ShurikenTest, ItsStarsHitBy4TimesTheLevel) {
  fire({1, 0});
  auto* star = script->Shuriks[1]->get_component<ColPerfect>();
  ASSERT_TRUE(star);
  EXPECT_FLOAT_EQ(star->knockBack, 8);
  EXPECT_FLOAT_EQ(star->colData->DAMAGE, 0.03f * 8 + 0.04f);
  EXPECT_EQ(star->Health, 6);
}

TEST_F(ShurikenTest, AReleaseWithEveryStarInFlightOnlyReloads) {
  for (size_t i = 1; i < script->Shuriks.size(); ++i) script->Shuriks[i]->game_object()->set_active(true);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 45);
  EXPECT_EQ(script->NumberShuriken, 0);
}

// After three throws the fourth release hides the fighter on the untouchable layer for 58
// steps, steering 20 times harder, and reloads for 100; then it shows it again exactly as it
// was and steers with 400.
TEST_F(ShurikenTest, TheFourthReleaseVanishesTheFighterFor58Steps) {
  script->NumberShuriken = 3;
  SpriteRenderer* head = pd->tete->get_component_in_children<SpriteRenderer>(true);
  ASSERT_TRUE(head);
  const int head_layer = head->game_object()->layer();
  head->color.a = 0.8f;  // whatever it had comes back
  const float before = script->sk.maniment;
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 100);
  EXPECT_EQ(script->FireCooldown, 60);
  EXPECT_FLOAT_EQ(script->sk.maniment, before * 20);
  EXPECT_EQ(script->NumberShuriken, 0);
  EXPECT_TRUE(script->fire->active_self());
  EXPECT_FALSE(script->get_component<Collider2D>()->enabled());
  EXPECT_FLOAT_EQ(head->color.a, 0);
  EXPECT_EQ(head->game_object()->layer(), 20);
  rest(57);
  EXPECT_EQ(head->game_object()->layer(), 20);
  rest(1);
  EXPECT_EQ(script->FireCooldown, 2);
  EXPECT_EQ(head->game_object()->layer(), head_layer);
  EXPECT_FLOAT_EQ(head->color.a, 0.8f);
  EXPECT_FLOAT_EQ(script->sk.maniment, 400);
  EXPECT_FALSE(script->fire->active_self());
  EXPECT_TRUE(script->get_component<Collider2D>()->enabled());
}

// ---- light sabre ----

struct SabreTest : SendTest<lightsab> {
  void SetUp() override {
    SendTest::SetUp();
    mount("light-sabre", 0);
    rest(101);
  }
  // Released with `power` drawn, then run until the power is used (count 95).
  void use(int power, Vec2 aim) {
    script->power = power;
    fire(aim);
    ASSERT_EQ(script->Cooldown, 100);
    ASSERT_TRUE(script->powerAcitavtion);
    while (script->Cooldown > 96) rest(1);
    pd->apply_stick({}, false);
    steps(1);
  }
};

TEST_F(SabreTest, DrawsItsFirstPowerTwoSecondsAfterCreation) {
  EXPECT_TRUE(script->forceEclair->active_self() || script->forcePunch->active_self() ||
              script->forcethrow->active_self());
  EXPECT_EQ(script->forceEclair->transform().parent(), &pd->mainsR[1]->transform());
}

TEST_F(SabreTest, TheLightningStrikesFromTheOtherHandAlongTheAim) {
  use(lightsab::kLightning, {0, 1});
  GameObject* bolt = script->forceEclairPower.get();
  EXPECT_TRUE(bolt->active_self());
  EXPECT_FALSE(script->forceEclair->active_self());
  EXPECT_NEAR(bolt->transform().rotation(), 0, 1e-3f);  // straight up: 90 - 90
  EXPECT_TRUE(script->active);
}

TEST_F(SabreTest, TheForcePunchFliesAt30AlongTheAim) {
  use(lightsab::kPunch, {1, 0});
  Rigidbody2D* punch = script->forcePunchPower.get();
  EXPECT_TRUE(punch->game_object()->active_self());
  EXPECT_NEAR(punch->velocity().x * punch->mass(), 30, 0.2f);
}

TEST_F(SabreTest, NoArmingBetweenAPowerAndTheNextDraw) {
  use(lightsab::kLightning, {1, 0});
  while (script->Cooldown > -10) rest(1);
  stick({1, 0}, true);
  EXPECT_FALSE(script->sk.PowerhitReady);
  script->PowerRandom();
  stick({1, 0}, true);
  EXPECT_TRUE(script->sk.PowerhitReady);
}

// Thrown out at 50, it flies at 30 for 50 steps, back toward the other hand, and is hidden
// on arrival until it is back on its hinge 0.1 s later.
TEST_F(SabreTest, TheThrownSabreFliesOutAndComesBackToTheOtherHand) {
  use(lightsab::kThrow, {1, 0});
  Rigidbody2D* b = script->sk.rb.get();
  EXPECT_EQ(script->trow, 69);  // the power's step flew once already
  EXPECT_FALSE(script->mainHing->enabled());
  EXPECT_TRUE(script->tele->enabled());
  EXPECT_FLOAT_EQ(b->gravity_scale(), 0);
  own_step();
  EXPECT_NEAR(b->velocity().x, 30, 1e-4f);
  int n = 0;
  while (script->game_object()->active_self() && n < 400) {
    rest(1);
    ++n;
  }
  ASSERT_LT(n, 400);
  EXPECT_GE(n, 49);
  EXPECT_FLOAT_EQ(b->gravity_scale(), 1.5f);
  EXPECT_FALSE(script->forcethrow->active_self());
  script->recup();  // as the delayed call does
  EXPECT_TRUE(script->game_object()->active_self());
  EXPECT_TRUE(script->mainHing->enabled());
  EXPECT_FALSE(script->tele->enabled());
}

// A throw carries the first fighter part it strikes for 30 steps at half the aim; one a throw.
TEST_F(SabreTest, AThrowStabsOneBodyAndCarriesIt30Steps) {
  use(lightsab::kThrow, {1, 0});
  const Vec2 aim = script->ab;
  Rigidbody2D* struck = opponent->corpsR.get();
  script->on_collision_enter(touching(struck->game_object()));
  EXPECT_EQ(script->Stab, 30);
  EXPECT_TRUE(script->stabMem);
  EXPECT_FALSE(script->bc->enabled());
  EXPECT_EQ(script->ab, aim * 0.5f);
  script->on_collision_enter(touching(opponent->tete->game_object()));
  EXPECT_EQ(script->stabObject.get(), struck) << "one stab a throw";
  for (int i = 0; i < 29; ++i) own_step();
  EXPECT_EQ(script->Stab, 1);
  struck->set_velocity({20, 0});
  own_step();
  EXPECT_EQ(script->Stab, 0);
  EXPECT_NEAR(struck->velocity().x, 2, 1e-4f);
}

// ---- lollipop ----

struct LollipopTest : SendTest<Lollipop> {
  void SetUp() override {
    SendTest::SetUp();
    mount("lollipop", 0);
    rest(101);
  }
  bool balance() const { return pd->pieds[0]->enabled() && pd->corps[1]->enabled(); }
  void release(Vec2 aim) {
    stick(aim, true);
    own_step();
  }
};

TEST_F(LollipopTest, ShowsItsSideAndHitsFor0058) {
  EXPECT_FLOAT_EQ(script->weapData->DAMAGE, 0.058f);
  EXPECT_EQ(script->gunsprite[0]->color, (Color{0.6f, 0, 0, 1}));
  EXPECT_EQ(script->layer, pd->corpsR->game_object()->layer());
}

// The dash sets every body of the fighter going at 10 along the aim, leads for 5 steps and
// ends at step 40 with the speeds a fifth and the balance back.
TEST_F(LollipopTest, DashesTheWholeFighterFor40Steps) {
  release({1, 0});
  EXPECT_EQ(script->CooldownUlt, 100);
  EXPECT_TRUE(script->Dash);
  EXPECT_EQ(script->PowerAb, 1);
  EXPECT_NEAR(pd->tete->velocity().x, 10, 1e-4f);
  EXPECT_FALSE(balance());
  EXPECT_TRUE(script->effectPunch->active_self());
  EXPECT_FLOAT_EQ(pd->stunBras, 1000);
  for (int i = 0; i < 38; ++i) own_step();
  EXPECT_TRUE(script->Dash);
  pd->tete->set_velocity({10, 0});
  own_step();
  EXPECT_FALSE(script->Dash);
  EXPECT_NEAR(pd->tete->velocity().x, 2, 1e-4f);
  EXPECT_TRUE(balance());
  EXPECT_FALSE(script->effectPunch->active_self());
}

// A body struck in the dash is held and carried for 90 steps, the lollipop hitting for 0.02
// and its own fighter taking 0.85 of the damage while health bars count.
TEST_F(LollipopTest, GrabsAStruckFighterFor90Steps) {
  struct Case {
    float damRedu, held;
  } cases[] = {{1, 0.85f}, {0, 0}};
  for (auto c : cases) {
    pd->CharData->damRedu = c.damRedu;
    script->CooldownUlt = -1;
    release({1, 0});
    script->on_collision_enter(touching(opponent->corpsR->game_object()));
    EXPECT_TRUE(script->Attack);
    EXPECT_TRUE(script->grab);
    EXPECT_EQ(script->RotateTime, 90);
    EXPECT_EQ(script->grabStick.get(), opponent->CharData.get());
    EXPECT_FLOAT_EQ(script->weapData->DAMAGE, 0.02f);
    EXPECT_FLOAT_EQ(pd->CharData->damRedu, c.held);
    script->on_collision_enter(touching(opponent->tete->game_object()));
    EXPECT_EQ(script->RotateTime, 90) << "a second contact starts nothing";
    for (int i = 0; i < 89; ++i) own_step();
    EXPECT_TRUE(script->Attack);
    own_step();
    EXPECT_FALSE(script->Attack);
    EXPECT_FLOAT_EQ(script->weapData->DAMAGE, 0.058f);
    EXPECT_FLOAT_EQ(pd->CharData->damRedu, c.damRedu);
  }
}

// A weapon struck in the dash throws the lollipop back for 40 steps, then the blast flies
// with 150 along the aim.
TEST_F(LollipopTest, RecoilsOffAWeaponAndFiresTheBlast) {
  release({1, 0});
  GameObject* blade = eng->create_object("Blade");
  blade->set_tag(strings::kTagWeapon);
  blade->set_layer(12);
  script->on_collision_enter(touching(blade));
  EXPECT_TRUE(script->recul);
  EXPECT_FALSE(script->Dash);
  EXPECT_EQ(script->RotateTime, 40);
  EXPECT_NEAR(script->parts[1]->velocity().x, -50, 1e-4f);
  EXPECT_TRUE(script->effectShot->active_self());
  script->on_collision_enter(touching(opponent->corpsR->game_object()));
  EXPECT_FALSE(script->Attack) << "no grab once the recoil has started";
  for (int i = 0; i < 39; ++i) own_step();
  EXPECT_TRUE(script->recul);
  Rigidbody2D* blast = script->blast.get();
  EXPECT_FALSE(blast->game_object()->active_self());
  own_step();
  EXPECT_FALSE(script->recul);
  EXPECT_TRUE(blast->game_object()->active_self());
  EXPECT_EQ(script->RotateTime, 0);
  steps(1);
  EXPECT_NEAR(blast->velocity().x * blast->mass(), 150, 0.5f);
}

// The gate is strict: ready one step after the count passes 0, shown in that step.
TEST_F(LollipopTest, IsReadyOnceTheCountIsBelow0) {
  release({1, 0});
  script->Dash = false;
  while (script->CooldownUlt > 1) own_step();
  pd->apply_stick({1, 0}, true);
  script->fixed_update();
  EXPECT_EQ(script->CooldownUlt, 0);
  EXPECT_FALSE(script->sk.PowerhitReady);
  EXPECT_EQ(script->gunsprite[0]->color, (Color{0.4f, 0.4f, 0.4f, 1}));
  script->fixed_update();
  EXPECT_EQ(script->CooldownUlt, -1);
  EXPECT_EQ(script->gunsprite[0]->color, (Color{0.6f, 0, 0, 1}));
  EXPECT_TRUE(script->sk.PowerhitReady);
}

}  // namespace
