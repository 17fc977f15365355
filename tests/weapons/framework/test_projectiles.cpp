/*
 * Tests the bomb kit in two halves: how bombs are thrown, and how one bomb lives from being lit to
 * the end of its blast. The first fixture arms a team 2 fighter and calls the throw's activated
 * directly, so pooling, direction and recoil are tested without stick input. The second takes a
 * single bomb from the template and either lets its fuse run out or hands it made-up contacts.
 * Both switch gravity off, so it adds nothing to the speeds measured, and time passes in fixed
 * steps through steps(n).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "weapons/framework/bomb_explosion.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/kits/bomb/bomb_cont.h"
#include "weapons/kits/bomb/bomb_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kBomb = 6;

// The bomb kit's throw, an instant projectile with a pool of two bombs.
struct ThrowTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  BombCont* kit = nullptr;
  InstanteProjectil* throw_ = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    Physics2D::set_gravity({0, 0});
    pd = still_fighter(0, 2);
    kit = arm<BombCont>(pd, kBomb);
    ASSERT_TRUE(kit);
    // The cast gives null if the kit's bomb is another kind of ability; the assert then ends the
    // set-up before throw_ is used.
    throw_ = dynamic_cast<InstanteProjectil*>(kit->bomb.get());
    ASSERT_TRUE(throw_);
    steps(1);
  }
  void aim(Vec2 a) { pd->dirPower = a.normalized(); }
  // With true the search also finds switched-off bombs, so this counts the whole pool, while
  // bombs_flying counts the active ones. A throw that reuses a bomb raises the second number and
  // leaves the first.
  int bombs_in_scene() const { return static_cast<int>(eng->find_objects_of_type<BombExplosion>(true).size()); }
  int bombs_flying() const { return static_cast<int>(eng->find_objects_of_type<BombExplosion>(false).size()); }
};

}  // namespace

TEST_F(ThrowTest, TheFirstThrowMakesThePoolAndLaterThrowsReuseIt) {
  EXPECT_EQ(bombs_in_scene(), 0);
  aim({-1, -1});
  throw_->activated(10, pd, 0, 2);
  ASSERT_EQ(throw_->bullets.size(), 2u);
  // Kept to compare by address later: reuse means the same two bodies in the same slots, not
  // merely two bombs again.
  Rigidbody2D* first = throw_->bullets[0].get();
  Rigidbody2D* second = throw_->bullets[1].get();
  EXPECT_EQ(bombs_in_scene(), 2);
  EXPECT_EQ(bombs_flying(), 1);
  // Bound to the owner's team: the bombs fly on team 2's wall-colliding layer.
  EXPECT_EQ(first->game_object()->layer(), layers::kTeamThird[2]);
  throw_->activated(10, pd, 0, 2);
  EXPECT_EQ(bombs_flying(), 2);
  throw_->activated(10, pd, 0, 2);
  EXPECT_EQ(bombs_flying(), 2) << "with every bomb in flight nothing is thrown";
  // Once they have gone off, the same two bombs are thrown again.
  steps(bomb_tuning::kNormal.fuse + bomb_tuning::kNormal.blast.life_steps + 2);
  EXPECT_EQ(bombs_flying(), 0);
  throw_->activated(10, pd, 0, 2);
  EXPECT_EQ(bombs_in_scene(), 2);
  EXPECT_EQ(throw_->bullets[0].get(), first);
  EXPECT_EQ(throw_->bullets[1].get(), second);
  EXPECT_TRUE(first->game_object()->active_self());
}

TEST_F(ThrowTest, AShotLeavesAgainstTheAimTurnedByTheDefaultRotation) {
  throw_->defaultRot = 90;
  for (Vec2 a : {Vec2{-1, -1}, Vec2{1, 0}, Vec2{0.3f, -0.9f}}) {
    aim(a);
    // Frees the whole pool before each throw, so the bomb just thrown is in slot 0. Left flying,
    // the two bombs would block the third aim's throw. On the first pass no bomb has been made
    // yet, hence the null check.
    for (auto& b : throw_->bullets)
      if (b) b->game_object()->set_active(false);
    throw_->activated(10, pd, 0, 2);
    Rigidbody2D* b = throw_->bullets[0].get();
    steps(1);
    // An impulse divided by the mass is the speed it gives, and the minus sends the bomb against
    // the aim: aim (1, 0) gives a velocity of (-kThrowImpulse / mass, 0).
    const Vec2 want = -a.normalized() * (bomb_tuning::kThrowImpulse / b->mass());
    EXPECT_NEAR(b->velocity().x, want.x, 0.02f);
    EXPECT_NEAR(b->velocity().y, want.y, 0.02f);
    // The bomb's rotation follows the aim itself, not the flight, plus defaultRot: aim (-1, -1)
    // lies at -135 degrees, so the bomb is turned to -45. Wrapping the difference lets -45 and 315
    // count as equal.
    const float angle = std::atan2(a.y, a.x) * kRad2Deg + 90;
    EXPECT_NEAR(wrap_degrees_signed(b->rotation() - angle), 0, 1.0f);
  }
}

TEST_F(ThrowTest, AlongTheWeaponItUsesTheSpawnPointsAxesAndRecoilMovesTheWeapon) {
  throw_->DirArme = true;
  throw_->defaultRot = 0;
  // With ratios 0 and 1 the direction is made of the spawn point's up axis alone.
  throw_->xRatioRel = 0;
  throw_->yRatioRel = 1;
  throw_->SpawnPoint->transform().set_rotation(90);  // its up axis points left
  throw_->Recoil = true;
  throw_->recoilForce = 50;
  aim({1, 0});
  Rigidbody2D* weapon = kit->hj->attached_rigidbody();
  const float x0 = weapon->position().x;
  throw_->activated(10, pd, 0, 2);
  steps(1);
  Rigidbody2D* b = throw_->bullets[0].get();
  EXPECT_LT(b->velocity().x, -1) << "along the spawn point's up axis";
  EXPECT_NEAR(b->velocity().y, 0, 0.05f);
  EXPECT_GT(weapon->position().x - x0, 0.1f) << "moved along PowerHit";
}

namespace {

// One bomb of the template on its own, switched on in the air of a world without gravity.
struct FuseTest : hf::testing::WeaponFixture {
  BombExplosion* bomb = nullptr;
  GameObject* ground = nullptr;
  GameObject* part = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    Physics2D::set_gravity({0, 0});
    // The bomb is switched off straight after it is made, so each test decides when, or whether,
    // its fuse starts.
    GameObject* o = eng->instantiate(kBombTemplate, Vec3{0, 20, 0});
    o->set_active(false);
    bomb = o->get_component<BombExplosion>();
    ground = eng->find("Ground");
    part = eng->create_object("Arm");
    part->set_tag(strings::kTagSmallLimb);
    part->set_layer(layers::kTeamBody[1]);
  }
  // Calls the contact handler directly with just the other object filled in. No physics step runs,
  // so the clock moves by the handler's doing alone.
  void touch(GameObject* other) {
    Collision2D c;
    c.game_object = other;
    bomb->on_collision_enter(c);
  }
};

}  // namespace

TEST_F(FuseTest, AnUntouchedBombExplodesAtTheEndOfItsFuseAndGoesWhenTheBlastIsOver) {
  bomb->game_object()->set_active(true);
  const int fuse = bomb->timeToDesactive;
  steps(fuse - 1);
  EXPECT_FALSE(bomb->explose);
  EXPECT_TRUE(bomb->Fumer->active_self());
  steps(1);
  EXPECT_TRUE(bomb->explose);
  EXPECT_TRUE(bomb->Explosion->active_self());
  EXPECT_FALSE(bomb->sp->enabled());
  EXPECT_FALSE(bomb->cc->enabled());
  EXPECT_FALSE(bomb->Fumer->active_self());
  int after = 0;
  // The cap of 100 steps ends the loop if the bomb never switches itself off; the count then fails
  // the check below.
  while (bomb->game_object()->active_self() && after < 100) {
    steps(1);
    ++after;
  }
  EXPECT_EQ(after, bomb_tuning::kNormal.blast.life_steps);
  // Thrown again, it is lit again.
  bomb->game_object()->set_active(true);
  EXPECT_FALSE(bomb->explose);
  EXPECT_EQ(bomb->time, 0);
  EXPECT_TRUE(bomb->sp->enabled());
  EXPECT_TRUE(bomb->cc->enabled());
}

TEST_F(FuseTest, ContactsShortenTheFuseExceptOnTheTerrainAndForMegaBombs) {
  GameObject* bounce = eng->create_object("Pad");
  bounce->set_tag(strings::kTagGround);  // ground-tagged, but not on the terrain layer
  struct Case {
    bool mega, insta;
    GameObject* other;
    int before, after;
  };
  // The last two numbers are the bomb's clock before and after the contact. The clock counts up,
  // so a jump from 30 to 60 takes 30 steps off the fuse, while a limb touched at 0 changes
  // nothing. Mega bombs ignore limbs, yet with InstaExplose the terrain still moves their clock
  // from 3 to 30.
  const Case cases[] = {
      {false, false, part, 0, 0},   {false, false, part, 30, 60},  {false, false, ground, 30, 30},
      {false, true, part, 3, 60},   {false, true, bounce, 3, 600}, {false, true, ground, 3, 30},
      {true, false, part, 30, 30},  {true, true, part, 30, 30},    {true, true, ground, 3, 30},
  };
  for (const Case& c : cases) {
    bomb->MegaBomb = c.mega;
    bomb->InstaExplose = c.insta;
    bomb->time = c.before;
    touch(c.other);
    EXPECT_EQ(bomb->time, c.after) << "mega " << c.mega << " insta " << c.insta << " with " << c.other->name();
  }
}
