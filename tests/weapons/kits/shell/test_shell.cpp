#include <gtest/gtest.h>

#include "weapons/framework/instante_projectil.h"
#include "weapons/kits/shell/shell_cont.h"
#include "weapons/kits/shell/shell_steering.h"
#include "weapons/kits/shell/shell_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kShell = 20;
constexpr float kStep = 0.02f;  // seconds

// Distinct values per ability number, so a test sees which one the kit reads.
const WeaponData& spread_data() {
  static const WeaponData data{{7, 8, 9}, {30, 40, 50}, {Color::white(), Color::white(), Color::white()}};
  return data;
}

struct ShellTest : hf::testing::KitOnFighter<kShell, carapaceCont> {
  InstanteProjectil* launcher(int kind) const {
    return dynamic_cast<InstanteProjectil*>(kit->caraAbility[static_cast<size_t>(kind)].get());
  }
  // Loads `kind`, pushes the stick at the opponent, lets go, and returns the shell thrown.
  Rigidbody2D* throw_shell(int kind, Vec2 pull = {1, 0}) {
    while (kit->TimeAbilityActive > 0) release(pd);
    kit->abilityNum = kind;
    hold(pd, pull, 1);
    release(pd);
    for (auto& b : launcher(kind)->bullets)
      if (b && b->game_object()->active_self()) return b.get();
    return nullptr;
  }
  // Shell steering alone: no gravity, the shell still and far from everyone.
  Rigidbody2D* lone_shell(int kind) {
    Rigidbody2D* s = throw_shell(kind);
    EXPECT_TRUE(s);
    gm->Gravity = false;
    Physics2D::set_gravity({0, 0});
    s->set_position({0, 20});
    s->set_velocity({});
    return s;
  }
  // The velocity change one physics step gives `s` after it is set to `v`.
  Vec2 step_from(Rigidbody2D* s, Vec2 v) {
    s->set_velocity(v);
    release(pd);
    return s->velocity() - v;
  }
  bool shown(int kind) const { return kit->sp[static_cast<size_t>(kind)]->enabled(); }
};

}  // namespace

TEST_F(ShellTest, EveryKindIsThrownByItsOwnLauncherWithTheCooldownAndDurationOfAbilityZero) {
  kit->weapData = &spread_data();
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    Rigidbody2D* s = throw_shell(kind);
    ASSERT_TRUE(s);
    EXPECT_EQ(kit->AbilityActive, kind);
    EXPECT_EQ(kit->TimeAbilityActive, 30);
    EXPECT_EQ(kit->TimeAbilityActiveMax, 30);
    EXPECT_EQ(launcher(kind)->time, 7) << "ActiveDuration[0]";
    EXPECT_GT(s->velocity().x, 5) << "thrown the way the stick points, at the opponent";
    for (int other = 0; other < 3; ++other)
      if (other != kind) EXPECT_FALSE(launcher(other)->enabled());
    // Each kind flies with its own steering.
    EXPECT_EQ(s->get_component<bluCara>() != nullptr, kind == 0);
    EXPECT_EQ(s->get_component<greenCara>() != nullptr, kind == 1);
    EXPECT_EQ(s->get_component<redCara>() != nullptr, kind == 2);
    s->game_object()->set_active(false);
    for (int k = 0; k < 3; ++k) kit->sp[static_cast<size_t>(k)]->set_enabled(true);
  }
}

TEST_F(ShellTest, TheHandStaysEmptyForTheCooldownThenShowsOneShellDrawnUniformly) {
  kit->weapData = &spread_data();
  int seen[3] = {0, 0, 0};
  for (int use = 0; use < 45; ++use) {
    const int kind = kit->abilityNum;
    ASSERT_GE(kind, 0);
    ASSERT_LE(kind, 2);
    ++seen[kind];
    for (int k = 0; k < 3; ++k) EXPECT_EQ(shown(k), k == kind) << "use " << use;
    ASSERT_TRUE(throw_shell(kind));
    while (kit->TimeAbilityActive > 1) {
      for (int k = 0; k < 3; ++k) ASSERT_FALSE(shown(k)) << "use " << use;
      release(pd);
    }
    release(pd);  // the cooldown ends: a new draw
  }
  for (int k = 0; k < 3; ++k) EXPECT_GE(seen[k], 8) << k;
}

