/*
 * Puts a fighter with the saber through simulated stick releases and checks the stance switch and
 * the two powers, twin lasers and spin, that a release can spend. The fixture gives the kit its
 * own timings; switch_only and spend then set kit->Ability before fire, and spend also sets
 * kit->numPower, so a test picks the power instead of depending on the charged one. A release
 * flips the stance with or without a power, so the rows of the looped tests must stay in order,
 * starting from split blades. Time is counted in physics steps, and fire already runs the first
 * one.
 */
#include <gtest/gtest.h>

#include "weapons/kits/saber/saber_abilities.h"
#include "weapons/kits/saber/saber_cont.h"
#include "weapons/kits/saber/saber_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kSaber = 43;

struct SaberTest : hf::testing::KitFixture<kSaber, SaberCont, saberStance> {
  saberDoubleShot* shot = nullptr;
  saberRotate* spin = nullptr;
  // Durations in steps are 12 for the stance switch, 50 for the lasers and 30 for the spin; the
  // one cooldown is 25. Since they differ, a wrong index shows, and the step counts in the tests
  // follow from them.
  WeaponData data{{12, 50, 30}, {25}, {Color::white()}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
    shot = kit->game_object()->get_component<saberDoubleShot>();
    spin = kit->game_object()->get_component<saberRotate>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use shot and
    // spin unchecked.
    ASSERT_TRUE(shot && spin);
    // The tests take 1 - n as the other power, which holds only with exactly two.
    ASSERT_EQ(kit->Abilities.size(), 2u);
  }
  HingeJoint2D* joint(int k) const { return kit->hjs[static_cast<size_t>(k)].get(); }
  Rigidbody2D* blade(int k) const { return kit->rbgloves[static_cast<size_t>(k)].get(); }
  Rigidbody2D* hand(int k) const { return pd->mainsR[static_cast<size_t>(k)].get(); }
  // A release that only switches the stance.
  void switch_only(Vec2 aim) {
    // The kit charges a power by itself, so the flag has to be cleared before each release that
    // should leave the powers alone.
    kit->Ability = false;
    fire(aim);
  }
  // A release that spends power n as well.
  void spend(int n, Vec2 aim) {
    // Set by hand, the charge does not wait for the kit's own timer; n is 0 for the lasers and 1
    // for the spin.
    kit->Ability = true;
    kit->numPower = n;
    fire(aim);
  }
};

}  // namespace

TEST_F(SaberTest, TheSaberHoldsTheFirstHandOnlyAndBothBladesHangOnTheirHands) {
  EXPECT_TRUE(pd->main1eq);
  EXPECT_FALSE(pd->main2eq);
  EXPECT_FALSE(kit->stance) << "dual, as the template joins blade 1";
  EXPECT_EQ(joint(0)->connected_body(), hand(0));
  EXPECT_EQ(joint(1)->connected_body(), hand(1));
  EXPECT_EQ(blade(1)->transform().parent(), blade(0)->transform().parent()) << "moved beside blade 0";
  EXPECT_EQ(blade(1)->game_object()->layer(), kit->game_object()->layer());
  EXPECT_EQ(kit->spTeam[0]->color, kit->colTeam->at(1));
  EXPECT_EQ(kit->spTeam[1]->color, kit->colTeam->at(1));
}

