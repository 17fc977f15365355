/*
 * Checks that a kit's handle hangs beside it, not under it, and copies its scale on the fifth step
 * after arming.
 */
#include <gtest/gtest.h>

#include "weapons/framework/handled_kit.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {
struct HandledKitTest : hf::testing::WeaponFixture {};
}  // namespace

// The paintbrush and the pickaxe hang on the hand by a handle body of their own.
TEST_F(HandledKitTest, TheHandleLeavesTheKitAndTakesItsScaleATenthOfASecondAfterSetUp) {
  for (int number : {25, 30}) {
    SCOPED_TRACE(number);
    PlayerDirection* p = still_fighter(static_cast<float>(number), 0);
    auto* kit = arm<HandledKit>(p, number);
    ASSERT_TRUE(kit);
    ASSERT_TRUE(kit->rbManche);
    Transform& handle = kit->rbManche->transform();
    EXPECT_EQ(handle.parent(), kit->transform().parent());
    EXPECT_EQ(kit->rbManche->game_object()->layer(), kit->game_object()->layer());
    // As a sibling the handle does not inherit this scale. Set after arming, it can reach the
    // handle only by the later copy, at 0.1 s / 0.02 s = 5 steps.
    kit->transform().set_local_scale(Vec3{1.3f, 1.3f, 1});
    steps(4);
    EXPECT_EQ(handle.local_scale().x, 1) << "not yet";
    steps(1);
    EXPECT_EQ(handle.local_scale().x, 1.3f) << "5 steps";
    EXPECT_EQ(handle.local_scale().y, 1.3f);
  }
}
