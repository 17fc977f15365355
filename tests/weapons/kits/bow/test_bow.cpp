#include <gtest/gtest.h>

#include <algorithm>

#include "fighter/balance.h"
#include "weapons/kits/bow/bow_cont.h"
#include "weapons/kits/bow/bow_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kBow = 4;

struct BowTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  PlayerDirection* foe = nullptr;
  BowCont* bow = nullptr;
  BowShot* shot = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<BowCont>(kBow);
    pd = armed.owner;
    foe = armed.opponent;
    bow = armed.kit;
    ASSERT_TRUE(bow);
    shot = dynamic_cast<BowShot*>(bow->FastShots.get());
    ASSERT_TRUE(shot);
  }
  // One step with the stick at `stick` (touched when not at rest) and the aim at `aim`.
  void step(Vec2 stick, Vec2 aim) {
    pd->direction = stick;
    pd->dirPower = aim;
    pd->JoystickTouch = stick != Vec2{};
    steps(1);
  }
  int flying() const {
    int n = 0;
    for (auto& b : shot->bullets) n += b && b->game_object()->active_self();
    return n;
  }
  // Steps on which an arrow left, over n steps of `stick`, counted from the first step.
  std::vector<int> shots_over(int n, Vec2 stick, Vec2 aim) {
    std::vector<int> at;
    for (int k = 1; k <= n; ++k) {
      const int before = flying();
      const int counter = bow->CoolDownShoot;
      step(stick, aim);
      if (flying() > before || (counter > 0 && bow->CoolDownShoot == 0)) at.push_back(k);
    }
    return at;
  }
  void fire_power(Vec2 pull) {
    while (bow->TimeAbilityActive > 0) step({}, pull);
    step(pull, pull);
    step({}, pull);
  }
  bool balance_on() const {
    bool all = true;
    for (auto& p : pd->pieds) all = all && p->enabled();
    for (auto& c : pd->corps) all = all && c->enabled();
    for (auto& j : pd->jambes) all = all && j->enabled();
    return all;
  }
};

}  // namespace

TEST_F(BowTest, ItTakesBothHandsAndIsRefusedWhenEitherIsTaken) {
  EXPECT_TRUE(pd->main1eq);
  EXPECT_TRUE(pd->main2eq);
  for (int taken : {0, 1}) {
    PlayerDirection* other = still_fighter(-5 - 3.0f * static_cast<float>(taken), 2);
    (taken == 0 ? other->main1eq : other->main2eq) = true;
    BowCont* kit = arm<BowCont>(other, kBow);
    ASSERT_TRUE(kit);
    Ref<GameObject> o = kit->game_object();
    steps(1);
    EXPECT_FALSE(o) << "hand " << taken << " taken";
  }
}

TEST_F(BowTest, TheOtherHandDrawsAndTheHoldingWristIsHeldWithinADegree) {
  EXPECT_EQ(bow->BrasCorrection.get(), pd->mainsR[0].get());
  EXPECT_EQ(bow->Bras.get(), pd->mainsR[1].get());
  EXPECT_EQ(bow->AvantBras.get(), pd->BrasR[1].get());
  EXPECT_EQ(bow->AvantBras2.get(), pd->BrasR[0].get());
  auto* wrist = pd->mainsR[0]->get_component<HingeJoint2D>();
  ASSERT_TRUE(wrist);
  EXPECT_TRUE(wrist->use_limits());
  EXPECT_EQ(wrist->limits().min, -1);
  EXPECT_EQ(wrist->limits().max, 1);
  // On the second hand the first one draws.
  PlayerDirection* other = still_fighter(-6, 2);
  BowCont* kit = arm<BowCont>(other, kBow, 1);
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->Bras.get(), other->mainsR[0].get());
  EXPECT_EQ(kit->AvantBras.get(), other->BrasR[0].get());
  EXPECT_EQ(kit->AvantBras2.get(), other->BrasR[1].get());
}

