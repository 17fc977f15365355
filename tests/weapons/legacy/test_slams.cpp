#include <gtest/gtest.h>

#include <cmath>

#include "core/names.h"
#include "fighter/balance.h"
#include "weapons/legacy/arm_slams.h"
#include "weapons/legacy/legacy_fixture.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

template <class Script>
struct SlamTest : LegacyFixture<Script> {
  void until(int c) {
    while (this->script->Cooldown > c) this->rest(1);
  }
  // The script's own step alone, with the stick let go: what it sets is read before the
  // physics moves anything.
  void own_step() {
    this->pd->apply_stick({}, false);
    this->script->fixed_update();
  }
  GameObject* tagged(const char* tag, int layer = 0) {
    GameObject* o = this->eng->create_object("Other");
    o->set_tag(tag);
    o->set_layer(layer);
    return o;
  }
};

// ---- axe ----

struct HacheTest : SlamTest<Hache> {
  void SetUp() override {
    SlamTest::SetUp();
    mount("axe", 0);
  }
  // A trigger contact with `o`.
  void land_on(GameObject* o) {
    auto* c = o->add_component<BoxCollider2D>();
    script->on_trigger_enter(*c);
  }
};

TEST_F(HacheTest, JumpsFor20StepsThenSlamsUntil210) {
  rest(101);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 270);
  EXPECT_EQ(script->game_object()->layer(), 18);
  EXPECT_TRUE(pd->corpsR->constraints() & Constraints::FreezeRotation);
  EXPECT_EQ(script->symboleUlt->color, Color::white());
  struct Case {
    int count;           // after the step
    float torso, blade;  // vertical impulses, newton-seconds
  } cases[] = {{269, 20, 0}, {251, 20, 0}, {250, 0, 0}, {249, -6, -10}, {211, -6, -10}, {210, 0, 0}};
  Rigidbody2D* torso = pd->corpsR.get();
  Rigidbody2D* blade = script->sk.rb.get();
  for (auto c : cases) {
    until(c.count + 1);
    const float t0 = torso->velocity().y, b0 = blade->velocity().y;
    own_step();
    ASSERT_EQ(script->Cooldown, c.count);
    EXPECT_NEAR((torso->velocity().y - t0) * torso->mass(), c.torso, 1e-3f) << c.count;
    EXPECT_NEAR((blade->velocity().y - b0) * blade->mass(), c.blade, 1e-3f) << c.count;
  }
  until(151);
  EXPECT_EQ(script->game_object()->layer(), 18);
  rest(1);
  EXPECT_EQ(script->game_object()->layer(), 9);
  EXPECT_FALSE(pd->corpsR->constraints() & Constraints::FreezeRotation);
}

// The spike rises once a release, only from the count 144 down to 1, on the ground or a
// fighter's body.
TEST_F(HacheTest, RaisesTheSpikeOnceWhereItLandsBetween144And1) {
  struct Case {
    int count;
    const char* tag;
    int layer;
    bool rises;
  } cases[] = {{145, strings::kTagGround, 0, false}, {144, strings::kTagGround, 0, true},
               {1, strings::kTagGround, 0, true},    {0, strings::kTagGround, 0, false},
               {100, "Untagged", 11, true},          {100, "Untagged", 8, true},
               {100, "Untagged", 12, false},         {100, strings::kTagBounceGround, 0, true}};
  GameObject* spike = script->Montagne.get();
  ASSERT_TRUE(spike);
  for (auto c : cases) {
    spike->set_active(false);
    script->Impact = false;
    script->Cooldown = c.count;
    land_on(tagged(c.tag, c.layer));
    EXPECT_EQ(spike->active_self(), c.rises) << c.count << " " << c.tag << " " << c.layer;
    if (!c.rises) continue;
    EXPECT_TRUE(script->Impact);
    EXPECT_LT((spike->transform().position2() - script->transform().position2()).length(), 1e-4f);
    spike->set_active(false);
    land_on(tagged(strings::kTagGround));
    EXPECT_FALSE(spike->active_self()) << "once a release";
  }
}

// ---- lancer ----

