/*
 * Follows one use of the staff step by step: 69 steps of growth in length and hitting power, a
 * shrink, and a full reset on the 80th step after the release. The fighter is first lifted into
 * weightless space so that stray contacts cannot pause the growth; contacts are then passed to the
 * ability by hand. Length is read from the staff's local x scale, where 1 is the resting size.
 */
#include <gtest/gtest.h>

#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kits/staff/staff_cont.h"
#include "weapons/kits/staff/staff_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kStaff = 46;

struct StaffTest : hf::testing::KitFixture<kStaff, StaffCont, StaffAbility> {
  // Without gravity and high above the ground, nothing but the test touches the staff.
  void float_free() {
    Physics2D::set_gravity({0, 0});
    // Each body gets the same offset, so their relative poses, and with them the joints, are
    // undisturbed.
    for (auto* b : pd->game_object()->get_components_in_children<Rigidbody2D>()) b->set_position(b->position() + Vec2{0, 30});
    release(pd, 3);
  }
  float length() const { return kit->game_object()->transform().local_scale().x; }
  CollisionWeapon& cw() const { return *kit->colWeap[0]; }
  Collision2D touching(GameObject* o) const {
    Collision2D c;
    c.game_object = o;
    c.contact_count = 1;
    c.contacts[0].point = kit->Rb->position() + Vec2{0, -1};
    return c;
  }
};

}  // namespace

TEST_F(StaffTest, SixtyNineFreeStepsStretchTheStaffAndHardenItsHitsThenItShrinksAndIsPutBack) {
  float_free();
  // A copy, not a reference, because the stretch changes this same component.
  const CollisionWeapon before = cw();
  const int layer = kit->game_object()->layer();
  fire({1, 0});
  EXPECT_EQ(kit->game_object()->layer(), layer == 12 ? 19 : 18) << "the wall-colliding family";
  EXPECT_EQ(kit->Rb->constraints(), Constraints::FreezeRotation);
  release(pd, 69);
  EXPECT_NEAR(length(), 1 + 1.3772455f, 1e-4f);
  // Over 69 steps this is 0.0003 damage a step; the head's push grows by 0.5 a step and the other
  // three by 0.3.
  EXPECT_NEAR(cw().DAMAGE - before.DAMAGE, 0.0207f, 1e-5f);
  EXPECT_NEAR(cw().chocpowerTete - before.chocpowerTete, 34.5f, 1e-3f);
  EXPECT_NEAR(cw().chocpowerWeapon - before.chocpowerWeapon, 20.7f, 1e-3f);
  EXPECT_NEAR(cw().chocpowerMember - before.chocpowerMember, 20.7f, 1e-3f);
  EXPECT_NEAR(cw().chocpowerSmallMember - before.chocpowerSmallMember, 20.7f, 1e-3f);
  // The first hand's hinge has slid by 0.1 x n (n - 1) / 2 / 700 after n growth steps.
  EXPECT_NEAR(kit->hj1->anchor().x, -0.1f * 69 * 68 / 2 / 700, 1e-4f);
  EXPECT_EQ(kit->hj1->anchor().y, 0);
  const float longest = length();
  release(pd);
  EXPECT_NEAR(length(), longest - (longest - 1) / 5, 1e-4f) << "a fifth of the way back each step";
  // Shrinking by a fifth of the excess never lands on 1: ten shrinks leave about 1 + 1.377 x
  // 0.8^10 = 1.148. The exact 1 comes from the reset on step 80 (69 + 1 + 9 + 1).
  release(pd, 9);
  EXPECT_TRUE(ab->enabled());
  EXPECT_GT(length(), 1);
  release(pd);
  EXPECT_FALSE(ab->enabled()) << "80 steps after the release";
  EXPECT_EQ(length(), 1);
  EXPECT_EQ(kit->hj1->anchor(), Vec2{});
  EXPECT_EQ(kit->Rb->constraints(), Constraints::None);
  EXPECT_EQ(kit->game_object()->layer(), layer);
  EXPECT_EQ(cw().DAMAGE, before.DAMAGE);
  EXPECT_EQ(cw().chocpowerTete, before.chocpowerTete);
  EXPECT_EQ(cw().chocpowerWeapon, before.chocpowerWeapon);
  EXPECT_EQ(cw().chocpowerMember, before.chocpowerMember);
  EXPECT_EQ(cw().chocpowerSmallMember, before.chocpowerSmallMember);
}

TEST_F(StaffTest, TheStretchLastsEightyStepsWhateverItsDuration) {
  float_free();
  // One duration lies below 80 and one above, so a stretch that followed the weapon data would
  // fail in either direction.
  for (int duration : {10, 200}) {
    SCOPED_TRACE(duration);
    WeaponData data{{duration}, {1}, {Color::white()}};
    kit->weapData = &data;
    cool_down();
    fire({1, 0});
    release(pd, 79);
    EXPECT_TRUE(ab->abilityElarg);
    release(pd);
    EXPECT_FALSE(ab->abilityElarg);
    EXPECT_EQ(length(), 1);
  }
}

TEST_F(StaffTest, AFighterOrWeaponPausesTheGrowthForAMomentAndTheGroundPushesItsOwnerAway) {
  float_free();
  fire({1, 0});
  release(pd, 3);
  struct Case {
    GameObject* touched;
    int paused;  // steps without growth
  };
  GameObject* ground = engine().create_object("Floor");
  ground->set_tag(strings::kTagGround);
  // 0.15 s: the pause ends on the 8th step's delayed call; the ground skips only the next step.
  for (Case c : {Case{foe->tete->game_object(), 8}, Case{foe->BrasR[0]->game_object(), 8}, Case{ground, 1}}) {
    SCOPED_TRACE(c.touched->name());
    const Vec2 head = pd->tete->position();
    ab->on_collision_stay(touching(c.touched));
    int still = 0;
    // Counts the steps that leave the length unchanged; the cap of 20 turns a growth that never
    // resumes into a failed check instead of an endless loop.
    for (float held = length(); still < 20; ++still) {
      release(pd);
      if (length() != held) break;
    }
    EXPECT_EQ(still, c.paused);
    if (c.touched == ground) EXPECT_GT(pd->tete->position().y, head.y + 0.2f) << "pushed off the ground";
  }
}
