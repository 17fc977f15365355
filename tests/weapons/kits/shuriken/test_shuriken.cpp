/*
 * Checks the shuriken's cycle of three throws and a fire dash, and the effects of both.
 * kit->AbilityActive counts the throws made: below 3 a release throws a star and adds one, at 3 it
 * dashes and returns to 0. Tests of the dash therefore write 3 before fire. While it runs, the
 * dash hides the fighter and changes its layer and handling, so the test of these counts its steps
 * to the end to see them set back.
 */
#include <gtest/gtest.h>

#include "core/names.h"
#include "fighter/char_hp.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/kits/shuriken/shuriken_cont.h"
#include "weapons/kits/shuriken/shuriken_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kShuriken = 7;

struct ShurikenTest : hf::testing::KitFixture<kShuriken, ShurikenCont, ShurikenFireDash> {
  static constexpr int kThrowCooldown = 20, kDashCooldown = 45, kDash = 9;
  // Index 0 is the throw and index 1 the dash. As the two cooldowns differ, TimeAbilityActive
  // tells which of them a release started.
  WeaponData data{{6, kDash}, {kThrowCooldown, kDashCooldown}, {}};
  InstanteProjectil* launch = nullptr;
  void SetUp() override {
    KitFixture::SetUp();
    // An ASSERT that fails in the base SetUp leaves only that function, so kit must not be touched
    // here afterwards.
    if (HasFatalFailure()) return;
    kit->weapData = &data;
    launch = kit->game_object()->get_component<InstanteProjectil>();
    ASSERT_TRUE(launch);
  }
  GameObject* head() const { return pd->tete->game_object(); }
  SpriteRenderer* head_sprite() const { return head()->get_component_in_children<SpriteRenderer>(); }
  // Takes the thrown stars out of play between releases; slots of bullets can be empty, hence the
  // check.
  void clear_stars() {
    for (auto& b : launch->bullets)
      if (b) b->game_object()->set_active(false);
  }
};

}  // namespace

TEST_F(ShurikenTest, ThreeThrowsThenTheDashWhateverTheAim) {
  struct Release {
    bool dash;         // the fire dash runs, else the throw
    int cooldown;      // the cooldown it starts
    int thrown_after;  // AbilityActive after it
    bool star_after;   // the star shows in the hand once its cooldown has ended
    int indicator;     // the indicator shown once its cooldown has ended
  };
  // Five rows go once round the cycle and one release further, which covers both the return from 3
  // to 0 and the throw after it. Only after the third throw does the hand stay empty past the
  // cooldown, with indicator 1 announcing the dash.
  const Release cycle[] = {{false, kThrowCooldown, 1, true, 0},  {false, kThrowCooldown, 2, true, 0},
                           {false, kThrowCooldown, 3, false, 1}, {true, kDashCooldown, 0, true, 0},
                           {false, kThrowCooldown, 1, true, 0}};
  // The throws get different directions, and the dash one of its own, so a choice that depended on
  // the aim would break a row.
  const Vec2 aims[] = {{1, 0}, {-1, 0}, {0, 1}, {0.6f, -0.8f}, {1, 0}};
  EXPECT_TRUE(kit->indic[0]->active_self()) << "the template's start indicator";
  EXPECT_FALSE(kit->indic[1]->active_self());
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k + 1);
    const Release& r = cycle[k];
    fire(aims[k]);
    EXPECT_EQ(ab->enabled(), r.dash);
    // The throw's 6 steps and the dash's 9 are over within their cooldowns of 20 and 45, so the
    // ability of the row before cannot still be enabled.
    EXPECT_EQ(launch->enabled(), !r.dash);
    EXPECT_EQ(kit->TimeAbilityActive, r.cooldown);
    EXPECT_EQ(kit->AbilityActive, r.thrown_after);
    EXPECT_FALSE(kit->indic[0]->active_self()) << "both off on release";
    EXPECT_FALSE(kit->indic[1]->active_self());
    if (r.thrown_after == 3) EXPECT_FALSE(kit->spBase->enabled()) << "hidden at once after the third throw";
    cool_down();
    EXPECT_EQ(kit->spBase->enabled(), r.star_after);
    EXPECT_EQ(kit->indic[0]->active_self(), r.indicator == 0);
    EXPECT_EQ(kit->indic[1]->active_self(), r.indicator == 1);
    clear_stars();
  }
}