struct LancierTest : SlamTest<Lancier> {
  void SetUp() override {
    SlamTest::SetUp();
    mount("lancer", 0);
    rest(101);
  }
  void release_with(int power) {
    stick({1, 0}, true);
    script->PowerDiff = power;
    own_step();
  }
};

TEST_F(LancierTest, FreesTheOtherArmsHinge) {
  EXPECT_FALSE(pd->BrasR[1]->get_component<HingeJoint2D>()->use_limits());
}

TEST_F(LancierTest, LaunchesTheSpikeFromItsTipWith25) {
  release_with(0);
  EXPECT_EQ(script->Cooldown, 200);
  EXPECT_FALSE(script->rot);
  GameObject* spike = script->Montagne.get();
  ASSERT_TRUE(spike->active_self());
  EXPECT_LT((spike->transform().position2() - script->symboleUlt->transform().position2()).length(), 1e-4f);
  auto* b = spike->get_component<Rigidbody2D>();
  rest(1);
  EXPECT_NEAR(b->velocity().x * b->mass(), 25, 0.2f);
  EXPECT_EQ(script->symboleUlt->color, (Color{0, 0, 0, 1}));
}

// The spin keeps the sign of the lancer's turn (negative from rest) and stuns the fighter's
// walking for its first 100 steps.
TEST_F(LancierTest, SpinsAt30TheWayItTurnsFor100Steps) {
  struct Case {
    float turning, spin;
  } cases[] = {{5, 30}, {0, -30}, {-5, -30}};
  for (auto c : cases) {
    script->Cooldown = 0;
    stick({1, 0}, true);
    script->sk.rb->set_angular_velocity(c.turning);
    script->PowerDiff = 1;
    own_step();
    EXPECT_EQ(script->Cooldown, 350);
    EXPECT_TRUE(script->rot);
    EXPECT_TRUE(script->ElectricPatch->active_self());
    EXPECT_FLOAT_EQ(script->sk.rb->angular_velocity(), c.spin) << c.turning;
    EXPECT_FLOAT_EQ(pd->stunBras, 100);
    until(251);
    EXPECT_TRUE(script->rot);
    rest(1);
    EXPECT_FALSE(script->rot);
  }
}

// ---- circular saw ----

struct SCiTest : SlamTest<SCi> {
  void SetUp() override {
    SlamTest::SetUp();
    mount("saw", 0);
  }
  // The second torso script: the fighter itself switches the first when the stick is pulled down.
  bool torso_on() const { return pd->corps[1]->enabled(); }
  // Pushed along `aim` and let go; from then on the saw runs alone, touching nothing.
  void release(Vec2 aim) {
    rest(101);
    stick(aim, true);
    own_step();
  }
  void own_until(int c) {
    while (script->Cooldown > c) own_step();
  }
  void grip(const char* tag, Vec2 at) {
    Collision2D c;
    c.game_object = tagged(tag);
    c.contact_count = 1;
    c.contacts[0].point = at;
    script->on_collision_enter(c);
  }
};

TEST_F(SCiTest, TakesTheAngleOfTheReleaseBelowTheXAxis) {
  struct Case {
    Vec2 power;
    float degrees;
  } cases[] = {{{1, 0}, 0}, {{0, -1}, 90}, {{0, 1}, -90}, {{-1, 0}, 180}, {{0.6f, -0.8f}, 53.130f}, {{0, 0}, 0}};
  for (auto c : cases) EXPECT_NEAR(SCi::release_angle(c.power), c.degrees, 1e-3f) << c.power.x << "," << c.power.y;
}

TEST_F(SCiTest, BaresItsTeethUntil135) {
  rest(101);
  const float tooth = script->DentDeScie[0]->transform().local_scale().y;
  const Vec3 last = script->DentDeScie.back()->transform().local_scale();
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 220);
  EXPECT_FLOAT_EQ(script->DentDeScie[0]->transform().local_scale().y, tooth * 3);
  EXPECT_FLOAT_EQ(script->DentDeScie.back()->transform().local_scale().x, last.x * 1.2f);
  EXPECT_FLOAT_EQ(script->DentDeScie.back()->transform().local_scale().y, last.y * 1.2f);
  EXPECT_FLOAT_EQ(script->circle->radius(), 1);
  EXPECT_TRUE(script->box->enabled());
  EXPECT_EQ(script->game_object()->layer(), 18);
  EXPECT_EQ(script->symboleUltLame->color, (Color{0.7f, 0.7f, 0.7f, 1}));
  EXPECT_FLOAT_EQ(script->joint->motor_speed(), 1000);
  until(136);
  EXPECT_FLOAT_EQ(script->circle->radius(), 1);
  rest(1);
  EXPECT_FLOAT_EQ(script->DentDeScie[0]->transform().local_scale().y, tooth);
  EXPECT_FLOAT_EQ(script->circle->radius(), 0.5f);
  EXPECT_EQ(script->game_object()->layer(), 9);
}

