/*
 * Checks a jump attack: the release throws the fighter up, nine steps later he and the mace are
 * driven down, and a ground contact in the fall sends an ice path along the surface. The
 * MaceNumbers tests check the formulas alone, without a fighter. The MaceTest cases run the
 * ability in steps and hand it collisions built by the fixture, so the moment, layer and normal of
 * each contact are chosen by the test. IcePath then handles its own contacts and turns along
 * slopes.
 */
#include <gtest/gtest.h>

#include "core/layers.h"
#include "weapons/kits/mace/ice_path.h"
#include "weapons/kits/mace/mace_cont.h"
#include "weapons/kits/mace/mace_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kMace = 22;

struct MaceTest : hf::testing::KitFixture<kMace, MaceCont, MaceAb> {
  WeaponData data{{40}, {60}, {Color::white()}};
  void SetUp() override {
    KitFixture::SetUp();
    // A fatal assertion in the base set-up leaves only that function, so without this check the
    // next line could use a kit that was never made.
    if (HasFatalFailure()) return;
    kit->weapData = &data;
  }
  // Builds a contact with one point. The default normal is level ground, and a tilted one stands
  // for a slope.
  Collision2D ground(Vec2 point, Vec2 normal = {0, 1}) {
    Collision2D c;
    c.game_object = floor_object();
    c.contact_count = 1;
    c.contacts[0] = {point, normal};
    return c;
  }
  // Made on first use and shared by later contacts of the same test, which lets a test change its
  // layer between cases.
  GameObject* floor_object() {
    if (!floor_) {
      Engine::BuildScope scope(*eng);
      floor_ = eng->create_object("Floor", nullptr);
      floor_->set_layer(layers::kTerrain);
    }
    return floor_;
  }
  GameObject* floor_ = nullptr;
};

}  // namespace

TEST(MaceNumbers, TheIcePathsSpeedIsHalfTheStepsInTheAirFromOneToTwentyFour) {
  // The half is rounded down and then held in range: 5 gives 2, 47 gives 23, while 0 is raised to
  // 1 and 200 cut to 24.
  const std::pair<int, int> cases[] = {{0, 1}, {3, 1}, {4, 2}, {5, 2}, {47, 23}, {48, 24}, {200, 24}};
  for (auto [steps, f] : cases) EXPECT_EQ(MaceAb::ice_speed(steps), f) << steps;
}

TEST(MaceNumbers, SpikeSpacingGrowsByTheSquaredSpeedOverNineFromTwentyFiveToFiftyEight) {
  // The quotient is cut to a whole number and kept between 25 and 58: 233.9 / 9 is just under 26
  // and gives 25, while 234 / 9 gives 26.
  const std::pair<float, int> cases[] = {{0, 25}, {233.9f, 25}, {234, 26}, {521, 57}, {522, 58}, {5000, 58}};
  for (auto [sq, g] : cases) EXPECT_EQ(IcePath::growth(sq), g) << sq;
}

TEST(MaceNumbers, ThePathTurnsAQuarterFromTheNormalTowardTheAim) {
  struct Case {
    Vec2 toward, t;
  };
  // Of the two directions along the ground, the sign of the aim's x picks one. An aim straight
  // along the normal has no side and gives the left one.
  const Case cases[] = {{{1, 0}, {1, 0}}, {{-1, 0.2f}, {-1, 0}}, {{0, 1}, {-1, 0}}, {{0.3f, -1}, {1, 0}}};
  for (const Case& c : cases) {
    const Vec2 t = quarter_turn_toward({0, 1}, c.toward);
    EXPECT_NEAR(t.x, c.t.x, 1e-6f);
    EXPECT_NEAR(t.y, c.t.y, 1e-6f);
  }
}

