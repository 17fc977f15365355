/*
 * Checks the guitar's three powers: their durations and cooldowns, the effect each one shows, the
 * turn lock of power 0, the sound of power 1 that follows the guitar, and the rule for drawing the
 * next power. fire_power() overwrites the drawn power before each shot, so a test does not depend
 * on chance. The effects are kept in `bullets` by power number and reused from one use to the
 * next. The last test checks the rule on next_power() itself and then through the kit's own
 * cooldowns.
 */
#include <gtest/gtest.h>

#include <array>

#include "weapons/kits/guitar/guitare_cont.h"
#include "weapons/kits/guitar/guitare_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kGuitar = 28;

struct GuitarTest : hf::testing::KitFixture<kGuitar, GuitareCont, GuitareAbilities> {
  // The durations 90, 30 and 40 and the cooldowns 35, 45 and 55 all differ, so a value read from
  // the wrong list or index shows up.
  WeaponData data{{90, 30, 40}, {35, 45, 55}, {Color{0.1f, 0, 0}, Color{0, 0.1f, 0}, Color{0, 0, 0.1f}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  void fire_power(int n) {
    kit->AbilityActive = n;
    fire({1, 0.5f});
  }
  // The constraints are a bit mask, so the rotation bit is singled out from whatever else is
  // frozen.
  bool locked() const { return (ab->rb->constraints() & Constraints::FreezeRotation) != 0; }
};

}  // namespace

TEST_F(GuitarTest, EachPowerTakesItsOwnCooldownAndDurationAndShowsItsEffect) {
  struct Case {
    int power, duration, cooldown;
  };
  for (Case c : {Case{0, 90, 35}, Case{1, 30, 45}, Case{2, 40, 55}}) {
    SCOPED_TRACE(c.power);
    fire_power(c.power);
    EXPECT_EQ(kit->TimeAbilityActive, c.cooldown);
    EXPECT_EQ(kit->sp[0]->color, Color::white());
    EXPECT_EQ(ab->numAb, c.power);
    GameObject* effect = ab->bullets[static_cast<size_t>(c.power)].get();
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->active_self());
    EXPECT_EQ(effect->transform().parent() == nullptr, c.power == 1) << "only the rising sound lives at top level";
    // The release step already counted as one, so for 90 steps this reaches the eighty-ninth,
    // still running; the next step ends it.
    release(pd, c.duration - 2);
    EXPECT_TRUE(ab->enabled());
    release(pd);
    EXPECT_FALSE(ab->enabled());
    cool_down();
  }
  // Made once: a second round reuses them.
  std::array<GameObject*, 3> made{ab->bullets[0].get(), ab->bullets[1].get(), ab->bullets[2].get()};
  for (int n = 0; n < 3; ++n) {
    fire_power(n);
    EXPECT_EQ(ab->bullets[static_cast<size_t>(n)].get(), made[static_cast<size_t>(n)]);
    cool_down();
  }
}

TEST_F(GuitarTest, TheAttackLocksTheGuitarsTurnForSeventyNineSteps) {
  fire_power(0);  // the release step counts TimeBlock to 79
  // The release step is counted here, with TimeBlock at 79. The lock is then seen at each value
  // down to 2 and is gone at 1, which makes 78.
  int locked_steps = locked() ? 1 : 0;
  for (int k = 0; k < 100; ++k) {
    release(pd);
    if (locked()) ++locked_steps;
  }
  EXPECT_EQ(locked_steps, 78) << "79 steps from 80 to 1, the last of which releases it";
  EXPECT_FALSE(locked());
}

TEST_F(GuitarTest, TheRisingSoundFollowsTheGuitar) {
  fire_power(1);
  GameObject* rise = ab->bullets[1].get();
  const Vec3 fixed = rise->transform().position();
  // Each step it goes where the guitar's body was when the step began.
  for (int k = 0; k < 10; ++k) {
    // Read before the step, because the step also moves the guitar and the effect takes the
    // earlier place.
    const Vec3 spawn = ab->SpawnPoint->transform().position();
    hold(pd, {0, 1}, 1);
    EXPECT_NEAR((rise->transform().position() - spawn).length(), 0, 1e-3f) << k;
  }
  EXPECT_GT((rise->transform().position() - fixed).length(), 0.3f) << "it moved with the guitar";
  release(pd);
  cool_down();
}

TEST_F(GuitarTest, PowersOneAndTwoNeverFollowThemselvesAndPowerZeroMayRepeat) {
  struct Case {
    int previous;
    std::array<bool, 3> may_follow;
  };
  for (Case c : {Case{0, {true, true, true}}, Case{1, {true, false, true}}, Case{2, {true, true, false}}}) {
    std::array<int, 3> seen{};
    // With 300 draws, a permitted power that never turns up is practically ruled out, so a count
    // of zero can be read as forbidden.
    for (int k = 0; k < 300; ++k) ++seen[static_cast<size_t>(GuitareCont::next_power(c.previous))];
    for (int n = 0; n < 3; ++n)
      EXPECT_EQ(seen[static_cast<size_t>(n)] > 0, c.may_follow[static_cast<size_t>(n)]) << c.previous << " then " << n;
    // After power 1 the expected split is about 200 zeros to 100 twos.
    if (c.previous == 1) EXPECT_GT(seen[0], seen[2]) << "0 comes twice as often as 2";
  }
  // And on the controller: the draw made when the cooldown ends follows the rule.
  for (int round = 0; round < 12; ++round) {
    const int before = kit->AbilityActive;
    fire_power(before);
    cool_down();
    // Power 0 may follow itself, so a repeat is an error just for 1 and 2.
    if (before != 0) EXPECT_NE(kit->AbilityActive, before);
    EXPECT_EQ(kit->sp[0]->color, kit->colSch->at(kit->AbilityActive));
  }
}
