/*
 * Drives the wand and harp, the cards and the scythe step by step through a fixture that mounts
 * one weapon and exposes its script. Tests usually rest 101 steps first, because a weapon arms 2 s
 * after the mount and a second has 50 steps. They then set the script's state or counters
 * directly, fire along an aim, and read back which pooled objects became active. Random draws are
 * either forced through StatePower or repeated until a wrong result would be very likely to show.
 */
#include <gtest/gtest.h>

#include "platform/physics/effector.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/followers.h"
#include "weapons/legacy/baguette.h"
#include "weapons/legacy/cards.h"
#include "weapons/legacy/faux.h"
#include "weapons/legacy/legacy_fixture.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

// ---- wand and harp ----

struct WandTest : LegacyFixture<Baguette> {
  // Mounting is left to each test, since the wand and the harp run the same script under two
  // names.
  void SetUp() override { LegacyFixture::SetUp(); }
  Color trail() const { return script->TrailBaguette->config.start_color; }
};

struct CastCase {
  int state;
  Color ready;
};
class WandCast : public WandTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(WandCast, CastsTheDrawnPowerHitFromItsPoolAndShowsItOnTheTrail) {
  mount("wand", 0);
  const CastCase c = GetParam();
  rest(101);
  // The state is forced while one reload step remains, so the next step shows this case's colour
  // without waiting for a draw.
  script->StatePower = c.state;
  script->Cooldown = 1;
  rest(1);  // the reload ends
  EXPECT_EQ(trail(), c.ready);
  fire({0, 1});
  EXPECT_EQ(script->Cooldown, 100);
  EXPECT_EQ(trail(), Color::white());
  EXPECT_EQ(script->arrow[0]->active_self(), c.state == Baguette::kAttack);
  EXPECT_EQ(script->caisse[0]->active_self(), c.state == Baguette::kCrate);
  EXPECT_EQ(script->Teleportation[0]->active_self(), c.state == Baguette::kTeleport);
  if (c.state == Baguette::kAttack) {
    // An aim straight up is 90 degrees; wrapping the difference makes 450 or -270 count as the
    // same angle.
    EXPECT_NEAR(wrap_degrees_signed(script->arrow[0]->transform().rotation() - 90), 0, 0.01f);
    EXPECT_GT(script->arrow[0]->get_component<Rigidbody2D>()->velocity().y, 10);
  }
  if (c.state == Baguette::kCrate)  // the wand has turned a little since the cast
    EXPECT_NEAR(wrap_degrees_signed(script->caisse[0]->transform().rotation() - script->transform().rotation() - 45), 0,
                2);
}
INSTANTIATE_TEST_SUITE_P(States, WandCast,
                         ::testing::Values(CastCase{0, {1, 0, 0, 1}}, CastCase{1, {0, 1, 0, 1}},
                                           CastCase{2, {1, 0, 1, 1}}));

TEST_F(WandTest, TheHarpDrawsAgainWhileTheDrawnPowerHitIsStillInUse) {
  mount("harp", 0);
  rest(101);
  script->arrow[0]->set_active(true);  // the bolt still flies
  // The new power hit is random, so one pass could succeed by luck. Each pass puts the state back
  // on the busy bolt and lets the reload end again.
  for (int i = 0; i < 20; ++i) {
    script->StatePower = Baguette::kAttack;
    script->Cooldown = 1;
    rest(1);
    EXPECT_NE(script->StatePower, Baguette::kAttack);
  }
  script->arrow[0]->set_active(true);
  script->caisse[0]->set_active(true);
  script->Teleportation[0]->set_active(true);
  for (int i = 0; i < 20; ++i) {  // all in use: crate gives teleport or bolt, teleport gives bolt or crate
    script->StatePower = Baguette::kCrate;
    script->Cooldown = 1;
    rest(1);
    EXPECT_NE(script->StatePower, Baguette::kTeleport);
  }
}

TEST_F(WandTest, TheHarpTurnsItsSpriteToTheSideOfTheAim) {
  mount("harp", 0);
  stick({-1, 0.2f}, true);
  EXPECT_TRUE(script->image->flip_y);
  // The zero case must follow the aim to the left: only then does an unchanged sprite differ from
  // one reset to the right.
  stick({0, 1}, true);  // x exactly zero: unchanged
  EXPECT_TRUE(script->image->flip_y);
  stick({1, 0.2f}, true);
  EXPECT_FALSE(script->image->flip_y);
}

