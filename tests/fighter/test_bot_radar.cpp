#include <gtest/gtest.h>

#include <cmath>

#include "assets/weapon_table.h"
#include "fighter/bot_direction.h"
#include "fighter/bot_radar.h"
#include "fighter/human_input.h"
#include "platform/render/sprite_renderer.h"
#include "support/match_fixture.h"

using namespace hf;
using hf::testing::MatchFixture;

namespace {

struct RadarBot : MatchFixture {
  PlayerDirection* own = nullptr;
  radarDetect* radar = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    own = fighter(0, 0);
    own->get_component<humCont>()->set_enabled(false);
    radar = build_radar(own);
    steps(1);
  }
  // Parks the arm at an angle and stops it turning, so that reports land in a known slot.
  void park(float degrees) {
    radar->rotSpeed = 0;
    radar->RotPos = degrees;
  }
};

struct DirectionBot : MatchFixture {
  PlayerDirection* own = nullptr;
  AiDirection* bot = nullptr;
  AiManaj* manaj = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    own = fighter(0, 0);
    own->get_component<humCont>()->set_enabled(false);
  }
  void attach(int level, GameObject* player_one = nullptr) {
    bot = attach_direction_bot(own, level, player_one);
    manaj = own->get_component<AiManaj>();
    steps(1);
  }
};

}  // namespace

TEST(BotWeaponClassTable, EveryWeaponNumberHasItsClass) {
  struct Row { int w; BotWeaponClass c; };
  const BotWeaponClass R{true, false, false}, RE{true, false, true}, C{false, true, false}, CE{false, true, true},
      none{};
  for (Row r : {Row{4, R}, Row{8, R}, Row{40, R}, Row{3, RE}, Row{31, RE}, Row{2, C}, Row{33, C}, Row{1, CE},
                Row{11, CE}, Row{37, CE}, Row{0, none}, Row{41, none}, Row{-1, none}})
    EXPECT_EQ(bot_weapon_class(r.w), r.c) << r.w;
  // 18 ranged, 7 ranged escapes, 8 close, 7 close escapes: every number 1 to 40 once.
  int counts[4] = {};
  for (int w = 1; w <= 40; ++w) {
    const BotWeaponClass c = bot_weapon_class(w);
    EXPECT_NE(c.Range, c.Close) << w;
    ++counts[(c.Close ? 2 : 0) + (c.Escape ? 1 : 0)];
  }
  EXPECT_EQ(counts[0], 18);
  EXPECT_EQ(counts[1], 7);
  EXPECT_EQ(counts[2], 8);
  EXPECT_EQ(counts[3], 7);
}

// The weapon-number table the menu and the hand-out use says the same of every weapon.
TEST(BotWeaponClassTable, AgreesWithTheWeaponNumberTable) {
  for (int w = 1; w <= 40; ++w) {
    const assets::WeaponEntry* e = assets::weapon_entry(w);
    ASSERT_NE(e, nullptr) << w;
    const BotWeaponClass c = bot_weapon_class(w);
    EXPECT_EQ(c, (BotWeaponClass{e->range, e->close, e->escape})) << w << " " << e->name;
  }
}

TEST(BotActionWeights, ByLevelNearnessAndTheShieldRule) {
  using W = AiDirection::Weights;
  struct Row { int L; bool shield, near, survival; W w; };
  for (Row r : {Row{0, true, true, false, W{30, 50, 0, 20}}, Row{0, true, false, false, W{30, 50, 0, 20}},
                Row{2, true, true, false, W{40, 40, 4, 16}}, Row{2, true, false, false, W{40, 40, 2, 18}},
                Row{2, false, true, false, W{32, 24, 18, 16}}, Row{2, false, false, false, W{32, 24, 16, 18}},
                Row{5, false, false, true, W{50, 15, 0, 0}}, Row{5, true, true, true, W{55, 25, 0, 0}}})
    EXPECT_EQ(AiDirection::action_weights(r.L, r.shield, r.near, r.survival), r.w)
        << "L" << r.L << " shield " << r.shield << " near " << r.near << " survival " << r.survival;
}

