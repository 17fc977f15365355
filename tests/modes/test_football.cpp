#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/maps/football_field.h"
#include "assets/scenes.h"
#include "core/game_modes.h"
#include "fighter/bot_ai.h"
#include "fighter/char_hp.h"
#include "fighter/match_camera.h"
#include "modes/football_ball.h"
#include "modes/football_bot.h"
#include "modes/football_manager.h"
#include "modes/football_props.h"
#include "modes/football_restart.h"
#include "modes/stickman_manag.h"
#include "modes/weapon_choose.h"
#include "support/match_fixture.h"
#include "weapons/framework/collision_weapon.h"

using namespace hf;

namespace {

// The real match scene in football: two humans who never touch a stick, on the football field.
struct FootballTest : hf::testing::MatchFixture {
  void SetUp() override {
    MatchFixture::SetUp();
    assets::register_scenes(*eng);
    gm->Mode = modes::kFootball;
    gm->TypePl = {0, 0, -1, -1};
    gm->TeamPl = {0, 1, 2, 3};
    gm->weaponB = 2;
    gm->weaponR = 6;
    gm->map = 5;
  }
  void load() {
    eng->load_scene_now(1);
    steps(1);
  }
  // Loaded, past the set-up's delayed calls and the release of the fighters.
  void kick_off() {
    load();
    seconds(1);
  }
  footballManager* manager() { return eng->find_object_of_type<footballManager>(true); }
  RestartFootMatch* restart() { return eng->find_object_of_type<RestartFootMatch>(true); }
  ballFoot* ball() { return eng->find_object_of_type<ballFoot>(true); }
  Rigidbody2D* ball_body() { return ball()->rb.get(); }
  StickmanManag* referee_of_scene() { return eng->find_object_of_type<StickmanManag>(true); }
  // The ball alone in mid-air, with no gravity or drag to blur what the ball itself does.
  Rigidbody2D* floating_ball() {
    Rigidbody2D* b = ball_body();
    b->set_gravity_scale(0);
    b->set_linear_drag(0);
    b->set_position({0, 10});
    b->set_velocity({});
    return b;
  }
  // Something touching the ball: an object with a tag and a layer, moving at v.
  Collision2D touch(const char* tag, int layer, Vec2 v) {
    GameObject* o = eng->create_object("Toucher");
    o->set_tag(tag);
    o->set_layer(layer);
    auto* rb = o->add_component<Rigidbody2D>();
    rb->set_body_type(BodyType::Kinematic);
    rb->set_velocity(v);
    return Collision2D{nullptr, nullptr, o, rb, v, 1, {}};
  }
  PlayerDirection* slot(int k) {
    GameObject* o = eng->find_including_inactive("Fighter" + std::to_string(k));
    return o ? o->get_component<PlayerDirection>() : nullptr;
  }
  // Sends the ball into the goal on side `sx` (+1 right, -1 left) and waits for the contact.
  void shoot_into(float sx) {
    ball_body()->set_position({sx * 22, 1});
    ball_body()->set_velocity({sx * 12, 0});
    for (int i = 0; i < 50 && !restart()->restart; ++i) steps(1);
    ASSERT_TRUE(restart()->restart) << "the ball reached the net";
  }
  // From a goal contact to the end of its restart: 1 s, then the hold.
  void play_out_restart() {
    seconds(1);
    for (int i = 0; i < 200 && restart()->enabled(); ++i) steps(1);
  }
};

}  // namespace

TEST_F(FootballTest, TheFieldIsBuiltAndTheFightersAreSetApartWithBootsOnBoth) {
  load();
  EXPECT_NE(eng->find(assets::maps::kFootballFieldTemplate), nullptr);
  footballManager* m = manager();
  ASSERT_NE(m, nullptr);
  // players[0] plays on the right: slot 2, moved 8 m right of its place; slot 1 8 m left.
  EXPECT_EQ(m->players[0].get(), slot(2));
  EXPECT_EQ(m->players[1].get(), slot(1));
  EXPECT_NEAR(slot(2)->transform().position().x, assets::maps::football_field::kFighterStartX + 8, 1e-4);
  EXPECT_NEAR(slot(1)->transform().position().x, -assets::maps::football_field::kFighterStartX - 8, 1e-4);
  ASSERT_EQ(m->rbList.size(), 3u);
  EXPECT_EQ(m->rbList[0].get(), ball_body());
  weaponChoose* w = eng->find_object_of_type<weaponChoose>(true);
  EXPECT_EQ(w->Choose1, 10);
  EXPECT_EQ(w->Choose2, 10);
  // The football camera frames the game; the match camera is off.
  EXPECT_FALSE(eng->find_object_of_type<cameraDualJoystick>(true)->enabled());
}

