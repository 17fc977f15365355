/*
 * Feeds hand-made contact reports to weapon effect components, advances the simulation by counted
 * steps, and compares health, timers, flags and velocities with exact numbers. The helpers build
 * the inputs: a report, a fighter's body part, an armed damage area and a one-body target. The
 * tests mostly call the contact handlers themselves, so the moment and place of a hit are known,
 * while delayed results wait for a step or a direct fixed_update. Fighters and components are
 * given a step after creation in most tests before they are struck. Cases that share a test switch
 * their objects off at the end, because the next case reuses the same places.
 */
#include <gtest/gtest.h>

#include "support/match_fixture.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/endgame.h"
#include "weapons/effects/knock_back_weapon.h"
#include "weapons/effects/lollipop_hit.h"
#include "weapons/effects/part_damage.h"

using namespace hf;
using hf::testing::MatchFixture;
using assets::Part;

namespace {

struct Effects : MatchFixture {
  // A contact report as the physics layer gives it: `other` touched the receiver at `at`.
  static Collision2D touch(GameObject* other, Vec2 at = {}, Vec2 normal = {0, 1}) {
    // With a contact count of 1, just the first entry of the contacts array carries data, so code
    // that reads further entries would see what the default report holds.
    Collision2D c;
    c.game_object = other;
    c.contact_count = 1;
    c.contacts[0] = {at, normal};
    return c;
  }
  // The enum's integer value is the index into the fighter's part table, so the order of Part and
  // the order of that table have to agree.
  GameObject* part(PlayerDirection* p, Part which) { return assets::fighter_parts(p)[static_cast<int>(which)]; }
  // Builds a damage area 30 m up, away from the fighters, so that the hits it takes are those a
  // test reports by hand. The component waits switched off. An accepted hit switches it on to
  // count its timer down, and it switches itself off again afterwards, so a disabled area is one
  // that is ready to strike.
  ColisionAera* area(float damage, bool trigger = false) {
    GameObject* o = eng->create_object("Area");
    o->transform().set_position(Vec3{0, 30, 0});
    o->add_component<BoxCollider2D>()->set_trigger(trigger);
    auto* a = o->add_component<ColisionAera>();
    a->DAMAGE = damage;
    a->set_enabled(false);  // armed
    return a;
  }
  // A one-body stand-in for a fighter, floating: its only body is its torso.
  CharHP* floating_target(Vec2 at) {
    // The health component sits on the root and the tagged body on a child, so a hit on the body
    // has to find its way up to the root. The tag and the team 1 body layer are what make the
    // single circle count as part of a fighter. Zero gravity scale keeps it where it was put until
    // something pushes it.
    GameObject* root = eng->create_object("Target");
    auto* hp = root->add_component<CharHP>();
    GameObject* body = eng->create_object("Torso", root);
    body->set_tag(strings::kTagLimb);
    body->set_layer(layers::kTeamBody[1]);
    body->transform().set_position(Vec3{at, 0});
    auto* rb = body->add_component<Rigidbody2D>();
    rb->set_gravity_scale(0);
    body->add_component<CircleCollider2D>()->set_radius(0.3f);
    hp->corps = rb;
    return hp;
  }
};

}  // namespace

TEST_F(Effects, PartWeightedDamageByBodyPartTag) {
  gm->damageMult = 2;
  struct Case { Part part; float factor; };
  // The loss is damage x part factor x damageMult. With 0.1 and 2, a hand loses 0.132 and leaves
  // 0.868, the torso loses 0.1 and leaves 0.9, and the head loses 0.166 and leaves 0.834.
  for (Case c : {Case{Part::HandL, 0.66f}, Case{Part::Torso1, 0.5f}, Case{Part::Head, 0.83f}}) {
    PlayerDirection* p = fighter(0, 1);
    steps(1);
    // The return value names the health component that was hurt. A null return, checked further
    // down, means that nothing was.
    EXPECT_EQ(apply_part_damage(*part(p, c.part), 0.1f, gm), p->CharData.get());
    EXPECT_NEAR(p->CharData->Hp, 1 - 0.1f * c.factor * 2, 1e-6) << static_cast<int>(c.part);
    // Each case needs a fighter with full health at the same spot, so the used one is taken out of
    // play first.
    p->game_object()->set_active(false);
  }
  // An object of the fighter without a damage tag takes nothing.
  PlayerDirection* p = fighter(0, 1);
  steps(1);
  GameObject* plain = eng->create_object("Plain", p->game_object());
  EXPECT_EQ(apply_part_damage(*plain, 0.1f, gm), nullptr);
  EXPECT_FLOAT_EQ(p->CharData->Hp, 1);
}

