#include <gtest/gtest.h>

#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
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
}  // namespace

TEST_F(HealthTest, HealthBarsOffOnlyAKnockOutBlowCounts) {
  struct Case { bool bars; float damage; float hp_after; bool dead; };
  for (Case c : {Case{true, 0.3f, 0.7f, false}, Case{false, 15.0f, 1.0f, false}, Case{false, 15.01f, -1.0f, true},
                 Case{true, -0.5f, 1.0f, false}}) {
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
  hp(a).ApplyDamage(0.5f);
  EXPECT_FLOAT_EQ(hp(a).Hp, 0.6f);
  hp(a).BiggerReverseTimer(5);
  seconds(4.9f);
  EXPECT_FLOAT_EQ(hp(a).damRedu, 0.8f);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(hp(a).damRedu, 1.0f);
  EXPECT_NEAR(a->tete->transform().local_scale().x, 1.0f, 1e-5);
  // A factor of 0 (health bars off) stays 0.
  hp(b).damRedu = 0;
  hp(b).Bigger();
  hp(b).BiggerReverse();
  EXPECT_EQ(hp(b).damRedu, 0);
}

TEST_F(HealthTest, DeathCountsTheGameSwitchesControlOffAndSchedulesTheSteps) {
  PlayerDirection* c = fighter(0, 2);
  steps(2);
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
  seconds(2.9f);
  EXPECT_GT(colliders_on(a), 0);
  seconds(0.2f);
  EXPECT_EQ(colliders_on(a), 0);
  seconds(3.0f);
  for (auto* body : a->game_object()->get_components_in_children<Rigidbody2D>(true)) EXPECT_FALSE(body->simulated());
  // A second death of the same fighter changes nothing.
  hp(a).ApplyDamage(2);
  EXPECT_EQ(Prefs::get_int(strings::kKeyGamesPlayed, 0), 1);
  // The last fighter to die is counted, but no death steps follow for it.
  hp(b).ApplyDamage(2);
  hp(c).ApplyDamage(2);
  EXPECT_EQ(Prefs::get_int(strings::kKeyGamesPlayed, 0), 3);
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
  hp(b).ApplyDamage(5);
  seconds(1.1f);
  EXPECT_FALSE(b->corps[0]->enabled());
}

TEST_F(HealthTest, SpinningStunSpinsTheTorsoAndRecovers) {
  float before = a->corpsR->rotation();
  hp(a).StunTurnante(1.0f);
  TournateState& spin = *hp(a).stunTurn;
  EXPECT_TRUE(spin.Active);
  EXPECT_TRUE(std::fabs(spin.rotSide) == 500);
  EXPECT_FALSE(a->corps[0]->enabled());
  hp(a).StunTurnante(3.0f);  // ignored while running
  seconds(0.5f);
  EXPECT_GT(std::fabs(a->corpsR->rotation() - before), 20);
  seconds(0.6f);
  EXPECT_FALSE(spin.Active);
  EXPECT_TRUE(a->corps[0]->enabled());
  EXPECT_FALSE(spin.enabled());
}

TEST_F(HealthTest, FreezeHoldsThePoseForItsSteps) {
  steps(30);
  hp(a).congelat(40);
  congelation& ice = *hp(a).congel;
  ASSERT_EQ(ice.relativeRot.size(), hp(a).allRb.size());
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(a->jambes[0]->enabled());
  std::vector<float> rel0 = ice.relativeRot;
  steps(39);
  EXPECT_TRUE(ice.enabled());
  float base = hp(a).allRb[0]->rotation();
  for (size_t i = 1; i < hp(a).allRb.size(); ++i)
    EXPECT_NEAR(hp(a).allRb[i]->rotation() - base, rel0[i], 20.0f) << i;  // joints make the statue soft
  steps(1);
  EXPECT_FALSE(ice.enabled());
  EXPECT_TRUE(a->enabled());
  EXPECT_TRUE(a->jambes[0]->enabled());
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
  EXPECT_FLOAT_EQ(bar.transform().local_scale().x, 0.5f);
  EXPECT_FLOAT_EQ(bar.transform().local_position().x, 1.23f);
  EXPECT_TRUE(bar.enabled());
  steps(151);
  EXPECT_FALSE(bar.enabled());
}
