#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/balance.h"
#include "weapons/kits/boots/boots_cont.h"
#include "weapons/kits/boots/boots_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kBoots = 11;

struct BootsTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  PlayerDirection* other = nullptr;
  BootsCont* boots = nullptr;
  BootsDash* dash = nullptr;
  std::array<BootsCol*, 2> col{};
  int team = 1;

  void SetUp() override {
    WeaponFixture::SetUp();
    gm->Gravity = false;
    auto armed = armed_beside_opponent<BootsCont>(kBoots, team);
    pd = armed.owner;
    other = armed.opponent;
    boots = armed.kit;
    ASSERT_TRUE(boots);
    dash = boots->DashAttack.get();
    for (size_t i = 0; i < 2; ++i) col[i] = boots->rbBoots[i]->get_component<BootsCol>();
    ASSERT_TRUE(dash && col[0] && col[1]);
  }
  void fire(Vec2 aim = {1, 0}) {
    hold(pd, aim, 1);
    release(pd);
    ASSERT_TRUE(dash->enabled());
  }
  // Every balance script of the owner: on (1), off (0), or mixed (-1).
  int balance() const {
    int on = 0, n = 0;
    for (auto& p : pd->pieds) on += p->enabled(), ++n;
    for (auto& c : pd->corps) on += c->enabled(), ++n;
    for (auto& j : pd->jambes) on += j->enabled(), ++n;
    return on == n ? 1 : on == 0 ? 0 : -1;
  }
  void touch(int boot, GameObject* o) {
    Collision2D c;
    c.game_object = o;
    col[static_cast<size_t>(boot)]->on_collision_enter(c);
  }
  bool exploding() const { return dash->ExplosionBoots && dash->ExplosionBoots->active_self(); }
  // Fighter and boots high in the air with no gravity, away from every contact; with `free`
  // the boots are also let go of the feet and made heavy (to stay below the engine's speed cap).
  void airborne(bool free) {
    Physics2D::set_gravity({0, 0});
    for (auto& b : pd->CharData->allRb) b->set_position(b->position() + Vec2{0, 30});
    for (size_t i = 0; i < 2; ++i) {
      Rigidbody2D* boot = boots->rbBoots[i].get();
      if (free) {
        boots->limbJoints[i].joint->set_enabled(false);
        boot->set_mass(10);
      }
      boot->set_position(boot->position() + Vec2{0, free ? 40 + 3.0f * i : 30});
    }
    release(pd, 3);
  }
  Vec2 fighter_momentum() const {
    Vec2 p;
    for (auto& b : pd->CharData->allRb) p += b->velocity() * b->mass();
    return p;
  }
};

}  // namespace

TEST_F(BootsTest, MountingPutsABootOnEachFootOnTheWallLayerWithTheBigImpact) {
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(distance(boots->rbBoots[i]->position(), pd->PiedsR[i]->position()), 0, 0.1f) << "boot " << i;
    EXPECT_EQ(boots->rbBoots[i]->game_object()->layer(), layers::kTeamThird[1]);
    EXPECT_EQ(boots->bootPied[i]->rg.get(), pd->tete.get()) << "a boot on the ground lifts by the head";
    EXPECT_EQ(boots->limbJoints[i].joint->connected_body(), pd->PiedsR[i].get());
    EXPECT_FLOAT_EQ(pd->jambes[i]->revSpeed, 2000);
  }
  EXPECT_EQ(boots->game_object()->layer(), layers::kTeamThird[1]);
  ASSERT_TRUE(boots->colWeap[0]->impact);
  EXPECT_FLOAT_EQ(boots->colWeap[0]->impact->force_magnitude(), 1045);
  EXPECT_FLOAT_EQ(boots->colWeap[0]->impact->game_object()->get_component<CircleCollider2D>()->radius(), 1.61f);
  // The boots mark no slot; boots on a fighter whose first foot is taken are removed.
  EXPECT_FALSE(pd->pied1eq || pd->pied2eq || pd->main1eq);
  pd->pied1eq = true;
  auto* refused = arm<BootsCont>(pd, kBoots);
  ASSERT_TRUE(refused);
  Ref<GameObject> refused_root = refused->game_object();
  steps(1);
  EXPECT_FALSE(refused_root);
}