TEST_F(BowTest, HeldItShootsEveryFiftyStepsAndThePowerEveryFifteen) {
  const Vec2 pull{-1, 0.2f};
  // The counter rose while idle: the first push starts the shot ability, which shoots at once.
  EXPECT_GE(bow->CoolDownShoot, 50);
  std::vector<int> held = shots_over(60, pull, pull);
  EXPECT_EQ(bow->knockback, 1) << "until the shot ability has ended once";
  for (int k : shots_over(100, pull, pull)) held.push_back(60 + k);
  ASSERT_GE(held.size(), 3u);
  for (size_t i = 1; i < held.size(); ++i) EXPECT_EQ(held[i] - held[i - 1], 50) << i;
  EXPECT_EQ(bow->knockback, 1.5f) << "after its first end";
  // Let go: the power, a burst whatever the stick does.
  while (shot->enabled()) step({}, pull);
  for (auto& b : shot->bullets) b->game_object()->set_active(false);
  fire_power(pull);
  EXPECT_TRUE(bow->multishot);
  EXPECT_EQ(bow->knockback, 5);
  std::vector<int> burst = shots_over(90, {}, pull);
  ASSERT_GE(burst.size(), 4u);
  for (size_t i = 1; i < burst.size(); ++i) EXPECT_EQ(burst[i] - burst[i - 1], 15) << i;
}

TEST_F(BowTest, ThePullSlowsTheWalkOnlyAboveThirtyUpToFiftyFive) {
  const Vec2 pull{-1, 0.2f};
  step(pull, pull);  // the shot ability starts
  step(pull, pull);
  ASSERT_TRUE(shot->enabled());
  const struct {
    int counter;
    float walk;
  } cases[] = {{30, -1}, {31, -0.2f}, {55, -0.2f}, {56, -1}};
  for (const auto& c : cases) {
    bow->CoolDownShoot = c.counter;
    step(pull, pull);
    EXPECT_FLOAT_EQ(pd->direction.x, c.walk) << c.counter;
  }
  // An aim of squared length 0.2 or less pulls nothing outside the power.
  bow->CoolDownShoot = 40;
  step(pull, {0.3f, 0.33f});
  EXPECT_FLOAT_EQ(pd->direction.x, -1);
}

TEST_F(BowTest, ThePowerTakesTheBalanceAndGivesItBackAtItsEnd) {
  static const WeaponData data{{40}, {70}, {Color{1, 0, 0}}};
  bow->weapData = &data;
  const Vec2 pull{-1, 0.2f};
  fire_power(pull);
  EXPECT_EQ(bow->TimeAbilityActive, 70);
  EXPECT_EQ(shot->time, 40 - 1) << "its first step ran in the frame of the release";
  EXPECT_EQ(bow->spIndic->color, DrawnShotCont::kUsedTint);
  EXPECT_EQ(pd->ColTime, 0);
  for (auto& p : pd->pieds) EXPECT_FALSE(p->enabled());
  for (auto& j : pd->jambes) EXPECT_FALSE(j->enabled());
  for (auto& c : pd->corps) EXPECT_FALSE(c->enabled());
  while (shot->enabled()) step({}, pull);
  EXPECT_TRUE(balance_on());
  EXPECT_FALSE(bow->multishot);
  EXPECT_EQ(bow->reduce, 1);
  // A fighter dead before the burst ends keeps no balance, and loses its string.
  while (bow->TimeAbilityActive > 0) step({}, pull);
  fire_power(pull);
  pd->CharData->Hp = -0.1f;
  while (shot->enabled()) step({}, pull);
  EXPECT_FALSE(balance_on());
  EXPECT_FALSE(bow->ArcFil->game_object()->active_self());
}

