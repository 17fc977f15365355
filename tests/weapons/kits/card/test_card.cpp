#include <gtest/gtest.h>

#include <cmath>

#include "weapons/effects/cards.h"
#include "weapons/kits/card/card_cont.h"
#include "weapons/kits/card/card_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kCards = 21;

struct CardTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  CardCont* kit = nullptr;
  CardAbility* ab = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<CardCont>(kCards, 1);
    pd = armed.owner;
    kit = armed.kit;
    ASSERT_TRUE(kit);
    ab = kit->game_object()->get_component<CardAbility>();
    ASSERT_TRUE(ab);
  }
  // Pushes the stick to `aim`, lets go, and returns the card thrown on that step (or null).
  Rigidbody2D* throw_card(Vec2 aim) {
    std::vector<bool> before;
    for (auto& b : ab->bullets) before.push_back(b && b->game_object()->active_self());
    hold(pd, aim, 1);
    pd->direction = {};
    pd->JoystickTouch = false;
    steps(1);
    for (size_t i = 0; i < ab->bullets.size(); ++i)
      if (ab->bullets[i] && ab->bullets[i]->game_object()->active_self() && !(i < before.size() && before[i]))
        return ab->bullets[i].get();
    return nullptr;
  }
  void cool_down() {
    while (kit->TimeAbilityActive > 0) release(pd);
  }
};

}  // namespace

TEST_F(CardTest, TheHandShowsTheKindThatIsThrownAndHidesWhileCoolingDown) {
  for (int use = 0; use < 6; ++use) {
    const int kind = kit->AbilityActive;
    ASSERT_GE(kind, 0);
    ASSERT_LE(kind, 2);
    EXPECT_EQ(kit->sp->color, card_colours().at(kind)) << "use " << use;
    Rigidbody2D* card = throw_card({1, 0.2f});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->get_component<carteTrow>()->CartType, kind) << "use " << use;
    EXPECT_EQ(kit->sp->color, CardCont::kHidden);
    EXPECT_EQ(kit->TimeAbilityActive, 50);
    cool_down();
    card->game_object()->set_active(false);
  }
}

TEST_F(CardTest, ACardFliesAlongTheAimWithASpinByItsSide) {
  struct Case {
    Vec2 aim;
    float spin;  // angular impulse
  };
  for (Case c : {Case{{1, 0}, 10}, Case{{0, 1}, -10}, Case{{-0.6f, 0.8f}, -10}}) {
    Rigidbody2D* card = throw_card(c.aim);
    ASSERT_TRUE(card);
    const Vec2 dir = c.aim.normalized();
    // 4 newton-seconds on a 0.2 kg card, along the aim, after the step's gravity and drag.
    EXPECT_NEAR(dot(card->velocity(), dir), 4 / card->mass(), 0.5f) << c.aim.x;
    EXPECT_NEAR(card->velocity().x * dir.y - card->velocity().y * dir.x, 0, 0.5f) << c.aim.x;
    // The spin of a light card is far past the engine's turn cap per step: only its sense shows.
    EXPECT_GT(card->angular_velocity() * c.spin, 100) << c.aim.x;
    EXPECT_TRUE(card->get_component<carteTrow>()->cardAb.get() == ab);
    cool_down();
    card->game_object()->set_active(false);
  }
}

TEST_F(CardTest, WithTheWholePoolInFlightAReleaseThrowsNothingButStillCoolsDown) {
  ASSERT_EQ(ab->bullets.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(throw_card({1, 0.5f})) << i;
    kit->TimeAbilityActive = 1;  // straight to the next throw
    release(pd);
  }
  // Out of reach of anything, the six cards stay in flight.
  for (auto& b : ab->bullets) b->set_position(b->position() + Vec2{0, 60});
  EXPECT_FALSE(throw_card({1, 0.5f}));
  EXPECT_EQ(kit->TimeAbilityActive, 50);
  EXPECT_EQ(kit->sp->color, CardCont::kHidden);
}

TEST_F(CardTest, TheCooldownEndDrawsAndShowsANewKindOnItsLastStep) {
  ASSERT_TRUE(throw_card({1, 0}));
  while (kit->TimeAbilityActive > 1) release(pd);
  EXPECT_EQ(kit->sp->color, CardCont::kHidden);
  release(pd);
  EXPECT_EQ(kit->sp->color, card_colours().at(kit->AbilityActive));
}
