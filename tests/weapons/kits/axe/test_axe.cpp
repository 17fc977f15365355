#include <gtest/gtest.h>

#include "core/layers.h"
#include "weapons/kits/axe/axe_cont.h"
#include "weapons/kits/axe/axe_explosion.h"
#include "weapons/kits/axe/axe_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kAxe = 2;

struct AxeTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  AxeCont* axe = nullptr;
  AxeExplosion* slam = nullptr;
  int explosions = 0;  // switch-ons of the explosion object seen so far
  bool was_on = false;

  void SetUp() override {
    WeaponFixture::SetUp();
    gm->Gravity = false;  // no extra pull on airborne fighters: only the ability pushes
    auto armed = armed_beside_opponent<AxeCont>(kAxe, 1);
    pd = armed.owner;
    axe = armed.kit;
    ASSERT_TRUE(axe);
    slam = axe->game_object()->get_component<AxeExplosion>();
  }
  void fire() {
    hold(pd, {0, 1}, 1);
    release(pd);
    ASSERT_TRUE(slam->enabled());
  }
  void watch(int n) {
    for (int i = 0; i < n; ++i) {
      release(pd);
      const bool on = slam->ExplosionAxe && slam->ExplosionAxe->active_self();
      if (on && !was_on) ++explosions;
      was_on = on;
    }
  }
  // Total momentum of the fighter's bodies and its axe, newton-seconds.
  Vec2 momentum() const {
    Vec2 p;
    for (auto& b : pd->CharData->allRb) p += b->velocity() * b->mass();
    p += axe->rbAxe->velocity() * axe->rbAxe->mass();
    return p;
  }
};

}  // namespace

TEST_F(AxeTest, TheLeapLiftsForNineteenStepsThenTheSlamDrivesDown) {
  // Without gravity and off the ground, only the ability pushes the fighter.
  Physics2D::set_gravity({0, 0});
  for (auto& b : pd->CharData->allRb) b->set_position(b->position() + Vec2{0, 30});
  axe->rbAxe->set_position(axe->rbAxe->position() + Vec2{0, 30});
  release(pd, 3);
  const float dt = eng->time().fixed_delta_time;
  hold(pd, {0, 1}, 1);
  std::vector<Vec2> per_step;
  for (int k = 0; k <= 24; ++k) {  // k = 0 is the firing step; the stick stays at rest
    const Vec2 before = momentum();
    release(pd);
    per_step.push_back(momentum() - before);
  }
  for (int k = 1; k <= 19; ++k) EXPECT_NEAR(per_step[k].y, 1000 * dt, 0.5f) << "leap step " << k;
  EXPECT_NEAR(per_step[20].y, 0, 0.5f) << "step 20 adds nothing";
  for (int k = 21; k <= 24; ++k) EXPECT_NEAR(per_step[k].y, (-300 - 500) * dt, 0.5f) << "slam step " << k;
  // Meanwhile the axe meets the ground and the torso does not turn.
  EXPECT_EQ(axe->game_object()->layer(), layers::kTeamThird[1]);
  EXPECT_TRUE(pd->AvanceCorps->constraints() & Constraints::FreezeRotation);
}

TEST_F(AxeTest, TheStickDriftsTheLeapSideways) {
  Physics2D::set_gravity({0, 0});
  for (auto& b : pd->CharData->allRb) b->set_position(b->position() + Vec2{0, 30});
  axe->rbAxe->set_position(axe->rbAxe->position() + Vec2{0, 30});
  release(pd, 3);
  fire();
  const Vec2 before = momentum();
  for (int i = 0; i < 10; ++i) {
    pd->direction = {1, 0};
    pd->JoystickTouch = true;
    pd->stunBras = 100;  // the fighter's own walking stays out of it
    steps(1);
  }
  // 150 x the step per step on the forward body, plus the axe's own swing by the stick.
  const float dt = eng->time().fixed_delta_time;
  const float swing = axe_tuning::kManiment * dt * dt;
  EXPECT_NEAR((momentum() - before).x, 10 * (150 * dt + swing), 0.5f);
}

TEST_F(AxeTest, TheHeadSetsOffOneExplosionPerUseAndOnlyAfterStep35) {
  fire();
  GameObject* ground = eng->find("Ground");
  auto* ground_collider = ground->get_component<Collider2D>();
  const Vec2 head{1, 0.3f};
  for (int k = 1; k <= 35; ++k) {  // touching the ground at the end of each of steps 1 to 35
    release(pd);
    slam->head_touched(*ground_collider, head, 0);
  }
  EXPECT_FALSE(slam->ExplosionAxe->active_self()) << "no explosion during the first 35 steps";
  EXPECT_FALSE(slam->Impact);
  release(pd);  // step 36
  slam->head_touched(*ground_collider, head, 0);
  EXPECT_TRUE(slam->Impact);
  EXPECT_TRUE(slam->ExplosionAxe->active_self());
  EXPECT_NEAR(distance(slam->ExplosionAxe->transform().position2(), head), 0, 1e-4f);
  watch(30);
  EXPECT_FALSE(slam->ExplosionAxe->active_self()) << "the explosion has switched itself off";
  slam->head_touched(*ground_collider, head, 0);
  EXPECT_FALSE(slam->ExplosionAxe->active_self()) << "one explosion per use";
}

TEST_F(AxeTest, AFullSlamOnTheGroundExplodesOnceAndRestoresLayerAndRotation) {
  fire();
  GameObject* blast = slam->ExplosionAxe.get();
  ASSERT_TRUE(blast);
  watch(axe_tuning::kSlamSteps + 5);
  EXPECT_EQ(explosions, 1);
  EXPECT_FALSE(slam->enabled());
  EXPECT_EQ(axe->game_object()->layer(), layers::kTeamWeapon[1]);
  EXPECT_FALSE(pd->AvanceCorps->constraints() & Constraints::FreezeRotation);
  // The next use reuses the explosion object and switches the last one off at once.
  while (axe->TimeAbilityActive > 0) release(pd);
  blast->set_active(true);
  fire();
  EXPECT_EQ(slam->ExplosionAxe.get(), blast);
  EXPECT_FALSE(blast->active_self());
}

TEST_F(AxeTest, AShortAbilityEndsTheSlamEarlyAndStillRestoresEverything) {
  WeaponData shorter{{40}, {50}, {Color::white()}};
  axe->weapData = &shorter;
  fire();
  int ran = 0;
  while (slam->enabled() && ran < 100) {
    release(pd);
    ++ran;
  }
  EXPECT_EQ(ran, 40) << "steps of the ability after the firing step";
  EXPECT_EQ(axe->game_object()->layer(), layers::kTeamWeapon[1]);
  EXPECT_FALSE(pd->AvanceCorps->constraints() & Constraints::FreezeRotation);
}