TEST_F(ShellTest, TheHandShellIsFlippedFromTheDirectionOfThePreviousStep) {
  const struct {
    float x;
    bool flipped;
  } cases[] = {{0.5f, false}, {0.1f, true}, {0.11f, false}, {-0.6f, true}, {0.3f, false}, {0, true}};
  const SpriteRenderer* s = kit->sp[static_cast<size_t>(kit->abilityNum)].get();
  for (const auto& c : cases) {
    hold(pd, {c.x, 0}, 1);
    hold(pd, {0.9f, 0}, 1);  // the flip of this step still shows c.x
    EXPECT_EQ(s->flip_y, c.flipped) << c.x;
  }
}

TEST_F(ShellTest, TheBlueShellIsPushedAlongTheOwnersAimWithAForceGrowingByHalfANewtonEachStep) {
  Rigidbody2D* s = lone_shell(0);
  auto* blue = s->get_component<bluCara>();
  s->game_object()->set_active(false);
  s->game_object()->set_active(true);
  EXPECT_EQ(blue->speed, 10);
  EXPECT_EQ(s->rotation(), 0);
  pd->dirPower = {0.6f, 0.8f};
  for (int k = 0; k < 4; ++k) {
    const float force = 10 + 0.5f * static_cast<float>(k);
    const Vec2 dv = step_from(s, {});
    EXPECT_NEAR(dv.x, 0.6f * force / shell_tuning::kMass * kStep, 1e-3f) << k;
    EXPECT_NEAR(dv.y, 0.8f * force / shell_tuning::kMass * kStep, 1e-3f) << k;
  }
  // Turned to face its flight, held back by a drag of its squared speed / 100.
  step_from(s, {0, 12});
  EXPECT_NEAR(s->linear_drag(), 1.44f, 1e-3f);
  EXPECT_NEAR(std::fmod(s->rotation() + 360, 360.0f), 90, 1e-2f);
}

TEST_F(ShellTest, TheBlueShellsFlipFollowsTheAimOnlyBeyondFiveHundredths) {
  Rigidbody2D* s = lone_shell(0);
  auto* blue = s->get_component<bluCara>();
  const struct {
    float x;
    bool flipped;
  } cases[] = {{-0.06f, true}, {0.05f, true}, {-0.05f, true}, {0.06f, false}, {-0.04f, false}, {-0.051f, true}};
  for (const auto& c : cases) {
    pd->dirPower = {c.x, 1};
    step_from(s, {});
    EXPECT_EQ(blue->sprite->flip_y, c.flipped) << c.x;
  }
}

TEST_F(ShellTest, BlueAndGreenShellsAreSlowedByATenthAboveSquaredSpeedEightHundred) {
  for (int kind : {0, 1}) {
    Rigidbody2D* s = lone_shell(kind);
    pd->dirPower = {0, 0};
    const struct {
      float vx;
      float after;
    } cases[] = {{30, 30 / 1.1f}, {28.3f, 28.3f / 1.1f}, {28.28f, 28.28f}, {10, 10}};
    for (const auto& c : cases) {
      s->set_linear_drag(0);
      const Vec2 dv = step_from(s, {c.vx, 0});
      // The blue shell's drag, taken from its speed before the cap, comes on top.
      const float drag = kind == 0 ? 1 / (1 + kStep * c.vx * c.vx / 100) : 1;
      EXPECT_NEAR(c.vx + dv.x, c.after * drag, 0.02f) << "kind " << kind << " at " << c.vx;
    }
    s->game_object()->set_active(false);
  }
}