TEST_F(BootsTest, TheBootsAreDrivenAlongTheAimFor19StepsAndTheHeadPulledBack) {
  airborne(true);  // only the ability pushes the free boots
  const float dt = eng->time().fixed_delta_time;
  const Vec2 aim = Vec2{0.6f, 0.8f};
  hold(pd, aim, 1);
  std::vector<Vec2> boot_step, body_step;
  for (int k = 0; k <= 22; ++k) {  // k = 0 is the firing step
    const Vec2 b0 = boots->rbBoots[0]->velocity() * boots->rbBoots[0]->mass();
    const Vec2 f0 = fighter_momentum();
    release(pd);
    boot_step.push_back(boots->rbBoots[0]->velocity() * boots->rbBoots[0]->mass() - b0);
    body_step.push_back(fighter_momentum() - f0);
  }
  for (int k = 1; k <= 19; ++k) {
    EXPECT_NEAR(boot_step[k].x, 260 * 0.6f * dt, 0.01f) << "step " << k;
    EXPECT_NEAR(boot_step[k].y, 260 * 0.8f * dt, 0.01f) << "step " << k;
    EXPECT_NEAR(body_step[k].y, -260 * 0.8f * dt, 0.05f) << "the head takes both boots' force back, step " << k;
  }
  for (int k = 20; k <= 22; ++k) EXPECT_NEAR(boot_step[k].length(), 0, 0.01f) << "coasting, step " << k;
}

TEST_F(BootsTest, AKickTakesTheBalanceAwayUntilABootTouchesAndLastsItsDuration) {
  airborne(false);
  ASSERT_EQ(balance(), 1);
  fire();
  EXPECT_EQ(balance(), 0);
  EXPECT_EQ(boots->TimeAbilityActive, 200);
  for (auto& s : boots->sp) EXPECT_EQ(s->config.color_end, Color::white()) << "the trails are white while cooling down";
  // No contact yet: the kick runs out after 160 steps with the balance still off.
  for (auto& c : col) c->cc->set_enabled(false);
  int ran = 0;
  while (dash->enabled() && ran < 400) release(pd), ++ran;
  EXPECT_EQ(ran, 160);
  EXPECT_FALSE(dash->GoOn1 || dash->GoOn2);
  // The trails take the team colour back on the step the cooldown ends.
  while (boots->TimeAbilityActive > 1) release(pd);
  EXPECT_EQ(boots->sp[0]->config.color_end, Color::white());
  release(pd);
  EXPECT_EQ(boots->sp[0]->config.color_end, assets::team_palette().at(team));
  EXPECT_EQ(boots->sp[1]->config.color_start, assets::team_palette().at(team));
}

TEST_F(BootsTest, EachBootExplodesOnceAndAnyContactGivesTheBalanceBack) {
  airborne(false);
  fire();
  GameObject* ground = eng->find("Ground");
  ASSERT_TRUE(ground);
  touch(0, ground);
  EXPECT_EQ(balance(), 1);
  EXPECT_TRUE(exploding());
  EXPECT_FALSE(dash->GoOn1);
  EXPECT_NEAR(distance(dash->ExplosionBoots->transform().position2(), boots->rbBoots[0]->position()), 0, 1e-4f);
  // The other boot, while that explosion still shows: no second one, and its chance is spent.
  boots->setAttack(false);
  dash->ExplosionBoots->transform().set_position(Vec2{50, 50});
  touch(1, ground);
  EXPECT_EQ(balance(), 1);
  EXPECT_FALSE(dash->GoOn2);
  EXPECT_NEAR(dash->ExplosionBoots->transform().position2().x, 50, 1e-4f);
  // Once the explosion is over, further touches in this kick set off nothing.
  for (int i = 0; i < 30; ++i) release(pd);
  EXPECT_FALSE(exploding());
  touch(0, ground);
  touch(1, ground);
  EXPECT_FALSE(exploding());
  // Outside a kick too, a touch switches on what another effect switched off.
  pd->corps[0]->set_enabled(false);
  touch(1, other->tete->game_object());
  EXPECT_EQ(balance(), 1);
}

TEST_F(BootsTest, AKickNoLongerThan141StepsOnlyTakesTheBalanceAway) {
  WeaponData shorter{{141}, {150}, {Color::white()}};
  boots->weapData = &shorter;
  airborne(true);
  const Vec2 v = boots->rbBoots[0]->velocity();
  fire();
  release(pd, 5);
  EXPECT_NEAR(distance(boots->rbBoots[0]->velocity(), v), 0, 1e-3f);
  EXPECT_EQ(balance(), 0);
}

TEST_F(BootsTest, LavaGroundTakesTheBootsColliderForAMoment) {
  GameObject* lava = eng->create_object("Lava");
  lava->set_layer(layers::kLava);
  lava->set_tag(strings::kTagGround);
  GameObject* bounce = eng->create_object("Bounce");
  bounce->set_layer(layers::kLava);
  bounce->set_tag(strings::kTagBounceGround);
  GameObject* plain = eng->create_object("Plain");
  plain->set_tag(strings::kTagGround);
  touch(0, plain);
  EXPECT_TRUE(col[0]->cc->enabled()) << "ground on another layer";
  for (GameObject* o : {lava, bounce}) {
    touch(0, o);
    EXPECT_FALSE(col[0]->cc->enabled());
    EXPECT_TRUE(col[1]->cc->enabled());
    steps(2);
    EXPECT_FALSE(col[0]->cc->enabled()) << "off for 0.05 s";
    steps(1);
    EXPECT_TRUE(col[0]->cc->enabled());
  }
}