TEST_F(FootballTest, ThePlayersOwnWeaponsAndMapComeBackAndDamageGoesOff) {
  load();
  EXPECT_EQ(gm->weaponB, 11);
  EXPECT_EQ(gm->weaponR, 11);
  EXPECT_EQ(gm->map, -3);
  seconds(0.4f);
  EXPECT_EQ(gm->weaponB, 11) << "held until 0.5 s";
  seconds(0.12f);
  EXPECT_EQ(gm->weaponB, 2);
  EXPECT_EQ(gm->weaponR, 6);
  EXPECT_EQ(gm->map, 5);
  auto weapons = eng->find_objects_of_type<CollisionWeapon>(true);
  EXPECT_FALSE(weapons.empty());
  for (CollisionWeapon* c : weapons) EXPECT_EQ(c->DAMAGE, 0);
  for (CharHP* hp : eng->find_objects_of_type<CharHP>(true)) EXPECT_EQ(hp->damRedu, 0);
  // What the game stores from now on is the player's own set-up.
  gm->SaveParam();
  EXPECT_EQ(Prefs::get_int(strings::kKeyWeapon[0], -1), 2);
  EXPECT_EQ(Prefs::get_int(strings::kKeyWeapon[1], -1), 6);
}

TEST_F(FootballTest, LeavingBeforeHalfASecondStillGivesThePlayersChoicesBack) {
  load();
  EXPECT_EQ(gm->weaponB, 11);
  gm->Mode = 2;
  eng->load_scene_now(1);
  EXPECT_EQ(gm->weaponB, 2);
  EXPECT_EQ(gm->weaponR, 6);
  EXPECT_EQ(gm->map, 5);
}

TEST_F(FootballTest, AGoalOnEachSideCostsTheConcedingFighterFourTenthsAndHoldsEverythingFor76Steps) {
  kick_off();
  footballManager* m = manager();
  struct Case {
    float side;     // the goal the ball goes into
    int scored;     // the score that counts it
    int conceding;  // slot of the fighter that loses health
  } cases[] = {{+1, 0, 2}, {-1, 1, 1}};
  for (const Case& c : cases) {
    const float hp_before = slot(c.conceding)->CharData->Hp;
    shoot_into(c.side);
    // 1 s from the contact to the restart, and nothing scored before it.
    int waited = 0;
    for (; waited < 100 && !restart()->enabled(); ++waited) {
      EXPECT_EQ(m->score[static_cast<size_t>(c.scored)], 0);
      steps(1);
    }
    EXPECT_NEAR(waited, 50, 1);
    steps(1);
    EXPECT_EQ(m->score[static_cast<size_t>(c.scored)], 1);
    EXPECT_NEAR(slot(c.conceding)->CharData->Hp, hp_before - 0.4f, 1e-5);
    EXPECT_EQ(m->textScore[static_cast<size_t>(c.scored)]->text, "1");
    // Held: the ball at its kick-off place, every body of both fighters on its starting place.
    const Vec2 body_start = m->pos[c.conceding == 2 ? 1 : 2];
    int held = 1;  // the step that scored
    while (restart()->enabled() && held < 200) {
      steps(1);
      ++held;
      EXPECT_NEAR(distance(ball_body()->position(), m->pos[0]), 0, 0.05f);
      EXPECT_NEAR(distance(footballManager::body_of(slot(c.conceding))->position(), body_start), 0, 0.1f);
    }
    EXPECT_EQ(held, 76);
    EXPECT_FALSE(restart()->restart);
  }
}

TEST_F(FootballTest, ABallRestingOnTheNetScoresOncePerRestart) {
  kick_off();
  shoot_into(+1);
  // More touches during the restart ask for it again, but score nothing.
  ball()->on_collision_enter(Collision2D{nullptr, nullptr, eng->find("GoalRight"), nullptr, {}, 1, {}});
  play_out_restart();
  EXPECT_EQ(manager()->score[0], 1);
  EXPECT_EQ(manager()->score[1], 0);
}