TEST_F(DirectionBot, SurvivalDrawsChaseOnFiftyOneInSixtyFiveAndWanderOnTheRest) {
  gm->Survival = true;
  gm->EnergyShield = false;
  attach(1);
  seconds(0.1f);  // InitAi: survival takes every Human and level 5
  EXPECT_TRUE(bot->AI_SurvivalMode);
  EXPECT_EQ(bot->Level, 5);
  EXPECT_FALSE(bot->OtherStickman.empty());
  int chases = 0;
  const int n = 1300;
  for (int i = 0; i < n; ++i) {
    bot->chooseAction();
    EXPECT_EQ(bot->R_Cherche + bot->R_Random + bot->R_Shield + bot->R_Jump, 65);
    chases += bot->IsFollowing;
  }
  EXPECT_NEAR(chases / double(n), 51 / 65.0, 0.04);
}

TEST_F(DirectionBot, WeaponClassComesFromTheRedSlotsWeaponOrItsRandomPick) {
  own->AiMaster = true;
  own->AI = true;
  gm->weaponR = 0;
  attach(3);
  bot->Choose2 = -1;  // random weapon, nothing picked: no class
  seconds(0.1f);
  EXPECT_FALSE(bot->Range || bot->Close || bot->Escape);
  bot->Choose2 = 2;  // template 2 is weapon 3: ranged, escapes
  bot->WeaponType();
  EXPECT_TRUE(bot->Range && bot->Escape && !bot->Close);
}

TEST_F(DirectionBot, ChanceLevelTenAlwaysFiresAndZeroNever) {
  attach(0);
  seconds(0.1f);
  bot->AI_SurvivalMode = false;
  bot->Range = true;
  for (int level : {10, 0}) {
    bot->Level = level;
    int fired = 0;
    for (int i = 0; i < 200; ++i) {
      bot->IsFollowing = true;
      own->direction = {1, 0};
      bot->WeaponAbility();
      fired += own->direction == Vec2{};
    }
    EXPECT_EQ(fired, level == 10 ? 200 : 0) << level;
  }
  // A close-combat kit fires only near its player, an escaping one only while avoiding.
  bot->Level = 10;
  bot->Range = false;
  bot->Close = true;
  bot->near = false;
  bot->IsFollowing = true;
  own->direction = {1, 0};
  bot->WeaponAbility();
  EXPECT_EQ(own->direction, (Vec2{1, 0}));
  bot->near = true;
  bot->WeaponAbility();
  EXPECT_EQ(own->direction, Vec2{});
  // The move resumes 0.1 s after the ability.
  bot->DirPlayer = {0, 1};
  seconds(0.12f);
  EXPECT_EQ(own->direction, (Vec2{0, 1}));
}

TEST_F(DirectionBot, OnePlayerChaseAimsNearThePlayerAndMarksItNear) {
  own->AI = true;
  PlayerDirection* player = fighter(10, 1, 0);
  attach(2, player->game_object());
  seconds(0.1f);
  EXPECT_FALSE(bot->AI_SurvivalMode);
  int chased = 0;
  for (int i = 0; i < 100; ++i) {
    bot->chooseAction();
    if (!bot->IsFollowing) continue;
    ++chased;
    // Off by at most 30 / 98 metres on each axis at level 2, seen from 10 m.
    EXPECT_GT(own->direction.x, 0.99f);
    EXPECT_EQ(bot->DirPlayer, own->direction);
  }
  EXPECT_GT(chased, 20);
  EXPECT_TRUE(bot->near);  // 10 m: 100 square metres is below 200
}

TEST_F(DirectionBot, AvoidingTurnsTheFighterAwayAndHoldsOffNewActionsForADoublePointTwoSeconds) {
  attach(2);
  const Vec2 away{-0.6f, 0.8f};
  manaj->OnAvoidDanger(away);  // before 0.5 s: not yet listening
  EXPECT_FALSE(bot->IsAvoiding);
  seconds(0.5f);
  ASSERT_TRUE(manaj->launch);
  manaj->OnAvoidDanger(away);
  EXPECT_EQ(own->direction, away);
  EXPECT_TRUE(bot->IsAvoiding);
  EXPECT_FALSE(bot->IsFollowing);
  // No new action while giving way: the direction stays the avoiding one.
  bot->chooseAction();
  EXPECT_EQ(own->direction, away);
  seconds(1.1f);
  EXPECT_TRUE(bot->IsAvoiding);
  seconds(0.15f);
  EXPECT_FALSE(bot->IsAvoiding);
}

