/*
 * Checks a fighter's CharHP: damage, growth, death, stuns, freezing, paralysis and the health bar.
 * HealthTest puts two fighters into a match and runs two steps; the tests then call CharHP methods
 * directly and advance the match with steps or seconds to see timed effects begin and end. Several
 * effects are sampled just before and just after they are due, so the waits within a test add up
 * and their order matters. Results are read from CharHP and from what a hit reaches: body scripts,
 * colliders, rigid bodies, the referee's targets and the stored game count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs.h"
#include "support/match_fixture.h"

using namespace hf;
using hf::testing::MatchFixture;

namespace {
struct HealthTest : MatchFixture {
  PlayerDirection* a = nullptr;
  PlayerDirection* b = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    a = fighter(-3, 0);
    b = fighter(3, 1);
    steps(2);
  }
  CharHP& hp(PlayerDirection* p) { return *p->CharData; }
};
// An angle difference in degrees brought into [-180, 180).
float wrap(float d) { return std::fmod(std::fmod(d + 180, 360) + 360, 360) - 180; }
}  // namespace

TEST_F(HealthTest, HealthBarsOffOnlyAKnockOutBlowCounts) {
  struct Case { bool bars; float damage; float hp_after; bool dead; };
  // With health bars on, damage comes off Hp, 1 - 0.3 = 0.7, and a negative amount leaves it at 1.
  // With them off a blow is all or nothing: exactly 15 does no harm, while 15.01 sets Hp to -1 and
  // kills.
  for (Case c : {Case{true, 0.3f, 0.7f, false}, Case{false, 15.0f, 1.0f, false}, Case{false, 15.01f, -1.0f, true},
                 Case{true, -0.5f, 1.0f, false}}) {
    // Each case rebuilds the match, so a fighter killed in one does not carry over. HealthBar is
    // set before the fighters are created, so they start under the rule being tested.
    TearDown();
    gm = nullptr;
    MatchFixture::SetUp();
    gm->HealthBar = c.bars;
    a = fighter(-3, 0);
    b = fighter(3, 1);
    steps(2);
    hp(a).ApplyDamage(c.damage);
    EXPECT_FLOAT_EQ(hp(a).Hp, c.hp_after) << c.damage;
    EXPECT_EQ(hp(a).death, c.dead) << c.damage;
  }
}

TEST_F(HealthTest, GrowthTakesEightTenthsAndRestoresOne) {
  hp(a).Bigger();
  EXPECT_FLOAT_EQ(hp(a).damRedu, 0.8f);
  EXPECT_FLOAT_EQ(a->speed, assets::fighter_tuning::kWalkSpeed * 0.75f);
  Vec3 head_scale = a->tete->transform().local_scale();
  EXPECT_FLOAT_EQ(head_scale.x, 1.5f);
  // The factor of 0.8 scales the hit: 0.5 * 0.8 = 0.4, which leaves 1 - 0.4 = 0.6.
  hp(a).ApplyDamage(0.5f);
  EXPECT_FLOAT_EQ(hp(a).Hp, 0.6f);
  hp(a).BiggerReverseTimer(5);
  // 4.9 s stops short of the 5 s timer, and the 0.2 s after it runs past the end.
  seconds(4.9f);
  EXPECT_FLOAT_EQ(hp(a).damRedu, 0.8f);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(hp(a).damRedu, 1.0f);
  EXPECT_NEAR(a->tete->transform().local_scale().x, 1.0f, 1e-5);
  // A factor of 0 (health bars off) stays 0.
  hp(b).damRedu = 0;
  // Neither growing nor shrinking back may write 0.8 or 1 over the 0.
  hp(b).Bigger();
  hp(b).BiggerReverse();
  EXPECT_EQ(hp(b).damRedu, 0);
}

TEST_F(HealthTest, DeathCountsTheGameSwitchesControlOffAndSchedulesTheSteps) {
  PlayerDirection* c = fighter(0, 2);
  steps(2);
  // Three fighters are needed: once a is dead two still stand, so its death steps are scheduled.
  ASSERT_EQ(referee->targets.size(), 3u);
  hp(a).ApplyDamage(2);
  EXPECT_TRUE(hp(a).death);
  EXPECT_EQ(Prefs::get_int(strings::kKeyGamesPlayed, 0), 1);
  EXPECT_EQ(gm->nombreParty, 1);
  EXPECT_EQ(referee->targets.size(), 2u);
  for (auto& s : hp(a).scriptRemove) EXPECT_FALSE(s->enabled());
  auto colliders_on = [](PlayerDirection* p) {
    int n = 0;
    for (auto* col : p->game_object()->get_components_in_children<Collider2D>(true)) n += col->enabled();
    return n;
  };
  auto simulated = [](PlayerDirection* p) {
    int n = 0;
    for (auto* body : p->game_object()->get_components_in_children<Rigidbody2D>(true)) n += body->simulated();
    return n;
  };
  // Colliders go off between 2.9 and 3.1 s after the death, bodies and sprites between 5.9 and 6.1
  // s. Changing one wait shifts all the later checks.
  seconds(2.9f);
  EXPECT_GT(colliders_on(a), 0);
  seconds(0.2f);
  EXPECT_EQ(colliders_on(a), 0);
  seconds(2.8f);  // 5.9 s
  EXPECT_GT(simulated(a), 0);
  int drawn = 0;
  for (auto* s : a->game_object()->get_components_in_children<SpriteRenderer>(true)) drawn += s->enabled();
  EXPECT_GT(drawn, 0);
  seconds(0.2f);  // 6.1 s
  EXPECT_EQ(simulated(a), 0);
  // Sprites on the body layers stop drawing; the others' objects go out.
  for (auto* s : a->game_object()->get_components_in_children<SpriteRenderer>(true)) {
    if (layers::is_body_layer(s->game_object()->layer()))
      EXPECT_FALSE(s->enabled()) << s->game_object()->name();
    else
      EXPECT_FALSE(s->game_object()->active_self()) << s->game_object()->name();
  }
  // A second death of the same fighter changes nothing.
  hp(a).ApplyDamage(2);
  EXPECT_EQ(Prefs::get_int(strings::kKeyGamesPlayed, 0), 1);
  // The last fighter to die is counted, but no death steps follow for it.
  hp(b).ApplyDamage(2);
  hp(c).ApplyDamage(2);
  EXPECT_EQ(Prefs::get_int(strings::kKeyGamesPlayed, 0), 3);
  // 7 s is well past the 3 s after which the first dead fighter lost its colliders.
  seconds(7);
  EXPECT_GT(colliders_on(c), 0);
}

TEST_F(HealthTest, StunGoesLimpAndRecoversButNeverWakesTheDead) {
  hp(a).stunAct(1.0f);
  EXPECT_TRUE(hp(a).stun);
  EXPECT_FALSE(a->corps[0]->enabled());
  seconds(1.05f);
  EXPECT_FALSE(hp(a).stun);
  EXPECT_TRUE(a->corps[0]->enabled());
  hp(b).stunAct(1.0f);
  // The death falls within the one-second stun, so the stun's end must not switch the body scripts
  // back on.
  hp(b).ApplyDamage(5);
  seconds(1.1f);
  EXPECT_FALSE(b->corps[0]->enabled());
}

TEST_F(HealthTest, SpinningStunSpinsTheTorsoAndRecovers) {
  float before = a->corpsR->rotation();
  hp(a).StunTurnante(1.0f);
  TournateState& spin = *hp(a).stunTurn;
  EXPECT_TRUE(spin.Active);
  // The spin may go either way, so only its size is checked.
  EXPECT_TRUE(std::fabs(spin.rotSide) == 500);
  EXPECT_FALSE(a->corps[0]->enabled());
  for (Rigidbody2D* torso : {spin.Corps1.get(), spin.Corps2.get()}) EXPECT_FLOAT_EQ(torso->linear_drag(), 100);
  hp(a).StunTurnante(3.0f);  // ignored while running
  seconds(0.5f);
  EXPECT_GT(std::fabs(a->corpsR->rotation() - before), 20);
  // 1.1 s in total is past the first stun's 1 s but far short of the 3 s asked for by the second
  // call, so an inactive spin shows that the second call did not extend it.
  seconds(0.6f);
  EXPECT_FALSE(spin.Active);
  EXPECT_TRUE(a->corps[0]->enabled());
  for (Rigidbody2D* torso : {spin.Corps1.get(), spin.Corps2.get()}) EXPECT_FLOAT_EQ(torso->linear_drag(), 0);
  EXPECT_FALSE(spin.enabled());
}

TEST_F(HealthTest, FreezeHoldsThePoseForItsSteps) {
  // High in the air, so that only the statue's own joints act on its bodies.
  PlayerDirection* f = fighter(12, 2, 1, 30);
  steps(30);
  hp(f).congelat(40);
  congelation& ice = *hp(f).congel;
  ASSERT_EQ(ice.relativeRot.size(), hp(f).allRb.size());
  EXPECT_FALSE(f->enabled());
  EXPECT_FALSE(f->jambes[0]->enabled());
  // A copy, so later comparisons use the angles from the moment of freezing.
  const std::vector<float> rel0 = ice.relativeRot;
  for (size_t i = 1; i < rel0.size(); ++i)
    EXPECT_FLOAT_EQ(rel0[i], hp(f).allRb[i]->rotation() - hp(f).allRb[0]->rotation()) << i;
  float worst = 0;
  // These are 39 of the 40 frozen steps; the single step after the loop is the 40th and ends the
  // freeze.
  for (int s = 0; s < 39; ++s) {
    steps(1);
    // Angles are taken relative to the first body, so the statue may turn as a whole. wrap keeps a
    // full turn from counting as an error: a difference of 359 becomes -1.
    const float base = hp(f).allRb[0]->rotation();
    for (size_t i = 1; i < hp(f).allRb.size(); ++i)
      worst = std::max(worst, std::fabs(wrap(hp(f).allRb[i]->rotation() - base - rel0[i])));
  }
  EXPECT_LT(worst, 3.0f);  // every body keeps its angle to the first: one rigid statue
  EXPECT_TRUE(ice.enabled());
  EXPECT_GT(f->corpsR->position().y, 5);  // still falling freely
  steps(1);
  EXPECT_FALSE(ice.enabled());
  EXPECT_TRUE(f->enabled());
  EXPECT_TRUE(f->jambes[0]->enabled());
}

TEST_F(HealthTest, ParalysisFreezesRotationThenLetsGo) {
  hp(a).ParalyseReverseTimer(0.6f, true);
  EXPECT_EQ(a->tete->constraints(), Constraints::FreezeRotation);
  EXPECT_EQ(a->tete->velocity(), Vec2{});
  seconds(0.62f);
  EXPECT_EQ(a->tete->constraints(), Constraints::None);
}

TEST_F(HealthTest, HealthBarShrinksTowardItsRightEnd) {
  seconds(0.2f);  // the bar has taken its full health
  barre& bar = *hp(a).barreHp;
  EXPECT_FLOAT_EQ(bar.MaxHp, 1.0f);
  hp(a).ApplyDamage(0.5f);
  // No step runs between the hit and these checks, so the bar is already resized when ApplyDamage
  // returns: 0.5 of a MaxHp of 1 gives a scale of 0.5.
  EXPECT_FLOAT_EQ(bar.transform().local_scale().x, 0.5f);
  EXPECT_FLOAT_EQ(bar.transform().local_position().x, 1.23f);
  EXPECT_TRUE(bar.enabled());
  steps(151);
  EXPECT_FALSE(bar.enabled());
}
