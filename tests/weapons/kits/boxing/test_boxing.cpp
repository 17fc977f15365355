/*
 * Runs two kits of one glove class, numbers 40 and 18, through their two abilities: a double punch
 * that sends out waves and a flurry that throws the gloves in turn. Tests first call mount, which
 * fills the pointers the helpers read, then either play the stick with hold and release or call an
 * ability's activated directly to choose its length. Results are read from bodies, hinges, colours
 * and counters, often after a single step. Loops that need a clean state rebuild the world with
 * TearDown and SetUp and then mount again, so no cooldown or thrown glove carries over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/names.h"
#include "weapons/kits/boxing/boxing_cont.h"
#include "weapons/kits/boxing/boxing_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kBoxing = 40, kClaw = 18;

struct Kit {
  int number;
  bool punch_first;  // ability 0 is the double punch, 1 the flurry; else the other way round
};
constexpr Kit kKits[] = {{kBoxing, true}, {kClaw, false}};

struct BoxingTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  PlayerDirection* foe = nullptr;
  BoxingCont* gloves = nullptr;

  // Called by the tests rather than by SetUp, because the kit number varies. A failed ASSERT
  // leaves only this helper, so the calling test would go on with gloves null.
  void mount(int number) {
    auto armed = armed_beside_opponent<BoxingCont>(number);
    pd = armed.owner;
    foe = armed.opponent;
    gloves = armed.kit;
    ASSERT_TRUE(gloves);
  }
  // Searches by type, not by index, because the two kits hold the same abilities in opposite
  // order. Gives null when the kit has no such ability.
  template <class A>
  A* ability() const {
    for (auto& a : gloves->DashAttack)
      if (auto* t = dynamic_cast<A*>(a.get())) return t;
    return nullptr;
  }
  // Takes two steps, one with the stick held and one with it let go; the ability starts on the
  // second. Tests that aim for an exact counter value must allow for both.
  void fire(Vec2 aim = {1, 0}) {
    hold(pd, aim, 1);
    release(pd);
  }
  Rigidbody2D* glove(int i) const { return gloves->rbgloves[static_cast<size_t>(i)].get(); }
  float off_hand(int i) const { return distance(glove(i)->position(), gloves->hand(i)->position()); }
  bool hinged(int i) const { return gloves->hjs[static_cast<size_t>(i)]->enabled(); }
};

}  // namespace

TEST_F(BoxingTest, EachKitTakesBothHandsAndHangsAGloveOnEach) {
  for (const Kit& k : kKits) {
    SCOPED_TRACE(k.number);
    mount(k.number);
    EXPECT_TRUE(pd->main1eq && pd->main2eq);
    EXPECT_LT(off_hand(0), 0.05f);
    EXPECT_LT(off_hand(1), 0.05f);
    EXPECT_FLOAT_EQ(gloves->colWeap[0]->impact->force_magnitude(), 1010);
    EXPECT_FLOAT_EQ(glove(1)->transform().local_scale().x, glove(0)->transform().local_scale().x);
    EXPECT_EQ(glove(1)->game_object()->layer(), gloves->game_object()->layer());
    PlayerDirection* other = still_fighter(-4, 2);
    // Only the first hand is taken, so a second hand still free after the step shows that the
    // refused kit claimed neither.
    other->main1eq = true;
    EXPECT_TRUE(arm<BoxingCont>(other, k.number)) << "made, then removed at the end of the frame";
    steps(1);
    EXPECT_FALSE(other->main2eq) << "refused while either hand is taken";
  }
}

TEST_F(BoxingTest, AfterOneHundredAndFiftyIdleStepsTheSecondAbilityIsLoaded) {
  const struct {
    int fire_at;  // TimeAbilityActive on the firing step
    int fired;
  } cases[] = {{-149, 0}, {-150, 1}, {-151, 1}};
  for (const Kit& k : kKits) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << k.number << " at " << c.fire_at);
      mount(k.number);
      fire();  // ability 0, starting a cooldown
      while (gloves->TimeAbilityActive > 0) release(pd);
      EXPECT_EQ(gloves->AbilityActive, 0);
      EXPECT_EQ(gloves->sp[0]->color, gloves->weapData->colour(0));
      while (gloves->TimeAbilityActive > c.fire_at + 2) release(pd);
      // Whatever the first shot left running is switched off, so the enabled flags below show only
      // what the next shot starts. The loop above stops two counts early for the two steps of
      // fire: for -150 it stops at -148, the hold brings -149 and the release -150.
      for (auto& a : gloves->DashAttack) a->set_enabled(false);
      fire();
      EXPECT_EQ(gloves->AbilityActive, c.fired);
      EXPECT_EQ(gloves->TimeAbilityActiveMax, gloves->weapData->cooldown(c.fired));
      EXPECT_TRUE(gloves->DashAttack[static_cast<size_t>(c.fired)]->enabled());
      EXPECT_FALSE(gloves->DashAttack[static_cast<size_t>(1 - c.fired)]->enabled());
      if (c.fired == 1 && !k.punch_first) {  // (a flurry turns the gloves red)
        EXPECT_EQ(gloves->sp[1]->color, (Color{0.2f, 0.2f, 0.5f, 1}));
      }
      // The framework itself calls SetUp before the first case and TearDown after the last, so
      // this order keeps the calls paired.
      TearDown();
      SetUp();
    }
  }
}

TEST_F(BoxingTest, TheDoublePunchDrivesWhileOneHundredAndTwentyOneStepsAreLeftThenSendsTwoWaves) {
  // The first wave leaves on step 10 whatever the duration. The second leaves when 119 steps
  // remain, on step duration - 119: 130 gives 11 and 122 gives 3, while 119 starts too late and
  // gives 0.
  const struct {
    int duration;
    bool driven;
    int wave0, wave1;  // the ability's step on which each wave goes out; 0: never
  } cases[] = {{130, true, 10, 11}, {129, true, 10, 10}, {122, true, 10, 3},
               {121, false, 10, 2}, {120, false, 10, 1}, {119, false, 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    mount(kBoxing);
    auto* punch = ability<BoxingDash>();
    ASSERT_TRUE(punch);
    pd->dirPower = {1, 0};
    // Measured from the torso, so that movement of the whole fighter does not count as the glove
    // being driven.
    const float x0 = glove(1)->position().x - pd->corpsR->position().x;
    punch->activated(c.duration, pd, 0, pd->Team);
    int at[2] = {0, 0};
    for (int step = 1; step <= 20; ++step) {
      release(pd);
      if (step == 1) {
        const float ahead = glove(1)->position().x - pd->corpsR->position().x - x0;
        EXPECT_EQ(ahead > 0.01f, c.driven) << ahead;
      }
      // Keeps the first step on which a wave is seen, since a nonzero entry is not written again.
      // An entry left at 0 matches the table's "never". The pointer is tested first because a wave
      // may not exist yet.
      for (int i = 0; i < 2; ++i)
        if (!at[i] && punch->PropulsePunch[static_cast<size_t>(i)] && punch->PropulsePunch[static_cast<size_t>(i)]->active_self())
          at[i] = step;
    }
    EXPECT_EQ(at[0], c.wave0);
    EXPECT_EQ(at[1], c.wave1);
    TearDown();
    SetUp();
  }
}

TEST_F(BoxingTest, APunchWaveLeavesAlongTheAimAndHurtsTheOpponent) {
  mount(kBoxing);
  auto* punch = ability<BoxingDash>();
  const float hp = foe->CharData->Hp;
  fire({1, 0.1f});
  while (!(punch->PropulsePunch[0] && punch->PropulsePunch[0]->active_self())) release(pd);
  Rigidbody2D* wave = punch->RbPropulsePunch[0].get();
  ASSERT_TRUE(wave);
  const Vec2 aim = Vec2{1, 0.1f}.normalized();
  // The wave is turned 90 degrees past its aim: an aim of {1, 0.1} points at about 5.7 degrees, so
  // the wave stands at about 95.7. Wrapping the difference keeps a full turn from counting as an
  // error.
  EXPECT_NEAR(wrap_degrees_signed(wave->rotation() - (std::atan2(aim.y, aim.x) * kRad2Deg + 90)), 0, 0.5f);
  EXPECT_NEAR(dot(wave->velocity(), aim) * wave->mass(), 25, 0.05f) << "an impulse of 25 along the aim";
  for (int i = 0; i < 60; ++i) release(pd);
  EXPECT_LT(foe->CharData->Hp, hp);
  EXPECT_FALSE(punch->PropulsePunch[0]->active_self()) << "the wave ends itself";
  // The next punch reuses the same waves.
  GameObject* first = punch->PropulsePunch[0].get();
  while (gloves->TimeAbilityActive > 0) release(pd);
  fire();
  EXPECT_EQ(punch->PropulsePunch[0].get(), first);
}

TEST_F(BoxingTest, TheFlurryThrowsOneGloveAndSwapsEveryFewSteps) {
  // With a period of 50 and only 20 steps the gloves do not swap at all, which covers a flurry
  // that ends during its first throw.
  const struct {
    int reverse;
    int duration;
  } cases[] = {{1, 8}, {3, 12}, {50, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reverse);
    mount(kClaw);
    auto* flurry = ability<clawMuliAttack>();
    ASSERT_TRUE(flurry);
    flurry->DefaulttimeReverse = c.reverse;
    pd->dirPower = {1, 0};
    flurry->activated(c.duration, pd, 0, pd->Team);
    EXPECT_FALSE(hinged(0));
    EXPECT_TRUE(hinged(1));
    EXPECT_TRUE(gloves->Flux[0]->active_self() && gloves->Flux[1]->active_self());
    EXPECT_EQ(gloves->sp[0]->color, (Color{1, 0, 0, 1}));
    // Stops one step short of the duration, because the release after the loop is the step that
    // ends the flurry.
    for (int step = 1; step < c.duration; ++step) {
      release(pd);
      EXPECT_EQ(pd->stunBras, 20);
      // With a period of 3, steps 1 and 2 throw glove 0, steps 3 to 5 glove 1, and steps 6 to 8
      // glove 0 again. The thrown glove is the one whose hinge is off.
      const int thrown = (step / c.reverse) % 2;  // glove 0 first
      EXPECT_EQ(hinged(0), thrown != 0) << step;
      EXPECT_EQ(hinged(1), thrown != 1) << step;
      if (step % c.reverse == 0) {
        EXPECT_LT(off_hand(1 - thrown), 0.05f) << "snapped back to its hand on step " << step;
        EXPECT_TRUE(gloves->Flux[static_cast<size_t>(1 - thrown)]->active_self());
        EXPECT_FALSE(gloves->Flux[static_cast<size_t>(thrown)]->active_self());
      }
    }
    release(pd);
    EXPECT_FALSE(flurry->enabled());
    EXPECT_TRUE(hinged(0) && hinged(1));
    EXPECT_FALSE(gloves->Flux[0]->active_self() || gloves->Flux[1]->active_self());
    EXPECT_EQ(gloves->sp[1]->color, (Color{0.2f, 0.2f, 0.5f, 1}));
    release(pd, 20);
    EXPECT_LT(off_hand(0), 0.3f);
    EXPECT_LT(off_hand(1), 0.3f);
    TearDown();
    SetUp();
  }
}

TEST_F(BoxingTest, WhatAFlurryGloveTouchesIsFlungAndTheHitsGiveOneRecoil) {
  clawMuliAttack* flurry = nullptr;
  multiHitCol* col = nullptr;
  auto start = [&] {
    mount(kClaw);
    flurry = ability<clawMuliAttack>();
    col = glove(0)->get_component<multiHitCol>();
    ASSERT_TRUE(flurry && col);
  };
  // Hands the glove a made-up contact instead of waiting for a real one. No step runs in between,
  // so the velocity returned is exactly what the handler set.
  auto touch = [&](const char* tag) {
    GameObject* o = eng->create_object("Touched");
    o->set_tag(tag);
    auto* rb = o->add_component<Rigidbody2D>();
    Collision2D c;
    c.game_object = o;
    c.rigidbody = rb;
    col->on_collision_enter(c);
    return rb;
  };
  start();
  EXPECT_EQ(touch(strings::kTagLimb)->velocity(), Vec2{}) << "only while the flurry runs";
  EXPECT_FALSE(flurry->autoKnock);
  pd->dirPower = {0.6f, 0.8f};
  flurry->activated(30, pd, 0, pd->Team);
  // The touched body leaves at 30 along the aim: 0.6 x 30 = 18 and 0.8 x 30 = 24.
  const Vec2 flung = touch(strings::kTagLimb)->velocity();
  EXPECT_NEAR(flung.x, 18, 1e-4f);
  EXPECT_NEAR(flung.y, 24, 1e-4f);
  const Vec2 before = glove(0)->velocity();
  touch(strings::kTagWeapon);
  EXPECT_NEAR(glove(0)->velocity().x - before.x, 18, 1e-4f) << "a struck weapon throws the glove back";
  EXPECT_TRUE(flurry->autoKnock);
  // The same flurry with 0, 1 and 2 hits before its next step: the recoil comes once.
  Vec2 after[3];
  // Each run starts in a fresh world with the same aim, so the torso speeds differ only through
  // the number of hits.
  for (int hits = 0; hits < 3; ++hits) {
    TearDown();
    SetUp();
    start();
    pd->dirPower = {1, 0};
    flurry->activated(30, pd, 0, pd->Team);
    for (int i = 0; i < hits; ++i) touch(strings::kTagLimb);
    release(pd);
    EXPECT_FALSE(flurry->autoKnock);
    after[hits] = pd->AvanceCorps->velocity();
  }
  // The aim is along +x, so a recoil shows as a lower x speed. Two hits must match one, because
  // autoKnock is a flag that the next step clears, not a count.
  EXPECT_LT(after[1].x, after[0].x - 0.3f * flurry->autoKnockBack);
  EXPECT_NEAR(after[2].x, after[1].x, 1e-4f);
}

TEST_F(BoxingTest, TheFlurryFiredAtTheOpponentHurtsIt) {
  mount(kClaw);
  const float hp = foe->CharData->Hp;
  hold(pd, {1, 0}, 60);  // walk up to it
  release(pd);
  for (int i = 0; i < 80; ++i) release(pd);
  EXPECT_LT(foe->CharData->Hp, hp);
}

TEST_F(BoxingTest, TheSecondHandIsSteeredOnlyWhileTheFighterTouchesGround) {
  mount(kBoxing);
  gloves->speedMain = 17;  // 0.2 m a step
  auto ahead = [&](int ground) {
    // The thirty idle steps let the hand settle before the starting offset is taken, which matters
    // for the second call, made on the same fighter just after a push.
    release(pd, 30);
    const float x0 = gloves->hand(1)->position().x - pd->corpsR->position().x;
    pd->ColTime = ground;
    gloves->AbilityEnabled = false;
    gloves->TimeAbilityActive = 1000;  // no shot
    pd->direction = {1, 0};
    pd->JoystickTouch = true;
    steps(1);
    return gloves->hand(1)->position().x - pd->corpsR->position().x - x0;
  };
  EXPECT_GT(ahead(50), 0.1f);
  EXPECT_LT(ahead(0), 0.05f);
}

TEST_F(BoxingTest, TheSecondAbilityFiredByTheStickAfterTheWaitDoesItsWork) {
  for (const Kit& k : kKits) {
    SCOPED_TRACE(k.number);
    mount(k.number);
    while (gloves->AbilityActive != 1) release(pd);
    fire({1, 0.1f});
    if (k.punch_first) {  // the boxing gloves' flurry
      EXPECT_FALSE(hinged(0)) << "glove 0 flies first";
      release(pd);
      EXPECT_EQ(pd->stunBras, 20);
    } else {  // the claw's double punch
      auto* punch = ability<BoxingDash>();
      // Adds one for each wave on each step it is active, so a wave seen on three steps counts
      // three; only zero or not matters. Twelve steps are enough, as the first wave leaves on the
      // tenth.
      int out = 0;
      for (int i = 0; i < 12; ++i) {
        release(pd);
        for (auto& w : punch->PropulsePunch) out += w && w->active_self() ? 1 : 0;
      }
      EXPECT_GT(out, 0) << "its waves go out";
    }
    TearDown();
    SetUp();
  }
}
