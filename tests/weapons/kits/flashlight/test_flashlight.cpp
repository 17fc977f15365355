/*
 * Checks the flashlight's two abilities, a beam that burns the fighter it touches and a light that
 * blinks before it ends, and how the kit picks between them. Both abilities sit on the kit's
 * object, and AbilityActive decides which one a release starts. The tests load an ability by
 * writing that field, turn the lamp toward the opponent and then follow the effect step by step.
 * The last test leaves the kit's own draw in place and checks the colours that announce it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fighter/char_hp.h"
#include "weapons/kits/flashlight/flashlight_abilities.h"
#include "weapons/kits/flashlight/flashlight_cont.h"
#include "weapons/kits/flashlight/flashlight_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kFlashlight = 16;

struct FlashlightTest : hf::testing::KitFixture<kFlashlight, flashlightCont, flashlightAb> {
  flashLightAb2* light = nullptr;
  // Ability 0 runs 60 steps and cools down for 150; ability 1 runs 80 and cools down for 160.
  WeaponData data{{60, 80}, {150, 160}, {Color{0.5f, 0, 0}, Color{0, 0.5f, 0}}};
  void SetUp() override {
    KitFixture::SetUp();
    light = kit->game_object()->get_component<flashLightAb2>();
    ASSERT_TRUE(light);
    // Swapped in after set-up, so the colour shown at set-up still comes from flashlight_data().
    kit->weapData = &data;
  }
  // Fires ability n with the lamp pointing at the opponent (its down axis along +x).
  void fire_ability(int n) {
    kit->AbilityActive = n;
    hold(pd, {1, 0}, 1);
    // Turning the down axis (0, -1) by 90 degrees gives (1, 0). This is done after the hold step,
    // which may swing the lamp, and the spin is cleared so that it does not turn away at once.
    kit->Rb->set_rotation(90);
    kit->Rb->set_angular_velocity(0);
    release(pd);
  }
};

}  // namespace

TEST_F(FlashlightTest, TheBeamBurnsATouchedFighterEveryStepButNeverItsOwner) {
  const float before_owner = pd->CharData->Hp;
  fire_ability(0);
  EXPECT_EQ(kit->TimeAbilityActive, 150);
  EXPECT_EQ(kit->sp[0]->color, Color::black());
  EXPECT_EQ(kit->sp[1]->color, Color::black());
  std::vector<float> hp{foe->CharData->Hp};
  for (int k = 0; k < 58; ++k) {
    release(pd);
    hp.push_back(foe->CharData->Hp);
  }
  int burnt = 0;
  for (size_t k = 1; k < hp.size(); ++k) {
    const float lost = hp[k - 1] - hp[k];
    if (lost > 0) {
      ++burnt;
      EXPECT_NEAR(lost, 0.0055f * foe->CharData->damRedu, 1e-6f) << "step " << k;
    }
  }
  // The lamp is free to move off the target, so the test asks for more than 20 burning steps out
  // of 58, not for each one.
  EXPECT_GT(burnt, 20) << "the beam stays on the opponent";
  EXPECT_EQ(pd->CharData->Hp, before_owner);
  EXPECT_TRUE(ab->point->active_self());
  // The release step and the 58 above make 59; two more pass the 60-step end.
  release(pd, 2);
  EXPECT_FALSE(ab->enabled()) << "60 steps";
  EXPECT_FALSE(ab->point->active_self());
  EXPECT_FALSE(ab->eclair->enabled());
  EXPECT_FALSE(kit->Rb->constraints() & Constraints::FreezeRotation);
}

TEST_F(FlashlightTest, ABeamThatEndsOnAnObjectWithoutABodyPushesAndBurnsNothing) {
  {
    Engine::BuildScope scope(*eng);
    GameObject* wall = eng->create_object("Wall", nullptr);
    wall->transform().set_position(Vec3{1.5f, 1, 0});
    // Centred at x = 1.5 and 0.2 wide, the wall has its near face at 1.4, where the beam's end
    // point is expected.
    wall->add_component<BoxCollider2D>()->set_size({0.2f, 6});
  }
  const float hp = foe->CharData->Hp;
  fire_ability(0);
  release(pd, 30);
  EXPECT_EQ(foe->CharData->Hp, hp);
  EXPECT_TRUE(ab->point->active_self()) << "the beam ends on the wall";
  EXPECT_NEAR(ab->point->transform().position().x, 1.4f, 0.15f);
}

TEST_F(FlashlightTest, TheLightIsOnForTwentyStepsThenBlinksEveryTenUntilItEnds) {
  fire_ability(1);
  EXPECT_EQ(kit->TimeAbilityActive, 160);
  ASSERT_TRUE(light->cone);
  EXPECT_EQ(light->cone->transform().parent(), &kit->game_object()->transform());
  std::vector<bool> on{light->cone->active_self()};
  for (int k = 1; k < 80; ++k) {
    release(pd);
    on.push_back(light->cone->active_self());
  }
  // Step 0 is the release step; the hold of 20 steps runs out on step 19, then every 10.
  for (int k = 0; k < 80; ++k) {
    // Steps 19 to 28 are off, 29 to 38 on, and so forth: step 25 gives 6 / 10 = 0, even and off,
    // while step 30 gives 11 / 10 = 1, odd and on.
    const bool expected = k < 19 || (k < 79 && ((k - 19) / 10) % 2 == 1);
    EXPECT_EQ(on[static_cast<size_t>(k)], expected) << "step " << k;
  }
  EXPECT_FALSE(light->enabled());
  GameObject* cone = light->cone.get();
  cool_down();
  fire_ability(1);
  EXPECT_EQ(light->cone.get(), cone) << "made once";
  EXPECT_TRUE(cone->active_self());
}

TEST_F(FlashlightTest, TheLoadedAbilityIsShownFromSetUpAndFiredByTheRelease) {
  const int loaded = kit->AbilityActive;
  ASSERT_GE(loaded, 0);
  ASSERT_LT(loaded, 2);
  EXPECT_EQ(kit->sp[0]->color, flashlight_data().colour(loaded)) << "shown at set-up";
  fire_ability(loaded);
  // The casts give both branches the common base type, which the conditional operator needs.
  EXPECT_TRUE((loaded == 0 ? static_cast<KitAbility*>(ab) : light)->enabled());
  EXPECT_FALSE((loaded == 0 ? static_cast<KitAbility*>(light) : ab)->enabled());
  while (kit->TimeAbilityActive > 1) release(pd);
  // This step takes the cooldown from 1 to 0 and draws the next ability, so AbilityActive must be
  // read after it.
  release(pd);
  EXPECT_EQ(kit->sp[1]->color, data.colour(kit->AbilityActive)) << "the next one, shown when the cooldown ends";
}
