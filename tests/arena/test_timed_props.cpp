/*
 * Runs props that work by a clock, a health value or a colour fade, and checks them against exact
 * hit counts, step counts and times. PropWorld gives each test a bare engine with fixed gravity
 * and a map object to build under; balls with a chosen tag and layer play the weapons, rocks and
 * loose pieces. Most props finish setting themselves up in their first step, so tests change
 * settings before it and read drawn values after it. The blast on fighters needs a full match and
 * uses MatchFixture instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "arena/block_des.h"
#include "arena/blockrepul.h"
#include "arena/prop_clock.h"
#include "arena/texture_change.h"
#include "arena/time_bomb.h"
#include "arena/transition_in_scene.h"
#include "assets/props/timed_props.h"
#include "core/names.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "support/match_fixture.h"

using namespace hf;
using namespace hf::assets::props;
using hf::testing::run_until;

namespace {

// The physics settings are static and outlive the engine, so they are reset before each test as
// well as after it. Gravity is set after the reset, which would otherwise undo it.
struct PropWorld : ::testing::Test {
  Engine eng;
  GameObject* map = nullptr;
  void SetUp() override {
    Physics2D::reset_settings();
    Physics2D::set_gravity({0, -9.81f});
    map = eng.create_object("Map");
  }
  void TearDown() override { Physics2D::reset_settings(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng.run_step_frame();
  }
  // Makes a falling ball of 0.2 m radius. The parent matters to blocks that ignore weapons of
  // their own family; without one the ball belongs to nobody.
  GameObject* ball(Vec2 at, const char* tag, int layer, GameObject* parent = nullptr) {
    GameObject* o = eng.create_object("Ball", parent);
    o->set_tag(tag);
    o->set_layer(layer);
    o->transform().set_position(Vec3{at, 0});
    o->add_component<CircleCollider2D>()->set_radius(0.2f);
    o->add_component<Rigidbody2D>();
    return o;
  }
};

// Drops `weapon` on the block from just above, and waits for the contact (or 60 steps).
void strike(PropWorld& w, GameObject* weapon, GameObject* block) {
  auto* rb = weapon->get_component<Rigidbody2D>();
  // For a block 1 m high the ball starts with 0.5 m of air below it: 1.2 less the half height of
  // 0.5 and the radius of 0.2. Placing it anew each time separates it from the last contact, so
  // that every strike is a new one.
  rb->set_position(block->transform().position2() + Vec2{0, 1.2f});
  rb->set_velocity({0, -4});
  for (int i = 0; i < 60; ++i) {
    w.eng.run_step_frame();
    // Gravity can only speed up a ball that starts at -4 m/s, so a speed above -1 means that
    // something stopped it.
    if (rb->velocity().y > -1 || !block->active_self()) break;  // it bounced or the block went
  }
}

}  // namespace

// ---- BlockDes ---------------------------------------------------------------------------

TEST_F(PropWorld, ADestructibleBlockBreaksOnThe17thWeaponHitAndDarkensOnTheWay) {
  // Each hit takes 0.06 of the health and the colour shows what is left: 0.94 after one hit and 1
  // - 16 × 0.06 = 0.04 after sixteen. The seventeenth uses up the rest and the block switches
  // itself off.
  GameObject* block = build_block_des(map, {0, 0}, {2, 1});
  auto* b = block->get_component<BlockDes>();
  GameObject* axe = ball({5, 5}, strings::kTagWeapon, 9);
  steps(1);
  int hits = 0;
  while (block->active_self() && hits < 30) {
    strike(*this, axe, block);
    ++hits;
    if (hits == 1) EXPECT_NEAR(b->AppBlock->color.r, 0.94f, 1e-5f);
    if (hits == 16) {
      EXPECT_TRUE(block->active_self());
      EXPECT_NEAR(b->AppBlock->color.g, 0.04f, 1e-4f);
    }
  }
  EXPECT_EQ(hits, 17);
  // Switched on again it is whole and white.
  block->set_active(true);
  // Health is refilled when the block is switched on, without waiting for a step.
  EXPECT_FLOAT_EQ(b->Hp, 1);
  EXPECT_EQ(b->AppBlock->color, Color::white());
}

TEST_F(PropWorld, ADestructibleBlockCountsOnlyWeaponsOfAnotherFamily) {
  GameObject* block = build_block_des(map, {0, 0}, {2, 1});
  auto* b = block->get_component<BlockDes>();
  // This ball has the right tag but the wrong family, and the rock the wrong tag, so each of them
  // fails one of the two conditions by itself.
  GameObject* sibling = ball({5, 5}, strings::kTagWeapon, 9, map);  // under the block's own parent
  GameObject* rock = ball({-5, 5}, strings::kTagProp, 16);
  steps(1);
  for (int i = 0; i < 3; ++i) {
    strike(*this, sibling, block);
    strike(*this, rock, block);
  }
  EXPECT_FLOAT_EQ(b->Hp, 1);
}

TEST(BlockDesHealth, HitsToBreakFollowTheFullHealth) {
  struct Case { float max_hp; int hits; };
  // At 0.06 a hit the count is the full health divided by 0.06, rounded up: 0.5 gives 8.33, so 9
  // hits, and 2 gives 33.3, so 34. Health of 0.06 is used up exactly by one hit, which shows that
  // zero is enough to break the block.
  for (Case c : {Case{1, 17}, Case{0.5f, 9}, Case{0.06f, 1}, Case{2, 34}}) {
    Engine eng;
    GameObject* block = build_block_des(eng.create_object("Map"), {0, 0}, {1, 1});
    auto* b = block->get_component<BlockDes>();
    // Must be set before the first step, which is when the block takes its full health over as its
    // current health.
    b->MaxHp = c.max_hp;
    eng.run_step_frame();
    GameObject* weapon = eng.create_object("Blade");
    weapon->set_tag(strings::kTagWeapon);
    Collision2D hit;
    hit.game_object = weapon;
    int n = 0;
    while (block->active_self() && n < 100) {
      // Calls the handler directly, so the count rests on the health alone and not on how a ball
      // bounces.
      b->on_collision_enter(hit);
      ++n;
    }
    EXPECT_EQ(n, c.hits) << "full health " << c.max_hp;
  }
}

// ---- blockrepul --------------------------------------------------------------------------

TEST_F(PropWorld, ARepellingBlockFlashesGreenAndFadesIn18Steps) {
  GameObject* block = build_blockrepul(map, {0, 0}, {2, 1});
  auto* r = block->get_component<blockrepul>();
  ball({0, 1}, strings::kTagProp, 16);
  int until_touch = 0;
  while (r->colorIntensity == 0 && until_touch++ < 100) eng.run_step_frame();
  // The step of the contact has faded once already.
  EXPECT_EQ(r->colorIntensity, 1);
  int fade = 0;
  while (r->colorIntensity > blockrepul::kFadeFloor) {
    eng.run_step_frame();
    ++fade;
  }
  // The intensity falls from 1 to the floor in 18 steps. The ten steps after that show that the
  // green rests at 0.1 and does not go on to black.
  EXPECT_EQ(fade, 18);
  EXPECT_NEAR(r->Bloc->color.g, 0.1f, 1e-4f);
  steps(10);
  EXPECT_NEAR(r->Bloc->color.g, 0.1f, 1e-4f);
}

TEST_F(PropWorld, ARepellingBlockThrowsLooseGroundPiecesOffAtTenMetresPerSecond) {
  build_blockrepul(map, {0, 0}, {2, 1});
  // Piece and crate are alike in size, layer and height and differ in their tag, so the tag alone
  // decides which one is thrown.
  GameObject* piece = ball({-0.5f, 1}, strings::kTagGround, 0);
  GameObject* crate = ball({0.5f, 1}, strings::kTagProp, 0);
  auto* pr = piece->get_component<Rigidbody2D>();
  auto* cr = crate->get_component<Rigidbody2D>();
  float best_piece = 0, best_crate = 0;
  for (int i = 0; i < 40; ++i) {
    eng.run_step_frame();
    // The peak is kept because gravity takes about 0.2 m/s off the throw in every step; the
    // tolerance of 0.3 leaves room for one such step.
    best_piece = std::max(best_piece, pr->velocity().y);
    best_crate = std::max(best_crate, cr->velocity().y);
  }
  EXPECT_NEAR(best_piece, 10, 0.3f);
  EXPECT_LT(best_crate, 2);
}

// ---- TimeBomb ---------------------------------------------------------------------------

TEST_F(PropWorld, TheTimeBombCountsDownEachSecondAndBlowsASecondAfterZero) {
  GameObject* o = build_time_bomb(map, {0, 0.5f});
  auto* bomb = o->get_component<TimeBomb>();
  auto* label = bomb->TimeBombe->get_component<TextRenderer>();
  // The count is drawn by the end of the first step and means nothing before it.
  eng.run_step_frame();
  const int count = bomb->timeToActivate;
  ASSERT_GE(count, 25);
  ASSERT_LE(count, 29);
  // The first tick comes at 0.1 s and already shows one less than the draw. With a draw of 25 the
  // label reads 24 at 0.1 s, 19 at 5.1 s and 0 at 24.1 s, and the bomb blows at 25.1 s. The check
  // at count - 0.02 is the last step before the blast.
  run_until(eng, 0.08);
  EXPECT_EQ(label->text, "");
  run_until(eng, 0.1);
  EXPECT_EQ(label->text, std::to_string(count - 1));
  run_until(eng, 0.1 + 5);
  EXPECT_EQ(label->text, std::to_string(count - 6));
  run_until(eng, 0.1 + count - 1);
  EXPECT_EQ(label->text, "0");
  run_until(eng, 0.1 + count - 0.02);
  EXPECT_FALSE(bomb->explosion);
  EXPECT_FALSE(bomb->Explosion->active_self());
  run_until(eng, 0.1 + count);
  EXPECT_TRUE(bomb->explosion);
  EXPECT_TRUE(bomb->Explosion->active_self());
  EXPECT_EQ(label->text, "");
  EXPECT_FALSE(o->get_component<SpriteRenderer>()->enabled());
  EXPECT_EQ(o->get_component<Rigidbody2D>()->constraints(), Constraints::FreezeAll);
}

TEST(TimeBombCount, TheDrawnCountRunsFrom25To29) {
  std::set<int> seen;
  // A fresh engine per seed gives independent draws. Comparing whole sets proves two things: no
  // count lies outside 25 to 29, and each of the five does turn up within 60 seeds.
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Engine eng;
    eng.random().set_seed(seed);
    auto* bomb = build_time_bomb(eng.create_object("Map"), {0, 0})->get_component<TimeBomb>();
    eng.run_step_frame();
    seen.insert(bomb->timeToActivate);
  }
  EXPECT_EQ(seen, (std::set<int>{25, 26, 27, 28, 29}));
}

TEST_F(PropWorld, ATimeBombWhoseGateIsShownStopsAndHidesWithoutABlast) {
  // The gate is found by its object's name and counts as shown through its sprite renderer, so it
  // has to carry one. The bomb still marks itself as exploded at the usual time, but the blast
  // object stays off.
  GameObject* gate = eng.create_object(strings::kBombGateObject);
  gate->add_component<SpriteRenderer>();
  auto* bomb = build_time_bomb(map, {0, 0.5f})->get_component<TimeBomb>();
  eng.run_step_frame();
  run_until(eng, 0.1 + bomb->timeToActivate);
  EXPECT_TRUE(bomb->explosion);
  EXPECT_FALSE(bomb->Explosion->active_self());
  EXPECT_FALSE(bomb->get_component<SpriteRenderer>()->enabled());
}

namespace {
// Adds nothing to MatchFixture; it gives the bomb tests that need fighters a suite name of their
// own.
struct BombScene : hf::testing::MatchFixture {};
}  // namespace

TEST_F(BombScene, TheBlastHurtsAFighterBesideTheBombWhateverItsTeam) {
  auto* bomb = build_time_bomb(eng->create_object("Map"), {0, 0.5f})->get_component<TimeBomb>();
  // Two fighters that stand still, one within the blast's reach, one out of it.
  PlayerDirection* near = fighter(2, 0, 0);
  PlayerDirection* far = fighter(12, 1, 0);
  // Draws the count, which the next line needs to work out the time of the blast.
  steps(1);
  const double blast = 0.1 + bomb->timeToActivate;
  run_until(*eng, blast - 0.02);
  EXPECT_FLOAT_EQ(near->CharData->Hp, 1);
  // The extra 0.3 s gives the blast time to reach the nearer fighter, 2 m away; the other stands
  // at 12 m and must keep full health.
  run_until(*eng, blast + 0.3);
  EXPECT_LT(near->CharData->Hp, 1);
  EXPECT_FLOAT_EQ(far->CharData->Hp, 1);
}

// ---- textureChange ----------------------------------------------------------------------

TEST_F(PropWorld, TheNoisePanelRepaintsEveryTwoSecondsWithADriftingOpaqueColour) {
  GameObject* panel = build_noise_panel(map, {0, 5}, 6, 4, 0.5f);
  auto* tex = panel->get_component<PixelTexture>();
  // The first repaint comes at 1 s and the next at 3 s; both are checked one step early and on
  // time.
  run_until(eng, 0.98);
  EXPECT_EQ(tex->uploads, 0);
  run_until(eng, 1);
  EXPECT_EQ(tex->uploads, 1);
  run_until(eng, 2.98);
  EXPECT_EQ(tex->uploads, 1);
  run_until(eng, 3);
  EXPECT_EQ(tex->uploads, 2);
  // The first pixel takes the draw; each next one, down the column and on into the next,
  // drifts at most 0.3 a channel from it (where the store does not clamp).
  const auto first = tex->pixel(0, 0);
  // Channels are stored as bytes, so 0.3 of full is 76.5 and may end up as 76 or 77, and 0.6 is
  // 153.
  EXPECT_LE(first.r, 77);
  EXPECT_GE(first.g, 76);
  EXPECT_GE(first.b, 153);
  for (size_t k = 0; k < tex->pixels.size(); ++k) {
    const auto& p = tex->pixels[k];
    EXPECT_EQ(p.a, 255);
    EXPECT_EQ(tex->cells[k]->color, Color::rgb8(p.r, p.g, p.b, p.a)) << k;
    if (k == 0) continue;
    const auto& q = tex->pixels[k - 1];
    for (auto [a, b] : {std::pair{p.r, q.r}, std::pair{p.g, q.g}, std::pair{p.b, q.b}})
      EXPECT_LE(std::abs(int(a) - int(b)), 77) << k;
  }
  // With 4 rows, index 4 is the top of the second column.
  EXPECT_EQ(tex->pixel(1, 0).r, tex->pixels[4].r);  // column by column
}

// ---- transitionInScene -----------------------------------------------------------------

TEST_F(PropWorld, FadingSpritesFadeInOnceOrFlashEachTimeTheyAreSwitchedOn) {
  struct Case {
    std::string name;
    bool one_time;
    float start;
    std::vector<float> opacity;  // after each step
  };
  const std::vector<Case> cases = {
      {"once: in to 1 and stays", true, 0, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1, 1}},
      {"first activation without once only fades out", false, 0.35f, {0.25f, 0.15f, 0.05f, 0, 0}},
  };
  for (const Case& c : cases) {
    GameObject* o = build_fading_sprite(map, {0, 0}, {1, 1}, Color::white(), c.one_time, 0.1f);
    // Set before the first step, as the opacity to start from. From 0.35 the steps give 0.25, 0.15
    // and 0.05, and the next stops at 0 instead of going below it.
    o->get_component<transitionInScene>()->Transparent = c.start;
    auto* sr = o->get_component<SpriteRenderer>();
    for (size_t i = 0; i < c.opacity.size(); ++i) {
      eng.run_step_frame();
      EXPECT_NEAR(sr->color.a, c.opacity[i], 1e-5f) << c.name << ", step " << i + 1;
    }
  }
}

TEST_F(PropWorld, AFlashTurnsBackAt08AndFadesOut) {
  GameObject* o = build_fading_sprite(map, {0, 0}, {1, 1}, Color::white(), false, 0.1f);
  auto* sr = o->get_component<SpriteRenderer>();
  steps(3);
  // The first activation merely fades out, so the sprite has to go off and on again before it
  // flashes. It then climbs by 0.1 a step to 0.8 and turns back.
  o->set_active(false);
  o->set_active(true);
  const std::vector<float> flash = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.7f, 0.6f};
  for (size_t i = 0; i < flash.size(); ++i) {
    eng.run_step_frame();
    EXPECT_NEAR(sr->color.a, flash[i], 1e-5f) << "step " << i + 1;
  }
  // From 0.6 six steps reach zero; the other four show that it stays exactly there.
  steps(10);
  EXPECT_EQ(sr->color.a, 0);
}