TEST(MaceNumbers, TheJumpPushesUpForNineStepsThenDrivesTheFighterAndTheMaceDown) {
  struct Case {
    bool rising;
    float aim_x;
    Vec2 body, mace;  // newton-seconds
  };
  // The sideways push is three times the aim's x in both phases, so 0.5 gives 1.5 and -1 gives -3.
  // The mace gets no push of its own while rising.
  const Case cases[] = {{true, 0, {0, 20}, {0, 0}},
                        {true, 0.5f, {1.5f, 20}, {0, 0}},
                        {false, -1, {-3, -6}, {0, -10}},
                        {false, 0.2f, {0.6f, -6}, {0, -10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aim_x);
    const Vec2 body = MaceAb::body_impulse(c.rising, c.aim_x), mace = MaceAb::mace_impulse(c.rising);
    EXPECT_NEAR(body.x, c.body.x, 1e-5f);
    EXPECT_NEAR(body.y, c.body.y, 1e-5f);
    EXPECT_NEAR(mace.x, c.mace.x, 1e-5f);
    EXPECT_NEAR(mace.y, c.mace.y, 1e-5f);
  }
}

TEST_F(MaceTest, TheReleaseThrowsTheFighterUpForNineStepsWithTheRotationsFrozen) {
  Rigidbody2D* body = pd->AvanceCorps.get();
  const float y0 = body->position().y;
  fire({1, 0});
  EXPECT_EQ(kit->TimeAbilityActive, 60);
  EXPECT_EQ(kit->sp[0]->color, (Color{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_EQ(kit->game_object()->layer(), 19) << "team 1's wall-colliding layer";
  EXPECT_TRUE(body->constraints() & Constraints::FreezeRotation);
  EXPECT_TRUE(kit->Rb->constraints() & Constraints::FreezeRotation);
  // No slam while it rises, even on the ground; the mace stays frozen through the rise.
  for (int k = 1; k <= 9; ++k) {
    release(pd);
    // Offered on each rising step, so a slam accepted too early shows up with its step number.
    ab->on_collision_enter(ground(kit->Rb->position()));
    EXPECT_FALSE(ab->Impact) << "step " << k;
    EXPECT_TRUE(kit->Rb->constraints() & Constraints::FreezeRotation) << "step " << k;
  }
  EXPECT_GT(body->position().y, y0 + 0.5f);
  EXPECT_GT(body->velocity().y, 2);
  // The tenth step is the first of the fall. It frees the mace alone; the fighter's rotation stays
  // frozen until the ability ends.
  release(pd);
  EXPECT_FALSE(kit->Rb->constraints() & Constraints::FreezeRotation) << "the fall frees the mace";
  EXPECT_TRUE(body->constraints() & Constraints::FreezeRotation);
  release(pd, 8);
  EXPECT_LT(body->velocity().y, 0) << "driven down";
  while (ab->enabled()) release(pd);
  EXPECT_EQ(body->constraints(), Constraints::None);
  EXPECT_EQ(kit->Rb->constraints(), Constraints::None);
  EXPECT_EQ(kit->game_object()->layer(), 12);
}

TEST_F(MaceTest, TheSlamLaunchesTheIcePathAlongTheGroundTowardTheAimAndEndsTheJump) {
  fire({-0.6f, 0.8f});
  // Eleven steps halve to 5, rounded down, which is the speed expected below.
  release(pd, 11);  // IcePower 11: speed 5
  ASSERT_FALSE(ab->Impact);
  ab->on_collision_enter(ground({-1, 0}));
  EXPECT_TRUE(ab->Impact);
  // One step is left, so the next release ends the ability.
  EXPECT_EQ(ab->time, 1);
  ASSERT_TRUE(ab->icePath);
  EXPECT_TRUE(ab->icePath->game_object()->active_self());
  // Only the side of the aim is used: its x of -0.6 chooses left, and neither its size nor its
  // upward part changes the speed.
  EXPECT_NEAR(ab->icePath->velocity().x, -5, 1e-4f);
  EXPECT_NEAR(ab->icePath->velocity().y, 0, 1e-4f);
  EXPECT_NEAR(ab->icePath->transform().rotation(), 0, 1e-3f);
  release(pd);
  EXPECT_FALSE(ab->enabled());
  auto* path = ab->icePath->game_object()->get_component<IcePath>();
  release(pd, 30);
  int spikes = 0;
  // Slots of the array may still be empty, hence the test of s before its state is read.
  for (auto& s : path->spykes) spikes += s && s->active_self();
  // Thirty steps at one spike per six would give five; four leaves room for where the count
  // starts.
  EXPECT_GE(spikes, 4) << "a spike every 6 steps at this speed";
  cool_down();
  GameObject* made = ab->icePath->game_object();
  fire({1, 0});
  EXPECT_EQ(ab->icePath->game_object(), made) << "made once";
  EXPECT_FALSE(made->active_self()) << "a release hides the sliding path";
}

TEST_F(MaceTest, AFighterTouchedInTheAirTakesTheMacesVelocityUntilItIsTooFar) {
  fire({1, 0});
  release(pd, 2);
  Rigidbody2D* foe_body = foe->corpsR.get();
  Collision2D touch;
  touch.game_object = foe_body->game_object();
  touch.rigidbody = foe_body;
  ab->on_collision_enter(touch);
  ASSERT_TRUE(ab->grab);
  // Steps of the ability alone, so no physics step comes between the copy and the check.
  struct Case {
    float gap;  // metres from the mace
    bool held;
  };
  // The released case must come last, since nothing takes hold of the fighter again.
  for (Case c : {Case{0, true}, Case{8.9f, true}, Case{9, false}}) {
    SCOPED_TRACE(c.gap);
    foe_body->set_position(kit->Rb->position() + Vec2{c.gap, 0});
    // Stopped before each call, so a speed equal to the mace's must have been copied by that call.
    foe_body->set_velocity({});
    ab->fixed_update();
    EXPECT_EQ(ab->vel, kit->Rb->velocity());
    // The copy comes before the distance check, so even the call that lets go at 9 m still passes
    // on the velocity.
    EXPECT_EQ(foe_body->velocity(), ab->vel) << "copied, the last time too";
    EXPECT_EQ(ab->grab, c.held);
  }
  foe_body->set_velocity({});
  ab->fixed_update();
  EXPECT_EQ(foe_body->velocity(), Vec2{}) << "let go";
}

TEST_F(MaceTest, OnlyTheGroundAndMovableBlocksTakeTheSlam) {
  struct Case {
    int layer;
    bool slams;
  };
  for (Case c : {Case{layers::kTerrain, true}, Case{layers::kProp, true}, Case{layers::kLava, false}, Case{0, false}}) {
    SCOPED_TRACE(c.layer);
    cool_down();
    fire({1, 0});
    // Nine steps would still be the rise, in which no layer is accepted and the cases could not be
    // told apart.
    release(pd, 10);  // the first step of the fall
    floor_object()->set_layer(c.layer);
    ab->on_collision_enter(ground(kit->Rb->position()));
    EXPECT_EQ(ab->Impact, c.slams);
    // The release hid the path of the case before, so an active path here comes from this contact.
    EXPECT_EQ(ab->icePath->game_object()->active_self(), c.slams);
  }
}

TEST_F(MaceTest, TheIcePathTurnsAlongASlopeBeyondOneDegreeAndElevenStepsAfterItsLastTurn) {
  fire({1, 0});
  release(pd, 11);
  ab->on_collision_enter(ground(kit->Rb->position()));
  release(pd, 2);
  auto* path = ab->icePath->game_object()->get_component<IcePath>();
  ASSERT_TRUE(path && path->game_object()->active_self());
  struct Case {
    int since;    // steps since the last turn
    float slope;  // degrees
    bool turns;
  };
  const Vec2 at{3, 1};
  // Up to 10 steps after a turn a contact is ignored. From 11 on, 0.9 degrees stops the path at
  // the contact point, while 1.1 turns it.
  for (Case c : {Case{10, 45, false}, Case{11, 45, true}, Case{11, 0.9f, false}, Case{11, 1.1f, true}}) {
    SCOPED_TRACE(::testing::Message() << c.since << " " << c.slope);
    // Position and speed are put back for each case but the rotation is not. Reading 1.1 degrees
    // after the 45 degree case therefore shows that a turn sets the angle and does not add to it.
    path->transform().set_position(Vec3{0, 1, 0});
    path->rb->set_velocity({5, 0});
    path->iceSpeed();
    path->timeApp = c.since;
    const Vec2 n = rotate({0, 1}, c.slope);
    path->on_collision_enter(ground(at, n));
    const Vec2 v = path->rb->velocity(), p = path->transform().position2();
    if (c.since <= 10) {
      EXPECT_EQ(v, (Vec2{5, 0}));
      // An ignored contact must not restart the count either, or frequent contacts would keep the
      // path from ever turning.
      EXPECT_EQ(path->timeApp, c.since);
      continue;
    }
    EXPECT_EQ(path->timeApp, 0);
    const Vec2 want_v = c.turns ? rotate({5, 0}, c.slope) : Vec2{};
    // After a turn the path is lifted 2 m along the normal. For 45 degrees at (3, 1) that is about
    // (1.59, 2.41), with a velocity of about (3.54, 3.54).
    const Vec2 want_p = c.turns ? at + n * 2 : at;
    EXPECT_NEAR(v.x, want_v.x, 1e-3f);
    EXPECT_NEAR(v.y, want_v.y, 1e-3f);
    EXPECT_NEAR(p.x, want_p.x, 1e-3f);
    EXPECT_NEAR(p.y, want_p.y, 1e-3f);
    if (c.turns) {
      EXPECT_NEAR(path->transform().rotation(), c.slope, 1e-3f);
      EXPECT_EQ(path->dir, v) << "the turn is its new heading";
    }
  }
}