TEST_F(FootballTest, TheThirdGoalAgainstAFighterEndsTheMatch) {
  kick_off();
  for (int g = 0; g < 3; ++g) {
    EXPECT_FALSE(referee_of_scene()->ended) << "after " << g << " goals";
    shoot_into(+1);
    play_out_restart();
  }
  EXPECT_LE(slot(2)->CharData->Hp, 0);
  EXPECT_TRUE(slot(2)->CharData->death);
  EXPECT_TRUE(referee_of_scene()->ended);
  EXPECT_EQ(referee_of_scene()->WinningTeam, 0);
  // A decided match counts no more goals.
  const auto before = manager()->score;
  ball_body()->set_position({-22, 1});
  ball_body()->set_velocity({-12, 0});
  seconds(2);
  EXPECT_EQ(manager()->score, before);
}

TEST_F(FootballTest, AKickPushesTheBallWithHalfTheBootsVelocityAndASecondKickWaitsFiveSteps) {
  kick_off();
  Rigidbody2D* b = floating_ball();
  const float m = b->mass();
  ball()->on_collision_enter(touch(strings::kTagWeapon, 9, {20, 4}));
  steps(1);
  EXPECT_NEAR(b->velocity().x * m, 10, 1e-3);  // newton-seconds
  EXPECT_NEAR(b->velocity().y * m, 2, 1e-3);
  // Four steps later the ball is still busy with the first kick.
  steps(3);
  const Vec2 v = b->velocity();
  ball()->on_collision_enter(touch(strings::kTagWeapon, 9, {-30, 0}));
  steps(1);
  EXPECT_NEAR(b->velocity().x, v.x, 1e-4) << "ignored";
  // The fifth step frees it.
  ball()->on_collision_enter(touch(strings::kTagWeapon, 9, {-30, 0}));
  steps(1);
  EXPECT_NEAR((b->velocity().x - v.x) * m, -15, 1e-3);
}

TEST_F(FootballTest, TheSpeedCapSlowsAFastBallEveryStep) {
  kick_off();
  const struct {
    float speed, after_one_step;
  } cases[] = {{40, 40 / 1.02f}, {31.63f, 31.63f / 1.02f}, {31.62f, 31.62f}, {10, 10}};
  for (auto c : cases) {
    Rigidbody2D* b = floating_ball();
    b->set_velocity({c.speed, 0});
    steps(1);
    EXPECT_NEAR(b->velocity().x, c.after_one_step, 1e-3) << c.speed;
  }
}

