/*
 * Checks props that move by chains of tweens, first alone against tables of times and expected
 * values, then in a match with fighters and crates. The tables sample the ends of each leg and
 * usually its middle, where the value tells one easing from another. The scene tests use the same
 * timings to look just before and just after a prop should kill, carry or drop something. Time
 * runs forward only, so samples and checks must stand in rising order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arena/block_manager.h"
#include "arena/lean_move_platform.h"
#include "arena/movers.h"
#include "arena/press_crush.h"
#include "arena/rock_moving.h"
#include "arena/prop_clock.h"
#include "assets/props/train_station.h"
#include "assets/props/tweened_props.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "support/match_fixture.h"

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


float scale_y(GameObject* o) { return o->transform().local_scale().y; }

// The rock must have a child of that name, since the result of the search is used at once.
GameObject* lids_of(GameObject* rock) { return rock->transform().find("Eyelids")->game_object(); }

// The lever and rock times of a prop that starts `offset` seconds later.
std::vector<Sample> shifted(std::vector<Sample> s, double offset) {
  // Works on its own copy of the list, so the table of rock 1 stays as it is for the other rocks.
  for (auto& x : s) x.at += offset;
  return s;
}

// Rock 1: rests 1 s at 12.15, falls in 1 s to 0.8, then 3 s rise, 3 s rest, 1 s fall.
const std::vector<Sample> kRock1 = {
    {1, 12.15f},   {1.5, mix(12.15f, 0.8f, kInCubicHalf)}, {2, 0.8f}, {3.5, mix(0.8f, 12.15f, kInCubicHalf)},
    {5, 12.15f},   {8, 12.15f}, {8.5, mix(12.15f, 0.8f, kInCubicHalf)}, {9, 0.8f}, {12, 12.15f}, {16, 0.8f}};

// Each row holds a title, a builder, a reader and the samples. The builder returns the object to
// be read, which may be a part of the prop, such as one platform or the eyelids. A cubic that
// starts slowly has done 0.5³ = 0.125 of its way at half time, so a turn of 360 degrees stands at
// 45 after 4 of its 8 s, and on the way back at 360 - 45 = 315. An in-out cubic stands at one
// half. Turns to the other side also read as 360 minus the angle.
const std::vector<PropCase>& prop_cases() {
  static const std::vector<PropCase> cases = {
      {"MovePlatInfini: 13 s each way, in-out cubic",
       [](GameObject* r) { return build_move_plat_infini(r, {0, 20}, 6); }, local_y,
       {{6.5, mix(-4.5f, -15, kInOutHalf)}, {13, -15}, {19.5, mix(-15, -4.5f, kInOutHalf)}, {26, -4.5f},
        {32.5, mix(-4.5f, -15, kInOutHalf)}}},
      {"MovePlatLava: 5 s rest, 8 s down in-out, 5 s rest, 8 s up out cubic",
       [](GameObject* r) { return build_move_plat_lava(r, {0, 30}, 6); }, local_y,
       {{5, -7.85f}, {9, mix(-7.85f, -26.66f, kInOutHalf)}, {13, -26.66f}, {18, -26.66f},
        {22, mix(-26.66f, -7.85f, kOutCubicHalf)}, {26, -7.85f}, {35, mix(-7.85f, -26.66f, kInOutHalf)}}},
      {"LeanMovePlatform left: 8 s in cubic, back to -15 then -15.162",
       [](GameObject* r) { return build_lean_move_platform(r, 4)->get_component<LeanMovePlatform>()->platformLeft.get(); },
       world_x,
       {{4, mix(-15, -26.8f, kInCubicHalf)}, {8, -26.8f}, {16, -15}, {24, -26.8f}, {32, -15.162f},
        {36, mix(-15.162f, -26.8f, kInCubicHalf)}, {40, -26.8f}, {48, -15}}},
      {"LeanMovePlatform right: 32 and 20.21",
       [](GameObject* r) { return build_lean_move_platform(r, 4)->get_component<LeanMovePlatform>()->platformRight.get(); },
       world_x, {{4, mix(20.21f, 32, kInCubicHalf)}, {8, 32}, {16, 20.21f}, {24, 32}, {32, 20.21f}}},
      {"LeanRotateArround: +360, -360 ... over 8 s, in cubic",
       [](GameObject* r) { return build_lean_rotate(r, {0, 4}, 8, false); }, turned,
       {{4, 360 * kInCubicHalf}, {12, 360 - 360 * kInCubicHalf}, {20, 360 * kInCubicHalf},
        {28, 360 - 360 * kInCubicHalf}, {36, 360 * kInCubicHalf}, {44, 360 - 360 * kInCubicHalf}}},
      {"LeanRotateRight: -360 first",
       [](GameObject* r) { return build_lean_rotate(r, {0, 4}, 8, true); }, turned,
       {{4, 360 - 360 * kInCubicHalf}, {12, 360 * kInCubicHalf}, {20, 360 - 360 * kInCubicHalf}}},
      {"RotationMiddle: a turn in 180 s, again from the start",
       [](GameObject* r) { return build_rotation_middle(r, {0, 5}, 10); }, turned,
       {{45, 90}, {90, 180}, {171, 342}, {225, 90}}},
      {"SawRotateItself: a clockwise turn a second",
       [](GameObject* r) { return build_saw(r, {0, 2}, 1); }, turned, {{0.24, 360 - 0.24f * 360}, {0.5, 180}, {1.24, 360 - 0.24f * 360}, {7.76, 360 - 0.76f * 360}}},
      {"PressCrush: 2 s rest, 4 s up; 2 s wait, 2 s down; in cubic",
       [](GameObject* r) { return build_press_crush(r, 0, 4); }, local_y,
       {{2, 19.33f}, {8, 19.33f}, {9, mix(19.33f, -0.92f, kInCubicHalf)}, {10, -0.92f}, {12, -0.92f},
        {14, mix(-0.92f, 19.33f, kInCubicHalf)}, {16, 19.33f}, {19, mix(19.33f, -0.92f, kInCubicHalf)}, {20, -0.92f}}},
      {"PressCrush lethal box: on from the wait at the top to the landing",
       [](GameObject* r) { return build_press_crush(r, 0, 4); },
       [](GameObject* o) { return o->get_component<PressCrush>()->lethal() ? 1.0f : 0.0f; },
       {{0.02, 0}, {5.98, 0}, {6.02, 1}, {9.98, 1}, {10.02, 0}, {15.98, 0}, {16.02, 1}, {19.98, 1}, {20.02, 0}}},
      {"Rock1Moving: falls after 1 s, then a 7 s cycle", [](GameObject* r) { return build_rock(r, 0, 1); }, local_y,
       kRock1},
      {"Rock2Moving: 1 s after rock 1", [](GameObject* r) { return build_rock(r, 0, 2); }, local_y,
       shifted(kRock1, 1)},
      {"Rock3Moving: 2 s after rock 1", [](GameObject* r) { return build_rock(r, 0, 3); }, local_y,
       shifted(kRock1, 2)},
      {"Rock1Moving eyelids: close in 0.88 s, open in 1.62 s after 0.62 s, close again after 2 s",
       [](GameObject* r) { return lids_of(build_rock(r, 0, 1)); }, local_y,
       {{0.44, mix(0.421f, 0.218f, kInCubicHalf)}, {0.88, 0.218f}, {2.62, 0.218f},
        {3.02, mix(0.218f, 0.421f, tween::evaluate(tween::Ease::OutCubic, 0.4f / 1.62f))}, {4.24, 0.421f}, {7, 0.421f},
        {7.44, mix(0.421f, 0.218f, kInCubicHalf)}, {7.88, 0.218f}}},
      {"Rock3Moving eyelids: first close after 2 s", [](GameObject* r) { return lids_of(build_rock(r, 0, 3)); },
       local_y, {{2, 0.421f}, {2.44, mix(0.421f, 0.218f, kInCubicHalf)}, {2.88, 0.218f}}},
  };
  return cases;
}

// One expectation for a whole step of the block manager: sx and sy are the scales that each of its
// platforms should have at that time.
struct BlockSample {
  int step;        // whose platforms are read
  double at;
  float sx, sy;
};

}  // namespace

// All rows run through this one test, so a new prop is covered by adding a row to the table.
TEST(TweenedProps, EachPropMovesOnItsChainWithItsTimesEasingsAndLoops) {
  hf::testing::expect_timelines(prop_cases());
}

TEST(TweenedProps, BlockManagerSinksAndVanishesItsNineStepsOneAfterAnother) {
  Engine eng;
  auto* m = build_block_manager(eng.create_object("Map"))->get_component<BlockManager>();
  // Two of the four seconds of sinking; with a sunk height of 0.375 that is (1 + 0.375) / 2 =
  // 0.6875.
  const float half_sunk = mix(1, BlockManager::kSunkScaleY, kInOutHalf);
  // A round: step 1 sinks from 5 s to 9 s and vanishes from 9 s to 10 s; steps 2 and 3 sink
  // at once for 4 s and vanish 4 s after their start.
  const std::vector<BlockSample> samples = {
      {1, 4.98, 1, 1},           {1, 7, 1, half_sunk},       {1, 9, 1, 0.375f},        {1, 9.5, 0.5f, 0.375f},
      {1, 10, 0, 0.375f},        {2, 10, 1, 1},              {2, 12, 1, half_sunk},    {2, 14.5, 0.5f, 0.375f},
      {3, 15, 1, 1},             {3, 19.5, 0.5f, 0.375f},    {4, 20, 1, 1},            {4, 24.98, 1, 1},
      {4, 27, 1, half_sunk},     {4, 29.5, 0.5f, 0.375f},    {5, 34.5, 0.5f, 0.375f},  {6, 39.5, 0.5f, 0.375f},
      {7, 49.5, 0.5f, 0.375f},   {8, 54.5, 0.5f, 0.375f},    {9, 55, 1, 1},            {9, 59.5, 0.5f, 0.375f}};
  // Three steps make a round of 20 s, whose first 5 s are a wait. Steps 1, 4 and 7 therefore start
  // at 5, 25 and 45 s, and the two after each follow 5 s apart, so that step 9 starts at 55 s and
  // is gone at 60 s.
  for (const BlockSample& s : samples) {
    run_until(eng, s.at);
    for (GameObject* p : m->platforms_of(s.step)) {
      // A step may have fewer platforms than there are places, and the unused ones are null.
      if (!p) continue;
      EXPECT_NEAR(scale_x(p), s.sx, 2e-3f) << "step " << s.step << " at " << s.at;
      EXPECT_NEAR(scale_y(p), s.sy, 2e-3f) << "step " << s.step << " at " << s.at;
    }
  }
  run_until(eng, 60);
  EXPECT_EQ(m->step, 9);
  int gone = 0;
  for (int n = 1; n <= 9; ++n)
    for (GameObject* p : m->platforms_of(n))
      if (p && scale_x(p) == 0) ++gone;
  // Counts platforms whose width is exactly 0, over all nine steps, so a tween that stops just
  // short of its end would show up here.
  EXPECT_EQ(gone, 15);
  EXPECT_EQ(tween::count(), 0u);  // nothing more is started
  // Ten more seconds would be enough for a further round to begin; the step stays at 9.
  run_until(eng, 70);
  EXPECT_EQ(m->step, 9);
}

// ---- scenes ----------------------------------------------------------------------------

namespace {

// A full match with a map object to build the props under. The base SetUp has to run first,
// because the map is created in the engine it provides.
struct PropScene : hf::testing::MatchFixture {
  GameObject* map = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    map = eng->create_object("Map");
  }
  void until(double s) { run_until(*eng, s); }
  // Stands in for a fighter where only weight and contact matter: a box with a body and no
  // behaviour of its own.
  GameObject* crate(Vec2 at, float size = 0.6f) {
    GameObject* o = eng->create_object("Crate");
    o->transform().set_position(Vec3{at, 0});
    o->add_component<BoxCollider2D>()->set_size({size, size});
    o->add_component<Rigidbody2D>();
    return o;
  }
};

}  // namespace

TEST_F(PropScene, TheCrusherKillsAFighterUnderItAndSparesOneBesideIt) {
  build_press_crush(map, 0, 3);
  PlayerDirection* under = fighter(0, 0);
  PlayerDirection* beside = fighter(6, 1);
  // The box has been lethal since 6 s, but the fall starts at 8 s and ends at 10 s. After half a
  // second the press is still far above the fighter, so being lethal does not hurt at a distance.
  // The second check comes half a second after the landing.
  until(8.5);  // waiting at the top, then falling
  EXPECT_GT(under->CharData->Hp, 0);
  until(10.5);
  EXPECT_LE(under->CharData->Hp, 0);
  EXPECT_GT(beside->CharData->Hp, 0);
}

TEST_F(PropScene, ARockFallsOntoTheGroundAndRisesAgain) {
  build_rock(map, 0, 1);
  // Asks the physics for terrain at a point 1 m above the ground instead of reading the rock's
  // position, so the test also shows that the collider travels with the rock.
  auto solid_at = [] { return Physics2D::overlap_point({0, 1}, Layers::mask(layers::kTerrain)) != nullptr; };
  // The rock leaves its rest at 1 s, lands at 2 s and is back at the top at 5 s; the later checks
  // wait 0.1 s more.
  until(1);
  EXPECT_FALSE(solid_at());
  until(2.1);
  EXPECT_TRUE(solid_at());
  until(5.1);
  EXPECT_FALSE(solid_at());
}

TEST_F(PropScene, AFighterOnAVanishingTopPlatformFallsWhenItGoes) {
  auto* m = build_block_manager(map)->get_component<BlockManager>();
  GameObject* top = m->platformTopLeft.get();
  // Off its centre, as a fighter would stand: the platform shrinks towards its middle.
  GameObject* box = crate(top->transform().position2() + Vec2{1, 1});
  // The times bracket the first step of the manager, which sinks until 9 s and is gone at 10 s. At
  // 8 s the crate still stands above the row; by 11 s it has had a second to fall more than 1 m.
  until(8);
  EXPECT_GT(box->transform().position().y, block_rows::kRowY[0]);
  until(11);
  EXPECT_LT(box->transform().position().y, block_rows::kRowY[0] - 1);
}

TEST_F(PropScene, AMovingPlatformCarriesWhatStandsOnIt) {
  GameObject* p = build_move_plat_infini(map, {20, 20}, 6);
  GameObject* box = crate(p->transform().position2() + Vec2{0, 0.8f});
  // The platform turns at the bottom after 13 s and at the top after 26 s; 0.2 s later it has
  // hardly moved away. The map height of 20 is added to the tween's local heights, -15 and -4.5,
  // and the crate's centre rides about 0.7 above that.
  until(13.2);
  EXPECT_NEAR(box->transform().position().y, 20 - 15 + 0.7f, 0.2f);
  until(26.2);
  EXPECT_NEAR(box->transform().position().y, 20 - 4.5f + 0.7f, 0.2f);
}

// The lower train's band laid on the ground: its warning lights up while the train is still
// off the map, and the train then takes out a fighter standing in its way.
TEST_F(PropScene, TheStationWarnsBeforeItsTrainComesInAndTheTrainKnocksOutWhatStandsInItsWay) {
  auto* g = build_train_station(map, 0, 40)->get_component<GareManager>();
  PlayerDirection* f = fighter(0, 0);
  GameObject* zone = g->ZoneDangeBas.get();
  until(30.9);  // 1500 steps of pause, then 49 of the crossing
  EXPECT_FALSE(zone->active_self());
  // The zone opens when 900 of the crossing's 950 steps are left. That is 50 steps, or 1 s, after
  // the pause of 30 s, so at 31 s, between these two checks.
  until(31.1);
  EXPECT_TRUE(zone->active_self());
  // The front of the train, half a length ahead of its centre, is still left of the alarm range.
  // The zone can thus be open while the alarm is off: one goes by the steps left, the other by the
  // train's place.
  EXPECT_LT(g->Train2->transform().position().x + station_tuning::kLength / 2, -GareManager::kAlarmRange);
  EXPECT_EQ(g->AlarmeBas->color, GareManager::kAlarmOff);
  until(38.5);  // the front at -12 m
  EXPECT_GT(f->CharData->Hp, 0);
  EXPECT_EQ(g->AlarmeBas->color, GareManager::kAlarmOn);
  // In these two seconds the front passes x = 0, where the fighter stands.
  until(40.5);
  EXPECT_LE(f->CharData->Hp, 0);
  until(49.1);  // the crossing's 950 steps are over: the band goes out with it
  EXPECT_FALSE(zone->active_self());
}

TEST_F(PropScene, TheSawKillsAFighterItTouches) {
  build_saw(map, {0, 1.2f}, 0.8f);
  PlayerDirection* f = fighter(0.5f, 0);
  // Half a second is 25 steps, in which the saw makes half a turn; the contact alone has to kill,
  // with no push or fall needed.
  until(0.5);
  EXPECT_LE(f->CharData->Hp, 0);
}
