/*
 * Checks which of two bombs, normal or mega, a throw sends out and what the hand shows before and
 * after it. Sprite 0 stands for the normal bomb and sprite 1 for the mega bomb. The next bomb is
 * settled before the throw, so the sprite seen after the cooldown must predict what `throw_one`
 * reports.
 */
#include <gtest/gtest.h>

#include "weapons/kits/bomb/bomb_cont.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kBomb = 6;

struct BombKitTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  BombCont* kit = nullptr;
  WeaponData quick{{2}, {3}, {Color{0.2f, 0.2f, 0.2f}}};

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<BombCont>(kBomb, 3);
    pd = armed.owner;
    kit = armed.kit;
    ASSERT_TRUE(kit);
  }
  bool shows(int i) const { return kit->sp[static_cast<size_t>(i)]->enabled(); }
  // Pushes and releases the stick; true when the throw was a mega bomb.
  bool throw_one() {
    hold(pd, {-1, -1}, 1);
    release(pd);
    // Exactly one of the two bombs may be in flight; both or neither fails here.
    EXPECT_TRUE(kit->bomb->enabled() != kit->megaBomb->enabled());
    return kit->megaBomb->enabled();
  }
  void wait_out_cooldown() {
    while (kit->TimeAbilityActive > 0) release(pd);
  }
};

}  // namespace

TEST_F(BombKitTest, TheFirstThrowIsANormalBombAndBothBombsLeaveTheHandUntilTheCooldownEnds) {
  EXPECT_TRUE(shows(0));
  EXPECT_FALSE(shows(1));
  EXPECT_FALSE(throw_one());
  for (int i = 0; i < 1000 && kit->TimeAbilityActive > 0; ++i) {
    EXPECT_FALSE(shows(0) || shows(1));
    release(pd);
  }
  EXPECT_TRUE(shows(0) != shows(1)) << "one bomb is back in the hand";
}

TEST_F(BombKitTest, AboutOneThrowInSixIsAMegaBombAndTheHandAlwaysShowsTheNextOne) {
  kit->weapData = &quick;
  wait_out_cooldown();
  // Left out of the count, because the first throw is a normal bomb, as the test above expects,
  // and not a random draw.
  throw_one();
  int mega = 0, throws = 0;
  for (; throws < 1200; ++throws) {
    wait_out_cooldown();
    const bool shows_mega = shows(1);
    EXPECT_NE(shows(0), shows_mega);
    EXPECT_EQ(kit->sp[shows_mega ? 1 : 0]->color, quick.col[0]);
    const bool was_mega = throw_one();
    ASSERT_EQ(was_mega, shows_mega) << "throw " << throws;
    mega += was_mega;
  }
  // About 200 mega bombs are expected in 1200 throws; the tolerance of 0.035 accepts roughly 158
  // to 242, a little over three standard deviations each way.
  EXPECT_NEAR(static_cast<double>(mega) / throws, 1.0 / 6, 0.035);
}

TEST_F(BombKitTest, TheBombInHandTurnsWithTheDirectionOfThePreviousStep) {
  hold(pd, {1, 0}, 1);
  // The second held step is needed because the sprite follows the direction of the step before.
  hold(pd, {1, 0}, 1);
  EXPECT_FALSE(kit->sp[0]->flip_y);
  EXPECT_TRUE(kit->sp[1]->flip_y);
  hold(pd, {-1, 0}, 1);
  EXPECT_FALSE(kit->sp[0]->flip_y) << "still the previous step's direction";
  hold(pd, {-1, 0}, 1);
  EXPECT_TRUE(kit->sp[0]->flip_y);
  EXPECT_FALSE(kit->sp[1]->flip_y);
}
