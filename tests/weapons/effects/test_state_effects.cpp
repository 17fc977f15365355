/*
 * Checks four effects that act on a fighter or a weapon: a paralysing trap, an electric blade, a
 * hiding bubble and an axe's shock wave. The tests call the trigger and collision handlers
 * directly; the timed ones then count physics steps of 0.02 s to find when the effect ends or the
 * device is ready again. Constraints and alphas are made uneven beforehand, so a restore to one
 * common default would fail.
 */
#include <gtest/gtest.h>

#include "weapons/effects/effects_fixture.h"
#include "weapons/effects/electric.h"

using namespace hf;
using hf::testing::EffectsFixture;
using assets::Part;

namespace {
struct StateEffects : EffectsFixture {
  std::vector<Rigidbody2D*> bodies(PlayerDirection* p) {
    return p->game_object()->get_components_in_children<Rigidbody2D>(true);
  }
};
// macheElec reaches its axe through ShockWaveAxe, so this bare component supplies just that part
// without a whole axe kit.
struct Axe : Behaviour<Axe>, ShockWaveAxe {};
}  // namespace

TEST_F(StateEffects, ParalysisFreezesRotationAndGivesBackExactlyTheConstraintsItFound) {
  struct Case { bool stop; };
  for (Case c : {Case{true}, Case{false}}) {
    PlayerDirection* p = still_fighter(0, 1);
    steps(2);
    // One hand starts with a constraint of its own, so putting every body back to None would fail
    // the check after the release.
    p->mainsR[0]->set_constraints(Constraints::FreezePositionY);
    for (auto* b : bodies(p)) b->set_velocity({3, 0});
    GameObject* o = spawn(assets::kParalyseTrapTemplate, {0, 0.5f});
    o->set_active(true);
    auto* d = o->get_component<disemblr>();
    d->StopVelocity = c.stop;
    d->on_trigger_enter(collider_of(p, Part::Torso1));
    EXPECT_TRUE(d->EffetLier->active_self());
    for (auto* b : bodies(p)) EXPECT_TRUE(b->constraints() & Constraints::FreezeRotation);
    EXPECT_FLOAT_EQ(p->corpsR->velocity().x, c.stop ? 0 : 3);
    // Resting for 0.5 s: nobody else is paralysed meanwhile.
    PlayerDirection* q = still_fighter(3, 2);
    d->on_trigger_enter(collider_of(q, Part::Torso1));
    EXPECT_EQ(q->corpsR->constraints(), Constraints::None);
    // 73 steps are 1.46 s, still inside the paralysis; the 3 more below make 1.52 s, just past its
    // 1.5 s.
    steps(73);
    EXPECT_TRUE(p->corpsR->constraints() & Constraints::FreezeRotation);  // 1.5 s
    steps(3);
    EXPECT_EQ(p->mainsR[0]->constraints(), Constraints::FreezePositionY);
    EXPECT_EQ(p->corpsR->constraints(), Constraints::None);
    // The next case places its fighters and trap on the same spots, so the ones of this case are
    // switched off first.
    p->game_object()->set_active(false);
    q->game_object()->set_active(false);
    o->set_active(false);
  }
}

TEST_F(StateEffects, AnElectricBladeHurtsParalysesAndRestsAfterAFighterOrAWeapon) {
  // With a multiplier of 1 the torso hit costs 0.08 * 0.5 = 0.04, which leaves Hp at 0.96.
  gm->damageMult = 1;
  PlayerDirection* p = still_fighter(0, 1);
  GameObject* o = spawn(assets::kElecBladeTemplate, {0, 8});  // clear of the fighter: only the test's contacts count
  o->set_active(true);
  steps(1);
  auto* b = o->get_component<elecBlade>();
  b->on_trigger_enter(collider_of(p, Part::Torso1));
  EXPECT_NEAR(p->CharData->Hp, 1 - 0.08f * 0.5f, 1e-5);
  EXPECT_TRUE(b->active);
  EXPECT_TRUE(b->elec->active_self());
  b->on_trigger_enter(collider_of(p, Part::Head));  // resting: ignored
  EXPECT_NEAR(p->CharData->Hp, 1 - 0.08f * 0.5f, 1e-5);
  steps(24);
  EXPECT_TRUE(b->active);
  steps(1);  // rested 0.5 s
  EXPECT_FALSE(b->active);
  GameObject* blade = loose("Blade", {30, 30}, layers::kTeamWeapon[1], strings::kTagWeapon);
  steps(1);
  blade->get_component<Rigidbody2D>()->set_velocity({4, 1});
  b->on_trigger_enter(*blade->get_component<Collider2D>());
  EXPECT_EQ(blade->get_component<Rigidbody2D>()->velocity(), Vec2(-4, -1));
  // A weapon contact rests the blade for 5 steps of 0.02 s, against 25 after a fighter.
  steps(4);
  EXPECT_TRUE(b->active);
  steps(1);  // rested 0.1 s
  EXPECT_FALSE(b->active);
}