TEST_F(Effects, AnAreaHurtsOnlyTheTeamsItIsSetAgainst) {
  PlayerDirection* blue = fighter(-3, 0);
  PlayerDirection* red = fighter(3, 1);
  steps(1);
  ColisionAera* a = area(0.2f);
  a->ContactRed = true;
  // Team 0 is not in the area's flags. The refused contact must leave the timer at 0, or the red
  // hit that follows in the same step would be ignored as well.
  a->on_collision_enter(touch(part(blue, Part::Torso1)));
  EXPECT_FLOAT_EQ(blue->CharData->Hp, 1);
  EXPECT_EQ(a->time, 0);
  a->on_collision_enter(touch(part(red, Part::Torso1)));
  // A torso takes half: 0.2 x 0.5 = 0.1 off a full 1.
  EXPECT_FLOAT_EQ(red->CharData->Hp, 0.9f);
  EXPECT_EQ(a->time, a->DefaultTime);
  // The hit has switched the component on, which lets it count its timer down in the following
  // steps.
  EXPECT_TRUE(a->enabled());
  // A non-body layer never counts, even with no flag set.
  ColisionAera* any = area(0.2f);
  GameObject* rock = eng->create_object("Rock");
  any->on_collision_enter(touch(rock));
  EXPECT_EQ(any->time, 0);
}

TEST_F(Effects, OneTimerForTheWholeAreaRearmsAfterTheDefaultTime) {
  PlayerDirection* a1 = fighter(-3, 0);
  PlayerDirection* a2 = fighter(3, 1);
  steps(1);
  // With neither team flag set the area hurts both teams, so the timer is the one thing that can
  // refuse the second fighter here.
  ColisionAera* a = area(0.2f);
  a->on_collision_enter(touch(part(a1, Part::Torso1)));
  a->on_collision_enter(touch(part(a2, Part::Torso1)));  // same step: ignored
  EXPECT_FLOAT_EQ(a1->CharData->Hp, 0.9f);
  EXPECT_FLOAT_EQ(a2->CharData->Hp, 1);
  // This leaves the timer at 1, the last value at which a hit is still refused. One more step
  // brings it to 0 and the same contact is accepted.
  steps(a->DefaultTime - 1);
  a->on_collision_enter(touch(part(a2, Part::Torso1)));
  EXPECT_FLOAT_EQ(a2->CharData->Hp, 1);
  steps(1);
  a->on_collision_enter(touch(part(a2, Part::Torso1)));
  EXPECT_FLOAT_EQ(a2->CharData->Hp, 0.9f);
  // Once the count is out, the next step switches the component off again.
  steps(a->DefaultTime + 1);
  EXPECT_FALSE(a->enabled());
}

TEST_F(Effects, TheTriggerFormSwitchesItsColliderOffUntilOneStepAfterRearming) {
  PlayerDirection* p = fighter(0, 1);
  steps(1);
  // Going by the checks, RemoveCollider set to true leaves the collider on after a hit, and false
  // switches it off for the wait.
  for (bool remove : {false, true}) {
    ColisionAera* a = area(0.1f, true);
    a->RemoveCollider = remove;
    a->on_trigger_enter(*part(p, Part::Head)->get_component<Collider2D>());
    EXPECT_EQ(a->collidObj->enabled(), remove);
    steps(a->DefaultTime);
    EXPECT_EQ(a->time, 0);
    // The timer is out, yet the collider has not changed. It comes back one step later, so in the
    // trigger form a new overlap is possible a step after the timer allows it.
    EXPECT_EQ(a->collidObj->enabled(), remove);
    steps(1);
    EXPECT_TRUE(a->collidObj->enabled());
  }
  // With no flag any fighter object starts the timer, even one without a damage tag; an
  // object outside a fighter does not.
  ColisionAera* a = area(0.1f, true);
  GameObject* plain = eng->create_object("Plain", p->game_object());
  auto* c = plain->add_component<CircleCollider2D>();
  c->set_trigger(true);
  // The loop above struck this same fighter, so its present health is read here instead of
  // assuming a full 1.
  const float hp = p->CharData->Hp;
  a->on_trigger_enter(*c);
  EXPECT_EQ(a->time, a->DefaultTime);
  EXPECT_FLOAT_EQ(p->CharData->Hp, hp);
  ColisionAera* b = area(0.1f, true);
  GameObject* loose = eng->create_object("Loose");
  auto* lc = loose->add_component<CircleCollider2D>();
  lc->set_trigger(true);
  b->on_trigger_enter(*lc);
  EXPECT_EQ(b->time, 0);
}

