/*
 * Exercises a pair of thrown blades that are pulled back to the hands, and the electric line that
 * a full charge draws between them. The tests steer the blades by overwriting their body positions
 * before a step, which keeps a blade out or brings it home on demand. Two counters set the timing:
 * Count1 for how long a blade has been away, and tempo for the charge.
 */
#include <gtest/gtest.h>

#include "weapons/kits/twin_blades/blades_cont.h"
#include "weapons/kits/twin_blades/blades_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kTwinBlades = 9;

struct TwinBladesTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  PlayerDirection* foe = nullptr;
  BladesCont* blades = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<BladesCont>(kTwinBlades);
    pd = armed.owner;
    foe = armed.opponent;
    blades = armed.kit;
    ASSERT_TRUE(blades);
  }
  // Runs out any cooldown first, since a throw needs it at zero; then one step of push arms the
  // throw and the release makes it.
  void throw_one(Vec2 aim = {1, 0.3f}) {
    while (blades->TimeAbilityActive > 0) release(pd);
    hold(pd, aim, 1);
    release(pd);
  }
  bool line_on() const { return blades->Line->game_object()->active_self(); }
  bool elec_on() const { return blades->elec->active_self(); }
  // Has to be repeated before each step, because the step moves the blade again.
  void hold_blade_at_hand(int i) {
    blades->rbBlades[static_cast<size_t>(i)]->set_position(blades->hand(i)->position() + Vec2{0.3f, 0});
  }
};

}  // namespace

TEST_F(TwinBladesTest, TheKitTakesBothHands) {
  EXPECT_TRUE(pd->main1eq);
  EXPECT_TRUE(pd->main2eq);
  PlayerDirection* other = still_fighter(-3, 2);
  // Only the second hand is taken, so the check on the first shows that one busy hand is enough to
  // refuse the whole kit.
  other->main2eq = true;
  EXPECT_TRUE(arm<BladesCont>(other, kTwinBlades)) << "made, then removed at the end of the frame";
  steps(1);
  EXPECT_FALSE(other->main1eq) << "refused while either hand is taken";
}

TEST_F(TwinBladesTest, EachUseThrowsTheFirstBladeStillInHandAndItHurts) {
  const float before = foe->CharData->Hp;
  throw_one();
  EXPECT_FALSE(blades->in_hand(0));
  EXPECT_TRUE(blades->in_hand(1));
  EXPECT_TRUE(blades->telep[0]->enabled());
  EXPECT_FALSE(blades->telep[1]->enabled());
  const float pull = blades->retrunspeed;
  blades->retrunspeed = 0;  // blade 1 stays out until blade 2 goes
  while (blades->TimeAbilityActive > 0) {
    // Pinned 8 above the hand on each step, too far to be re-attached while the cooldown runs.
    blades->rbBlades[0]->set_position(blades->hand(0)->position() + Vec2{0, 8});
    release(pd);
  }
  throw_one();
  // Without the pull restored, neither blade would come back in the loop below.
  blades->retrunspeed = pull;
  EXPECT_FALSE(blades->in_hand(1)) << "the second use throws blade 2";
  EXPECT_TRUE(blades->telep[1]->enabled());
  for (int i = 0; i < 300 && !(blades->in_hand(0) && blades->in_hand(1)); ++i) release(pd);
  EXPECT_TRUE(blades->in_hand(0) && blades->in_hand(1)) << "both pulled back and re-attached";
  EXPECT_FALSE(blades->telep[0]->enabled());
  EXPECT_LT(foe->CharData->Hp, before - 0.02f);
}

TEST_F(TwinBladesTest, ABladeBackWithinThirtyStepsWaitsToBeReattached) {
  throw_one();
  while (blades->Count1 < 30) {
    hold_blade_at_hand(0);
    release(pd);
    // Stops the test at once: an early re-attachment resets the count, and the loop might then
    // never reach 30.
    ASSERT_FALSE(blades->in_hand(0)) << "count " << blades->Count1;
  }
  hold_blade_at_hand(0);
  release(pd);
  EXPECT_TRUE(blades->in_hand(0));
  EXPECT_EQ(blades->Count1, 0);
}

TEST_F(TwinBladesTest, TheChargeWaitsAtFullUntilABladeIsOutThenTheLineLastsFiftySteps) {
  // The charge counts from the kit's first step: by now, 100 steps and the firing test's one.
  while (blades->tempo < 150) release(pd);
  // 200 / 0.57 is about 350.9, so at 150 the scale is about 0.4275 and the green below is 0.5625.
  EXPECT_NEAR(blades->spIndic->transform().local_scale().x, 150 / (200 / 0.57f), 1e-4f);
  EXPECT_NEAR(blades->spIndic->color.g, 150 * 0.75f / 200, 1e-4f);
  release(pd, 200);
  EXPECT_EQ(blades->tempo, 199) << "full, both blades in hand";
  EXPECT_FALSE(line_on());
  throw_one();  // the firing step: tempo reaches 200 with a blade out
  ASSERT_TRUE(line_on());
  // Starts at 1 because the firing step has already shown the line.
  int shown = 1;
  for (;;) {
    release(pd);
    if (!line_on() || shown > 100) break;
    ++shown;
    EXPECT_TRUE(elec_on()) << shown;
  }
  EXPECT_EQ(shown, 50);
  EXPECT_FALSE(elec_on());
  EXPECT_EQ(blades->tempo, 0) << "the charge starts again";
}

TEST_F(TwinBladesTest, TheElectricAreaStretchesWithTheSquaredLengthOfTheLine) {
  const struct {
    float L;
    float divisor;
  } cases[] = {{5, 10},     {100, 10},  {101, 15},  {250, 15},   {251, 20},   {400, 20},
               {401, 30},   {500, 30},  {1000, 30}, {1001, 65},  {3000, 65},  {3001, 100}};
  // The upper bounds are inclusive: 100 still divides by 10, and 101 by 15.
  for (const auto& c : cases) EXPECT_EQ(BladesCont::elec_divisor(c.L), c.divisor) << c.L;
  // A line of squared length 500 on the charge's first shown step.
  release(pd, 220);
  throw_one();
  // Squared length 20 x 20 + 10 x 10 = 500, which falls under the divisor 30 for a stretch near
  // 16.7.
  blades->rbBlades[0]->set_position(blades->rbBlades[1]->position() + Vec2{20, 10});
  release(pd);
  const Vec3 s = blades->elec->transform().local_scale();
  // Read back from the drawn line, since the step may have moved the blades off the exact 500.
  const Vec2 a = blades->Line->get_position(0).xy(), b = blades->Line->get_position(1).xy();
  const float L = (b - a).sqr_length();
  EXPECT_NEAR(s.x, L / BladesCont::elec_divisor(L), 1e-3f);
  EXPECT_NEAR(s.y, 1.176f, 1e-5f);
  EXPECT_NEAR(distance(blades->elec->transform().position2(), (a + b) * 0.5f), 0, 1e-4f);
}
