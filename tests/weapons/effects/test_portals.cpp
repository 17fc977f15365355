/*
 * Sends loose objects and fighters through portals, an electric trap and two teleports, and checks
 * when they are moved and what they get back. A fighter that is taken has its colliders switched
 * off and its rotation frozen, is moved as a whole, and gets its own settings back after a fixed
 * number of steps; the trap keeps hold of it. The portals of a pair share the waiting time that
 * refuses further entries. Tests step to just before the expected change and then one further.
 */
#include <gtest/gtest.h>

#include "weapons/effects/colision_aera.h"
#include "weapons/effects/effects_fixture.h"
#include "weapons/effects/portals.h"
#include "weapons/framework/teleportable.h"

using namespace hf;
using hf::testing::EffectsFixture;
using assets::Part;

namespace {
struct Portals : EffectsFixture {
  Portal* in = nullptr;
  Portal* out = nullptr;
  GameObject* pair = nullptr;
  // The first portal found under the pair serves as the entrance and the second as the exit, so
  // the tests depend on the order of the children. The step lets both start before anything
  // enters.
  void open_pair(Vec2 at = {0, 6}) {
    pair = spawn(assets::kPortalPairTemplate, at);
    pair->set_active(true);
    auto portals = pair->get_components_in_children<Portal>();
    in = portals[0];
    out = portals[1];
    steps(1);
  }
  std::vector<Rigidbody2D*> bodies(PlayerDirection* p) {
    // The true argument also asks for bodies on inactive objects, so none of the fighter's bodies
    // is left out of a check.
    return p->game_object()->get_components_in_children<Rigidbody2D>(true);
  }
};
}  // namespace

TEST_F(Portals, OnlyAnObjectWhoseMarkerIsOnCrossesAndItBlocksTheExitFor15Steps) {
  open_pair();
  for (bool on : {true, false}) {
    GameObject* o = loose("Thrown", {30, 30}, layers::kTeamWeapon[1], strings::kTagWeapon);
    o->add_component<teleportable>()->set_enabled(on);
    auto* rb = o->get_component<Rigidbody2D>();
    // A constraint of its own, so that the check below can tell restored settings from cleared
    // ones.
    rb->set_constraints(Constraints::FreezePositionY);
    steps(1);
    in->on_trigger_enter(*o->get_component<Collider2D>());
    EXPECT_EQ(out->TimeRecup, on ? 15 : 0);
    steps(1);
    // Compares two truths: the object is at the exit exactly when its marker was on.
    EXPECT_EQ(std::fabs(rb->position().x - out->transform().position2().x) < 0.01f, on);
    EXPECT_EQ(rb->constraints(), Constraints::FreezePositionY);  // its constraints are its own again
    // What is left of the 15 steps would show up in the next case, which expects 0.
    out->TimeRecup = 0;
  }
}

TEST_F(Portals, AFighterPassesWholeAndGetsBackExactlyWhatItHadOnTheNinthStep) {
  open_pair();
  PlayerDirection* p = still_fighter(-4, 1);
  steps(2);
  Rigidbody2D* hand = p->mainsR[0].get();
  // One hand gets a constraint that differs from the rest of the body. Resetting every body to the
  // same value on arrival would then fail below.
  hand->set_constraints(Constraints::FreezePositionX);
  const size_t colliders_on = p->game_object()->get_components_in_children<Collider2D>().size();
  in->on_trigger_enter(collider_of(p, Part::Torso1));
  EXPECT_EQ(in->TimeRecup, 50);
  EXPECT_EQ(out->TimeRecup, 50);
  EXPECT_EQ(in->TimeUndoRotation, 10);
  for (auto* c : p->game_object()->get_components_in_children<Collider2D>()) EXPECT_FALSE(c->enabled());
  for (auto* b : bodies(p)) EXPECT_TRUE(b->constraints() & Constraints::FreezeRotation);
  steps(1);
  EXPECT_NEAR(p->corpsR->position().x, out->transform().position2().x, 1.0f);
  // Entries are refused meanwhile.
  PlayerDirection* other = still_fighter(-4, 2);
  in->on_trigger_enter(collider_of(other, Part::Torso1));
  // Its collider is still on, so the portal did not take this fighter while its waiting time of 50
  // steps was running.
  EXPECT_TRUE(collider_of(other, Part::Torso1).enabled());
  steps(7);
  // Eight steps have passed and the colliders are still off. The next step gives everything back.
  EXPECT_FALSE(collider_of(p, Part::Torso1).enabled());
  steps(1);
  size_t on = 0;
  for (auto* c : p->game_object()->get_components_in_children<Collider2D>()) on += c->enabled();
  EXPECT_EQ(on, colliders_on);
  EXPECT_EQ(hand->constraints(), Constraints::FreezePositionX);
  EXPECT_EQ(p->corpsR->constraints(), Constraints::None);
}

TEST_F(Portals, AFighterFallingFasterThan15MetresASecondArrivesStill) {
  struct Case { float fall; bool stopped; };
  for (Case c : {Case{-20, true}, Case{-10, false}}) {
    // Each case opens a new pair, because a portal that has just taken a fighter refuses the next
    // one for 50 steps.
    open_pair();
    PlayerDirection* p = still_fighter(-4, 1);
    steps(1);
    for (auto* b : bodies(p)) b->set_velocity({0, c.fall});
    in->on_trigger_enter(collider_of(p, Part::Torso1));
    // Read without a step in between: the entry itself stops the fall at 20 m/s and leaves the one
    // at 10 m/s alone.
    EXPECT_FLOAT_EQ(p->corpsR->velocity().y, c.stopped ? 0 : c.fall) << c.fall;
    p->game_object()->set_active(false);
    pair->set_active(false);
  }
}

