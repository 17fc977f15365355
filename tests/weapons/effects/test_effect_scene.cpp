#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "platform/engine/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "weapons/effects/cards.h"
#include "weapons/effects/effects_fixture.h"
#include "weapons/effects/electric.h"
#include "weapons/effects/ground_traps.h"
#include "weapons/effects/ink.h"
#include "weapons/effects/portals.h"
#include "weapons/effects/thrown_shots.h"

using namespace hf;
using hf::testing::EffectsFixture;

namespace {
struct EffectScene : EffectsFixture {
  int active_count() const {
    int n = 0;
    eng->for_each_object([&](GameObject* o) { n += o->active_in_hierarchy(); });
    return n;
  }
  // Every template at once, in a row above the ground, bound to `owner`.
  std::vector<GameObject*> spawn_all(PlayerDirection* owner) {
    std::vector<GameObject*> out;
    float x = -13;
    for (const char* name : assets::effect_template_names()) {
      out.push_back(spawn(name, {x, 2.5f + (out.size() % 3) * 1.5f}, owner));
      x += 1.05f;
    }
    return out;
  }
};
}  // namespace

TEST_F(EffectScene, EveryTemplateIsBuiltSwitchedOffAndMakingAPoolShowsNothing) {
  PlayerDirection* owner = still_fighter(-14, 0);
  steps(1);
  const int before = active_count();
  for (GameObject* o : spawn_all(owner)) {
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->active_self()) << o->name();
    o->set_active(false);  // a pool switches its objects off once made
  }
  steps(5);
  EXPECT_EQ(active_count(), before);
}

TEST_F(EffectScene, EveryEffectSpawnedAtOnceRuns60SecondsCleanlyAndLeavesNothingBehind) {
  PlayerDirection* owner = still_fighter(-14, 0);
  PlayerDirection* enemy = still_fighter(12, 1);
  steps(1);
  log::take_captured();
  const int before = active_count();
  std::vector<GameObject*> all = spawn_all(owner);
  for (GameObject* o : all) o->set_active(true);
  steps(500);
  int total_early = 0;
  eng->for_each_object([&](GameObject*) { ++total_early; });
  steps(2500);
  const std::string lines = log::take_captured();
  EXPECT_EQ(lines.find("error"), std::string::npos) << lines;
  int total = 0;
  eng->for_each_object([&](GameObject*) { ++total; });
  EXPECT_EQ(total, total_early);  // nothing is made after the first uses
  // What lies until something touches it or its kit takes it back (an untouched peel, mine or
  // plasma, an electric trap, an indicator, the holder of a portal pair) is switched off as the
  // kits do; everything else has ended by itself.
  std::set<std::string> lying{assets::kTrailIndicatorTemplate, assets::kBananaTemplate, assets::kElectricTrapTemplate,
                              assets::kPortalPairTemplate, assets::kPlasmaTemplate, assets::kMineTemplate};
  for (auto* portal : all[7]->get_components_in_children<Portal>(true)) EXPECT_FALSE(portal->game_object()->active_self());
  for (GameObject* o : all) {
    if (lying.count(o->name())) o->set_active(false);
    else EXPECT_FALSE(o->active_self()) << o->name();
  }
  steps(20);  // the plasma switched off leaves its blast, which ends itself
  EXPECT_EQ(active_count(), before);
  for (PlayerDirection* p : {owner, enemy})
    for (auto* rb : p->game_object()->get_components_in_children<Rigidbody2D>())
      EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->position().y));
}

TEST_F(EffectScene, EachPooledEffectSwitchesOffAndOnThreeTimesWithoutLeftovers) {
  PlayerDirection* owner = still_fighter(-14, 0);
  steps(1);
  for (const char* name : assets::effect_template_names()) {
    GameObject* o = spawn(name, {0, 4}, owner);
    const int before = active_count();
    for (int life = 0; life < 3; ++life) {
      o->transform().set_position(Vec3{0, 4, 0});
      o->set_active(true);
      steps(30);
      o->set_active(false);
      steps(300);  // what it left behind ends by itself
      EXPECT_EQ(active_count(), before) << name << " life " << life;
    }
  }
}

TEST_F(EffectScene, ADelayedSwitchOffFromAnEarlierLifeNeverCutsALaterOneShort) {
  PlayerDirection* owner = still_fighter(-6, 0);
  PlayerDirection* target = still_fighter(6, 1);
  GameObject* o = spawn(assets::kCardTemplate, {0, 10}, owner);
  auto* card = o->get_component<carteTrow>();
  o->get_component<Rigidbody2D>()->set_gravity_scale(0);
  for (int life = 0; life < 3; ++life) {
    o->set_active(true);
    card->on_collision_enter(touch(assets::fighter_parts(target)[1]));  // explodes: off in 1 s
    seconds(0.5f);
    o->set_active(false);
    o->set_active(true);  // the next life starts before the first one's call is due
    seconds(0.7f);
    EXPECT_TRUE(o->active_self()) << life;
    o->set_active(false);
  }
}