TEST_F(Effects, InTwoPlayerSurvivalAnAreaAgainstBlueHurtsRedInstead) {
  gm->Survival = true;
  gm->TwoPlayerSurvival = true;
  ColisionAera* a = area(0.1f);
  a->ContactBlue = true;
  // Areas from the helper wait switched off. This one is switched on so that the step runs the
  // component, which is when the game mode is read and the flags are exchanged.
  a->set_enabled(true);
  steps(1);
  EXPECT_FALSE(a->ContactBlue);
  EXPECT_TRUE(a->ContactRed);
}

TEST_F(Effects, ALethalZoneKnocksOutUnlessHazardsOnlyHurt) {
  struct Case { bool damage_rule, bars; float hp_after; };
  // A knock-out shows as a health of -1. The zone merely hurts when the damage rule and the health
  // bars are both on, and then takes 0.1 x the multiplier 1.5 = 0.15, leaving 0.85. Either one
  // alone still kills.
  for (Case c : {Case{false, true, -1}, Case{true, false, -1}, Case{true, true, 1 - 1.5f * 0.1f}}) {
    gm->Damage = c.damage_rule;
    gm->HealthBar = c.bars;
    gm->damageMult = 1.5f;
    CharHP* hp = floating_target({3, 6});
    // Set to 1 so that the expected loss needs no further factor for the target.
    hp->damRedu = 1;
    GameObject* zone = build_lethal_zone("Zone", {0, 2}, {4, 4});
    steps(1);
    auto* eg = zone->get_component<endgame>();
    eg->on_collision_enter(touch(hp->corps->game_object()));
    // The contact does no more than mark a hit as pending. Health and velocity change in the
    // zone's next fixed_update, which also clears the mark.
    EXPECT_TRUE(eg->knockback);
    EXPECT_FLOAT_EQ(hp->Hp, 1);  // the hit lands on the next step
    steps(1);
    EXPECT_FALSE(eg->knockback);
    EXPECT_NEAR(hp->Hp, c.hp_after, 1e-6) << c.damage_rule << c.bars;
    zone->set_active(false);
    hp->game_object()->set_active(false);
  }
}

TEST_F(Effects, ALethalZoneFlingsAwayFromItsCentreOrAlongItsSetPush) {
  struct Case { Vec2 push; Vec2 want; };
  // The target is 3 right and 4 up of the zone's centre: away at 100 m/s is (60, 80).
  for (Case c : {Case{{}, {60, 80}}, Case{{0.5f, 0.25f}, {100, 50}}}) {
    CharHP* hp = floating_target({3, 6});
    GameObject* zone = build_lethal_zone("Zone", {0, 2}, {2, 2}, c.push);
    steps(1);
    auto* eg = zone->get_component<endgame>();
    eg->on_collision_enter(touch(hp->corps->game_object()));
    // A second contact while the hit is pending changes nothing.
    CharHP* other = floating_target({-3, 6});
    eg->on_collision_enter(touch(other->corps->game_object()));
    EXPECT_EQ(eg->perso.get(), hp);
    // Read back before a physics step: Box2D caps a body's speed at 2 m per step (100 m/s).
    eg->fixed_update();
    EXPECT_NEAR(hp->corps->velocity().x, c.want.x, 0.05f);
    EXPECT_NEAR(hp->corps->velocity().y, c.want.y, 0.05f);
    EXPECT_FLOAT_EQ(other->Hp, 1);
    zone->set_active(false);
    hp->game_object()->set_active(false);
    other->game_object()->set_active(false);
  }
  // A level-editor tile pushes along the contact's normal, reversed.
  CharHP* hp = floating_target({3, 6});
  GameObject* zone = build_lethal_zone("Tile", {0, 2}, {2, 2});
  auto* eg = zone->get_component<endgame>();
  eg->MapEditor = true;
  steps(1);
  // The normal (0, -1) reversed is (0, 1). It is then scaled like a set push, by 200, which gives
  // the 200 m/s upwards checked below.
  eg->on_collision_enter(touch(hp->corps->game_object(), {1, 3}, {0, -1}));
  EXPECT_EQ(eg->dirKnockBack, (Vec2{0, 1}));
  eg->fixed_update();
  EXPECT_NEAR(hp->corps->velocity().y, 200, 0.05f);
  // Only fighter bodies set it off, and never while stopped.
  eg->Stop = true;
  eg->on_collision_enter(touch(hp->corps->game_object()));
  // The fixed_update above cleared the pending mark, so a false here means that this contact was
  // refused and not that an older hit is still waiting.
  EXPECT_FALSE(eg->knockback);
  eg->Stop = false;
  GameObject* rock = eng->create_object("Rock");
  eg->on_collision_enter(touch(rock));
  EXPECT_FALSE(eg->knockback);
}

