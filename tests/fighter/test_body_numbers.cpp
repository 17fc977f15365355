// The sizes of the pushes a fighter gives itself and the thresholds of its legs and shield,
// measured on the real fighter: an impulse is read back as mass times the change of velocity.
#include <gtest/gtest.h>

#include "assets/fighter_moves.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "fighter/jump_shield.h"
#include "fighter/match_camera.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/match_fixture.h"

using namespace hf;
using hf::testing::MatchFixture;

namespace {
struct BodyTest : MatchFixture {
  PlayerDirection* a = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    a = fighter(0, 0, 0);
    a->get_component<humCont>()->set_enabled(false);  // the test holds the stick
    seconds(4);                                         // standing, past the first 150 steps
  }
  static Vec2 momentum(const Rigidbody2D& b) { return b.velocity() * b.mass(); }
};
}  // namespace

TEST_F(BodyTest, TheDivePushesTheHeadByThirtyAndTheTorsoByFifteenAlongTheStick) {
  const Vec2 stick{0.6f, -0.8f};
  a->direction = stick;
  a->ColTime = 100;
  const Vec2 head0 = momentum(*a->tete), torso0 = momentum(*a->corpsR);
  a->SetStanding(false);
  const Vec2 head = momentum(*a->tete) - head0, torso = momentum(*a->corpsR) - torso0;
  EXPECT_NEAR(head.x, 30 * stick.x, 0.01f);
  EXPECT_NEAR(head.y, 30 * stick.y, 0.01f);
  EXPECT_NEAR(torso.x, 15 * stick.x, 0.01f);
  EXPECT_NEAR(torso.y, 15 * stick.y, 0.01f);
  EXPECT_TRUE(a->GoDownTime);
  // A second crouch within the 2 s cooldown gives no push.
  a->SetStanding(true);
  const Vec2 head1 = momentum(*a->tete);
  a->SetStanding(false);
  EXPECT_NEAR(distance(momentum(*a->tete), head1), 0, 1e-4f);
}

TEST_F(BodyTest, TheJumpPushesTheJumpBodyByTheStoredJumpForce) {
  assets::add_jump_and_shield(a);
  auto* moves = a->get_component<PlayerAbility>();
  steps(1);
  for (int i = 0; i < 29; ++i) {
    a->direction = Vec2{0, 1};
    a->ColTime = 100;
    steps(1);
  }
  ASSERT_EQ(moves->jumpTime, 29);
  // The thirtieth step's charge, on its own, so that only the jump's push moves the body.
  a->direction = Vec2{0, 1};
  a->ColTime = 100;
  Rigidbody2D& body = *a->RelativeCorpsPoint;
  const Vec2 before = momentum(body);
  moves->fixed_update();
  ASSERT_EQ(moves->jumpTime, 0);
  EXPECT_NEAR((momentum(body) - before).y, 175, 0.05f);  // the stored jump force's default
  EXPECT_NEAR((momentum(body) - before).x, 0, 0.01f);
}

TEST_F(BodyTest, ALegReversesEarlyOnlyWhenTheStickIsPushedBeyondFourTenths) {
  Jambe& leg = *a->jambes[0];
  Jambe& other = *a->jambes[1];
  HingeJoint2D* hinge = leg.get_component<HingeJoint2D>();
  ASSERT_NE(hinge, nullptr);
  // Turn the thigh until its hinge reads beyond -45 degrees (the sign depends on which body
  // the hinge measures from).
  Rigidbody2D* thigh = leg.rb.get();
  const float base = thigh->rotation();
  for (float turn = 0; turn < 360 && !(hinge->joint_angle() < -50 && hinge->joint_angle() > -70); turn += 5)
    thigh->set_rotation(base + turn);
  ASSERT_LT(hinge->joint_angle(), -45);
  const float pose = thigh->rotation();
  struct Case {
    float stick_x, weapon_x;
    int state_after;
  } cases[] = {{0.41f, 0, 1}, {0.39f, 0, 2}, {-0.41f, 0, 1}, {0, 0.41f, 1}, {0, 0.39f, 2}, {0.4f, 0.4f, 2}};
  for (auto c : cases) {
    thigh->set_rotation(pose);
    a->direction = Vec2{c.stick_x, 0};
    leg.WeaponMoove = Vec2{c.weapon_x, 0};
    leg.state = 2;
    leg.time = 0;  // before the partner rule may act
    other.state = 1;
    other.anglejambe = 50;
    leg.fixed_update();
    EXPECT_EQ(leg.state, c.state_after) << c.stick_x << " " << c.weapon_x;
  }
}