TEST_F(SaberTest, EveryReleaseSwitchesTheStanceAndJoinsOrSplitsTheBlades) {
  struct Case {
    bool joined;
    Rigidbody2D* holder;  // what joint 1 holds
    Vec2 anchor;
    float low, high;    // joint 1's limits
    bool first_limited;
    float first_low, first_high;
  };
  // The kit starts split, so the first release joins. Joined, joint 1 hangs on blade 0 with both
  // limits at 180, which leaves no play between the blades, while joint 0 turns without limits.
  // Split, each blade swings 10 degrees either way on its own hand. The third row equals the
  // first, so anything left over from the split stance would show.
  const Case cases[] = {{true, blade(0), {0, 1.45f}, 180, 180, false, -360, 360},
                        {false, hand(1), {0, -0.95f}, -10, 10, true, -10, 10},
                        {true, blade(0), {0, 1.45f}, 180, 180, false, -360, 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joined);
    switch_only({1, 0});
    EXPECT_EQ(kit->stance, c.joined);
    EXPECT_EQ(joint(1)->connected_body(), c.holder);
    EXPECT_EQ(joint(1)->connected_anchor(), c.anchor);
    EXPECT_EQ(joint(1)->limits().min, c.low);
    EXPECT_EQ(joint(1)->limits().max, c.high);
    EXPECT_EQ(joint(0)->use_limits(), c.first_limited);
    EXPECT_EQ(joint(0)->limits().min, c.first_low);
    EXPECT_EQ(joint(0)->limits().max, c.first_high);
    EXPECT_TRUE(joint(1)->enabled());
    EXPECT_TRUE(blade(1)->game_object()->active_self());
    EXPECT_EQ(kit->TimeAbilityActive, 25);
    EXPECT_EQ(kit->sp[0]->color, Color::white());
    EXPECT_FALSE(shot->enabled() || spin->enabled()) << "no power was charged";
    // Both hands hold their turn while the switch runs, 12 steps from the release step.
    EXPECT_TRUE(hand(0)->constraints() & Constraints::FreezeRotation);
    EXPECT_TRUE(hand(1)->constraints() & Constraints::FreezeRotation);
    // The release step was step 1, so these 10 end at step 11 of 12 and the next one finishes the
    // switch.
    release(pd, 10);
    EXPECT_TRUE(ab->enabled());
    release(pd);
    EXPECT_FALSE(ab->enabled());
    EXPECT_FALSE(hand(0)->constraints() & Constraints::FreezeRotation);
    EXPECT_FALSE(hand(1)->constraints() & Constraints::FreezeRotation);
    // The 25-step cooldown outlasts the 12-step switch and has to run out before the next release
    // is tried.
    cool_down();
  }
}

TEST_F(SaberTest, APowerChargesAtStartAndFiveSecondsAfterItIsSpent) {
  EXPECT_TRUE(kit->Ability) << "charged 0.2 s after start-up";
  // Either power may have been charged, so the expectations follow n instead of forcing a value.
  const int n = kit->numPower;
  EXPECT_EQ(kit->sp[0]->color, SaberCont::kPowerTints[n]);
  EXPECT_TRUE(kit->Indic[static_cast<size_t>(n)]->active_self());
  EXPECT_FALSE(kit->Indic[static_cast<size_t>(1 - n)]->active_self());
  fire({1, 0});
  EXPECT_FALSE(kit->Ability);
  // The two ability types differ, so one side is cast to KitAbility* to give the conditional a
  // common type.
  EXPECT_TRUE((n == 0 ? static_cast<KitAbility*>(shot) : spin)->enabled()) << "the charged power runs";
  EXPECT_EQ((n == 0 ? static_cast<KitAbility*>(shot) : spin)->time, (n == 0 ? 50 : 30) - 1);
  EXPECT_FALSE(kit->Indic[0]->active_self() || kit->Indic[1]->active_self());
  // 5 s are 250 steps from the release step.
  int steps = 1;
  // The cap of 400 ends the loop if no power comes, and the count below then fails instead of the
  // test hanging.
  while (!kit->Ability && steps < 400) {
    release(pd);
    ++steps;
  }
  EXPECT_EQ(steps, 250);
}