TEST_F(StateEffects, TheBubbleHidesOnlyATeamMateAndRestoresEachAlphaAndLayerIt) {
  PlayerDirection* mate = still_fighter(0, 0);
  PlayerDirection* enemy = still_fighter(4, 1);
  steps(1);
  auto sprites = mate->game_object()->get_components_in_children<SpriteRenderer>(true);
  sprites[0]->color.a = 0.7f;  // not every sprite starts opaque
  std::vector<std::pair<float, int>> before;
  for (auto* s : sprites) before.emplace_back(s->color.a, s->game_object()->layer());
  GameObject* o = spawn(assets::kInvisBubbleTemplate, {0, 2});
  o->set_active(true);
  auto* b = o->get_component<dividBullet>();
  b->on_trigger_enter(collider_of(enemy, Part::Torso1));
  EXPECT_FALSE(b->fcont);
  b->on_trigger_enter(collider_of(mate, Part::Torso1));
  EXPECT_FALSE(b->cc->enabled());
  steps(1);
  EXPECT_TRUE(b->contact);
  EXPECT_FLOAT_EQ(mate->tete->get_component<SpriteRenderer>() ? mate->tete->get_component<SpriteRenderer>()->color.a : 0.1f, 0.1f);
  EXPECT_EQ(part(mate, Part::Torso1)->layer(), layers::kUntouchable);
  // The hiding step is the first of the 30 that make 0.6 s: after 1 + 28 = 29 the mate is still
  // hidden, and the next step restores it.
  steps(28);
  EXPECT_EQ(part(mate, Part::Torso1)->layer(), layers::kUntouchable);
  steps(1);  // 0.6 s after it was hidden (the call is made at the start of the hiding step)
  for (size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_FLOAT_EQ(sprites[i]->color.a, before[i].first) << i;
    EXPECT_EQ(sprites[i]->game_object()->layer(), before[i].second) << i;
  }
  EXPECT_TRUE(b->cc->enabled());
  EXPECT_FALSE(b->contact);
}

TEST_F(StateEffects, TheAxeBladeReleasesTheShockWaveOnlyWhileThrownAndNotReturning) {
  GameObject* axeObj = eng->create_object("Axe");
  auto* axe = axeObj->add_component<Axe>();
  auto* wave = axeObj->add_component<CircleCollider2D>();
  wave->set_trigger(true);
  wave->set_enabled(false);
  axe->electricChocWave = wave;
  GameObject* effect = eng->create_object("Wave");
  effect->set_active(false);
  axe->ElectricWaveEffect = effect;
  GameObject* blade = eng->create_object("Blade");
  blade->transform().set_position(Vec3{3, 4, 0});
  auto* m = blade->add_component<macheElec>();
  m->axe = axe;
  struct Case { bool thrown, back, released; };
  // The releasing case comes last because the loop itself never switches the wave and its effect
  // off again.
  for (Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
    axe->Throw = c.thrown;
    axe->Return = c.back;
    m->on_collision_enter({});
    EXPECT_EQ(wave->enabled(), c.released);
    EXPECT_EQ(effect->active_self(), c.released);
  }
  // Throw and Return still allow a release here, so only the showing effect can hold it back. With
  // the effect moved to the origin, away from the blade at (3, 4), a second release that placed it
  // again would show in its position.
  effect->transform().set_position(Vec3{});
  m->on_collision_enter({});  // still showing: nothing again
  EXPECT_EQ(effect->transform().position2(), Vec2(0, 0));
}
