/*
 * Checks the bazooka kit: its shots and their pool of bananas, the recoil on the shooter, and how
 * the launcher follows the stick. Recoil is measured as the change in total momentum of fighter
 * and launcher over one step, because forces between joined bodies cancel in that sum and leave
 * what was added from outside. Those tests call `float_free` first, since gravity or ground
 * contact would add momentum of its own. Steps of a shot are counted as `maxTime - time`.
 */
#include <gtest/gtest.h>

#include "weapons/kits/bazooka/bazooka_cont.h"
#include "weapons/kits/bazooka/bazooka_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kBazooka = 3;

struct BazookaTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  PlayerDirection* foe = nullptr;
  BazookaCont* bazooka = nullptr;
  BazookaBanana* banana = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<BazookaCont>(kBazooka);
    pd = armed.owner;
    foe = armed.opponent;
    bazooka = armed.kit;
    ASSERT_TRUE(bazooka);
    banana = dynamic_cast<BazookaBanana*>(bazooka->BananaShot.get());
    ASSERT_TRUE(banana);
  }
  void fire(Vec2 pull) {
    while (bazooka->TimeAbilityActive > 0) release(pd);
    // The shot leaves on the release, so one held step gives the aim and the next step fires.
    hold(pd, pull, 1);
    release(pd);
  }
  // Off the ground and without gravity, only the recoil moves the fighter as a whole.
  void float_free() {
    gm->Gravity = false;
    Physics2D::set_gravity({0, 0});
    for (auto& b : pd->CharData->allRb) b->set_position(b->position() + Vec2{0, 30});
    // The launcher moves by the same 30 as the fighter's bodies so that its hinge is not
    // stretched, and three steps then let remaining motion settle before anything is measured.
    bazooka->RbBazzoka->set_position(bazooka->RbBazzoka->position() + Vec2{0, 30});
    release(pd, 3);
  }
  Vec2 momentum() const {
    Vec2 p;
    for (auto& b : pd->CharData->allRb) p += b->velocity() * b->mass();
    return p + bazooka->RbBazzoka->velocity() * bazooka->RbBazzoka->mass();
  }
};

}  // namespace

TEST_F(BazookaTest, ABananaFiredAtTheOpponentHurtsItAndThePoolGoesRound) {
  const float before = foe->CharData->Hp;
  fire({-1, 0});
  EXPECT_TRUE(banana->enabled());
  ASSERT_EQ(banana->bullets.size(), size_t{bazooka_tuning::kPool});
  release(pd, 60);
  EXPECT_LT(foe->CharData->Hp, before - 0.05f);
  EXPECT_FALSE(banana->enabled());
  // Slot 0 went first; then 1, 2 and 0 again, taken back from wherever it is.
  EXPECT_EQ(banana->bananeNum, 1);
  const int next[] = {2, 0, 1};
  for (int shot = 0; shot < 3; ++shot) {
    // Slot 0 is moved far away just before the shot that uses it, so finding it within 1.5 of the
    // spawn point proves that it was fetched back.
    if (shot == 2) banana->bullets[0]->set_position({40, 40});
    fire({-1, 0.2f});
    EXPECT_EQ(banana->bananeNum, next[shot]) << shot;
  }
  EXPECT_LT(distance(banana->bullets[0]->position(), banana->SpawnPoint->transform().position2()), 1.5f);
}

// The limit is strict: a downward part of -0.71 gives the lift of 35, while exactly -0.7 still
// gives the push of 20. `activated` is called directly, so neither stick nor cooldown plays a
// part.
TEST_F(BazookaTest, OnlyAShotAimedAboveMinusZeroPointSevenDownLifts) {
  const struct {
    Vec2 power;
    int recoil;
  } cases[] = {{{0, -1}, 35}, {{0.7f, -0.71f}, 35}, {{0.714f, -0.7f}, 20}, {{1, 0}, 20}, {{0, 1}, 20}};
  for (const auto& c : cases) {
    pd->dirPower = c.power;
    banana->activated(12, pd, 0, pd->Team);
    EXPECT_EQ(banana->PowerRecul, c.recoil) << c.power.x << ", " << c.power.y;
  }
}

TEST_F(BazookaTest, ThePushRecoilActsOnStepsOneToFour) {
  float_free();
  fire({-1, 0});  // PowerHit (-1, 0): the fighter is pushed along the shot
  const int k0 = banana->maxTime - banana->time;  // steps of the ability already run
  std::vector<float> per_step(12, 0);
  for (int k = k0 + 1; k <= 10; ++k) {
    const Vec2 before = momentum();
    release(pd);
    per_step[static_cast<size_t>(k)] = (momentum() - before).x;
  }
  // Starts at step 2 at the earliest: the first step may already have run inside `fire`, where its
  // momentum was not measured.
  for (int k = std::max(2, k0 + 1); k <= 4; ++k) EXPECT_NEAR(per_step[static_cast<size_t>(k)], 20, 0.6f) << "step " << k;
  for (int k = 5; k <= 10; ++k) EXPECT_NEAR(per_step[static_cast<size_t>(k)], 0, 0.6f) << "step " << k;
}