// Moved within one step, the lifted bodies shift the centre of mass of the fighter and its bow
// by their share of the mass times the shift; nothing else moves a still fighter that floats
// free without gravity.
TEST_F(BowTest, ShotsAimedDownLiftTheFighter) {
  gm->Gravity = false;
  Physics2D::set_gravity({0, 0});
  for (auto& b : pd->CharData->allRb) b->set_position(b->position() + Vec2{0, 30});
  bow->Rb->set_position(bow->Rb->position() + Vec2{0, 30});
  const Vec2 down{0.6f, -0.8f};
  std::vector<Rigidbody2D*> all{bow->Rb.get()};
  for (auto& b : pd->CharData->allRb) all.push_back(b.get());
  float total = 0, lifted = 0;
  for (Rigidbody2D* b : all) total += b->mass();
  std::vector<Rigidbody2D*> moved;
  for (Rigidbody2D* b : {bow->Rb.get(), pd->tete.get(), pd->RelativeCorpsPoint.get(), pd->corpsR.get()})
    if (std::find(moved.begin(), moved.end(), b) == moved.end()) {
      moved.push_back(b);
      lifted += b->mass();
    }
  auto centre = [&] {
    Vec2 c;
    for (Rigidbody2D* b : all) c += b->position() * b->mass();
    return c / total;
  };
  auto shift_of_step = [&] {
    for (Rigidbody2D* b : all) b->set_velocity({});
    const Vec2 before = centre();
    step({}, down);
    return centre() - before;
  };
  const float full = bow_tuning::kDash * 0.02f * lifted / total;  // metres per unit of aim
  const float tol = 0.05f * full;
  // The held shot, on the step with 10 steps left: the full aim, once.
  step(down, down);
  step(down, down);
  bow->CoolDownShoot = 0;
  while (shot->time > 10) step({}, down);
  Vec2 d = shift_of_step();
  EXPECT_NEAR(d.x, -0.6f * full, tol);
  EXPECT_NEAR(d.y, 0.8f * full, tol);
  d = shift_of_step();
  EXPECT_NEAR(d.y, 0, tol) << "once";
  // The power: each shot moves it by 0.6 of the aim's x and all of its y.
  while (shot->enabled()) step({}, down);
  while (bow->TimeAbilityActive > 0) step({}, down);
  fire_power(down);
  while (bow->CoolDownShoot != 14 || shot->time == 10) step({}, down);
  d = shift_of_step();
  EXPECT_NEAR(d.x, -0.6f * 0.6f * full, tol);
  EXPECT_NEAR(d.y, 0.8f * full, tol);
}

TEST_F(BowTest, TheStringRunsToTheDrawingHandOnlyWhileAShotIsDrawnPastThirtyFive) {
  const Vec2 pull{-1, 0.2f};
  auto middle_at = [&](Vec2 p) {
    const Vec3 m = bow->ArcFil->get_position(1);
    return distance({m.x, m.y}, p);
  };
  step({}, pull);
  EXPECT_LT(middle_at(bow->AttachFil1->transform().position2()), 1e-4f) << "idle, the controller draws it straight";
  step(pull, pull);
  step(pull, pull);
  ASSERT_TRUE(shot->enabled());
  const struct {
    int counter;  // before the step; the shot ability adds one
    bool to_hand;
  } cases[] = {{33, false}, {34, false}, {35, true}, {45, true}};
  for (const auto& c : cases) {
    bow->CoolDownShoot = c.counter;
    step(pull, pull);
    const Vec2 end = c.to_hand ? bow->Bras->position() : bow->AttachFil1->transform().position2();
    EXPECT_LT(middle_at(end), 1e-4f) << c.counter;
    EXPECT_EQ(bow->ArcFil->get_position(2).z, -2);
  }
}

TEST_F(BowTest, WithEveryArrowInFlightItLoosesNothingAndStartsItsCounterOver) {
  const Vec2 pull{-1, 0.2f};
  step(pull, pull);
  step(pull, pull);
  for (auto& b : shot->bullets) {
    b->game_object()->set_active(true);
    b->set_position({0, 40});
  }
  bow->CoolDownShoot = 49;
  step(pull, pull);
  EXPECT_EQ(bow->CoolDownShoot, 0);
}

TEST_F(BowTest, AnArrowLoosedAtTheOpponentHurtsIt) {
  const float before = foe->CharData->Hp;
  const Vec2 pull{-1, 0.1f};
  for (int k = 0; k < 120; ++k) step(pull, pull);
  EXPECT_LT(foe->CharData->Hp, before);
}