TEST_F(RadarBot, TwentyDirectionSlotsOverATurn) {
  ASSERT_EQ(radar->radarVisual.size(), 20u);
  EXPECT_FLOAT_EQ(radar->radarVisual[0].time, 0);
  EXPECT_NEAR(radar->radarVisual[19].time, 0.95f, 1e-5);
  EXPECT_EQ(radar->percLine.size(), 7u);
}

TEST_F(RadarBot, ReportsScoreTheSlotUnderTheArmAndAFullTurnIsSlotZero) {
  struct Case { float rot; int slot; };
  for (Case c : {Case{0, 0}, Case{17.9f, 0}, Case{18, 1}, Case{90, 5}, Case{359.9f, 19}, Case{360, 0}}) {
    radar->ResetRadar();
    radar->radarXPosPast = -1;
    park(c.rot);
    radar->ReceiveRadar(6, radarDetect::kLava);
    EXPECT_EQ(radar->radarXPos, c.slot) << c.rot;
    EXPECT_FLOAT_EQ(radar->radarVisual[c.slot].value, -30) << c.rot;
  }
}

TEST_F(RadarBot, RingWeightsOfGroundLavaAndEnemies) {
  struct Case { int ring, kind; float score; };
  // Ring 6 (line 0, next to the torso) counts most; ring 0 nothing.
  for (Case c : {Case{6, radarDetect::kGround, -6}, Case{6, radarDetect::kLava, -30}, Case{6, radarDetect::kEnemy, 30},
                 Case{3, radarDetect::kEnemy, 15}, Case{3, radarDetect::kGround, -3}, Case{0, radarDetect::kEnemy, 0},
                 Case{0, radarDetect::kLava, 0}, Case{0, radarDetect::kGround, 0}}) {
    radar->ResetRadar();
    radar->radarXPosPast = -1;
    radar->FollowAI = false;
    park(100);
    radar->ReceiveRadar(c.ring, c.kind);
    EXPECT_FLOAT_EQ(radar->radarVisual[5].value, c.score) << c.ring << " " << c.kind;
    EXPECT_TRUE(radar->FollowAI);
  }
  // A second report in the same slot changes the line but adds nothing.
  radar->ReceiveRadar(6, radarDetect::kEnemy);
  EXPECT_EQ(radar->percLine[0], radarDetect::kEnemy);
  EXPECT_FLOAT_EQ(radar->radarVisual[5].value, 0);
  // A ring outside 0 to 6 is ignored, also in a new slot that is scored.
  for (int ring : {7, 9, -1, -2}) {
    radar->ResetRadar();
    radar->radarXPosPast = -1;
    radar->radarVisual[5].value = 4;
    radar->ReceiveRadar(ring, radarDetect::kEnemy);
    EXPECT_FLOAT_EQ(radar->radarVisual[5].value, 4) << ring;
    for (int line : radar->percLine) EXPECT_EQ(line, -1) << ring;
  }
}

TEST_F(RadarBot, EqualBestScoresTakeTheLeadOnACoinToss) {
  // Three slots tied at 12: each later one takes the lead with one chance in two, so the last
  // leads half the time and each of the others a quarter.
  int wins[20] = {};
  for (int i = 0; i < 400; ++i) {
    radar->ResetRadar();
    for (int slot : {5, 9, 13}) radar->radarVisual[static_cast<size_t>(slot)].value = 12;
    radar->radarVisual[2].value = 11;
    radar->ChooseDirection();
    ++wins[static_cast<int>(radar->SetAngleTest) / 18];
  }
  EXPECT_EQ(wins[5] + wins[9] + wins[13], 400);
  EXPECT_GT(wins[13], 160);
  EXPECT_LT(wins[13], 240);
  for (int slot : {5, 9}) {
    EXPECT_GT(wins[slot], 65) << slot;
    EXPECT_LT(wins[slot], 135) << slot;
  }
}

