#include <gtest/gtest.h>

#include <cmath>

#include "core/names.h"
#include "platform/physics/effector.h"
#include "platform/render/particle_system.h"
#include "weapons/legacy/legacy_fixture.h"
#include "weapons/legacy/stick_thrust.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

bool frozen(const Rigidbody2D* rb) { return (rb->constraints() & Constraints::FreezeRotation) != 0; }
Color colour(const Ref<SpriteRenderer>& s) { return s->color; }

template <class Script>
struct ThrustTest : LegacyFixture<Script> {
  // Runs until the count reaches `c`.
  void until(int c) {
    while (this->script->Cooldown > c) this->rest(1);
  }
  // A contact with an object tagged `tag`.
  void touch(const char* tag) {
    GameObject* o = this->eng->create_object("Other");
    o->set_tag(tag);
    Collision2D c;
    c.game_object = o;
    this->script->on_collision_enter(c);
  }
};

// ---- the family's aim lock ----

// While the stick is pushed in the first steps of a reload (the count 150 and above) the
// remembered aim stays the aim of the release; at 149 a push is remembered again.
template <class Script>
void aim_lock(ThrustTest<Script>& t, const char* name) {
  t.mount(name, 0);
  t.rest(101);
  t.fire({1, 0});
  ASSERT_GT(t.script->Cooldown, 150) << name;
  t.until(151);
  t.stick({0, 1}, true);
  EXPECT_EQ(t.script->Cooldown, 150) << name;
  EXPECT_EQ(t.script->YoyoPower(), (Vec2{1, 0})) << name;
  t.stick({0, 1}, true);
  EXPECT_EQ(t.script->YoyoPower(), (Vec2{0, 1})) << name;
}

struct LanceTest : ThrustTest<Lance> {
  float anchor() const { return script->JointManche->anchor().y; }
};
TEST_F(LanceTest, KeepsTheAimOfTheReleaseWhilePushedAt150AndAbove) { aim_lock(*this, "lance"); }

// ---- lance ----

// A release within 150 steps of readiness (the first 150 steps count from creation) thrusts
// as melee; from the step after the count reaches -150 the thrust is charged.
TEST_F(LanceTest, ThrustsAsMeleeUntilTheCountReachesMinus150ThenCharged) {
  struct Case {
    int release_step;  // the step of life the stick is let go in
    float travel;      // anchor travel a step forward
  } cases[] = {{102, 0.08f}, {150, 0.08f}, {151, 0.16f}, {260, 0.16f}};
  for (auto c : cases) {
    SetUp();
    mount("lance", 0);
    rest(c.release_step - 2);
    fire({1, 0});
    EXPECT_EQ(script->Cooldown, 200) << c.release_step;
    EXPECT_FLOAT_EQ(script->NewAnchorSpeed, c.travel) << c.release_step;
    EXPECT_FLOAT_EQ(script->NewAnchorSpeedReturn, c.travel) << c.release_step;
    const float before = anchor();
    rest(1);
    EXPECT_NEAR(anchor() - before, c.travel, 1e-5f) << c.release_step;
    TearDown();
  }
}

TEST_F(LanceTest, AMeleeThrustGoesOutPast065AndBackAtTwoThirdsTheSpeed) {
  mount("lance", 0);
  rest(101);
  fire({1, 0});
  EXPECT_EQ(colour(script->ImageIsReady), (Color{0.7f, 0.7f, 0.7f, 1}));
  float top = -1;
  int out = 0;
  while (!script->AvantArriere) {
    rest(1);
    top = std::max(top, anchor());
    ++out;
  }
  EXPECT_GT(top, 0.65f);
  EXPECT_LE(top, 0.65f + 0.08f + 1e-5f);
  EXPECT_EQ(out, 8);  // 0.08 a step from 0, the first in the release step: past 0.65 in the ninth
  const float turned = anchor();
  rest(1);
  EXPECT_NEAR(turned - anchor(), 0.08f / 1.5f, 1e-5f);
}

TEST_F(LanceTest, AChargedThrustReachesPast2) {
  mount("lance", 0);
  rest(260);
  fire({1, 0});
  float top = -1;
  while (!script->AvantArriere && script->Cooldown > 130) {
    rest(1);
    top = std::max(top, anchor());
  }
  EXPECT_GT(top, 2.0f);
  EXPECT_LE(top, 2.0f + 0.16f + 1e-5f);
}

