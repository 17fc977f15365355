/*
 * Checks a saw whose power enlarges its blade for a fixed number of steps, moves it to a layer
 * that meets the walls, and rolls the fighter along whatever ground it touches. Firing starts the
 * growth, a contact loads the roll counter secondControl, and later steps spend that counter while
 * it carries the torso. The fighter's balance is taken by a steep downward aim or by a ground
 * contact, and returned at the end unless the fighter is dead. Some tests play the stick; others
 * call the handlers or set the counters directly to reach an exact boundary.
 */
#include <gtest/gtest.h>

#include "core/names.h"
#include "fighter/balance.h"
#include "weapons/kits/circular_saw/circular_saw_cont.h"
#include "weapons/kits/circular_saw/circular_saw_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kSaw = 42;

struct CircularSawTest : hf::testing::KitOnFighter<kSaw, CircularSawCont> {
  // Another name for the base fixture's pointer, bound before that pointer is filled, so it
  // follows whatever the base SetUp assigns.
  CircularSawCont*& saw = kit;
  CircularSawGrow* grow = nullptr;

  void SetUp() override {
    KitOnFighter::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function. Without this check the
    // next line would go through a saw that may be null.
    if (HasFatalFailure()) return;
    grow = dynamic_cast<CircularSawGrow*>(saw->DashAttack.get());
    ASSERT_TRUE(grow);
  }
  float blade_scale() const { return saw->Rb->transform().local_scale().x; }
  float tooth_scale() const { return saw->scie[0]->transform().local_scale().x; }
  bool torso_on() const { return pd->corps[0]->enabled() && pd->corps[1]->enabled(); }
  // A contact of the grown blade with an object of tag `tag` whose surface normal is `normal`.
  void touch(const char* tag, Vec2 normal) {
    GameObject* o = eng->create_object("Touched");
    o->set_tag(tag);
    Collision2D c;
    c.game_object = o;
    c.contact_count = 1;
    c.contacts[0] = {saw->Rb->position(), normal};
    grow->on_collision_enter(c);
  }
};

}  // namespace

TEST_F(CircularSawTest, TheGrowthEnlargesTheBladeOntoTheWallLayerThenGivesItBack) {
  const float blade = blade_scale(), tooth = tooth_scale();
  fire({1, 0.3f});
  ASSERT_TRUE(grow->enabled());
  EXPECT_NEAR(blade_scale(), blade * 1.2f, 1e-5f);
  EXPECT_NEAR(tooth_scale(), tooth * 1.2f, 1e-5f);
  EXPECT_EQ(saw->Rb->game_object()->layer(), 18);
  EXPECT_EQ(saw->scie[0]->game_object()->layer(), 9) << "the teeth stay off the walls";
  EXPECT_FLOAT_EQ(grow->cc->radius(), 1);
  EXPECT_EQ(saw->sp->color, (Color{0, 1, 1, 1}));
  EXPECT_EQ(saw->spManche->color, (Color{0.031f, 0.211f, 0.443f, 1}));
  int steps = 0;  // the growth counts from the step after the firing one
  // The cap of 1000 makes a growth that never ends fail the count below instead of hanging the
  // run.
  while (grow->enabled() && steps < 1000) {
    release(pd);
    ++steps;
  }
  EXPECT_EQ(steps, saw_tuning::kGrowSteps);
  EXPECT_NEAR(blade_scale(), blade, 1e-5f);
  EXPECT_NEAR(tooth_scale(), tooth, 1e-5f);
  EXPECT_EQ(saw->Rb->game_object()->layer(), 9);
  EXPECT_FLOAT_EQ(grow->cc->radius(), 0.63f);
  EXPECT_EQ(saw->sp->color, (Color{0.2f, 0.2f, 0.2f, 1})) << "spent until the cooldown ends";
  while (saw->TimeAbilityActive > 0) release(pd);
  EXPECT_EQ(saw->sp->color, Color::white());
  EXPECT_EQ(saw->spManche->color, (Color{0, 1, 1, 1}));
}

TEST_F(CircularSawTest, TheGrownBladeTakesItsTeamsWallLayer) {
  const int wall[4] = {18, 19, 26, 27};
  // Starts at team 1; the entry for team 0 is the 18 already checked in the growth test above.
  for (int team = 1; team < 4; ++team) {
    PlayerDirection* other = still_fighter(-6.0f - 3 * team, team);
    auto* s = arm<CircularSawCont>(other, kSaw);
    ASSERT_TRUE(s);
    auto* g = dynamic_cast<CircularSawGrow*>(s->DashAttack.get());
    const int own = s->Rb->game_object()->layer();
    g->activated(20, other, 0, team);
    EXPECT_EQ(s->Rb->game_object()->layer(), wall[team]) << team;
    release(other, 20);
    EXPECT_EQ(s->Rb->game_object()->layer(), own) << team;
  }
}