TEST_F(Effects, AFighterThatFallsOutOfTheArenaDies) {
  // Limits around a small open area above the fixture's floor; the fighter starts off it.
  build_arena_limits({40, -20}, {80, 20}, 6);
  PlayerDirection* p = fighter(60, 1, 1, 5);
  // No contact is reported by hand in this test. The fighter has to fall and meet a limit through
  // the simulation itself within these five seconds.
  seconds(5);
  EXPECT_TRUE(p->CharData->death);
  EXPECT_LE(p->CharData->Hp, 0);
}

TEST_F(Effects, AKnockBackHitBurstsWhereItStrikesAndRecoilsFromWeapons) {
  // With no gravity, the velocities read at the end come from the recoil alone.
  Physics2D::set_gravity({0, 0});
  GameObject* burst = eng->create_object("Burst");
  burst->add_component<CircleCollider2D>()->set_trigger(true);
  auto* effector = burst->add_component<PointEffector2D>();
  // The burst starts switched off so that its being active after the hit proves that the hit
  // switched it on.
  burst->set_active(false);
  GameObject* arm = eng->create_object("Arm");
  arm->transform().set_position(Vec3{0, 0, 0});
  GameObject* holder = eng->create_object("Holder");
  holder->transform().set_position(Vec3{0, 10, 0});
  auto* torso = holder->add_component<Rigidbody2D>();
  torso->set_mass(2);
  holder->add_component<CircleCollider2D>();
  GameObject* blade = eng->create_object("Blade");
  blade->transform().set_position(Vec3{0, 20, 0});
  auto* own = blade->add_component<Rigidbody2D>();
  own->set_mass(1);
  blade->add_component<BoxCollider2D>()->set_trigger(true);
  auto* kb = blade->add_component<KnockBackWeapon>();
  // The burst is one object that gets moved and reused, not a new one for each hit. The arm is the
  // point the recoil is measured from, and the torso body is pushed along with the blade's own.
  kb->explosion = burst;
  kb->bras = arm;
  kb->corps = torso;
  steps(1);

  PlayerDirection* p = fighter(0, 1);
  steps(1);
  kb->on_collision_enter(touch(part(p, Part::Head), {2, 3}));
  EXPECT_TRUE(burst->active_self());
  EXPECT_EQ(burst->transform().position(), (Vec3{2, 3, 0}));
  // Full force for a fighter's body part. The weapon contact below sets the same effector to 0, so
  // the force has to be written at every hit and cannot be left from the last one.
  EXPECT_FLOAT_EQ(effector->force_magnitude(), 1000);

  // Another weapon 4 m to the right of the arm: no push from the burst, both recoil left.
  GameObject* sword = eng->create_object("Sword");
  sword->set_tag(strings::kTagWeapon);
  sword->transform().set_position(Vec3{4, 0, 0});
  // No step passes between the two contacts, so the component has to accept hits back to back.
  kb->on_collision_enter(touch(sword, {4, 0}));
  EXPECT_FLOAT_EQ(effector->force_magnitude(), 0);
  steps(1);
  // The sword is at (4, 0) and the arm at the origin, so the recoil points along (-1, 0). The
  // blade and the holder stand 20 m and 10 m up, and a direction taken from either would put part
  // of the push into y. The blade gets 30 m/s at 1 kg and the torso 50 m/s at 2 kg.
  EXPECT_NEAR(own->velocity().x, -30, 0.1f);
  EXPECT_NEAR(torso->velocity().x, -50, 0.1f);
}