TEST_F(BazookaTest, TheLiftTopsTheForwardBodyUpToFifteen) {
  float_free();
  fire({0, -1});
  ASSERT_EQ(banana->PowerRecul, BazookaBanana::kLift);
  Rigidbody2D* body = pd->AvanceCorps.get();
  // The lift fills up the speed missing to 15, at 8 units of momentum per unit of speed: rising at
  // 14 adds 1 * 8 = 8, rising at 10 adds 5 * 8 = 40, and at 15 or more nothing is added.
  const struct {
    float vy;     // forward body's rise before the step
    float added;  // momentum the step adds upwards
  } cases[] = {{14, 8}, {15, 0}, {16, 0}, {10, 40}};
  for (const auto& c : cases) {
    // The lift lasts nine steps, so no case may be measured beyond them.
    if (banana->maxTime - banana->time >= 8) break;
    // All speeds are cleared before each case, so that the forward body's speed is the one set
    // here and not a leftover of the previous case.
    for (auto& b : pd->CharData->allRb) b->set_velocity({});
    bazooka->RbBazzoka->set_velocity({});
    body->set_velocity({0, c.vy});
    const Vec2 before = momentum();
    release(pd);
    EXPECT_NEAR((momentum() - before).y, c.added, 0.6f) << "rising at " << c.vy;
  }
  while (banana->maxTime - banana->time < 9) release(pd);
  body->set_velocity({0, 0});
  const Vec2 before = momentum();
  release(pd);
  EXPECT_NEAR((momentum() - before).y, 0, 0.6f) << "no lift after step 9";
}

TEST_F(BazookaTest, TheLauncherFacesTheStickAndItsIndicatorShowsTheCooldown) {
  const float hj = bazooka->posXHj, spx = bazooka->posSp, ix = bazooka->posspIndic;
  // With an offset of zero the mirrored and unmirrored positions would be equal, and the sign
  // checks below would prove nothing.
  ASSERT_NE(hj, 0);
  // Cases with x = 0 expect the side of the case before them, so their order must be kept. The
  // stick is not released between cases, so no shot goes off.
  const struct {
    float x;
    float sign;
  } cases[] = {{-0.5f, -1}, {0, -1}, {0.3f, 1}, {0, 1}, {-1, -1}};
  for (const auto& c : cases) {
    hold(pd, {c.x, 0.6f}, 1);
    EXPECT_FLOAT_EQ(bazooka->hj->anchor().x, hj * c.sign) << c.x;
    EXPECT_FLOAT_EQ(bazooka->sp->transform().local_position().x, spx * c.sign);
    EXPECT_FLOAT_EQ(bazooka->spIndic->transform().local_position().x, ix * c.sign);
    EXPECT_EQ(bazooka->sp->flip_y, c.sign < 0);
    EXPECT_EQ(bazooka->spIndic->flip_y, c.sign < 0);
  }
  EXPECT_EQ(bazooka->spIndic->color, bazooka_tuning::kReady);
  fire({-1, 0});
  EXPECT_EQ(bazooka->spIndic->color, BazookaCont::kUsedTint);
  while (bazooka->TimeAbilityActive > 1) release(pd);
  EXPECT_EQ(bazooka->spIndic->color, BazookaCont::kUsedTint);
  release(pd);
  EXPECT_EQ(bazooka->spIndic->color, bazooka_tuning::kReady);
}

// Turning the launcher mirrors only the tube's end of its hinge: the hand's end stays on the
// hand, so a fighter who turns a hundred times still holds the tube at the hand.
TEST_F(BazookaTest, TurningBackAndForthKeepsTheTubeAtTheHand) {
  Rigidbody2D* hand = bazooka->hj->connected_body();
  ASSERT_TRUE(hand);
  const Vec2 held = bazooka->hj->connected_anchor();
  auto gap = [&] { return (bazooka->RbBazzoka->position() - hand->position()).length(); };
  const float start = gap();
  for (int turn = 0; turn < 100; ++turn) {
    // Even turns face left and odd ones right, three steps each. An error that adds up with each
    // turn would show in the gap after a hundred of them.
    hold(pd, {turn % 2 ? 0.8f : -0.8f, 0.6f}, 3);
    EXPECT_EQ(bazooka->hj->connected_anchor(), held) << "turn " << turn;
  }
  EXPECT_LT(gap(), start + 0.5f);
}
