/*
 * Checks the flail's ball through its life: hurled and exploding on a release, braked when it
 * strikes a weapon, and dragging its owner when it gets too far away. The tests switch off gravity
 * and the chain where they measure speeds or momentum, so that what they read comes from the kit's
 * own forces. Contacts are handed straight to the kit's collision handler instead of being staged
 * in the physics. The last test covers layers, joint, impact and colours after set-up, and the
 * chain's end when the owner's health runs out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "weapons/kits/flail/flail_cont.h"
#include "weapons/kits/flail/flail_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kFlail = 24;

struct FlailTest : hf::testing::KitFixture<kFlail, FlailCont, FlailExplosion> {
  Rigidbody2D* ball() const { return kit->Rb.get(); }
  // Without gravity, high above the ground and off its chain, the ball moves only as the kit
  // pushes and brakes it.
  void loose_ball() {
    Physics2D::set_gravity({0, 0});
    kit->dj->set_enabled(false);
    // Drag would eat into the speeds, which are compared to within 0.01 m/s.
    ball()->set_linear_drag(0);
    ball()->set_position(ball()->position() + Vec2{0, 40});
    ball()->set_velocity({});
  }
  // Forces between the fighter's own bodies cancel in this sum, so a change over one step shows
  // the push from outside, however the joints spread it.
  Vec2 fighter_momentum() const {
    Vec2 p;
    for (auto& b : pd->CharData->allRb) p += b->velocity() * b->mass();
    return p;
  }
};

}  // namespace

TEST_F(FlailTest, TheBallIsHurledFiveStepsThenExplodesAndHangsFixedUntilTheFiftiethStep) {
  // Runs 60 steps and cools down for 200, so the cooldown cannot end while the steps are being
  // recorded.
  WeaponData data{{60}, {200}, {Color::white()}};
  kit->weapData = &data;
  loose_ball();
  hold(pd, {0, 1}, 1);
  const float swung = ball()->velocity().y;  // by the handling force of the push
  std::vector<float> speed;  // the ball's upward speed gained by the end of each step, from the release step
  std::vector<bool> frozen, blast, running;
  release(pd);
  // Each pass records first and steps afterwards, so entry 0 is the state after the release step
  // and entry 59 the state after the sixtieth.
  for (int k = 0; k < 60; ++k) {
    speed.push_back(ball()->velocity().y - swung);
    frozen.push_back(ball()->constraints() == Constraints::FreezeAll);
    // explose1 is empty until the first explosion, hence the test before the call.
    blast.push_back(ab->explose1 && ab->explose1->active_self());
    running.push_back(ab->enabled());
    release(pd);
  }
  // 160 N on 0.8 kg for one 0.02 s step: 4 m/s more on each of the first four steps.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(speed[static_cast<size_t>(k)], 4.0f * (k + 1), 0.01f) << "step " << k;
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(frozen[static_cast<size_t>(k)] || blast[static_cast<size_t>(k)]) << k;
  // Entries 4 to 48 are the fifth to the forty-ninth step.
  for (int k = 4; k < 49; ++k) EXPECT_TRUE(frozen[static_cast<size_t>(k)]) << "step " << k;
  EXPECT_TRUE(blast[4]) << "the fifth step explodes";
  EXPECT_FALSE(frozen[49]) << "the fiftieth thaws";
  EXPECT_TRUE(running[58]);
  EXPECT_FALSE(running[59]) << "its 60 steps are over";
  ASSERT_TRUE(ab->explose2);
  EXPECT_EQ(ab->explose1->transform().parent(), &kit->game_object()->transform());
  EXPECT_EQ(ab->explose2->transform().parent(), &kit->game_object()->transform());
  cool_down();
  GameObject* first = ab->explose1.get();
  fire({1, 0});
  // The explosion comes four steps after the release step, so five are enough to see the effect
  // shown again.
  release(pd, 5);
  EXPECT_EQ(ab->explose1.get(), first) << "made once, then reused";
  EXPECT_TRUE(first->active_self());
}

TEST_F(FlailTest, HittingAWeaponBrakesTheBallOnContactAndForThreeMoreSteps) {
  loose_ball();
  struct Case {
    const char* tag;
    std::vector<float> speeds;  // on contact, then after each of five steps
  };
  // Contact divides the speed by 1.3 and each of the next three steps by 1.4: 10 becomes 7.69,
  // then 5.49, 3.92 and 2.80, where it stays.
  constexpr float v = 10 / 1.3f;
  const Case cases[] = {
      {strings::kTagWeapon, {v, v / 1.4f, v / 1.4f / 1.4f, v / 1.4f / 1.4f / 1.4f, v / 1.4f / 1.4f / 1.4f,
                             v / 1.4f / 1.4f / 1.4f}},
      {strings::kTagGround, {10, 10, 10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    GameObject* other = nullptr;
    {
      Engine::BuildScope scope(*eng);
      other = eng->create_object("Struck", nullptr);
      other->set_tag(c.tag);
    }
    // Set anew for each case, as the weapon case leaves the ball at 2.80 m/s.
    ball()->set_velocity({0, 10});
    Collision2D clash;
    clash.game_object = other;
    kit->on_collision_enter(clash);
    std::vector<float> speeds{ball()->velocity().y};
    for (int k = 0; k < 5; ++k) {
      release(pd);
      speeds.push_back(ball()->velocity().y);
    }
    for (size_t k = 0; k < speeds.size(); ++k) EXPECT_NEAR(speeds[k], c.speeds[k], 0.01f) << "step " << k;
  }
}

TEST_F(FlailTest, ABallFartherThanTheSquareRootOfSixtyDragsItsOwner) {
  Physics2D::set_gravity({0, 0});
  for (auto& b : pd->CharData->allRb) b->set_position(b->position() + Vec2{0, 30});
  kit->dj->set_enabled(false);
  release(pd, 3);
  struct Case {
    float gap;   // metres from the forward body, straight up
    float pull;  // newton-seconds over one step
  };
  // The limit is on the squared gap: 7.7 gives 59.29, under 60 and no pull, while 7.8 gives 60.84.
  // Past it the pull is 70 N per metre of gap, so 7.8 m yields 10.92 newton-seconds in one 0.02 s
  // step and 9 m yields 12.6.
  for (Case c : {Case{7.7f, 0}, Case{7.8f, 7.8f * 70 * 0.02f}, Case{9, 9 * 70 * 0.02f}}) {
    Rigidbody2D* body = pd->AvanceCorps.get();
    ball()->set_position(body->position() + Vec2{0, c.gap});
    // Frozen, the ball keeps its gap while the pull acts on the fighter.
    ball()->set_constraints(Constraints::FreezeAll);
    const Vec2 before = fighter_momentum();
    release(pd);
    const Vec2 gained = fighter_momentum() - before;
    EXPECT_NEAR(gained.y, c.pull, 0.3f) << c.gap;
    // distyoyo holds the squared distance, not the distance.
    EXPECT_NEAR(kit->distyoyo, c.gap * c.gap, 0.05f);
  }
}

TEST_F(FlailTest, SetUpTakesTheTeamForTheSpikesAndAStrongerImpactAndTheChainGoesWithTheOwner) {
  for (auto& spike : kit->Pic) EXPECT_EQ(spike->layer(), layers::kTeamWeapon[1]);
  EXPECT_EQ(kit->game_object()->layer(), layers::kTeamWeapon[1]);
  EXPECT_EQ(kit->dj->connected_body(), pd->mainsR[0].get());
  ASSERT_TRUE(kit->colWeap[0]->impact);
  EXPECT_EQ(kit->colWeap[0]->impact->force_magnitude(), 1030);
  EXPECT_FLOAT_EQ(kit->colWeap[0]->impact->game_object()->get_component<CircleCollider2D>()->radius(), 1.26f);
  EXPECT_EQ(kit->sp[0]->color, flail_data().colour(0));
  fire({1, 0});
  EXPECT_EQ(kit->sp[0]->color, (Color{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_TRUE(kit->filDuYoyo->enabled());
  // Just below zero is enough: the chain's line is hidden on the next step.
  pd->CharData->Hp = -0.01f;
  release(pd);
  EXPECT_FALSE(kit->filDuYoyo->enabled());
}
