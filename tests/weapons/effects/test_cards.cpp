/*
 * Exercises the thrown cards and the shuriken star by calling their collision and trigger handlers
 * with hand-made contacts, so each strike falls on a chosen step, and by running frames for the
 * pulls, swaps and timers. Both effects take their settings from an ability component on the
 * owner, which is linked while the effect is still switched off. The checks then read the effect's
 * own fields and the bodies it acted on.
 */
#include <gtest/gtest.h>

#include "weapons/effects/cards.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/effects_fixture.h"

using namespace hf;
using hf::testing::EffectsFixture;
using assets::Part;

namespace {
// Bare components that make the ability interfaces attachable to a fighter, so the effects can be
// tested without a whole kit.
struct Thrower : Behaviour<Thrower>, CardThrower {};
struct Star : Behaviour<Star>, ShurikenPower {};

struct Cards : EffectsFixture {
  PlayerDirection* owner = nullptr;
  Thrower* ab = nullptr;
  void SetUp() override {
    EffectsFixture::SetUp();
    owner = still_fighter(-6, 0);
    ab = owner->game_object()->add_component<Thrower>();
  }
  // Returns a live card that hangs where it was placed, since its gravity is off. The variant is
  // stored on the shared ability component, so each call overwrites the one set before.
  carteTrow* card(int variant, Vec2 at) {
    ab->numAb = variant;
    GameObject* o = spawn(assets::kCardTemplate, at, owner);
    auto* c = o->get_component<carteTrow>();
    c->cardAb = ab;
    o->get_component<Rigidbody2D>()->set_gravity_scale(0);
    o->set_active(true);
    return c;
  }
};
}  // namespace

TEST_F(Cards, ARedCardExplodesBiggerAndHarderTheLongerItFlew) {
  struct Case { int flown; float scale, damage; };
  // The scales tested here fit 5 + steps / 6: 5 at once, 25 after 120 steps and 30 after 150.
  // Damage is 0.067 at both 120 and 150 steps, so it has stopped growing by then.
  for (Case c : {Case{0, 5, 0.017f}, Case{120, 25, 0.067f}}) {
    carteTrow* k = card(carteTrow::kRed, {0, 10});
    PlayerDirection* target = still_fighter(8, 1);
    steps(c.flown);
    k->on_collision_enter(touch(part(target, Part::Torso1)));
    EXPECT_NEAR(k->explose->transform().local_scale().x, c.scale, 1e-4) << c.flown;
    EXPECT_NEAR(k->colArea->DAMAGE, c.damage, 1e-5) << c.flown;
    EXPECT_TRUE(k->explose->active_self());
    // The explosion switches the card off after 1 s; this runs 51 steps, one more than that takes.
    seconds(1.02f);
    EXPECT_FALSE(k->game_object()->active_self());
    // The next case builds its own target at the same spot, so this one is cleared away.
    target->game_object()->set_active(false);
  }
  // Unstruck, it goes off by itself on its 150th step at the full size.
  carteTrow* k = card(carteTrow::kRed, {0, 10});
  steps(149);
  EXPECT_FALSE(k->explose->active_self());
  steps(1);
  EXPECT_NEAR(k->explose->transform().local_scale().x, 30, 1e-4);
  EXPECT_NEAR(k->colArea->DAMAGE, 0.067f, 1e-5);
}

TEST_F(Cards, AGreenCardTiesPullsAndDropsTheTieWhenItsObjectGoes) {
  carteTrow* k = card(carteTrow::kGreen, {0, 10});
  GameObject* weapon = loose("Blade", {3, 10}, layers::kTeamWeapon[1], strings::kTagWeapon);
  k->on_collision_enter(touch(weapon));
  EXPECT_TRUE(k->Lien);
  EXPECT_FALSE(k->card->simulated());
  steps(1);
  // Pulled towards the card by (card - body) x min(d^2, 50): 3 m gives 27 N on 1 kg.
  EXPECT_NEAR(weapon->get_component<Rigidbody2D>()->velocity().x, -27 * 0.02f, 0.01f);
  weapon->transform().set_position(Vec3{10, 10, 0});
  // Clearing the velocity leaves only the next step's pull to measure. At 10 m the squared
  // distance is 100, so the cap applies and 10 x 50 N over 0.02 s gives 10 m/s.
  weapon->get_component<Rigidbody2D>()->set_velocity({});
  steps(1);
  EXPECT_NEAR(weapon->get_component<Rigidbody2D>()->velocity().x, -10 * 50 * 0.02f, 0.05f);  // capped at 50
  weapon->set_active(false);
  steps(1);
  EXPECT_FALSE(k->Lien);
  EXPECT_FALSE(k->lienO->enabled());
}