TEST_F(LanceTest, FreezesTheLanceAndArmFrom195To130ThenPutsTheAnchorBack) {
  mount("lance", 0);
  rest(101);
  fire({1, 0});
  Rigidbody2D* arm = pd->BrasR[0].get();
  until(196);
  EXPECT_FALSE(frozen(script->sk.rb.get()));
  rest(1);
  EXPECT_TRUE(frozen(script->sk.rb.get()));
  EXPECT_TRUE(frozen(arm));
  until(131);
  EXPECT_TRUE(frozen(arm));
  rest(1);
  EXPECT_FALSE(frozen(script->sk.rb.get()));
  EXPECT_FALSE(frozen(arm));
  EXPECT_FLOAT_EQ(anchor(), -0.1f);
  rest(5);
  EXPECT_FLOAT_EQ(anchor(), -0.1f);  // no more sliding
}

TEST_F(LanceTest, ShowsTheSideTintWhenReadyAndTheDimTintOnceCharged) {
  mount("lance", 0);
  rest(1);
  EXPECT_EQ(colour(script->ImageIsReady), (Color{1, 1, 0, 1}));
  rest(101);
  fire({1, 0});
  until(1);
  EXPECT_EQ(colour(script->ImageIsReady), (Color{0.7f, 0.7f, 0.7f, 1}));
  rest(1);
  EXPECT_EQ(colour(script->ImageIsReady), (Color{1, 1, 0, 1}));
  EXPECT_TRUE(script->AbilityMelee);
  until(-149);
  EXPECT_TRUE(script->AbilityMelee);
  rest(1);
  EXPECT_FALSE(script->AbilityMelee);
  EXPECT_EQ(colour(script->ImageIsReady), (Color{1, 0.3f, 0, 1}));
}

// ---- knife ----

struct KnifeTest : ThrustTest<Knife> {
  void SetUp() override {
    ThrustTest::SetUp();
    mount("knife", 0);
  }
  Vec2 speed() const { return pd->corpsR->velocity(); }
};

TEST_F(KnifeTest, SetsItsKnockBackAndTakesEveryBodyOfTheFighter) {
  rest(1);
  EXPECT_FLOAT_EQ(script->KnockBack->force_magnitude(), 1006);
  EXPECT_FLOAT_EQ(script->KnockBackTaille->radius(), 1.2f);
  EXPECT_EQ(script->rigid.size(), pd->game_object()->get_components_in_children<Rigidbody2D>(true).size());
}

// The fighter dashes at 35 along the aim, halved at counts 10 and 5; 20 steps after the first
// release a second dash goes at 60, then the knife reloads for 200 steps. Between the two the
// pair keeps its count however long it waits.
TEST_F(KnifeTest, DashesAt35ThenAt60AndReloads200) {
  struct Dash {
    int wait;     // steps of rest before the push
    float speed;  // of the dash
    int reload;   // the count once the dash is over
  } dashes[] = {{100, 35, 4}, {300, 60, 199}};
  for (auto d : dashes) {
    rest(d.wait);
    fire({1, 0});
    EXPECT_EQ(script->Cooldown, 20);
    EXPECT_TRUE(script->Dash);
    script->fixed_update();  // alone, so the speeds it sets are read before the physics moves them
    EXPECT_EQ(script->Cooldown, 19);
    EXPECT_NEAR(speed().x, d.speed, 1e-4f) << d.speed;
    EXPECT_NEAR(pd->tete->velocity().x, d.speed, 1e-4f) << d.speed;
    until(11);
    const Vec2 before_half = speed();
    script->fixed_update();
    EXPECT_NEAR(speed().x, before_half.x / 2, 1e-4f) << d.speed;
    until(6);
    EXPECT_TRUE(script->Dash);
    rest(1);
    EXPECT_FALSE(script->Dash);
    rest(1);
    EXPECT_EQ(script->Cooldown, d.reload) << d.speed;
  }
  EXPECT_EQ(script->numberOfUlt, 0);
  EXPECT_EQ(colour(script->ImageIsReady), Color::white());
  until(1);
  rest(1);
  EXPECT_EQ(colour(script->ImageIsReady), (Color{1, 0.7f, 0, 1}));
}

// ---- paintbrush ----

struct PinceauTest : ThrustTest<Pinceau> {};
TEST_F(PinceauTest, KeepsTheAimOfTheReleaseWhilePushedAt150AndAbove) { aim_lock(*this, "paintbrush"); }

