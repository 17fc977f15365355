#include <gtest/gtest.h>

#include <cmath>

#include "assets/weapons/kit_parts.h"
#include "weapons/kits/sword/sword_cont.h"
#include "weapons/kits/sword/sword_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kSword = 37;

struct SwordTest : hf::testing::KitFixture<kSword, SwordCont, SwordDash> {
  Transform& bar() const { return kit->sp[0]->game_object()->transform(); }
};

}  // namespace

TEST_F(SwordTest, TheBarEmptiesAtTheReleaseAndFillsOverTheCooldownInTheTeamColour) {
  WeaponData data{{0}, {50}, {Color::white()}};
  kit->weapData = &data;
  const Color team = assets::team_palette().at(1);
  EXPECT_EQ(kit->sp[0]->color, team);
  fire({1, 0});
  EXPECT_EQ(kit->sp[0]->color, (Color{0.9f, 0.9f, 0.9f, 1}));
  struct Case {
    int steps;       // further steps
    float scale_y;   // the bar's height: fill x 1.259323
    float y;         // where it sits: fill x -1.1267 + 0.5378
  };
  for (Case c : {Case{1, 1.259323f / 50, 0.5378f - 1.1267f / 50}, Case{24, 1.259323f / 2, 0.5378f - 1.1267f / 2},
                 Case{25, 1.259323f, -0.5889f}}) {
    release(pd, c.steps);
    EXPECT_NEAR(bar().local_scale().y, c.scale_y, 1e-5f);
    EXPECT_NEAR(bar().local_position().y, c.y, 1e-5f);
    EXPECT_FLOAT_EQ(bar().local_position().z, -4.165527f);
  }
  EXPECT_EQ(kit->sp[0]->color, team) << "ready again on the step the cooldown ends";
  draw_sword_bar(kit->sp[0].get(), 0);
  EXPECT_EQ(bar().local_scale().y, 0);
  EXPECT_FLOAT_EQ(bar().local_position().y, 0.5378f);
}

TEST_F(SwordTest, TheDashDrawsTheBarDownAndCarriesTheSwordAlongTheAimWithItsTrail) {
  const int steps = sword_data().duration(0);
  fire({1, 0});
  ASSERT_TRUE(ab->Flow);
  EXPECT_TRUE(ab->Flow->active_self());
  EXPECT_EQ(ab->Flow->transform().parent(), &kit->game_object()->transform());
  const Vec2 start = ab->rbSword->position();
  // The controller draws over the dash's bar (it comes later in the step); the dash's own
  // drawing is the only one left on the last step.
  for (int k = 0; k < steps - 1; ++k) release(pd);
  EXPECT_TRUE(ab->enabled());
  const Vec2 moved = ab->rbSword->position() - start;
  // Along the aim, dragging its owner's hand with it.
  EXPECT_GT(moved.x, 0.5f);
  release(pd);
  EXPECT_FALSE(ab->enabled());
  EXPECT_FALSE(ab->Flow->active_self()) << "the trail goes with the dash";
}