// ---- cards ----

struct CardsTest : LegacyFixture<Cards> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("cards", 0);
  }
};

// The expected sign of the card's spin. Only an x above zero gives a positive one: {0.1, -1} spins
// like a throw to the right, while straight up and straight down count with the left.
struct SpinCase {
  Vec2 aim;
  float sign;
};
class CardSpin : public CardsTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(CardSpin, ACardSpinsByTheSideItIsThrownTo) {
  rest(101);
  fire(GetParam().aim);
  EXPECT_EQ(script->Cooldown, 50);
  EXPECT_EQ(script->image->color, (Color{0, 0, 0, 0}));
  GameObject* card = script->Cardstr[0].get();
  ASSERT_TRUE(card->active_self());
  // The product is positive only when both signs agree, so a card that does not spin fails too.
  EXPECT_GT(card->get_component<Rigidbody2D>()->angular_velocity() * GetParam().sign, 0);
}
INSTANTIATE_TEST_SUITE_P(Aims, CardSpin,
                         ::testing::Values(SpinCase{{1, 0}, 1}, SpinCase{{0.1f, -1}, 1}, SpinCase{{-1, 0}, -1},
                                           SpinCase{{0, 1}, -1}, SpinCase{{0, -1}, -1}));

TEST_F(CardsTest, TheNextColourIsDrawnATenthOfASecondAfterACardAndShownWhenTheReloadEnds) {
  rest(101);
  EXPECT_EQ(script->Cardstr.size(), 5u);
  for (auto& c : script->Cardstr) EXPECT_TRUE(c);
  fire({1, 0});
  fire({1, 0});  // still reloading: no second card
  int thrown = 0;
  for (auto& c : script->Cardstr) thrown += c->active_self();
  EXPECT_EQ(thrown, 1);
  while (script->Cooldown > 1) rest(1);
  // With one reload step left the hand is still empty; the colour may appear only on the step
  // after.
  EXPECT_EQ(script->image->color.a, 0);
  rest(1);
  const Color tints[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};
  EXPECT_EQ(script->image->color, tints[script->StatePower]);
}

// ---- scythe ----

struct ScytheTest : LegacyFixture<Faux> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("scythe", 0);
  }
  int flames() const {
    int n = 0;
    for (auto& f : script->Fire) n += f->active_self();
    return n;
  }
  float ring() const { return script->ObjectEnvoi->get_component<CircleCollider2D>()->radius(); }
};

// At 50 steps a second the first flame is due at step 150 and the second at 350. The rests stop at
// 149, 151, 349 and 351, one step either side of each.
TEST_F(ScytheTest, FlamesGatherAfterThreeSecondsThenEveryFourAndARelaseTurnsThemLoose) {
  rest(149);
  EXPECT_EQ(flames(), 0);
  rest(2);
  EXPECT_EQ(flames(), 1);
  rest(198);
  EXPECT_EQ(flames(), 1);
  rest(2);
  EXPECT_EQ(flames(), 2);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 270);
  EXPECT_EQ(script->symboleUlt->color, (Color{0, 0, 0, 1}));
  EXPECT_TRUE(script->ObjectEnvoi->active_self());
  EXPECT_NEAR(ring(), 15 - 0.16f, 1e-4f);  // the release step shrinks it once
  // Flames that had not gathered are checked as well: their components must stay off.
  for (auto& f : script->Fire) {
    const bool loose = f->active_self();
    EXPECT_EQ(f->get_component<Follow>()->enabled(), loose);
    EXPECT_EQ(f->get_component<ColisionAera>()->enabled(), loose);
    if (loose) EXPECT_FLOAT_EQ(f->get_component<AreaEffector2D>()->force_magnitude(), 1550);
  }
  // Losing 0.16 a step, a radius of 15 would pass zero at the 94th step (15 - 15.04), and 99 have
  // run by now.
  rest(98);
  EXPECT_NEAR(ring(), 0.01f, 1e-4f);  // stopped short of zero
  rest(250);
  EXPECT_EQ(script->symboleUlt->color, (Color{1, 1, 0, 1}));
}

}  // namespace
