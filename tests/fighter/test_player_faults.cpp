// What a player meets when a fighter dies, takes its first hits or picks up a stick.
#include <gtest/gtest.h>

#include "assets/weapons/impact_template.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "platform/input/floating_joystick.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/render/particle_system.h"
#include "support/match_fixture.h"
#include "weapons/framework/collision_weapon.h"

using namespace hf;
using hf::testing::MatchFixture;

namespace {
struct PlayerFaults : MatchFixture {
  GameObject* sticks[2] = {};
  void SetUp() override {
    MatchFixture::SetUp();
    const char* names[2] = {strings::kLeftStickObject, strings::kRightStickObject};
    for (int i = 0; i < 2; ++i) {
      sticks[i] = make_floating_joystick(nullptr, i, i == 0 ? Rect{0, 0, 0.5f, 1} : Rect{0.5f, 0, 0.5f, 1});
      sticks[i]->set_name(names[i]);
      sticks[i]->set_active(false);
    }
  }
  void TearDown() override {
    Input::reset();
    MatchFixture::TearDown();
  }
  // Steps with the scripted sticks read at each frame, as the game loop does.
  void play(int n) {
    for (int i = 0; i < n; ++i) {
      Input::begin_frame(eng->time().time);
      eng->run_step_frame();
    }
  }
  Color picture(int stick, bool knob) {
    auto* j = sticks[stick]->get_component<FloatingJoystick>();
    return (knob ? j->knob : j->base)->get_component<SpriteRenderer>()->color;
  }
};
}  // namespace

TEST_F(PlayerFaults, ADeadHumanStopsWalkingAndLosesItsStick) {
  PlayerDirection* human = fighter(-3, 0, 0);
  fighter(3, 1);
  steps(3);
  // The one human takes the right stick (left-handed play is off); push it to the right.
  Input::set_script({ScriptEvent{0, 0, false, Vec2{1, 0}, 1}});
  play(10);
  ASSERT_EQ(human->direction, (Vec2{1, 0}));
  human->CharData->ApplyDamage(20);
  play(2);
  EXPECT_EQ(human->direction, Vec2{});
  EXPECT_FALSE(sticks[1]->active_self());
  // It falls where it was going; a second later it lies still.
  play(50);
  const float x = human->tete->position().x;
  play(50);
  EXPECT_LT(std::fabs(human->tete->position().x - x), 0.5f) << "the dead fighter walked on";
}

TEST_F(PlayerFaults, TheStickTakesTheTwoColoursOfItsFightersTeam) {
  gm->TeamPl = {2, 1, 0, 0};
  PlayerDirection* human = fighter(-3, 2, 0);
  fighter(3, 1);
  steps(3);
  const auto& colours = human->get_component<humCont>()->teamColor;
  EXPECT_EQ(picture(1, false), colours[4]);
  EXPECT_EQ(picture(1, true), colours[5]);
  EXPECT_NE(picture(0, false), colours[4]);
}

TEST_F(PlayerFaults, TheHealthBarTakesTheStartingHealthAsFull) {
  PlayerDirection* a = fighter(-3, 0);
  seconds(0.2f);
  a->CharData->ApplyDamage(0.5f);
  seconds(0.5f);
  a->CharData->ApplyDamage(0.25f);
  barre& bar = *a->CharData->barreHp;
  EXPECT_FLOAT_EQ(bar.MaxHp, 1.0f);
  EXPECT_FLOAT_EQ(bar.transform().local_scale().x, 0.25f);
}

// The strongest head hit gives the burst strength (200 + 150) / 3; its sparks, drawn over the
// burst's life at 1280x720 with the camera as close as a duel brings it (8 m half height), cover
// at most 3 % of the screen's pixels.
TEST_F(PlayerFaults, AHardHitsSparksCoverAtMostThreePercentOfTheScreen) {
  PlayerDirection* a = fighter(0, 0);
  steps(2);
  auto* hit = dynamic_cast<CollisionWeapon*>(a->CharData->colWeap.get());
  ASSERT_TRUE(hit && hit->ls);
  GameObject* burst = a->ImpactDedic.get();
  const float px_per_m = 720.0f / (2 * 8.0f);
  float worst = 0;
  for (int hits = 0; hits < 3; ++hits) {
    hit->scaleImpactParticles((200.0f + 150) / 3);
    burst->set_active(false);
    burst->set_active(true);
    for (int frame = 0; frame < 30; ++frame) {
      hit->ls->simulate(0.02f);
      float covered = 0;
      for (const auto& p : hit->ls->particles()) {
        const float r = p.size * px_per_m / 2;
        covered += 3.14159f * r * r;
      }
      worst = std::max(worst, covered / (1280.0f * 720.0f));
    }
  }
  EXPECT_GT(worst, 0);
  EXPECT_LE(worst, 0.03f);
}
