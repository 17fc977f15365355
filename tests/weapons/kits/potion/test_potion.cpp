/*
 * Checks the potion's two abilities and, apart from the kit, the fuse of its bomb. Ability 0
 * enlarges the owner and the flask and punches for 45 steps, while the growth runs on to 250;
 * ability 1 throws a bomb whose fuse leads to a blast, after which the bomb switches off. The fuse
 * tests create the bomb from its template, so they can set its count and length directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/kits/potion/potion_cont.h"
#include "weapons/kits/potion/potion_expose.h"
#include "weapons/kits/potion/potion_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kPotion = 39;

struct PotionTest : hf::testing::KitFixture<kPotion, PotionCont, PotionGeant> {
  WeaponData data{{45, 10}, {300, 40}, {Color{0.9f, 0.2f, 0.2f}, Color{0.2f, 0.9f, 0.2f}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  void fire_ability(int n, Vec2 aim = {1, 0}) {
    kit->AbilityActive = n;
    fire(aim);
  }
  // Balance counts as on only if both feet and the first body part have it, so a single one
  // switched off is enough to fail.
  bool balance_on() const { return pd->pieds[0]->enabled() && pd->pieds[1]->enabled() && pd->corps[0]->enabled(); }
};

}  // namespace

TEST_F(PotionTest, TheGiantPotionGrowsItsOwnerAndItselfForFiveSecondsWhileItPunches) {
  const Vec3 torso = pd->rb->transform().local_scale();
  const Vec3 flask = kit->transform().local_scale();
  fire_ability(0);
  EXPECT_EQ(kit->TimeAbilityActive, 300);
  EXPECT_EQ(kit->spIndic->color, (Color{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(pd->rb->transform().local_scale().x, torso.x * 1.5f);
  EXPECT_FLOAT_EQ(kit->transform().local_scale().x, flask.x * 1.5f);
  EXPECT_TRUE(ab->BIG);
  EXPECT_TRUE(kit->fluidEffect->active_self());
  // The punch: balance off from the 5th step of each 20 to the 20th; on again at the end.
  std::vector<bool> on{balance_on()};
  for (int k = 1; k < 50; ++k) {
    release(pd);
    on.push_back(balance_on());
  }
  for (int k = 0; k < 50; ++k) {
    const int t = k % 20 + 1;  // the punch step the release step begins with
    // Balance is off for k = 4 to 18 and 24 to 38. The third round would drop it again at k = 44,
    // but that is the 45th step, where the ability ends and gives it back.
    const bool expected = k >= 44 || t < 5 || t == 20;
    EXPECT_EQ(on[static_cast<size_t>(k)], expected) << "step " << k;
  }
  EXPECT_FALSE(ab->enabled()) << "45 steps";
  // Fifty steps are done, the firing one included; 198 more make 248, and the last two reach 250,
  // or 5 s.
  release(pd, 250 - 50 - 2);
  EXPECT_TRUE(ab->BIG);
  release(pd, 2);
  EXPECT_FALSE(ab->BIG) << "5 s";
  EXPECT_FLOAT_EQ(kit->transform().local_scale().x, flask.x);
  EXPECT_NEAR(pd->rb->transform().local_scale().x, torso.x, 1e-5f);
}

TEST_F(PotionTest, TheIndicatorTurnsOverByTheAimOfTheStepBeforeAndAtRest) {
  const float y = kit->posSpIndic;
  // With an offset of zero the change of sign checked below could not be seen.
  ASSERT_NE(y, 0);
  release(pd);
  EXPECT_TRUE(kit->spIndic->flip_y) << "a centred stick faces left";
  EXPECT_FLOAT_EQ(kit->spIndic->transform().local_position().y, -y);
  hold(pd, {1, 0}, 1);
  // The look lags by one step: this first step to the right still shows the centred stick's left,
  // and the next one turns it.
  EXPECT_TRUE(kit->spSkin->flip_y) << "the aim of the step before";
  hold(pd, {1, 0}, 1);
  EXPECT_FALSE(kit->spSkin->flip_y);
  EXPECT_FALSE(kit->spIndic->flip_y);
  EXPECT_FLOAT_EQ(kit->spIndic->transform().local_position().y, y);
}

TEST_F(PotionTest, TheBombIsThrownAlongTheAimAndBurstsWhenItsFuseRunsOut) {
  fire_ability(1);
  EXPECT_EQ(kit->TimeAbilityActive, 40);
  auto* throw_ab = static_cast<InstanteProjectil*>(kit->Abilities[1].get());
  Rigidbody2D* bomb = throw_ab->bullets[0].get();
  ASSERT_TRUE(bomb);
  EXPECT_TRUE(bomb->game_object()->active_self());
  EXPECT_GT(bomb->velocity().x, 3);
  auto* fuse = bomb->get_component<PotionExpose>();
  bool burst = false;
  // The blast shows for part of the bomb's life only, so it is looked for at every step and
  // remembered.
  for (int k = 0; k < 200 && bomb->game_object()->active_self(); ++k) {
    release(pd);
    burst = burst || fuse->Explosion->active_self();
  }
  EXPECT_TRUE(burst);
  EXPECT_FALSE(bomb->game_object()->active_self()) << "off once its blast is over";
}

struct PotionFuse : hf::testing::WeaponFixture {};

TEST_F(PotionFuse, ContactsMultiplyTheCountUpToTheFuseLength) {
  GameObject* bomb = eng->instantiate(kPotionBombTemplate);
  auto* fuse = bomb->get_component<PotionExpose>();
  // Factors combine by multiplication and the result is capped at length: 2 x 30 x 10 gives 600
  // under a length of 1000 but 100 under a length of 100. With mega set the 30 drops out, leaving
  // 2 x 10 = 20 on the ground and an unchanged 2 elsewhere.
  struct Case {
    int layer;
    bool ground, mega, insta;
    int from, length, expected;
  };
  const Case cases[] = {
      {0, false, false, false, 2, 100, 6},     // any contact triples the count
      {10, true, false, false, 2, 100, 2},     // the map's ground does not
      {10, false, false, false, 2, 100, 6},    // the terrain without the ground tag does
      {0, true, false, false, 2, 100, 6},      // nor does the ground tag off the terrain
      {0, false, false, true, 2, 100, 60},     // an insta bomb: x 30
      {0, true, false, true, 2, 1000, 600},    // ground off the terrain: x 30, then x 10
      {0, true, false, true, 2, 100, 100},     // never past the fuse length
      {0, false, true, true, 2, 100, 2},       // a mega bomb: only the ground
      {0, true, true, true, 2, 100, 20},
      {0, false, false, false, 0, 100, 0},     // at count 0 nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "layer " << c.layer << " ground " << c.ground << " mega " << c.mega
                                    << " insta " << c.insta);
    GameObject* other = eng->create_object("Other");
    other->set_layer(c.layer);
    if (c.ground) other->set_tag(strings::kTagGround);
    fuse->MegaBomb = c.mega;
    fuse->InstaExplose = c.insta;
    fuse->timeToDesactive = c.length;
    // The count is reset for each case and no step runs in between, so the contact alone changes
    // it.
    fuse->time = c.from;
    Collision2D hit;
    hit.game_object = other;
    fuse->on_collision_enter(hit);
    EXPECT_EQ(fuse->time, c.expected);
  }
}

TEST_F(PotionFuse, TheFuseCountsItsLengthThenTheBlastRunsAndTheBombGoes) {
  GameObject* bomb = eng->instantiate(kPotionBombTemplate, Vec3{0, 20, 0});
  auto* fuse = bomb->get_component<PotionExpose>();
  fuse->timeToDesactive = 12;
  // High up and weightless, the bomb touches nothing. A contact would spoil the count: at 4 it
  // would triple to 12, the whole length.
  bomb->get_component<Rigidbody2D>()->set_gravity_scale(0);
  bomb->set_active(true);
  // Eleven steps leave the fuse one short of 12; the next one swaps the smoke for the blast.
  steps(11);
  EXPECT_FALSE(fuse->explose);
  EXPECT_TRUE(fuse->Fumer->active_self());
  steps(1);
  EXPECT_TRUE(fuse->explose);
  EXPECT_TRUE(fuse->Explosion->active_self());
  EXPECT_FALSE(fuse->Fumer->active_self());
  for (int k = 0; k < 100 && bomb->active_self(); ++k) steps(1);
  EXPECT_FALSE(bomb->active_self());
  EXPECT_FALSE(fuse->Explosion->active_self());
}
