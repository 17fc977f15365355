#include <gtest/gtest.h>

#include "weapons/framework/aim_dash.h"
#include "weapons/kits/scythe/scythe_cont.h"
#include "weapons/kits/scythe/scythe_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kScythe = 19;

struct ScytheTest : hf::testing::KitFixture<kScythe, ScytheCont, KitDash> {
  float x_of(const Ref<SpriteRenderer>& s) const { return s->transform().local_position().x; }
};

}  // namespace

TEST_F(ScytheTest, TheAimsSideMirrorsTheHingeTheBladeAndTheHandle) {
  const float hinge = kit->posXHj, blade = kit->posSp, handle = kit->posspIndic;
  ASSERT_NE(hinge, 0);
  ASSERT_NE(blade, 0);
  struct Case {
    Vec2 aim;
    float side;  // 1: the set-up positions; -1: their mirror images
  };
  // A purely vertical aim keeps the side the last one gave, whichever it was.
  const Case cases[] = {{{-1, 0}, -1}, {{0, 1}, -1}, {{0.05f, -0.9f}, 1}, {{0, -1}, 1}, {{-0.02f, 0.5f}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.aim.x << "," << c.aim.y);
    hold(pd, c.aim, 1);
    EXPECT_EQ(kit->hj->anchor().x, hinge * c.side);
    EXPECT_EQ(x_of(kit->spIndic), blade * c.side);
    EXPECT_EQ(x_of(kit->spManche), handle * c.side);
    EXPECT_EQ(kit->spIndic->flip_y, c.side > 0);
    EXPECT_EQ(kit->spManche->flip_x, c.side < 0);
  }
  release(pd);
}

TEST_F(ScytheTest, TheReleaseDashesTheScytheAlongTheAimThenShowsItReady) {
  WeaponData data{{8}, {30}, {Color{0.1f, 0.2f, 0.3f}}};
  kit->weapData = &data;
  // Without gravity and high above the ground, only the dash moves the fighter.
  Physics2D::set_gravity({0, 0});
  const auto bodies = bodies_under(pd->game_object());
  for (auto& b : bodies) b->set_position(b->position() + Vec2{0, 30});
  release(pd, 3);
  const Vec2 aim{0.6f, 0.8f};
  fire(aim);
  EXPECT_EQ(kit->TimeAbilityActive, 30);
  EXPECT_EQ(kit->sp[0]->color, (Color{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_TRUE(ab->enabled());
  ASSERT_TRUE(ab->bullets);
  EXPECT_TRUE(ab->bullets->active_self()) << "the trail shows";
  // The fighter and its scythe, pulled by the scythe, gain the dash's momentum along the aim.
  auto momentum = [&] {
    Vec2 p;
    for (auto& b : bodies) p += b->velocity() * b->mass();
    return p;
  };
  const Vec2 before = momentum();
  release(pd);
  const Vec2 gained = momentum() - before;
  EXPECT_NEAR(dot(gained, aim), scythe_tuning::kDashImpulse, 0.6f);
  EXPECT_NEAR(gained.x * aim.y - gained.y * aim.x, 0, 0.6f);
  release(pd, 6);
  EXPECT_TRUE(ab->enabled());
  release(pd);
  EXPECT_FALSE(ab->enabled()) << "8 steps from the release step";
  EXPECT_FALSE(ab->bullets->active_self());
  cool_down();
  EXPECT_EQ(kit->sp[0]->color, data.colour(0));
}

TEST_F(ScytheTest, TheAimDoesNotSteerTheScythe) {
  // Held in a still hand without gravity, the scythe gets no push from a held stick.
  Physics2D::set_gravity({0, 0});
  for (auto* b : {kit->Rb.get(), pd->mainsR[0].get()}) b->set_velocity({});
  const Vec2 at = kit->Rb->position();
  kit->Rb->set_constraints(Constraints::None);
  pd->mainsR[0]->set_constraints(Constraints::FreezeAll);
  hold(pd, {1, 0}, 20);
  EXPECT_LT((kit->Rb->position() - at).length(), 0.05f);
  release(pd);
}