TEST(ColorShield, TheTeamWeaponLayerPicksThePaletteColour) {
  Engine eng;
  const std::array<Color, 4> palette = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color{1, 1, 0, 1}};
  const Color before{0.5f, 0.5f, 0.5f, 1};
  struct Case {
    int layer;
    int colour;  // -1: unchanged
  } cases[] = {{9, 0}, {12, 1}, {24, 2}, {25, 3}, {8, -1}, {10, -1}, {13, -1}, {23, -1}, {26, -1}};
  for (auto c : cases) {
    GameObject* o = eng.create_object("Shield");
    o->set_active(false);
    o->set_layer(c.layer);
    auto* sr = o->add_component<SpriteRenderer>();
    sr->color = before;
    auto* tint = o->add_component<ColorShield>();
    tint->sp = sr;
    tint->colTeam = palette;
    o->set_active(true);
    const Color want = c.colour < 0 ? before : palette[static_cast<size_t>(c.colour)];
    EXPECT_EQ(sr->color, want) << "layer " << c.layer;
  }
}

TEST_F(BodyTest, TheWinnerCloseUpRunsItsFirstStepAtHalfSpeed) {
  GameObject* c = eng->create_object("Main Camera");
  c->transform().set_position(Vec3{0, 0, -10});
  auto* cam = c->add_component<Camera>();
  cam->orthographic_size = 20;
  GameObject* winner = eng->create_object("Winner");
  winner->transform().set_position(Vec3{10, 4, 0});
  auto* close_up = c->add_component<WinCam>();
  close_up->cam = cam;
  close_up->player = winner;
  // Frames until the close-up has run n of its steps (at half speed a frame may hold none).
  auto until = [&](int n) {
    for (int f = 0; f < 10 && close_up->time < n; ++f) steps(1);
    ASSERT_EQ(close_up->time, n);
  };
  eng->run_frame(0);  // starts it without a step
  EXPECT_FLOAT_EQ(eng->time().time_scale, 0.5f);
  EXPECT_FLOAT_EQ(eng->time().fixed_delta_time, 0.01f);
  until(1);
  EXPECT_FLOAT_EQ(eng->time().time_scale, 0.5f);
  EXPECT_FLOAT_EQ(eng->time().fixed_delta_time, 0.01f);
  EXPECT_EQ(c->transform().position2(), (Vec2{0, 0}));  // the first step only zooms
  until(2);
  EXPECT_FLOAT_EQ(eng->time().time_scale, 1);
  EXPECT_FLOAT_EQ(eng->time().fixed_delta_time, 0.02f);
  EXPECT_EQ(c->transform().position2(), (Vec2{0, 0}));  // still at speed 0
  until(3);
  // Speed 0.15 of the remaining distance per second, over one 0.02 s step.
  EXPECT_NEAR(c->transform().position().x, 0.15f * 10 * 0.02f, 1e-5f);
  EXPECT_NEAR(c->transform().position().y, 0.15f * 4 * 0.02f, 1e-5f);
}

TEST_F(BodyTest, TheAllFightersFramingLooksTwoMetresBelowTheTorsosCentre) {
  PlayerDirection* b = fighter(-4, 1, 1);
  PlayerDirection* d = fighter(4, 2, 1);
  auto* framing = framing_camera(Vec3{0, 3, -10});
  GameObject* c = framing->game_object();
  seconds(4);
  ASSERT_EQ(framing->OptionViewCam, camera_framing::kAll);
  float lo = 1e9f, hi = -1e9f;
  for (PlayerDirection* p : {a, b, d}) {
    lo = std::min(lo, p->corpsR->position().y);
    hi = std::max(hi, p->corpsR->position().y);
  }
  EXPECT_NEAR(c->transform().position().y, (lo + hi) / 2 - 2, 0.05f);
}