TEST_F(FootballTest, TheBallTakesTheLookOfTheTeamThatTouchedItAndALimbCarriesIt) {
  kick_off();
  const struct {
    const char* tag;
    int layer;
    int look;
  } cases[] = {{strings::kTagWeapon, 9, 1}, {"Untagged", 18, 1}, {strings::kTagWeapon, 12, 2},
               {"Untagged", 19, 2}, {"Untagged", 24, 2}, {"Untagged", 8, 2}};
  for (auto c : cases) {
    ball()->on_collision_enter(touch(c.tag, c.layer, {}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ball()->sp[static_cast<size_t>(i)]->game_object()->active_self(), i == c.look) << c.layer;
  }
  Rigidbody2D* b = floating_ball();
  b->set_velocity({1, 0});
  ball()->on_collision_enter(touch(strings::kTagLimb, 8, {6, 3}));
  EXPECT_NEAR(b->velocity().x, 3, 1e-5);
  EXPECT_NEAR(b->velocity().y, 1, 1e-5);
}

TEST_F(FootballTest, BarriersRideBetweenTheirTwoHeights) {
  load();
  for (const char* name : {"BarrierLeft", "BarrierRight"}) {
    BarrierFoot* bar = eng->find(name)->get_component<BarrierFoot>();
    ASSERT_NE(bar, nullptr);
  }
  float lo = 1e9f, hi = -1e9f;
  Transform& t = eng->find("BarrierRight")->transform();
  for (int i = 0; i < 900; ++i) {
    steps(1);
    lo = std::min(lo, t.local_position().y);
    hi = std::max(hi, t.local_position().y);
  }
  const float step = 0.02f * eng->find("BarrierRight")->get_component<BarrierFoot>()->speed;
  EXPECT_GT(hi, 12.5221f);
  EXPECT_LE(hi, 12.5221f + step + 1e-3f);
  EXPECT_LT(lo, 4.69f);
  EXPECT_GE(lo, 4.69f - step - 1e-3f);
}

TEST_F(FootballTest, TheScorePanelDropsInTouchesItsPlaceAndRisesOut) {
  load();
  GameObject* panel = manager()->ScorePanel.get();
  auto* drop = panel->get_component<screenAppearFoot>();
  panel->set_active(false);
  panel->set_active(true);
  const float rest = drop->appPoint.y;
  EXPECT_NEAR(panel->transform().local_position().y, rest + 20, 1e-4);
  float lowest = 1e9f;
  for (int i = 0; i < 300; ++i) {
    steps(1);
    lowest = std::min(lowest, panel->transform().local_position().y);
  }
  EXPECT_NEAR(lowest, rest, 0.01f);
  EXPECT_FALSE(drop->arrive);
  EXPECT_NEAR(panel->transform().local_position().y, rest + 20, 0.05f);
}

TEST(FootballBot, ThreatScoresOfABallHeadingForAGoal) {
  const struct {
    float y, angle, speed2, dist2, score;
  } cases[] = {
      {4, 0, 400, 100, 2 * 10 * 4 * (3700.0f / 380)},  // a fast ball in the air, close
      {4, 0, 0, 100, 0},                               // at rest: no threat
      {4, 30, 400, 100, 0},                            // exactly 30 degrees off
      {4, 0, 5000, 100, 2 * 10 * 10 * (3700.0f / 380)},  // the speed factor stops at 1000
      {4, 0, 400, 3800, 0},                            // far away
  };
  for (auto c : cases) {
    std::array<float, 4> f{};
    EXPECT_NEAR(aiFootball::threat(c.y, c.angle, c.speed2, c.dist2, f), c.score, 1e-2) << c.y << " " << c.angle;
  }
  EXPECT_EQ(aiFootball::angle_of({0, 0}, {1, 0}), 0);
  EXPECT_NEAR(aiFootball::angle_of({1, 0}, {-1, 0.0001f}), 180, 1e-2);
  EXPECT_NEAR(aiFootball::angleToVector2(60).y, std::sqrt(3.0f) / 2, 1e-6);
}

TEST_F(FootballTest, TheBotChasesARestingBallAndShootsWhenLinedUp) {
  gm->TypePl = {3, 3, -1, -1};
  weaponChoose::hooks().enable_bot = [](PlayerDirection& p, int level) {
    auto* bot = p.game_object()->add_component<BotAi>();
    bot->level = level;
  };
  kick_off();
  aiFootball* ai = manager()->aiFootManag.get();
  ASSERT_TRUE(ai->enabled());
  EXPECT_TRUE(ai->playerAI[0]);
  EXPECT_TRUE(ai->playerAI[1]);
  for (PlayerDirection* p : {slot(1), slot(2)}) EXPECT_FALSE(p->get_component<BotAi>()->enabled());
  // The ball at rest on the pitch between fighter 0 (right) and the left-hand goal: it chases,
  // and with the ball between it and the goal it is lined up.
  Rigidbody2D* b = ball_body();
  PlayerDirection* p0 = slot(2);
  const Vec2 body = footballManager::body_of(p0)->position();
  b->set_position({body.x - 3.5f, body.y});
  b->set_velocity({});
  b->set_gravity_scale(0);
  // Ready to shoot, whatever it did since kick-off.
  ai->cancel_invoke("reAct2");
  ai->abReady2 = true;
  steps(1);
  EXPECT_FALSE(ai->goalIncom2);
  EXPECT_LE(ai->angleGoal2, 35);
  EXPECT_LT(ai->distPl2, 300);
  EXPECT_GT(ai->distPl2, 10) ;
  EXPECT_FALSE(p0->JoystickTouch) << "released for the shot";
  EXPECT_EQ(p0->direction, Vec2{});
  EXPECT_FALSE(ai->abReady2);
  steps(1);
  // The stick is held again, toward the ball, within the 5-degree jitter.
  EXPECT_TRUE(p0->JoystickTouch);
  EXPECT_LE(aiFootball::angle_of(p0->direction, b->position() + b->velocity() / 5 - footballManager::body_of(p0)->position()), 6);
  seconds(3.9f);
  EXPECT_FALSE(ai->abReady2);
  seconds(0.2f);
  EXPECT_TRUE(ai->abReady2) << "4 s after the release";
}