// Aimed down, the fighter's torso balance is off from the release to the count 135; aimed
// sideways or up it stays on.
TEST_F(SCiTest, DropsTheFighterOnlyWhenAimedDown) {
  struct Case {
    Vec2 aim;
    bool drops;
  } cases[] = {{{1, -0.9f}, false}, {{0, -1}, true},     {{0.5f, -0.8f}, true}, {{1, 0}, false},
               {{0, 1}, false},     {{1, -1.0035f}, true}, {{1, -0.9965f}, false}};
  for (auto c : cases) {
    SetUp();
    release(c.aim);
    EXPECT_EQ(script->Cooldown, 220);
    EXPECT_EQ(!torso_on(), c.drops) << c.aim.x << "," << c.aim.y;
    own_until(136);
    EXPECT_EQ(!torso_on(), c.drops) << c.aim.x << "," << c.aim.y;
    own_step();
    EXPECT_TRUE(torso_on());
    TearDown();
  }
}

// A grip lengthens the drive to a fifth of what was left plus 35; only a fresh grip takes
// the wall's direction. A weapon stops the drive and refuses grips for 10 steps.
TEST_F(SCiTest, GripsWallsAndStopsOnAWeapon) {
  release({1, 0});
  const Vec2 at = script->transform().position2();
  grip(strings::kTagGround, at + Vec2{0, -2});
  EXPECT_EQ(script->secondControl, 35);
  EXPECT_NEAR(script->aderance.y, -1, 1e-4f);
  EXPECT_FALSE(torso_on());
  script->secondControl = 60;
  grip(strings::kTagBlock, at + Vec2{2, 0});
  EXPECT_EQ(script->secondControl, 47);
  EXPECT_NEAR(script->aderance.y, -1, 1e-4f) << "the first grip's direction stays";
  // From 25 steps left the drive runs on without a new direction; from 24 it takes one.
  script->secondControl = 25;
  grip(strings::kTagGround, at + Vec2{-2, 0});
  EXPECT_EQ(script->secondControl, 40);
  EXPECT_NEAR(script->aderance.y, -1, 1e-4f);
  script->secondControl = 24;
  grip(strings::kTagGround, at + Vec2{-2, 0});
  EXPECT_EQ(script->secondControl, 39);
  EXPECT_NEAR(script->aderance.x, -1, 1e-4f);
  grip(strings::kTagWeapon, at);
  EXPECT_EQ(script->secondControl, 0);
  EXPECT_EQ(script->unable, 10);
  for (int i = 0; i < 10; ++i) own_step();
  grip(strings::kTagGround, at + Vec2{0, -2});
  EXPECT_EQ(script->secondControl, 35);
}

// The handle is kicked along the aim in the release step and the 20 after it.
TEST_F(SCiTest, KicksTheHandleWith4Until200) {
  release({1, 0});
  Rigidbody2D* handle = script->Manche.get();
  struct Case {
    int count;
    float kick;
  } cases[] = {{219, 4}, {200, 4}, {199, 0}};
  for (auto c : cases) {
    own_until(c.count + 1);
    const float v0 = handle->velocity().x;
    own_step();
    EXPECT_NEAR((handle->velocity().x - v0) * handle->mass(), c.kick, 1e-3f) << c.count;
  }
}

TEST_F(SCiTest, TheDriveEndsAt70) {
  release({1, 0});
  own_until(71);
  script->secondControl = 30;
  own_step();
  EXPECT_EQ(script->Cooldown, 70);
  EXPECT_EQ(script->secondControl, 0);
}

}  // namespace
