/*
 * Checks which of the sceptre's three spells a release casts, how the sparkles show the loaded one
 * and how the handle hangs on the hand. kit->AbilityActive holds the loaded spell: a release casts
 * it, starts its cooldown and turns the sparkles white, and the step that ends the cooldown draws
 * the next spell and colours them again. A test that wants a certain spell therefore writes
 * AbilityActive after that draw and before fire.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/engine/random.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/kits/sceptre/sceptre_cont.h"
#include "weapons/kits/sceptre/sceptre_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kSceptre = 35;

struct SceptreTest : hf::testing::KitOnFighter<kSceptre, ScepterCont, 1> {
  // Durations and cooldowns differ from spell to spell, so a value read from the wrong index is
  // caught.
  WeaponData data{{12, 14, 16}, {40, 50, 60}, {Color::white(), Color::white(), Color::white()}};
  void SetUp() override {
    KitOnFighter::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be tested
    // for before kit is used.
    if (HasFatalFailure()) return;
    kit->weapData = &data;
  }
  // The downcast is unchecked: each entry of kit->Abilities must be an InstanteProjectil, and n
  // must lie between 0 and 2.
  InstanteProjectil* spell(int n) const {
    return static_cast<InstanteProjectil*>(kit->Abilities[static_cast<size_t>(n)].get());
  }
  Color particles() const { return kit->spParticles->config.start_color; }
};

}  // namespace

TEST_F(SceptreTest, EachSpellIsShownByItsColourAndCastByTheRelease) {
  struct Case {
    int spell;
    Color colour;  // the sparkles' start colour while it is loaded
    int cooldown, duration;
  };
  const Case cases[] = {{0, {1, 0.3f, 0.9f, 1}, 40, 12}, {1, {0.3f, 0.9f, 1, 1}, 50, 14}, {2, {1, 0.82f, 0.2f, 1}, 60, 16}};
  const Vec2 aim{0.8f, 0.6f};
  ASSERT_EQ(kit->Abilities.size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    kit->AbilityActive = c.spell;
    // With one step left, the next step ends the cooldown at once instead of after 40 to 60 steps.
    kit->TimeAbilityActive = 1;
    release(pd);  // the cooldown ends: a spell is drawn and shown
    EXPECT_EQ(particles(), sceptre_palette().at(kit->AbilityActive));
    // The draw may have replaced the spell, which is why the tint was compared with whatever was
    // loaded; the wanted spell is put back before firing.
    kit->AbilityActive = c.spell;
    fire(aim);
    EXPECT_EQ(kit->TimeAbilityActive, c.cooldown);
    EXPECT_EQ(kit->TimeAbilityActiveMax, c.cooldown);
    EXPECT_EQ(particles(), Color::white()) << "white while cooling down";
    // A spell lasts at most 16 steps and a cooldown at least 40, so none can still be enabled from
    // the case before.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(spell(n)->enabled(), n == c.spell) << n;
    EXPECT_EQ(spell(c.spell)->time, c.duration - 1) << "its own duration, from the release step";
    Rigidbody2D* shot = spell(c.spell)->bullets[0].get();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->game_object()->active_self());
    // aim has length 1, so the dot product is the speed along it.
    EXPECT_GT(dot(shot->velocity(), aim), 5) << "cast along the aim";
    EXPECT_EQ(shot->game_object()->layer(), 12) << "team 1's weapon layer";
    cool_down();
    EXPECT_NE(particles(), Color::white());
  }
  // The loop above compares the sparkles with the palette itself; only this line pins the
  // palette's own colours.
  for (const Case& c : cases) EXPECT_EQ(sceptre_palette().at(c.spell), c.colour);
}

TEST_F(SceptreTest, TheSpellIsDrawnOnlyWhenTheCooldownEndsAndMayRepeat) {
  // With a fixed seed the later draws are the same on each run, so the bounds at the end do not
  // fail now and then by chance.
  rng().set_seed(5);
  std::array<int, 3> seen{};
  int repeats = 0;
  // Uniform draws give about 100 of each spell and about 100 repeats. The bound of 300 / 5 = 60
  // leaves room for chance but catches a spell that is hardly drawn, or a draw that avoids the
  // last spell.
  const int uses = 300;
  for (int use = 0; use < uses; ++use) {
    const int loaded = kit->AbilityActive;
    ASSERT_GE(loaded, 0);
    ASSERT_LT(loaded, 3);
    ++seen[static_cast<size_t>(loaded)];
    EXPECT_EQ(particles(), sceptre_palette().at(loaded));
    fire({1, 0});
    // Stopping at 1 keeps the drawing step out of the loop, so the loaded spell must not change
    // inside it.
    while (kit->TimeAbilityActive > 1) {
      release(pd);
      ASSERT_EQ(kit->AbilityActive, loaded);
    }
    release(pd);
    repeats += kit->AbilityActive == loaded;
    // Shots are put away so that none carries over into the next use.
    for (auto& a : kit->Abilities)
      for (auto& b : static_cast<InstanteProjectil*>(a.get())->bullets)
        if (b) b->game_object()->set_active(false);
  }
  // About a third each, and a third of the draws repeat the spell just cast.
  for (int n : seen) EXPECT_GT(n, uses / 5);
  EXPECT_GT(repeats, uses / 5);
}

TEST_F(SceptreTest, TheHandleSwingsOnTheHandOutsideTheKitAndTakesItsScale) {
  Rigidbody2D* handle = kit->rbManche.get();
  ASSERT_TRUE(handle);
  EXPECT_FALSE(handle->transform().is_child_of(&kit->transform()));
  EXPECT_EQ(handle->game_object()->layer(), 12) << "the kit's team layer, copied";
  EXPECT_EQ(kit->hj->connected_body(), pd->mainsR[0].get());
  EXPECT_EQ(kit->headJoint->connected_body(), handle);
  // 0.1 s after set-up the handle takes the kit's scale, also when the fighter is scaled.
  PlayerDirection* small = still_fighter(-4, 2);
  small->game_object()->transform().set_local_scale({0.5f, 0.5f, 1});
  auto* other = arm<ScepterCont>(small, kSceptre);
  ASSERT_TRUE(other);
  // The scale is changed before the delay is over, so the delayed copy must pick up this value and
  // not the one from set-up.
  other->transform().set_local_scale({2, 2, 1});
  // 0.1 s is 5 steps of 0.02 s: after 4 the scales still differ, and after 6 the copy must be
  // done.
  release(small, 4);
  EXPECT_NE(other->rbManche->transform().local_scale(), other->transform().local_scale());
  release(small, 2);
  EXPECT_EQ(other->rbManche->transform().local_scale(), other->transform().local_scale());
}