TEST_F(Portals, APortalWhosePartnerIsOffShowsClosedHurtsNobodyAndAcceptsNothing) {
  open_pair();
  out->game_object()->set_active(false);
  steps(1);
  EXPECT_TRUE(in->PortalFermer->active_self());
  EXPECT_FLOAT_EQ(in->DegatZone->DAMAGE, 0);
  PlayerDirection* p = still_fighter(-4, 1);
  in->on_trigger_enter(collider_of(p, Part::Torso1));
  // A refused entry does not start the waiting time either, so the portal can be used as soon as
  // its partner is back.
  EXPECT_EQ(in->TimeRecup, 0);
  EXPECT_TRUE(collider_of(p, Part::Torso1).enabled());
  out->game_object()->set_active(true);
  steps(1);
  EXPECT_FALSE(in->PortalFermer->active_self());
  EXPECT_FLOAT_EQ(in->DegatZone->DAMAGE, 0.06f);
  // The pair lives its time-out from its switch-on.
  steps(in->timeToDesactive);
  EXPECT_FALSE(in->game_object()->active_self());
}

TEST_F(Portals, AnElectricTrapSeizesAFighterWhereItStandsAndNeverLetsGo) {
  PlayerDirection* p = still_fighter(0, 1);
  steps(1);
  GameObject* trap = spawn(assets::kElectricTrapTemplate, {0, 0.5f});
  trap->set_active(true);
  GameObject* floor = loose("Floor", {0, 0}, layers::kTerrain, strings::kTagGround);
  trap->get_component<electricity>()->on_trigger_enter(*floor->get_component<Collider2D>());
  // The trap ignores terrain. Were the floor seized, its collider would be off here.
  EXPECT_TRUE(floor->get_component<Collider2D>()->enabled());
  trap->get_component<electricity>()->on_trigger_enter(collider_of(p, Part::FootL));
  // Far beyond the nine steps after which a portal lets a fighter go, and the colliders are still
  // off.
  steps(200);
  for (auto* c : p->game_object()->get_components_in_children<Collider2D>()) EXPECT_FALSE(c->enabled());
  for (auto* b : bodies(p)) EXPECT_TRUE(b->constraints() & Constraints::FreezeRotation);
}

TEST_F(Portals, TeleportMovesTheOwnerOnItsThirtyFourthStepATenthPastTheMark) {
  PlayerDirection* owner = still_fighter(-6, 0);
  steps(5);
  GameObject* mark = spawn(assets::kTeleportTemplate, {4, 3}, owner);
  mark->set_active(true);
  steps(33);
  EXPECT_FALSE(collider_of(owner, Part::Torso1).enabled());
  // Taken right before the step that moves the owner, because the overshoot is measured from here.
  // From x = -6 to a mark at 4 the way is 10, so the owner lands at 4 + 1 = 5.
  const Vec2 walk = owner->rb->position();
  steps(1);
  // Every body goes to one point: the mark plus a tenth of the way the walking body had to go.
  const Vec2 to = Vec2{4, 3} + (Vec2{4, 3} - walk) * 0.1f;
  EXPECT_NEAR(owner->rb->position().x, to.x, 0.05f);
  EXPECT_NEAR(owner->corpsR->position().x, to.x, 0.05f);
  // The colliders come back one step after the move, when the bodies are already in their new
  // place.
  steps(1);
  EXPECT_TRUE(collider_of(owner, Part::Torso1).enabled());
  EXPECT_FALSE(mark->active_self());
  EXPECT_TRUE(mark->get_component<teleport>()->exp->game_object()->active_self());
}

TEST_F(Portals, KnifeTeleportMovesOnItsEighthStepHalfPastAndEndsOnItsFifteenth) {
  PlayerDirection* owner = still_fighter(-6, 0);
  steps(5);
  GameObject* knife = spawn(assets::kTeleportKnifeTemplate, {2, 4}, owner);
  auto* k = knife->get_component<teleportKnife>();
  // Both references are filled in before the switch-on, so the knife has them from its first step.
  k->Corps = owner->corpsR->game_object();
  k->PointToChange = owner->game_object();
  // Keeps the knife at (2, 4) as its steps pass, which the expected landing point relies on.
  knife->get_component<Rigidbody2D>()->set_body_type(BodyType::Kinematic);
  knife->set_active(true);
  steps(7);
  const Vec2 from = owner->corpsR->position();
  steps(1);
  // The overshoot is half the way here: from x = -6 to the knife at 2 it is 8, so the owner lands
  // at 2 + 4 = 6.
  EXPECT_NEAR(owner->corpsR->position().x, 2 + (2 - from.x) * 0.5f, 0.15f);
  // This makes 14 steps, and the knife is still in play. It goes on the next one.
  steps(6);
  EXPECT_TRUE(knife->active_self());
  steps(1);
  EXPECT_FALSE(knife->active_self());
}