TEST_F(Cards, APurpleCardSwapsItsOwnerWithTheFighterItPassesAndRestoresTheirConstraints) {
  PlayerDirection* partner = still_fighter(6, 1);
  steps(2);
  // Only the partner starts with a constraint. After the swap it must have it back and the owner
  // must have none, which tells restoring apart from simply clearing or setting both.
  partner->corpsR->set_constraints(Constraints::FreezeRotation);
  carteTrow* k = card(carteTrow::kPurple, {5, 2});
  k->on_trigger_enter(collider_of(partner, Part::Torso1));
  EXPECT_TRUE(k->interchangeable);
  // A second fighter meanwhile starts nothing.
  PlayerDirection* third = still_fighter(10, 2);
  k->on_trigger_enter(collider_of(third, Part::Torso1));
  EXPECT_EQ(k->perso_2.get(), partner->corpsR->game_object());
  // One step in, the owner is held by a rotation freeze it did not have before; two steps later
  // the swap is over.
  steps(1);
  EXPECT_TRUE(owner->corpsR->constraints() & Constraints::FreezeRotation);
  steps(2);
  EXPECT_FALSE(k->interchangeable);
  EXPECT_NEAR(owner->corpsR->position().x, 5, 1.0f);
  EXPECT_LT(partner->corpsR->position().x, 2);
  EXPECT_EQ(partner->corpsR->constraints(), Constraints::FreezeRotation);
  EXPECT_EQ(owner->corpsR->constraints(), Constraints::None);
}

TEST_F(Cards, AShurikenStarsStrengthFollowsThePowerLevel) {
  struct Case { int level; float knock, damage; int hits; };
  // The expected values rise evenly with the level: knock is 4 x level, damage 0.04 + 0.12 x level
  // and hits 4 + level, so level 3 gives 12, 0.4 and 7.
  for (Case c : {Case{0, 0, 0.04f, 4}, Case{1, 4, 0.16f, 5}, Case{3, 12, 0.4f, 7}}) {
    auto* star = owner->game_object()->add_component<Star>();
    star->powerLevel = c.level;
    GameObject* o = spawn(assets::kShurikenStarTemplate, {0, 12}, owner);
    auto* s = o->get_component<ColPerfect>();
    s->shuriken = star;
    o->set_active(true);
    EXPECT_FLOAT_EQ(s->knockBack, c.knock);
    EXPECT_NEAR(s->colData->DAMAGE, c.damage, 1e-6);
    EXPECT_EQ(s->Health, c.hits);
    // Weapon strikes wear it out, one hit each.
    GameObject* blade = loose("Blade", {0, 14}, layers::kTeamWeapon[1], strings::kTagWeapon);
    // All strikes but the last leave the star switched on, which pins the exact count.
    for (int i = 0; i < c.hits - 1; ++i) s->on_collision_enter(touch(blade));
    EXPECT_TRUE(o->active_self());
    s->on_collision_enter(touch(blade));
    EXPECT_FALSE(o->active_self());
  }
}

TEST_F(Cards, AtLevelThreeAStarFlingsTheStruckPartAt331MetresASecondAlongItsFlight) {
  auto* star = owner->game_object()->add_component<Star>();
  star->powerLevel = 3;
  PlayerDirection* target = still_fighter(6, 1);
  GameObject* o = spawn(assets::kShurikenStarTemplate, {0, 12}, owner);
  auto* s = o->get_component<ColPerfect>();
  s->shuriken = star;
  o->set_active(true);
  // The star flies along +x before it strikes, so the head must be flung towards +x as well.
  o->get_component<Rigidbody2D>()->set_velocity({5, 0});
  steps(1);
  s->on_collision_enter(touch(part(target, Part::Head)));
  // Called directly instead of through a frame, so the head's velocity is read with no physics
  // step in between.
  s->fixed_update();
  EXPECT_FALSE(o->active_self());
  Rigidbody2D* head = target->tete.get();
  EXPECT_NEAR(head->velocity().length(), 331.2f, 0.5f);
  EXPECT_GT(head->velocity().x, 0);
}