TEST_F(CircularSawTest, OnlyASteepDownwardAimTakesTheBalanceAway) {
  // The angle grows downward, the reverse of the usual sense: straight down is 90, straight up
  // -90, and {0.9, -1} gives atan2(1, 0.9), about 48.01.
  const struct {
    Vec2 aim;
    float ler;
    bool off;
  } cases[] = {{{0, -1}, 90, true},      {{0, 1}, -90, false},  {{1, 0}, 0, false},  {{-1, 0}, 180, false},
               {{1, -1}, 45, false},     {{-1, -1}, 135, false}, {{0.9f, -1}, 48.0128f, true},
               {{-0.9f, -1}, 131.987f, true}};
  for (const auto& c : cases) {
    EXPECT_NEAR(CircularSawGrow::aim_angle(c.aim), c.ler, 1e-3f) << c.aim.x << "," << c.aim.y;
  }
  EXPECT_EQ(CircularSawGrow::aim_angle({0, 0}), 0);
  // Aimed straight down: off at once, and kept off while the handle is pushed.
  fire({0, -1});
  EXPECT_FALSE(torso_on());
  // Switching one part back on by hand is a probe: if the next step turns it off again, the growth
  // is still taking the balance. Below, the step that reaches 130 left still does so, and the one
  // that reaches 129 does not.
  pd->corps[0]->set_enabled(true);
  release(pd);
  EXPECT_FALSE(pd->corps[0]->enabled()) << "taken again while 130 or more steps are left";
  while (grow->time > 131) release(pd);
  pd->corps[0]->set_enabled(true);
  release(pd);
  EXPECT_FALSE(pd->corps[0]->enabled()) << "130 steps left";
  pd->corps[0]->set_enabled(true);
  release(pd);
  EXPECT_TRUE(pd->corps[0]->enabled()) << "no longer below 130 steps left";
  while (grow->enabled()) {
    saw->secondControl = 0;  // no roll into the opponent: the match must go on
    release(pd);
  }
  EXPECT_TRUE(torso_on()) << "given back at the end";
}

TEST_F(CircularSawTest, AFighterKnockedOutDuringTheGrowthIsNotStoodUpAgain) {
  fire({0, -1});
  pd->CharData->death = true;
  while (grow->enabled()) release(pd);
  EXPECT_FALSE(pd->corps[0]->enabled() || pd->corps[1]->enabled());
}

TEST_F(CircularSawTest, AnUpwardAimKeepsTheBalance) {
  pd->dirPower = {0, 1};
  // Calls the power directly and runs no step, so the balance seen here is the one chosen at the
  // moment of firing.
  saw->activePower(0, 0);
  EXPECT_FLOAT_EQ(grow->ler, -90);
  EXPECT_TRUE(torso_on());
}

TEST_F(CircularSawTest, EachGroundContactRollsFortyStepsPlusAFifthOfWhatWasLeft) {
  fire({1, 0.2f});
  // The new count is 40 + left / 5 in whole numbers: 4 adds nothing, 5 adds 1 and 46 adds 9.
  // Repeated contacts therefore settle instead of piling up: 0, 40, 48, 49, then 49 again.
  const struct {
    int left;
    int after;
  } cases[] = {{0, 40}, {4, 40}, {5, 41}, {30, 46}, {46, 49}};
  for (const auto& c : cases) {
    saw->secondControl = c.left;
    touch(strings::kTagGround, {0, 1});
    EXPECT_EQ(saw->secondControl, c.after) << c.left;
  }
  for (const char* tag : {strings::kTagProp, strings::kTagBounceGround}) {
    saw->secondControl = 0;
    touch(tag, {0, 1});
    EXPECT_EQ(saw->secondControl, 40) << tag;
  }
  // The counter still holds 40 from the last contact above, so reading 0 proves that the clash
  // cleared it.
  touch(strings::kTagWeapon, {0, 1});
  EXPECT_EQ(saw->secondControl, 0) << "a clash stops the roll";
  saw->secondControl = 0;
  touch(strings::kTagLimb, {0, 1});
  EXPECT_EQ(saw->secondControl, 0);
  grow->set_enabled(false);
  touch(strings::kTagGround, {0, 1});
  EXPECT_EQ(saw->secondControl, 0) << "only while the blade is grown";
}

