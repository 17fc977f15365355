/*
 * Checks the tween chains of the stage props by sampling one number of one part at chosen moments,
 * and the trap's physics by standing a crate on it. Each table entry builds its prop, returns the
 * part to watch and names the function that reads it; expect_timelines then plays the entry on an
 * engine of its own. Times count from the engine's start with delays included, so a wrong duration
 * early in a chain also shows in the later samples.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arena/plat_trap.h"
#include "arena/prop_clock.h"
#include "arena/stade_manager.h"
#include "arena/stix_flottant.h"
#include "assets/props/stage_props.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

using namespace hf;
using namespace hf::assets::props;
using hf::testing::kInCubicHalf;
using hf::testing::kInOutHalf;
using hf::testing::kOutCubicHalf;
using hf::testing::mix;
using hf::testing::PropCase;
using hf::testing::run_until;
using hf::testing::Sample;
using hf::testing::local_x;
using hf::testing::local_y;
using hf::testing::scale_x;
using hf::testing::turned;
using hf::testing::world_x;

namespace {


float alpha(GameObject* o) { return o->get_component<SpriteRenderer>()->color.a; }
// Enough to follow a flash between white and red: green goes from 1 to 0, while red is 1 in both
// colours.
float green(GameObject* o) { return o->get_component<SpriteRenderer>()->color.g; }

// Builders return the object that holds the component; the parts that move are reached through the
// component's own handles.
template <class C>
C* of(GameObject* holder) {
  return holder->get_component<C>();
}

// Halfway up the rise of bubble one: (4.33 + 9.78) / 2 = 7.055.
const float kBubbleHalf = mix(4.33f, 9.78f, kInOutHalf);

// Samples must be in rising time order, because an engine only runs forward. Samples past the
// first cycle check the loop: the trap's colours repeat after 2.62 + 1 + 1 + 0.5 + 0.5 = 5.62 s,
// so the 0.5 seen at 3.12 s is expected again at 8.74 s.
const std::vector<PropCase>& stage_cases() {
  // Moments are picked on whole frames of 0.02 s, hence 2.26 and not 2.25 for the middle of a
  // half-second leg. At 2.26 s the neon is 0.26 / 0.5 = 0.52 through its leg, so out cubic leaves
  // 0.48 cubed to go: 2.3 * (1 - 0.1106), about 2.046. Turns read between 0 and 360: the right
  // platform at -720 / 8 = -90 degrees reads 270, and a finished spin of 720 reads 0.
  static const std::vector<PropCase> cases = {
      {"StadeManager stands: -6.2 and 29.9, 18 s each way, in-out",
       [](GameObject* r) { return of<StadeManager>(build_stadium(r, {0, 0}))->background.get(); }, local_y,
       {{9, mix(29.9f, -6.2f, kInOutHalf)}, {18, -6.2f}, {27, mix(-6.2f, 29.9f, kInOutHalf)}, {36, 29.9f},
        {45, mix(29.9f, -6.2f, kInOutHalf)}}},
      {"StadeManager neon width: to 2.3 in 0.5 s after 2 s, out cubic; to 0 in 0.5 s, in cubic",
       [](GameObject* r) { return of<StadeManager>(build_stadium(r, {0, 0}))->neonFire.get(); }, scale_x,
       {{2, 0}, {2.26, 2.3f * (1 - 0.48f * 0.48f * 0.48f)}, {2.5, 2.3f}, {18.26, 2.3f * (1 - 0.52f * 0.52f * 0.52f)},
        {18.5, 0}, {38.5, 2.3f}}},
      {"StadeManager neon alpha: in over 0.5 s, out over 0.5 s",
       [](GameObject* r) { return of<StadeManager>(build_stadium(r, {0, 0}))->neonFire.get(); }, alpha,
       {{0.26, 0.52f}, {0.5, 1}, {18.24, 0.52f}, {18.5, 0}}},
      {"StixFlottant: sinks to 6.82 and rises to 7.62, 13 s after 2 s each",
       [](GameObject* r) { return of<StixFlottant>(build_floating_stix(r, {0, 0}))->stixFlottant.get(); }, local_y,
       {{2, 7.62f}, {8.5, mix(7.62f, 6.82f, kInOutHalf)}, {15, 6.82f}, {17, 6.82f},
        {23.5, mix(6.82f, 7.62f, kInOutHalf)}, {30, 7.62f}}},
      {"StixFlottant bubble one: up in 11 s after 1 s, pops in 0.1 s, back to 4.33",
       [](GameObject* r) { return of<StixFlottant>(build_floating_stix(r, {0, 0}))->bubbleOne.get(); }, local_y,
       {{1, 4.33f}, {6.5, kBubbleHalf}, {12, 9.78f}, {12.1, 9.78f}, {12.16, 4.33f}, {16, 4.33f},
        {21.5, kBubbleHalf}}},
      {"StixFlottant bubble one size: 2.22 over 11 s, 0 over 0.2 s a second after it is back",
       [](GameObject* r) { return of<StixFlottant>(build_floating_stix(r, {0, 0}))->bubbleOne.get(); }, scale_x,
       {{6.5, 1.11f}, {12, 2.22f}, {13.1, 2.22f}, {13.2, 1.11f}, {13.3, 0}}},
      {"StixFlottant bubble one alpha: in over 10 s, out over 0.1 s at the top",
       [](GameObject* r) { return of<StixFlottant>(build_floating_stix(r, {0, 0}))->bubbleOne.get(); }, alpha,
       {{5, 0.5f}, {10, 1}, {12.04, 0.6f}, {12.1, 0}, {20, 0.5f}}},
      {"StixFlottant bubble two: 8 s after 2 s to 9.78, back to 4.71",
       [](GameObject* r) { return of<StixFlottant>(build_floating_stix(r, {0, 0}))->bubbleTwo.get(); }, local_y,
       {{6, mix(4.71f, 9.78f, kInOutHalf)}, {10, 9.78f}, {10.16, 4.71f}}},
      {"StixFlottant bubble three: 6.2 s after 3 s to 9.78, back to 4.55",
       [](GameObject* r) { return of<StixFlottant>(build_floating_stix(r, {0, 0}))->bubbleThree.get(); }, local_y,
       {{6.1, mix(4.55f, 9.78f, kInOutHalf)}, {9.2, 9.78f}, {9.36, 4.55f}}},
      {"PlatTrap left colour: red in 1 s after 2.62 s, white 1 s, red 0.5 s, white 0.5 s; 5.62 s cycle",
       [](GameObject* r) { return of<PlatTrap>(build_plat_trap(r, {0, 4}, 8))->leftPlatf.get(); }, green,
       {{2.62, 1}, {3.12, 0.5f}, {3.62, 0}, {4.12, 0.5f}, {4.62, 1}, {4.88, 0.48f}, {5.12, 0}, {5.38, 0.52f},
        {5.62, 1}, {8.74, 0.5f}, {9.24, 0}}},
      {"PlatTrap right colour: the same flashes",
       [](GameObject* r) { return of<PlatTrap>(build_plat_trap(r, {0, 4}, 8))->rightPlatf.get(); }, green,
       {{3.12, 0.5f}, {4.12, 0.5f}, {5.12, 0}, {8.74, 0.5f}}},
      {"PlatTrap left spin: 720 degrees in 2 s after 5 s, in cubic",
       [](GameObject* r) { return of<PlatTrap>(build_plat_trap(r, {0, 4}, 8))->leftPlatf.get(); }, turned,
       {{5, 0}, {6, 720 * kInCubicHalf}, {7, 0}, {10.62, 0}, {11.62, 720 * kInCubicHalf}}},
      {"PlatTrap right spin: -720 degrees",
       [](GameObject* r) { return of<PlatTrap>(build_plat_trap(r, {0, 4}, 8))->rightPlatf.get(); }, turned,
       {{6, 360 - 720 * kInCubicHalf}, {11.62, 360 - 720 * kInCubicHalf}}},
      {"PlatTrap middle alpha: out at 6 s, in at 7 s, each over 1 s; 16 s cycle",
       [](GameObject* r) { return of<PlatTrap>(build_plat_trap(r, {0, 4}, 8))->midPlatf.get(); }, alpha,
       {{6, 1}, {6.5, 0.5f}, {7, 0}, {7.5, 0.5f}, {8, 1}, {22.5, 0.5f}}},
      {"PlatTrap middle size: away from 8 s to 9 s, back from 15 s to 16 s",
       [](GameObject* r) { return of<PlatTrap>(build_plat_trap(r, {0, 4}, 8))->midPlatf.get(); }, scale_x,
       {{8, 0.77f}, {8.5, 0.77f * (1 - tween::evaluate(tween::Ease::InBack, 0.5f))}, {9, 0}, {12, 0}, {15, 0},
        {15.5, 0.77f * tween::evaluate(tween::Ease::OutBack, 0.5f)}, {16, 0.77f}, {24, 0.77f}, {25, 0}, {31, 0},
        {32, 0.77f}}},
      {"WavesManager: to -152 over 3000 s, out cubic",
       [](GameObject* r) { return build_waves(r, {10, -2}); }, local_x,
       {{30, mix(10, -152, 1 - 0.99f * 0.99f * 0.99f)}, {300, mix(10, -152, 1 - 0.9f * 0.9f * 0.9f)}}},
  };
  // The waves are sampled only early in their 3000 s, which keeps the run short: at 30 s they are
  // 0.01 through, and out cubic gives 1 - 0.99 cubed, about 0.0297 of the 162 m, so x is near
  // 5.19.
  return cases;
}

}  // namespace

TEST(StageProps, EachStagePropMovesOnItsChainWithItsTimesEasingsAndLoops) {
  hf::testing::expect_timelines(stage_cases());
}

TEST(StageProps, WhatStandsOnTheMiddleTrapPlatformFallsWhileItIsShrunkAway) {
  // Gravity is a setting shared by all engines, so it is set here and put back at the end, leaving
  // nothing behind for other tests.
  Physics2D::reset_settings();
  Physics2D::set_gravity({0, -9.81f});
  Engine eng;
  GameObject* trap = build_plat_trap(eng.create_object("Map"), {0, 10}, 8);
  GameObject* crate = eng.create_object("Crate");
  // The crate's lower edge starts at 10.7, a little above the platform's height of 10, so it
  // settles first.
  crate->transform().set_position(Vec3{0.8f, 11, 0});
  crate->add_component<BoxCollider2D>()->set_size({0.6f, 0.6f});
  crate->add_component<Rigidbody2D>();
  run_until(eng, 8);
  // At 8 s the platform has faded out and in again but still has its full size, so the crate must
  // still be standing: fading alone does not drop it.
  EXPECT_GT(crate->transform().position().y, 10);
  run_until(eng, 10);
  // The platform's scale is 0 from 9 s on, and a second of free fall covers about 4.9 m, so a
  // crate that has lost its support is far below 9 by now.
  EXPECT_LT(crate->transform().position().y, 9);
  (void)trap;
  Physics2D::reset_settings();
}