TEST_F(PinceauTest, LaunchesItsBlobWith140AndKeepsTheTrailClearUntilReady) {
  mount("paintbrush", 0);
  rest(101);
  GameObject* blob = script->Encre.get();
  ASSERT_TRUE(blob);
  EXPECT_FALSE(blob->active_self());
  fire({0, 1});
  EXPECT_EQ(script->Cooldown, 225);
  EXPECT_TRUE(blob->active_self());
  auto* body = blob->get_component<Rigidbody2D>();
  // 140 newton-seconds up, less one step of gravity.
  EXPECT_NEAR(body->velocity().y * body->mass(), 140, 0.5f);
  EXPECT_EQ(colour(script->ImageIsReady), Color::white());
  until(1);
  EXPECT_FLOAT_EQ(script->TrailBaguette->config.start_color.a, 0);
  rest(1);
  EXPECT_EQ(script->TrailBaguette->config.start_color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(colour(script->ImageIsReady), (Color{1, 1, 0, 1}));
}

// ---- yo-yo ----

struct YoyoTest : ThrustTest<Yoyo> {
  Rigidbody2D* yoyo() const { return script->sk.rb.get(); }
};
TEST_F(YoyoTest, KeepsTheAimOfTheReleaseWhilePushedAt150AndAbove) { aim_lock(*this, "yoyo"); }

TEST_F(YoyoTest, IsThrownForFiveStepsThenHangsStillFrom195To151AndExplodesThere) {
  mount("yoyo", 0);
  rest(101);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 200);
  EXPECT_EQ(script->yoyoPower, 30);
  until(196);
  EXPECT_EQ(yoyo()->constraints(), Constraints::None);
  EXPECT_FALSE(script->ExplosionYoyoCollider->active_self());
  rest(1);
  EXPECT_EQ(yoyo()->constraints(), Constraints::FreezeAll);
  EXPECT_TRUE(script->ExplosionYoyoCollider->active_self());
  EXPECT_LT((script->ExplosionYoyoCollider->transform().position2() - yoyo()->position()).length(), 0.01f);
  EXPECT_EQ(colour(script->ImageIsReady), (Color{0.1f, 0.1f, 0.1f, 1}));
  const Vec2 held = yoyo()->position();
  until(151);
  EXPECT_EQ(yoyo()->constraints(), Constraints::FreezeAll);
  EXPECT_LT((yoyo()->position() - held).length(), 1e-4f);
  rest(1);
  EXPECT_EQ(yoyo()->constraints(), Constraints::None);
  until(1);
  rest(1);
  EXPECT_EQ(colour(script->ImageIsReady), (Color{1, 0.705f, 0, 1}));
}

TEST_F(YoyoTest, AWeaponContactBrakesBy13ThenBy14ForThreeSteps) {
  mount("yoyo", 0);
  rest(5);
  touch(strings::kTagGround);
  EXPECT_EQ(script->stopCounter, 0);
  yoyo()->set_velocity({5, 0});
  touch(strings::kTagWeapon);
  EXPECT_NEAR(yoyo()->velocity().x, 5 / 1.3f, 1e-4f);
  EXPECT_EQ(script->stopCounter, 3);
  for (int left : {2, 1, 0}) {
    yoyo()->set_velocity({5, 0});
    script->fixed_update();  // alone: nothing else touches the speed
    EXPECT_EQ(script->stopCounter, left);
    EXPECT_NEAR(yoyo()->velocity().x, 5 / 1.4f, 1e-3f) << left;
  }
  yoyo()->set_velocity({5, 0});
  script->fixed_update();
  EXPECT_NEAR(yoyo()->velocity().x, 5, 1e-3f);
}

// Beyond a squared distance of 60 from the torso the yo-yo pulls the fighter: 70 newtons per
// metre of the gap.
TEST_F(YoyoTest, PullsTheFighterOnceFartherThanASquaredDistanceOf60) {
  // Just inside the tether, and just beyond it.
  struct Case {
    float squared;
  } cases[] = {{59.8f}, {60.2f}};
  float moved[2] = {};
  for (int i = 0; i < 2; ++i) {
    SetUp();
    mount("yoyo", 0);
    rest(5);
    script->Bras = nullptr;  // the cord stays slack: the tether alone pulls
    script->get_component<DistanceJoint2D>()->set_enabled(false);
    Rigidbody2D* torso = pd->corpsR.get();
    yoyo()->set_constraints(Constraints::FreezeAll);
    yoyo()->set_position(torso->position() + Vec2{std::sqrt(cases[i].squared), 0});
    // The whole fighter's momentum along x: the torso's joints share the pull out.
    auto momentum = [&] {
      float p = 0;
      for (Rigidbody2D* b : pd->game_object()->get_components_in_children<Rigidbody2D>(false)) p += b->velocity().x * b->mass();
      return p;
    };
    const float p0 = momentum();
    steps(1);
    EXPECT_NEAR(script->distyoyo, cases[i].squared, 0.05f);
    moved[i] = momentum() - p0;
    TearDown();
  }
  // The pull's step of momentum: 70 x the gap x the step.
  EXPECT_NEAR(moved[1] - moved[0], 70 * std::sqrt(cases[1].squared) * 0.02f, 0.05f);
}

}  // namespace