TEST_F(CircularSawTest, TheRollRunsAlongTheSurfaceTowardTheAim) {
  // The direction is the normal turned a quarter turn anticlockwise, 0.8 long, and reversed when
  // the aim is 90 degrees or more away from it. For normal {0, 1} that is {-0.8, 0}; a zero aim
  // leaves it unreversed.
  const struct {
    Vec2 normal, aim, along;
  } cases[] = {
      {{0, 1}, {1, 0}, {0.8f, 0}},   {{0, 1}, {-1, 0}, {-0.8f, 0}},
      {{0, 1}, {0, 1}, {0.8f, 0}},   // a right angle turns it round
      {{0, 1}, {-0.01f, 1}, {-0.8f, 0}},  // just under one keeps it
      {{1, 0}, {0, -1}, {0, -0.8f}}, {{0, 1}, {0, 0}, {-0.8f, 0}},
  };
  for (const auto& c : cases) {
    const Vec2 d = CircularSawGrow::roll_direction(c.normal, c.aim);
    EXPECT_NEAR(d.x, c.along.x, 1e-6f) << c.aim.x << "," << c.aim.y;
    EXPECT_NEAR(d.y, c.along.y, 1e-6f) << c.aim.x << "," << c.aim.y;
  }
  // This aim points slightly upward, so firing leaves the balance alone and its loss below comes
  // from the contact.
  fire({1, 0.2f});
  touch(strings::kTagGround, {0, 1});
  EXPECT_EQ(grow->dirPerp, (Vec2{0, -1}));
  EXPECT_FALSE(torso_on()) << "a ground contact takes the balance";
}

TEST_F(CircularSawTest, TheRollCarriesTheFighterThenEasesOutForItsLastSixteenSteps) {
  fire({1, 0.2f});
  touch(strings::kTagGround, {0, 1});
  // Clears the speed of the fighter's bodies, so that what is read after the next step was gained
  // in that step.
  auto still = [&] {
    for (auto& b : pd->CharData->allRb)
      if (b) b->set_velocity({});
  };
  still();
  // The step that starts at 17 still sets the torso's speed; the next one starts at 16 and only
  // pushes.
  saw->secondControl = 17;
  release(pd);
  EXPECT_EQ(saw->secondControl, 16);
  // Set to 0.8 x 30 m/s before the step; the rest of the body, hinged to it, holds it back.
  const float carried = pd->corpsR->velocity().x;
  EXPECT_GT(carried, 5) << "carried";
  still();
  release(pd);
  EXPECT_EQ(saw->secondControl, 15);
  EXPECT_LT(pd->corpsR->velocity().x, carried / 4) << "only pushed once 16 or fewer are left";
  saw->secondControl = 0;
  release(pd);
  EXPECT_EQ(saw->secondControl, 0);
}

TEST_F(CircularSawTest, TheBladeSpinsTowardTheAimAndKeepsItsSpinInTheDeadZone) {
  // The order of the rows matters, as each starts from the spin the row before left. An x from
  // -0.1 to 0.1, ends included, changes nothing: 0.05 keeps 1000 and 0.1 keeps -1000, while 0.101
  // turns it over.
  const struct {
    float x;
    float speed;
    bool mirrored;
  } cases[] = {{0.2f, 1000, true},    {0.05f, 1000, true},  {-0.11f, -1000, false}, {-0.1f, -1000, false},
               {0.1f, -1000, false},  {0.101f, 1000, true}, {-0.101f, -1000, false}};
  for (const auto& c : cases) {
    hold(pd, {c.x, 0.9f}, 1);
    EXPECT_FLOAT_EQ(saw->hjRot->motor_speed(), c.speed) << c.x;
    EXPECT_EQ(saw->sp->flip_x, c.mirrored) << c.x;
  }
  hold(pd, {1, 0}, 20);
  // The handle's own turning is subtracted, leaving the blade's spin about its hinge. A positive
  // motor speed shows up here as a negative, clockwise spin.
  EXPECT_LT(saw->Rb->angular_velocity() - saw->rbManche->angular_velocity(), -500)
      << "clockwise, the way it rolls to the right";
}

TEST_F(CircularSawTest, AimedDownAtTheGroundTheGrownSawRollsTheFighterIntoItsOpponent) {
  const float x0 = pd->corpsR->position().x;
  const float hp = foe->CharData->Hp;
  fire({0.5f, -1});
  // The furthest point is kept because the fighter may be thrown back after it reaches the
  // opponent.
  float furthest = x0;
  for (int i = 0; i < 150; ++i) {
    release(pd);
    furthest = std::max(furthest, pd->corpsR->position().x);
  }
  EXPECT_GT(saw->TimeAbilityActive, 0);
  EXPECT_GT(furthest - x0, 1.5f) << "carried along the ground";
  EXPECT_LT(foe->CharData->Hp, hp);
}
