#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "weapons/framework/instante_projectil.h"
#include "weapons/kits/gun/gun_cont.h"
#include "weapons/kits/gun/gun_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kGun = 15;

struct GunTest : hf::testing::KitFixture<kGun, gunCont, gunTrileShot> {
  InstanteProjectil* stream = nullptr;
  WeaponData data{{10}, {70}, {Color::white()}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
    stream = dynamic_cast<InstanteProjectil*>(kit->ConstantShot.get());
    ASSERT_TRUE(stream);
  }
  // Steps the test has run, and whether the constant shot fired on the last: a shot sets the
  // count of steps since the last shot to 0 and counts one more from the magazine.
  int last_count = 0;
  bool step_fired() {
    const bool fired = kit->TimeShoot == 0 && kit->NumShoot != last_count;
    last_count = kit->NumShoot;
    return fired;
  }
};

}  // namespace

TEST_F(GunTest, AHeldStickFiresFourShotsThenReloadsFiftyStepsAndLaterMagazinesHoldThree) {
  kit->TimeRepeatShoot = 7;
  std::vector<int> shots, reload_shown;
  last_count = kit->NumShoot;
  for (int k = 0; k < 130; ++k) {
    hold(pd, {-1, 0.2f}, 1);
    if (step_fired()) shots.push_back(k);
    if (kit->Reload->active_self()) reload_shown.push_back(k);
  }
  // Steps since the last shot count from the start, so the first push fires at once; the
  // reload (step 28) sets the count to -50, so the next shot waits 50 + 7 steps.
  EXPECT_EQ(shots, (std::vector<int>{0, 7, 14, 21, 85, 92, 99}));
  ASSERT_FALSE(reload_shown.empty());
  EXPECT_EQ(reload_shown.front(), 28);
  // Hidden when the 50 steps are over, shown again at the second reload.
  std::vector<int> first(reload_shown.begin(), reload_shown.begin() + 50);
  EXPECT_EQ(first.back(), 77);
  EXPECT_EQ(reload_shown.size(), 50u + (130 - 106)) << "the second reload, at step 106";
  EXPECT_EQ(kit->TimeAbilityActive <= 0, true) << "the constant shot ignores the burst's cooldown";
}

TEST_F(GunTest, TheConstantShotWaitsOnlyForTheStartDelayNotTheBurstsCooldown) {
  kit->TimeRepeatShoot = 5;
  fire({-1, 0});
  ASSERT_GT(kit->TimeAbilityActive, 50);
  int fired = 0;
  last_count = kit->NumShoot;
  for (int k = 0; k < 12; ++k) {
    hold(pd, {-1, 0}, 1);
    fired += step_fired();
  }
  EXPECT_GE(fired, 2);
  release(pd, 3);
  fired = 0;
  for (int k = 0; k < 12; ++k) {
    release(pd);
    fired += step_fired();
  }
  EXPECT_EQ(fired, 0) << "nothing while the stick is at rest";
}

TEST_F(GunTest, TheBurstFansOutAgainstTheAimAndKicksTheGunBack) {
  ab->angleDispers = 10;
  ab->SpeedBullet = 2;
  ab->recoil = 40;
  Physics2D::set_gravity({0, 0});
  const Vec2 aim = Vec2{1, 1}.normalized();
  hold(pd, aim, 1);
  const Vec2 gun_before = kit->Rb->position();
  release(pd);
  ASSERT_EQ(ab->bullets.size(), 3u);
  EXPECT_EQ(kit->TimeAbilityActive, 70);
  EXPECT_EQ(kit->spIndic->color, (Color{0.2f, 0.2f, 0.2f, 1}));
  const float a = std::atan2(aim.y, aim.x) * kRad2Deg;
  struct Case {
    size_t bullet;
    float turn;  // degrees from bullet 0
  };
  for (Case c : {Case{0, 0}, Case{1, -10}, Case{2, 10}}) {
    Rigidbody2D* b = ab->bullets[c.bullet].get();
    ASSERT_TRUE(b && b->game_object()->active_self()) << c.bullet;
    EXPECT_NEAR(wrap_degrees_signed(b->rotation() - (a + 90 + c.turn)), 0, 0.5f) << c.bullet;
    // 1.7 x 2 newton-seconds along its own up axis: the first one straight against the aim.
    const Vec2 along = rotate(Vec2{0, 1}, a + 90 + c.turn);
    EXPECT_NEAR(dot(b->velocity(), along) * b->mass(), 3.4f, 0.05f) << c.bullet;
  }
  // Moved 40 x 0.02 m along the aim, less what the hand's hinge holds back.
  EXPECT_GT(dot(kit->Rb->position() - gun_before, aim), 0.3f);
  cool_down();
  EXPECT_EQ(kit->spIndic->color, kit->colTeamIndic->at(1)) << "the owner's team when ready";
}

TEST_F(GunTest, TheGunFacesTheSideTheOwnerAimsAtAndKeepsItAtAnUprightAim) {
  const float hj = kit->facing.hinge.posX(), body = kit->facing.parts[0].x, mouth = kit->facing.parts[1].x,
              indic = kit->facing.parts[2].x;
  ASSERT_NE(hj, 0);
  ASSERT_NE(mouth, 0);
  struct Case {
    float x, side;
  };
  for (Case c : {Case{-0.4f, -1}, Case{0, -1}, Case{0.05f, 1}, Case{0, 1}, Case{-1, -1}}) {
    hold(pd, {c.x, 0.7f}, 1);
    EXPECT_FLOAT_EQ(kit->hj->anchor().x, hj * c.side) << c.x;
    EXPECT_FLOAT_EQ(kit->spGun->transform().local_position().x, body * c.side);
    EXPECT_FLOAT_EQ(kit->sp2->transform().local_position().x, mouth * c.side);
    EXPECT_FLOAT_EQ(kit->spIndic->transform().local_position().x, indic * c.side);
    EXPECT_EQ(kit->spGun->flip_y, c.side < 0);
    EXPECT_EQ(kit->sp2->flip_y, c.side < 0);
    EXPECT_EQ(kit->spIndic->flip_x, c.side < 0);
    EXPECT_FALSE(kit->spIndic->flip_y);
  }
}

TEST_F(GunTest, BulletsOfTheBurstHurtTheOpponent) {
  const float hp = foe->CharData->Hp;
  fire({-1, 0});
  for (auto& b : ab->bullets) {
    b->set_position(foe->corpsR->position() + Vec2{-0.7f, 0});
    b->set_velocity({25, 0});
  }
  release(pd, 5);
  EXPECT_LT(foe->CharData->Hp, hp);
}