TEST_F(Effects, ALollipopThrowsLightWeaponsHarderAndRecoilsItsHolder) {
  Physics2D::set_gravity({0, 0});
  // Every collider made here is a trigger, so bodies that overlap do not push each other and the
  // velocities stay those the hit gave.
  auto body = [&](const char* name, float mass, Vec2 at) {
    GameObject* o = eng->create_object(name);
    o->transform().set_position(Vec3{at, 0});
    auto* rb = o->add_component<Rigidbody2D>();
    rb->set_mass(mass);
    o->add_component<CircleCollider2D>()->set_trigger(true);
    return rb;
  };
  Rigidbody2D* swing = body("Swing", 1, {0, 0});
  Rigidbody2D* holder = body("Holder", 3, {0, 5});
  auto* hit = swing->game_object()->add_component<LollipopHit>();
  hit->rb = swing;
  hit->corps = holder;
  steps(1);
  swing->set_velocity({2, 0});
  struct Case { float mass; float vx; };
  // Two rules meet at 1 kg. Up to and including it the speed is swing x 5 x 2 x mass: 20 at 1 kg
  // and 10 at 0.5 kg. Above it the speed is swing x 5 / mass, about 9.9 at 1.01 kg, so a hair more
  // weight halves the throw.
  for (Case c : {Case{1, 2 * 5 * 2}, Case{1.01f, 2 * 5 / 1.01f}, Case{0.5f, 2 * 5 * 2 * 0.5f}}) {
    Rigidbody2D* w = body("Weapon", c.mass, {10, 0});
    w->game_object()->set_tag(strings::kTagWeapon);
    steps(1);
    // The swing's speed is the leading 2 in each expected value, so it is set again right before
    // the hit.
    swing->set_velocity({2, 0});
    // A hit leaves this flag set. Clearing it lets the check below show that the present hit set
    // it again.
    hit->touch = false;
    hit->on_trigger_enter(*w->game_object()->get_component<Collider2D>());
    EXPECT_NEAR(w->velocity().x, c.vx, 1e-3) << c.mass;
    EXPECT_TRUE(hit->touch);
    w->game_object()->set_active(false);
  }
  Rigidbody2D* enemy = body("Enemy", 1, {-10, 0});
  enemy->game_object()->set_layer(layers::kTeamBody[1]);
  swing->set_velocity({2, 0});
  hit->on_trigger_enter(*enemy->game_object()->get_component<Collider2D>());
  // The holder is thrown against the swing, -6 for a swing of +2. Its velocity is not reset
  // anywhere in this test, so a hit added above could change this number.
  EXPECT_NEAR(holder->velocity().x, -6, 1e-4);
}

TEST_F(Effects, AnExplosionHitBoxShowsItsScaleAStepLate) {
  GameObject* o = eng->create_object("HitBox");
  auto* box = o->add_component<explosionHitBox>();
  box->tailleFixe = 1;
  box->Inc = 0.5f;
  steps(1);  // starts at 1, shows 1, grows to 1.5
  EXPECT_FLOAT_EQ(o->transform().local_scale().x, 1);
  EXPECT_FLOAT_EQ(box->taille, 1.5f);
  steps(1);
  EXPECT_FLOAT_EQ(o->transform().local_scale().x, 1.5f);
  o->set_active(false);
  o->set_active(true);
  // Switching on puts the size and the shown scale back at once, without a step. Otherwise a
  // reused box would appear for one step at its last size.
  EXPECT_FLOAT_EQ(box->taille, 1);
  EXPECT_FLOAT_EQ(o->transform().local_scale().x, 1);
}

TEST_F(Effects, DestroyOnHitSwitchesOffAfterAContactButNeverCutsALaterLifeShort) {
  GameObject* o = eng->create_object("Shot");
  auto* d = o->add_component<DestroyOnHit>();
  steps(1);
  // An empty report is enough: the component switches off without needing to know what it hit.
  d->on_collision_enter(Collision2D{});
  seconds(0.12f);
  EXPECT_FALSE(o->active_self());
  o->set_active(true);
  d->on_collision_enter(Collision2D{});
  steps(1);
  o->set_active(false);  // back to the pool, and out again at once
  o->set_active(true);
  // The first life ended within 0.12 s of its contact. Waiting 0.2 s therefore goes past the
  // moment when the switch-off left pending by the previous life would have struck this one.
  seconds(0.2f);
  EXPECT_TRUE(o->active_self());
}