TEST_F(SaberTest, TheTwinLasersLeaveAfterTheirChargeAlongOrAgainstTheAimByStance) {
  // Without gravity a laser's vertical speed comes from its launch, so both its sign and its size
  // can be checked.
  Physics2D::set_gravity({0, 0});
  struct Case {
    bool joined;  // the stance the release switches to
    float first, second;  // +1 along the aim, -1 against it
  };
  // The rows follow the flips from the split start: the first release joins, the second splits.
  // Joined, the lasers leave in opposite directions; split, both go against the aim.
  for (Case c : {Case{true, 1, -1}, Case{false, -1, -1}}) {
    SCOPED_TRACE(c.joined);
    spend(0, {0, 1});
    ASSERT_EQ(kit->stance, c.joined);
    ASSERT_TRUE(shot->enabled());
    EXPECT_EQ(shot->stance, c.joined);
    EXPECT_TRUE(shot->LaserPrep[0]->active_self() && shot->LaserPrep[1]->active_self()) << "the charge glows";
    EXPECT_TRUE(blade(0)->constraints() & Constraints::FreezeRotation);
    // The release step was the first of the 50: the lasers leave 39 steps after activation.
    release(pd, 37);
    // The timer stands at 12 here, 50 less the release step and 37 more; the lasers leave as it
    // reaches 11.
    EXPECT_FALSE(shot->Laser[0]->game_object()->active_self());
    release(pd);
    ASSERT_TRUE(shot->Laser[0]->game_object()->active_self());
    ASSERT_TRUE(shot->Laser[1]->game_object()->active_self());
    EXPECT_TRUE(shot->LaserEffect[0]->active_self());
    EXPECT_EQ(shot->LaserEffect[0]->transform().parent(), nullptr) << "the muzzle flash lives in the scene";
    EXPECT_EQ(shot->Laser[0]->velocity().y > 0, c.first > 0);
    EXPECT_EQ(shot->Laser[1]->velocity().y > 0, c.second > 0);
    // Speed times mass gives back the launch impulse, so the check does not depend on the laser's
    // mass.
    EXPECT_NEAR(std::abs(shot->Laser[0]->velocity().y) * shot->Laser[0]->mass(), shot->SpeedBullet, 0.3f);
    EXPECT_FALSE(blade(0)->constraints() & Constraints::FreezeRotation);
    // A laser left active would break the next case's check that none is out before the charge
    // ends.
    for (auto& l : shot->Laser) l->game_object()->set_active(false);
    // The 25-step cooldown is over before the 50-step power is, so the loop that follows waits for
    // the power itself.
    cool_down();
    while (shot->enabled()) release(pd);
  }
}

TEST_F(SaberTest, TheSpinThrowsTheFighterAlongTheAimAndEndsWithHandsArmsAndBladesAtRest) {
  Physics2D::set_gravity({0, 0});
  for (auto& b : kit->rigid) b->set_velocity({});
  const Vec2 aim{0.6f, 0.8f};
  hold(pd, aim, 1);
  // The hold step registers the aim but also lets the bodies move, so their velocities are cleared
  // a second time. What they carry afterwards is the throw alone.
  for (auto& b : kit->rigid) b->set_velocity({});
  kit->Ability = true;
  kit->numPower = 1;
  pd->direction = {};
  pd->JoystickTouch = false;
  // The release itself, without a physics step: every body takes the throw at once.
  kit->activePower(0, pd->Team);
  for (auto& b : kit->rigid) {
    // 10 m/s along the unit aim (0.6, 0.8) gives 6 and 8.
    EXPECT_NEAR(b->velocity().x, 6, 1e-4f);
    EXPECT_NEAR(b->velocity().y, 8, 1e-4f);
  }
  ASSERT_TRUE(spin->enabled());
  EXPECT_TRUE(spin->Champ[0]->active_self());
  EXPECT_EQ(spin->Champ[0]->transform().local_position(), saberRotate::kChampAt);
  release(pd);
  EXPECT_EQ(spin->stanceMult, kit->stance ? 30 : 60);
  // Activation ran no step here, so the timer began at the full 30: 1 + 28 steps leave it at 1,
  // and the next one ends the spin.
  release(pd, 28);
  EXPECT_TRUE(spin->enabled());
  release(pd);
  EXPECT_FALSE(spin->enabled()) << "30 steps";
  // Stopped on the last step from 60 m/s along their axes: what is left is that step's own
  // pull of the joints.
  for (int k = 0; k < 2; ++k) {
    EXPECT_LT(hand(k)->velocity().length(), 10) << k;
    EXPECT_LT(pd->BrasR[static_cast<size_t>(k)]->velocity().length(), 10);
    EXPECT_LT(blade(k)->velocity().length(), 10);
  }
}