TEST_F(ShurikenTest, AThrowFliesAlongTheAimAndHurtsTheOpponent) {
  const float hp = foe->CharData->Hp;
  hold(pd, {1, 0.05f}, 1);
  release(pd);
  Rigidbody2D* star = launch->bullets[0].get();
  ASSERT_TRUE(star);
  EXPECT_TRUE(star->game_object()->active_self());
  EXPECT_GT(star->velocity().x, 15);
  // At 15 m/s, 20 steps of 0.02 s cover about 6 m, which gives the star time to reach the
  // opponent.
  release(pd, 20);
  EXPECT_LT(foe->CharData->Hp, hp);
}

TEST_F(ShurikenTest, TheDashHidesTheFighterOnItsOwnLayerAndRestoresExactlyWhatItChanged) {
  // With three throws already counted, the next release is the dash.
  kit->AbilityActive = 3;
  head_sprite()->color.a = 0.5f;  // a fighter already faded stays faded, no more
  const int head_layer = head()->layer();
  ASSERT_EQ(head_layer, 11);
  EXPECT_EQ(kit->maniement, shuriken_tuning::kManiment) << "the template's handling before any dash";
  fire({1, 0});
  ASSERT_TRUE(ab->enabled());
  EXPECT_EQ(kit->maniement, 2000);
  EXPECT_EQ(head_sprite()->color.a, 0);
  EXPECT_EQ(head()->layer(), 20);
  EXPECT_EQ(kit->game_object()->layer(), 12) << "the weapon keeps its layer";
  EXPECT_GT(kit->spBase->color.a, 0) << "and stays in sight";
  EXPECT_FALSE(ab->cc->enabled());
  ASSERT_TRUE(ab->bullets);
  EXPECT_TRUE(ab->bullets->active_self()) << "the fire burns";
  // The release step uses up none of the dash's 9 steps: it is still on after 8 more and ends with
  // the ninth.
  release(pd, kDash - 1);
  EXPECT_TRUE(ab->enabled());
  EXPECT_EQ(head()->layer(), 20);
  release(pd);
  EXPECT_FALSE(ab->enabled()) << "restored on the step its time reaches 0";
  EXPECT_EQ(head_sprite()->color.a, 0.5f);
  EXPECT_EQ(head()->layer(), head_layer);
  EXPECT_EQ(kit->maniement, 400);
  EXPECT_TRUE(ab->cc->enabled());
  EXPECT_FALSE(ab->bullets->active_self());
}

TEST_F(ShurikenTest, TheDashPushesTheWeaponAlongTheCurrentAimEveryStep) {
  Physics2D::set_gravity({0, 0});
  kit->AbilityActive = 3;
  fire({1, 0});
  // Steered while it runs: each step's impulse follows the aim of that step.
  // The fighter and its weapon, pushed through the weapon, gain the impulse's momentum.
  const auto bodies = bodies_under(pd->game_object());
  // Pulls between the fighter's own bodies cancel out in the sum, so with gravity off a change in
  // the total shows the push of the dash, however the joints pass it on.
  auto momentum = [&] {
    Vec2 p;
    for (auto& b : bodies) p += b->velocity() * b->mass();
    return p;
  };
  // The dash was fired sideways, so a vertical gain has to come from the aim set here, and turning
  // it each step shows that no earlier aim is kept. Three steps stay well within the dash's 9.
  for (float up : {1.0f, -1.0f, 1.0f}) {
    pd->dirPower = {0, up};
    const Vec2 before = momentum();
    release(pd);
    EXPECT_NEAR((momentum() - before).y, shuriken_tuning::kDashImpulse * up, 0.5f) << up;
  }
}