TEST_F(ShellTest, TheRedShellPicksTheNearestEnemyFirstListedOnTiesAndSkipsItsOwnTeam) {
  PlayerDirection* mate = still_fighter(-6, pd->Team);
  PlayerDirection* far_foe = still_fighter(9, 2);
  Rigidbody2D* s = throw_shell(2);
  ASSERT_TRUE(s);
  auto* red = s->get_component<redCara>();
  auto index = [&](PlayerDirection* p) {
    for (size_t i = 0; i < red->playDirs.size(); ++i)
      if (red->playDirs[i].get() == p) return static_cast<int>(i);
    return -2;
  };
  ASSERT_EQ(red->playDirs.size(), 4u);
  const float fx = foe->corpsR->position().x, gx = far_foe->corpsR->position().x;
  const float y = foe->corpsR->position().y;
  const struct {
    Vec2 at;
    PlayerDirection* target;
  } cases[] = {{{fx + 0.5f, y}, foe}, {{gx - 0.5f, y}, far_foe}, {{mate->corpsR->position().x, y}, foe},
               {{(fx + gx) / 2, y}, index(foe) < index(far_foe) ? foe : far_foe}};
  for (const auto& c : cases) {
    s->set_position(c.at);
    red->nearestEnnemy();
    EXPECT_EQ(red->cpb, index(c.target)) << c.at.x;
  }
}

TEST_F(ShellTest, TheRedShellSteersSidewaysUnlessItFliesStraightAtItsTargetFastEnough) {
  Rigidbody2D* s = lone_shell(2);
  auto* red = s->get_component<redCara>();
  const Vec2 target = foe->corpsR->position();
  s->set_position({target.x - 5, target.y});
  red->nearestEnnemy();
  ASSERT_GE(red->cpb, 0);
  const float newton = kStep / shell_tuning::kMass;  // m/s per newton over one step
  const struct {
    Vec2 v;
    float dvx;
  } cases[] = {
      {{0, 0}, 60 * newton},            // at rest: 20 N and 40 N more
      {{14.1f, 0}, 60 * newton},        // straight at it, squared speed 198.8
      {{14.2f, 0}, 20 * newton},        // 201.6: no more than 20 N
      {{22.3f, 0}, 20 * newton},        // 497.3, still steered
      {{22.4f, 0}, 0},                  // 501.8, straight at it: left alone
      {{0, 23}, 20 * newton},           // 529, at 90 degrees
      {{-25, 0}, 20 * newton},          // 625, flying away
      {{23.417f, 8.755f}, 20 * newton},  // 625, 159.5 degrees off the line to the shell
      {{23.566f, 8.345f}, 0},            // 625, 160.5 degrees off: left alone
      {{31.6f, 0}, 0},                  // 998.6, left alone and not slowed
      {{31.7f, 0}, 31.7f / 1.1f - 31.7f},  // 1004.9: slowed by a tenth
  };
  for (const auto& c : cases) {
    const Vec2 now = foe->corpsR->position();  // the standing opponent sways a little
    s->set_position({now.x - 5, now.y});
    const Vec2 dv = step_from(s, c.v);
    EXPECT_NEAR(dv.x, c.dvx, 0.02f) << c.v.x << ", " << c.v.y;
    EXPECT_NEAR(dv.y, 0, 1e-3f) << "the push is horizontal";
  }
}

TEST_F(ShellTest, ARedShellWithNoEnemyNeitherSteersNorSlows) {
  foe->CharData->InitPlayer(pd->Team, 0);  // the opponent becomes a team mate
  foe->Team = pd->Team;
  Rigidbody2D* s = lone_shell(2);
  auto* red = s->get_component<redCara>();
  red->nearestEnnemy();
  EXPECT_EQ(red->cpb, -1);
  const Vec2 dv = step_from(s, {40, 0});
  EXPECT_NEAR(dv.x, 0, 1e-3f);
}

TEST_F(ShellTest, AThrownShellHurtsTheStandingOpponentAndThenGoes) {
  const float before = foe->CharData->Hp;
  Rigidbody2D* s = throw_shell(1, {1, 0.1f});
  ASSERT_TRUE(s);
  release(pd, 60);
  EXPECT_LT(foe->CharData->Hp, before);
  release(pd, shell_tuning::kLifeSteps);
  EXPECT_FALSE(s->game_object()->active_self());
}