TEST_F(RadarBot, TheBestScoredSlotSteersAndNothingPositiveStaysStraightRight) {
  radar->ResetRadar();
  radar->radarVisual[7].value = -3;
  radar->ChooseDirection();
  EXPECT_FLOAT_EQ(radar->SetAngleTest, 0);
  EXPECT_NEAR(own->direction.x, 1, 1e-5);
  EXPECT_NEAR(own->directionJoy.x, 4, 1e-5);
  radar->radarVisual[5].value = 12;  // slot 5: 90 degrees, straight up
  radar->radarVisual[9].value = 3;
  radar->ChooseDirection();
  EXPECT_FLOAT_EQ(radar->SetAngleTest, 90);
  EXPECT_NEAR(own->direction.y, 1, 1e-5);
  // A deviation bends the direction, which stays a unit vector.
  own->Devx = 1;
  radar->ChooseDirection();
  EXPECT_NEAR(own->direction.length(), 1, 1e-5);
  EXPECT_NEAR(own->direction.x, std::sqrt(0.5f), 1e-5);
}

TEST_F(RadarBot, OneChoicePerTurnAndChasingShrinksTheStepToAMetre) {
  // A full turn in 40 steps gives one choice as the arm enters the first quarter.
  int choices = 0;
  radar->radarVisual[10].value = 50;  // 180 degrees
  for (int i = 0; i < 40; ++i) {
    int before = radar->Step;
    steps(1);
    if (before == 0 && radar->Step == 1) ++choices;
  }
  EXPECT_EQ(choices, 1);
  // Chasing a part 10 m to the right: the step is under a metre, and the stick shows it x 4.
  PlayerDirection* enemy = fighter(10, 1);
  steps(1);
  radar->Follow = enemy->tete->game_object();
  radar->FollowAI = true;
  radar->rotSpeed = 0;
  radar->Step = 1;
  steps(1);
  EXPECT_NEAR(own->direction.length(), 1, 1e-4);
  EXPECT_GT(own->direction.x, 0.9f);
  EXPECT_LE(own->directionJoy.length(), 4.0f + 1e-4f);
  EXPECT_GT(own->directionJoy.length(), 4.0f / 1.1f - 1e-4f);
}

TEST_F(RadarBot, SensorsReportGroundLavaAndOtherTeamsOnlyAndGoBlind) {
  auto sensors = radar->game_object()->get_components_in_children<DetectAITest>(true);
  ASSERT_EQ(sensors.size(), 7u);
  DetectAITest* s = sensors[0];
  // Met directly through the trigger callback with objects of each kind.
  auto thing = [&](const char* tag, int layer) {
    GameObject* o = eng->create_object("Thing");
    o->set_tag(tag);
    o->set_layer(layer);
    auto* c = o->add_component<CircleCollider2D>();
    c->set_trigger(true);
    return c;
  };
  radar->ResetRadar();
  radar->radarXPosPast = -1;
  park(0);
  s->on_trigger_enter(*thing("Untagged", layers::kTeamBody[0]));  // own team: nothing
  EXPECT_FALSE(s->blind());
  s->on_trigger_enter(*thing("Untagged", layers::kTeamBody[2]));
  EXPECT_TRUE(s->blind());
  EXPECT_EQ(s->Time, 5);
  EXPECT_TRUE(radar->Follow);
  EXPECT_FALSE(s->cc->enabled());
  // Five blind steps, then the trigger is back.
  steps(4);
  EXPECT_TRUE(s->blind());
  steps(1);
  EXPECT_FALSE(s->blind());
  EXPECT_TRUE(s->cc->enabled());
  s->on_trigger_enter(*thing(strings::kTagProp, layers::kProp));
  EXPECT_EQ(s->Time, 2);
  s->on_trigger_enter(*thing("Untagged", layers::kLava));
  EXPECT_EQ(s->Time, 5);
  EXPECT_EQ(s->sp->color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(RadarBot, TheTurningArmFeelsTheGroundUnderTheFighter) {
  // Left to turn, the lower half of each turn drags the sensors through the floor.
  radar->ResetRadar();
  int ground_reports = 0;
  auto sensors = radar->game_object()->get_components_in_children<DetectAITest>(true);
  for (int i = 0; i < 80; ++i) {
    steps(1);
    for (auto* s : sensors) ground_reports += s->blind() && s->sp->color == Color{0, 0, 0, 0.5f};
  }
  EXPECT_GT(ground_reports, 0);
}
