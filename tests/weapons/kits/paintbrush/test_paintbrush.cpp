/*
 * Checks the paintbrush's look, its throw and its limited pool of ink blobs. The fixture gives the
 * single ability 6 steps of use and a cooldown of 12, and a release throws one blob from the pool
 * as a free top-level object. The tests follow that blob to its flight, to the joint that ties a
 * struck opponent to the brush, and to the case where the pool has none left.
 */
#include <gtest/gtest.h>

#include "weapons/effects/ink.h"
#include "weapons/kits/paintbrush/paintbrush_cont.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kPaintbrush = 25;

struct PaintbrushTest : hf::testing::KitFixture<kPaintbrush, PaintbrushCont, PaintbrushInk> {
  WeaponData data{{6}, {12}, {Color{0.9f, 0.1f, 0.6f}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  int blobs_out() const {
    int n = 0;
    // A slot that holds no blob adds 0, as does one whose blob is switched off.
    for (auto& b : ab->bullets) n += b && b->game_object()->active_self();
    return n;
  }
};

}  // namespace

TEST_F(PaintbrushTest, DripsShowTheReadyBrushAndAReleaseThrowsABlobAlongTheAim) {
  EXPECT_TRUE(kit->drips->game_object()->active_self());
  kit->TimeAbilityActive = 1;  // the ready look of this test's colour
  release(pd);
  EXPECT_EQ(kit->drips->config.start_color, data.colour(0));
  EXPECT_EQ(kit->sp[0]->color, data.colour(0));
  fire({1, 0});
  EXPECT_EQ(kit->TimeAbilityActive, 12);
  EXPECT_EQ(ab->time, 6);
  EXPECT_FALSE(kit->drips->game_object()->active_self());
  EXPECT_EQ(kit->sp[0]->color, Color::white());
  ASSERT_EQ(blobs_out(), 1);
  Rigidbody2D* blob = ab->bullets[0].get();
  EXPECT_EQ(blob->transform().parent(), nullptr) << "made at top level";
  EXPECT_EQ(blob->get_component<Encre>()->inkAb.get(), ab);
  EXPECT_GT(blob->velocity().x, 5) << "along the aim";
  EXPECT_NEAR(blob->transform().rotation(), 90, 0.5f) << "aim angle 0 + 90";
  cool_down();
  EXPECT_TRUE(kit->drips->game_object()->active_self());
  EXPECT_EQ(kit->sp[0]->color, data.colour(0));
}

TEST_F(PaintbrushTest, ABlobThatStrikesTheOpponentTiesItToTheBrush) {
  fire({1, 0});
  auto* tie = kit->Rb->get_component<DistanceJoint2D>();
  ASSERT_TRUE(tie);
  bool tied = false;
  for (int k = 0; k < 40 && !tied; ++k) {
    release(pd);
    // The joint's body is tested before its object is followed, since it may be null until a blob
    // strikes.
    tied = tie->enabled() && tie->connected_body() &&
           tie->connected_body()->game_object()->transform().is_child_of(&foe->game_object()->transform());
  }
  EXPECT_TRUE(tied);
}

TEST_F(PaintbrushTest, WithEveryBlobOutAReleaseStartsTheCooldownAndThrowsNothing) {
  const int pool = static_cast<int>(ab->bullets.size());
  ASSERT_GE(pool, 1);
  for (int k = 0; k < pool; ++k) {
    fire({0, 1});  // up, into the open sky, well within a blob's 30 steps of free flight
    // Clearing the cooldown by hand lets the next release fire at once, while the earlier blobs
    // are still in flight.
    kit->TimeAbilityActive = 0;
  }
  ASSERT_EQ(blobs_out(), pool);
  std::vector<Vec2> at;
  for (auto& b : ab->bullets) at.push_back(b->position());
  fire({0, 1});
  EXPECT_EQ(kit->TimeAbilityActive, 12);
  EXPECT_EQ(blobs_out(), pool);
  // Each blob must have risen since its position was noted; one recalled to the brush for the
  // extra release would sit lower.
  for (int k = 0; k < pool; ++k)
    EXPECT_GT((ab->bullets[static_cast<size_t>(k)]->position() - at[static_cast<size_t>(k)]).y, 0.0f) << "flying on";
}