TEST_F(EffectScene, AScreenshotShowsTheVisibleEffects) {
  GameObject* cam = eng->create_object("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_position(Vec3{0, 5, -10});
  cam->add_component<Camera>()->orthographic_size = 8;
  PlayerDirection* owner = still_fighter(-14, 0);
  PlayerDirection* enemy = still_fighter(13, 1);
  (void)enemy;
  steps(1);
  std::vector<GameObject*> all = spawn_all(owner);
  for (GameObject* o : all) o->set_active(true);
  steps(12);
  auto r = Renderer::offscreen(1280, 720);
  ASSERT_TRUE(r);
  r->render_frame();
  std::filesystem::create_directories(HF_EFFECTS_SHOT_DIR);
  std::string err;
  ASSERT_TRUE(r->save_png(std::string(HF_EFFECTS_SHOT_DIR) + "/effects.png", &err)) << err;
}

namespace {
struct StagedBrush : Behaviour<StagedBrush>, InkThrower {};
}  // namespace

// The effects as a player meets them: a portal pair, an ink tie and an ink bar, a rising
// mountain, a mine going off, a ring bursting, a falling cage and a hidden team-mate.
TEST_F(EffectScene, AStagedScreenshotShowsTheEffectsAtWork) {
  GameObject* cam = eng->create_object("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_position(Vec3{0, 5, -10});
  cam->add_component<Camera>()->orthographic_size = 7;
  auto* floor = eng->find("Ground")->add_component<SpriteRenderer>();
  floor->size = {60, 2};
  floor->color = Color{0.35f, 0.3f, 0.25f};
  PlayerDirection* owner = still_fighter(-9, 0);
  PlayerDirection* mate = still_fighter(-5, 0);
  PlayerDirection* enemy = still_fighter(7, 1);
  steps(2);
  spawn(assets::kPortalPairTemplate, {0, 5}, owner)->set_active(true);
  // Ink: the brush above the owner ties a crate; a second blob hardens on a wall.
  GameObject* b = eng->create_object("Brush");
  b->transform().set_position(Vec3{-8, 4, 0});
  auto* brush = b->add_component<Rigidbody2D>();
  brush->set_body_type(BodyType::Kinematic);
  b->add_component<DistanceJoint2D>()->set_enabled(false);
  b->add_component<StagedBrush>()->rb = brush;
  GameObject* crate = loose("Crate", {-4, 7}, layers::kProp);
  crate->add_component<SpriteRenderer>()->color = Color{0.6f, 0.4f, 0.2f};
  crate->get_component<SpriteRenderer>()->size = {0.5f, 0.5f};
  auto throw_blob = [&](Vec2 at) {
    GameObject* o = spawn(assets::kInkBlobTemplate, at, owner);
    o->get_component<Encre>()->inkAb = b->get_component<StagedBrush>();
    o->get_component<Rigidbody2D>()->set_gravity_scale(0);
    o->set_active(true);
    return o->get_component<Encre>();
  };
  Encre* tie = throw_blob({-4, 7});
  Encre* bar = throw_blob({-1, 9.5f});
  GameObject* wall = eng->create_object("Wall");
  wall->set_layer(layers::kTerrain);
  GameObject* seed = spawn(assets::kMountainSeedTemplate, {3, 0.2f}, owner);
  seed->set_active(true);
  GameObject* mine = spawn(assets::kMineTemplate, {10, 0.3f}, owner);
  mine->set_active(true);
  GameObject* ring = spawn(assets::kBurstRingTemplate, {-2, 3}, owner);
  ring->set_active(true);
  GameObject* cage = spawn(assets::kCageMarkerTemplate, {7, 0.3f}, owner);
  cage->set_active(true);
  GameObject* bubble = spawn(assets::kInvisBubbleTemplate, {-5, 1}, owner);
  bubble->set_active(true);
  steps(5);
  tie->on_collision_enter(touch(crate));
  bar->on_collision_enter(touch(wall));
  seed->get_component<MontagneApp>()->on_trigger_enter(*eng->find("Ground")->get_component<Collider2D>());
  cage->get_component<PrisonPoint>()->on_trigger_enter(*cage->get_component<Collider2D>());
  seconds(0.7f);  // the ring bursts
  mine->get_component<Trap>()->on_collision_enter(touch(part(enemy, assets::Part::FootL)));
  bubble->get_component<dividBullet>()->on_trigger_enter(collider_of(mate, assets::Part::Torso1));
  steps(5);
  auto r = Renderer::offscreen(1280, 720);
  ASSERT_TRUE(r);
  r->render_frame();
  std::filesystem::create_directories(HF_EFFECTS_SHOT_DIR);
  std::string err;
  ASSERT_TRUE(r->save_png(std::string(HF_EFFECTS_SHOT_DIR) + "/effects_at_work.png", &err)) << err;
}
