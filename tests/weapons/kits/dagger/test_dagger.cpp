#include <gtest/gtest.h>

#include <vector>

#include "weapons/kits/dagger/dagger_cont.h"
#include "weapons/kits/dagger/dagger_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kDagger = 1;

struct DaggerTest : hf::testing::KitFixture<kDagger, DaggerCont, DaggerDash> {
  // Without gravity and high above the ground, only the kit moves the fighter.
  void float_free() {
    Physics2D::set_gravity({0, 0});
    for (auto& b : kit->rigid) b->set_position(b->position() + Vec2{0, 30});
    release(pd, 3);
  }
  // The mass-weighted mean velocity of every body the dash moves.
  Vec2 mean_velocity() const {
    Vec2 p;
    float m = 0;
    for (auto& b : kit->rigid) {
      p += b->velocity() * b->mass();
      m += b->mass();
    }
    return p / m;
  }
};

}  // namespace

TEST_F(DaggerTest, TheDashMovesTheWholeFighterAlongTheAimAtThirtyFiveThenSixty) {
  float_free();
  ASSERT_GT(kit->rigid.size(), 10u) << "every body of the ragdoll and the dagger";
  struct Dash {
    float speed;      // metres per second set on the throw step
    int next_pair;    // numberOfUlt after the dash
  };
  const Vec2 aim = Vec2{0.6f, 0.8f};
  for (Dash d : {Dash{35, 1}, Dash{60, 0}}) {
    SCOPED_TRACE(d.speed);
    for (auto& b : kit->rigid) b->set_velocity({});
    fire(aim);  // the release step is step 0 of the 30-step dash
    std::vector<Vec2> v;  // mean velocity after each step from step 1
    for (int k = 1; k <= 31; ++k) {
      release(pd);
      v.push_back(mean_velocity());
    }
    // Throw on the step the dash has 19 steps left: 11 steps after the release.
    EXPECT_LT(v[9].length(), 3) << "before the throw";
    EXPECT_NEAR(dot(v[10], aim), d.speed, 0.4f);
    EXPECT_NEAR(v[10].x * aim.y - v[10].y * aim.x, 0, 0.4f);
    // Halved 9 and 14 steps after the throw.
    EXPECT_NEAR(v[19].length() / v[18].length(), 0.5f, 0.04f);
    EXPECT_NEAR(v[24].length() / v[23].length(), 0.5f, 0.04f);
    EXPECT_GT(v[17].length() / v[16].length(), 0.9f) << "nothing halves in between";
    EXPECT_EQ(kit->numberOfUlt, d.next_pair);
    EXPECT_FALSE(ab->enabled()) << "the dash has ended";
    cool_down();
  }
}

TEST_F(DaggerTest, DashesComeInPairsThenTheKitRestsTwoHundredStepsShowingWhatComesNext) {
  const Color first{0.1f, 0.2f, 0.3f}, second{0.4f, 0.5f, 0.6f};
  const int cooldown = 40;
  WeaponData data{{30}, {cooldown}, {first, second}};
  kit->weapData = &data;
  for (int pair = 0; pair < 2; ++pair) {
    fire({1, 0});
    EXPECT_EQ(kit->sp[0]->color, (Color{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_EQ(kit->TimeAbilityActive, cooldown);
    cool_down();
    EXPECT_EQ(kit->sp[0]->color, second) << "pair " << pair;
    fire({1, 0});
    // The rest starts on the step the second dash has 5 steps left, 25 steps after the release,
    // and that step counts as its first.
    release(pd, 24);
    EXPECT_EQ(kit->TimeAbilityActive, cooldown - 24);
    EXPECT_EQ(kit->sp[0]->color, (Color{0.8f, 0.8f, 0.8f, 1}));
    release(pd);
    EXPECT_EQ(kit->TimeAbilityActive, 199);
    EXPECT_EQ(kit->TimeAbilityActiveMax, 200);
    EXPECT_EQ(kit->sp[0]->color, Color::white());
    release(pd, 198);
    EXPECT_EQ(kit->TimeAbilityActive, 1);
    hold(pd, {1, 0}, 1);
    EXPECT_EQ(kit->sp[0]->color, first) << "pair " << pair;
    release(pd);
    EXPECT_TRUE(ab->enabled()) << "the push held across the rest's end fires on release";
    while (ab->enabled()) release(pd);
    kit->numberOfUlt = 0;
    kit->TimeAbilityActive = 0;
    release(pd);
    kit->sp[0]->color = first;
  }
}

TEST_F(DaggerTest, AShortDurationThrowsOnlyFromTwentyStepsAndCountsThePairOnlyFromSix) {
  struct Case {
    int duration;
    bool thrown;
    bool counted;
  };
  for (Case c : {Case{20, true, true}, Case{19, false, true}, Case{6, false, true}, Case{5, false, false}}) {
    SCOPED_TRACE(c.duration);
    WeaponData data{{c.duration}, {1}, {Color::white(), Color::white()}};
    kit->weapData = &data;
    kit->numberOfUlt = 0;
    float_free();
    for (auto& b : kit->rigid) b->set_velocity({});
    fire({1, 0});
    float fastest = 0;
    for (int k = 0; k < 25; ++k) {
      release(pd);
      fastest = std::max(fastest, mean_velocity().length());
    }
    EXPECT_EQ(fastest > 20, c.thrown) << fastest;
    EXPECT_EQ(kit->numberOfUlt, c.counted ? 1 : 0);
  }
}

TEST_F(DaggerTest, TheTrailIsMadeOnceUnderTheDaggerAndShownOnEveryDash) {
  fire({1, 0});
  ASSERT_TRUE(ab->Flow);
  GameObject* trail = ab->Flow.get();
  EXPECT_TRUE(trail->active_self());
  EXPECT_EQ(trail->transform().parent(), &kit->game_object()->transform());
  cool_down();
  EXPECT_FALSE(trail->active_self()) << "it fades by itself";
  fire({-1, 0});
  EXPECT_EQ(ab->Flow.get(), trail);
  EXPECT_TRUE(trail->active_self());
}

TEST_F(DaggerTest, TheBladeFacesTheAimAndItsImpactPushesHarder) {
  hold(pd, {-0.5f, 0.2f}, 1);
  EXPECT_TRUE(kit->sp[0]->flip_x);
  hold(pd, {0.05f, 0.5f}, 1);
  EXPECT_TRUE(kit->sp[0]->flip_x) << "inside the dead zone the facing stays";
  hold(pd, {0.5f, 0.2f}, 1);
  EXPECT_FALSE(kit->sp[0]->flip_x);
  ASSERT_TRUE(kit->colWeap[0]->impact);
  EXPECT_EQ(kit->colWeap[0]->impact->force_magnitude(), 1006);
  auto* circle = kit->colWeap[0]->impact->game_object()->get_component<CircleCollider2D>();
  ASSERT_TRUE(circle);
  EXPECT_FLOAT_EQ(circle->radius(), 1.2f);
}
