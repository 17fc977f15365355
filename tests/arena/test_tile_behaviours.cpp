/*
 * Puts tiles into a play-test by kind number and checks what each kind does to its body, its looks
 * and its neighbours. Time is counted in fixed steps of 0.02 s, so many checks come in pairs, one
 * on the last step before a change and one on the step that brings it. Contacts are either left to
 * the physics or, where only the reaction matters, made up by a Toucher and handed straight to the
 * tile's handler. Drivers and switches first need some steps to find the tiles they act on. The
 * last test ends the play-test and checks that the editing state returns.
 */
#include <cmath>

#include "arena/movers.h"
#include "arena/switch_blocks.h"
#include "arena/tile_blocks.h"
#include "arena/tile_drivers.h"
#include "core/strings.h"
#include "tile_fixture.h"

using namespace hf;
using namespace hf::testing;

namespace {

// A contact from an object of that layer (what a handler is told about).
struct Toucher {
  // Held by reference, so a Toucher must not outlive its engine. The object it creates stays in
  // the engine afterwards, since nothing here destroys it.
  Engine& eng;
  GameObject* o;
  Toucher(Engine& e, int layer) : eng(e), o(e.create_object("toucher")) { o->set_layer(layer); }
  // Fills in just the other object and the relative velocity; the remaining fields keep their
  // defaults. A handler that starts to read more of the contact needs those fields set here too.
  Collision2D hit(Vec2 relative_velocity = {}) const {
    Collision2D c;
    c.game_object = o;
    c.relative_velocity = relative_velocity;
    return c;
  }
};

}  // namespace

// Both axes count: tile 1 at scale 3 has 9 + 9 = 18, and 18 / 10 = 1.8. At scale 1 it gets 0.2,
// raised to 0.5, and at scale 50 it gets 500, cut to 200. Tile 12 at scale 30 would be 90 and
// stops at 50, while tile 13 stops at 20. Tile 14 is expected to weigh 50 at scale 3.
TEST_F(TileFixture, TilesThatComputeTheirMassFollowTheMassRule) {
  struct Case {
    int id;
    float s;
    float mass;
  };
  // |scale|^2 / 10 within [0.5, 200] for tile 1; / 20 within [1, 50] for 12, [1, 20] for 13.
  for (const Case& c : {Case{1, 1, 0.5f}, Case{1, 3, 1.8f}, Case{1, 10, 20}, Case{1, 50, 200}, Case{12, 3, 1},
                        Case{12, 7, 4.9f}, Case{12, 30, 50}, Case{13, 5, 2.5f}, Case{13, 30, 20}, Case{14, 3, 50}}) {
    // No step runs between placing and reading, so the mass must already be set when the tile is
    // handed back.
    Tile* t = placed<Tile>(c.id, c.s, c.s, 0, 100.0f * c.id);
    ASSERT_TRUE(t && t->rb);
    EXPECT_NEAR(t->rb->mass(), c.mass, 1e-4f) << "tile " << c.id << " at scale " << c.s;
  }
}

TEST_F(TileFixture, APlayedTileTakesItsKindsTagLayerAndBody) {
  EXPECT_EQ(place(2, 1, 1, 0, 0)->tag(), strings::kTagBounceGround);
  EXPECT_EQ(place(14, 1, 1, 3, 0)->tag(), strings::kTagBounceGround);
  GameObject* prop = place(24, 1, 1, 6, 0);
  EXPECT_EQ(prop->tag(), strings::kTagProp);
  EXPECT_EQ(prop->layer(), layers::kProp);
  EXPECT_EQ(prop->get_component<Rigidbody2D>()->body_type(), BodyType::Dynamic);
  GameObject* ground = place(0, 1, 1, 9, 0);
  EXPECT_EQ(ground->layer(), layers::kTerrain);
  EXPECT_EQ(ground->get_component<Rigidbody2D>()->body_type(), BodyType::Static);
  // Tile 7 keeps the tile layer for 0.04 s, then lies on the default layer.
  GameObject* seven = place(7, 1, 1, 12, 0);
  // One step is 0.02 s, still inside the 0.04 s; two more make 0.06 s, which is past it.
  steps(1);
  EXPECT_EQ(seven->layer(), layers::kTerrain);
  steps(2);
  EXPECT_EQ(seven->layer(), 0);
}

TEST_F(TileFixture, EditorMarkersAreNeitherDrawnNorSolidInPlay) {
  for (int id : {22, 25, 26, 27}) {
    GameObject* o = place(id, 1, 1, 3.0f * id, 0);
    for (SpriteRenderer* s : o->get_components_in_children<SpriteRenderer>(true)) EXPECT_FALSE(s->enabled()) << id;
    for (Collider2D* c : o->get_components_in_children<Collider2D>(true)) EXPECT_FALSE(c->enabled()) << id;
  }
}

// ---- drivers ----

TEST_F(TileFixture, ATurningDriverTurnsAStaticTile1Point8DegreesAStep) {
  Physics2D::set_gravity({0, 0});
  GameObject* block = place(0, 2, 2, 0, 0);
  rotateFunc* d = placed<rotateFunc>(19, 1, 1, 0.5f, 0);
  steps(2);  // armed, then attached
  ASSERT_EQ(d->connectBody.get(), block);
  // The start angle is read only once the driver is attached, so the two set-up steps do not
  // count. Ten steps of 1.8 degrees then give 18, which is 90 degrees a second.
  const float before = block->transform().rotation();
  steps(10);
  EXPECT_NEAR(block->transform().rotation() - before, 18, 1e-3f);
}

// Pushers and turners on one tile share a single count n, kept in the body's gravity scale as 1 +
// 0.001 n, and each driver multiplies its base speed by it. Two pushers and one turner give a
// scale of 1.003 and make all three run at three times their base speed. Code that changes the
// gravity scale of a driven tile would therefore upset the speeds as well.
TEST_F(TileFixture, DriversOnOneDynamicTileCountThemselvesInItsGravityScale) {
  Physics2D::set_gravity({0, 0});
  struct Case {
    int pushers, turners;
  };
  float y = 0;
  for (const Case& c : {Case{0, 1}, Case{0, 2}, Case{1, 1}, Case{2, 1}}) {
    // Each case gets its own row 20 m further up, so that its drivers cannot pick up the block of
    // an earlier case, which is still in the world.
    y += 20;
    GameObject* block = place(1, 2, 2, 0, y);
    std::vector<avanceFunc*> push;
    std::vector<rotateFunc*> turn;
    for (int i = 0; i < c.pushers; ++i) push.push_back(placed<avanceFunc>(18, 1, 1, 0.3f * i, y));
    for (int i = 0; i < c.turners; ++i) turn.push_back(placed<rotateFunc>(19, 1, 1, -0.3f * i, y));
    // Two steps arm and attach the drivers, as in the test above; the third lets them run with the
    // full count.
    steps(3);
    const int n = c.pushers + c.turners;
    EXPECT_NEAR(block->get_component<Rigidbody2D>()->gravity_scale(), 1 + 0.001f * n, 1e-6f);
    for (auto* p : push) EXPECT_NEAR(p->speed, p->baseSpeed * n, 0.01f) << n;
    for (auto* t : turn) EXPECT_NEAR(t->speed, t->baseSpeed * n, 0.05f) << n;
    // After play the body's gravity scale is 1 again.
    for (auto* p : push) p->disconnect();
    // All drivers leave before the scale is read, pushers first. The check is exact, so no
    // remainder of the 0.001 shares may stay behind.
    for (auto* t : turn) t->disconnect();
    EXPECT_EQ(block->get_component<Rigidbody2D>()->gravity_scale(), 1);
  }
}

TEST_F(TileFixture, AHoldingDriverPinsADynamicTileAndNoDriverTakesAHazard) {
  GameObject* block = place(1, 1, 1, 0, 5);
  stopFunc* hold = placed<stopFunc>(21, 1, 1, 0, 5);
  GameObject* pad = place(11, 1, 1, 20, 0);
  avanceFunc* on_pad = placed<avanceFunc>(18, 1, 1, 20, 0);
  // Long enough, at 1.2 s, for a tile that is not held to fall well beyond the 0.05 m allowed
  // below.
  steps(60);
  EXPECT_EQ(hold->connectBody.get(), block);
  EXPECT_NEAR(block->transform().position().y, 5, 0.05f);
  // The driver over tile 11 finds no body it may take and ends up switched off, and the tile has
  // not moved at all.
  EXPECT_EQ(on_pad->connectBody.get(), nullptr);
  EXPECT_FALSE(on_pad->enabled());
  EXPECT_EQ(pad->transform().position2(), (Vec2{20, 0}));
}

// ---- blocks ----

TEST_F(TileFixture, TouchingConnectedBlocksWeldOnceAndHoldStillFor15Steps) {
  Physics2D::set_gravity({0, -9.81f});
  GameObject* a = place(12, 1, 1, 3, 2);
  // The centres are 0.98 m apart, a little less than the blocks' scale of 1, so the two touch from
  // the start.
  GameObject* b = place(12, 1, 1, 3.98f, 2);
  steps(14);
  EXPECT_EQ(a->get_component<Rigidbody2D>()->constraints(), Constraints::FreezeAll);
  EXPECT_NEAR(a->transform().position().y, 2, 1e-4f);
  steps(1);
  EXPECT_EQ(a->get_component<Rigidbody2D>()->constraints(), Constraints::None);
  // Joints are counted over both blocks, because a pair that welded from each side would hold two.
  const size_t joints = a->get_components<FixedJoint2D>().size() + b->get_components<FixedJoint2D>().size();
  EXPECT_EQ(joints, 1u);
  // The farther block made it.
  EXPECT_EQ(b->get_components<FixedJoint2D>().size(), 1u);
}

TEST_F(TileFixture, EqualWeightsJoinNothing) {
  // The blocks mirror each other about x = 0 and so lie equally far from the origin. Neither is
  // the farther one, which is the one that makes the joint in the test above, so none is made
  // although they touch.
  GameObject* c = place(12, 1, 1, -0.49f, 2);
  GameObject* d = place(12, 1, 1, 0.49f, 2);
  steps(5);
  EXPECT_TRUE(c->get_components<FixedJoint2D>().empty());
  EXPECT_TRUE(d->get_components<FixedJoint2D>().empty());
}

TEST_F(TileFixture, TheBreakableBlockIsFreedOnlyAboveASquaredSpeedOf850) {
  Toucher ball(eng, 0);
  struct Case {
    float speed_squared;
    bool freed;
  };
  float x = 0;
  for (const Case& c : {Case{849.5f, false}, Case{850.5f, true}, Case{2000, true}}) {
    auto* b = placed<breakBlock>(7, 1, 1, x += 5, 0);
    // The handler gets a velocity, so the root is passed and squared again on the other side. 850
    // is a speed of about 29.15 m/s; the cases keep 0.5 away from it so that rounding cannot tip
    // them over.
    b->on_collision_enter(ball.hit({std::sqrt(c.speed_squared), 0}));
    EXPECT_EQ(b->rb->constraints() == Constraints::None, c.freed) << c.speed_squared;
  }
}

TEST_F(TileFixture, AShrinkingBlockOf5By2VanishesInThe101stStepAfterItsTouch) {
  auto* s = placed<small>(5, 5, 2, 0, 0);
  Toucher t(eng, 0);
  s->on_collision_enter(t.hit());
  int gone = 0;
  // Stops at the first step that finds the collider off. If the block never vanishes, gone stays 0
  // and the check against 101 fails.
  for (int i = 1; i <= 200 && !gone; ++i) {
    steps(1);
    if (i == 1) {
      // Both sides lose the same share, 0.8 %: 5 becomes 4.96 and 2 becomes 1.984, so the block
      // keeps its proportions.
      EXPECT_NEAR(s->transform().local_scale().x, 4.96f, 1e-5f);
      EXPECT_NEAR(s->transform().local_scale().y, 1.984f, 1e-5f);
    }
    if (!s->bx->enabled()) gone = i;
  }
  EXPECT_EQ(gone, 101);
  EXPECT_FALSE(s->sp->enabled());
  EXPECT_FALSE(s->enabled());
}

TEST_F(TileFixture, BlinkingBlocksTurnGhostEvery150StepsTheSecondKind147StepsAhead) {
  auto* first = placed<blinkBlock>(4, 1, 1, 0, 0);
  auto* second = placed<blinkBlock>(23, 1, 1, 3, 0);
  auto solid = [](blinkBlock* b) { return b->bc->enabled(); };
  // The second kind starts its count at 147, so it turns at its third step, when the count gets to
  // 150. The first kind is still solid after 2 + 1 + 146 = 149 steps, turns ghost in step 150 and
  // is solid again in step 300. A ghost has its collider off and half its opacity.
  steps(2);
  EXPECT_TRUE(solid(second));
  steps(1);
  EXPECT_FALSE(solid(second));
  EXPECT_FLOAT_EQ(second->sp->color.a, 0.5f);
  steps(146);
  EXPECT_TRUE(solid(first));
  steps(1);  // step 150
  EXPECT_FALSE(solid(first));
  EXPECT_FLOAT_EQ(first->sp->color.a, 0.5f);
  steps(150);
  EXPECT_TRUE(solid(first));
  EXPECT_FLOAT_EQ(first->sp->color.a, 1);
}

// ---- switches ----

TEST_F(TileFixture, ASwitchSwapsTheTwoKindsOfBlockAndLocksFor50Steps) {
  auto* sw = placed<cmdBlocRB>(15, 1, 1, 0, 0);
  auto* on_block = placed<BlocRB>(16, 1, 1, 5, 0);
  auto* off_block = placed<BlocRB>(17, 1, 1, 8, 0);
  steps(26);  // the blocks took the state 0.04 s into play; the switch found them at 0.5 s
  EXPECT_TRUE(on_block->bc->enabled());
  EXPECT_FALSE(off_block->bc->enabled());
  Toucher fighter(eng, layers::kTeamBody[1]);
  // The swap takes effect inside the call: blocks and label are checked without a step in between.
  sw->on_collision_enter(fighter.hit());
  EXPECT_FALSE(on_block->bc->enabled());
  EXPECT_TRUE(off_block->bc->enabled());
  EXPECT_EQ(sw->text->text, strings::kTextSwitchOff);
  steps(49);
  // This touch falls in the lock's 49th step and changes nothing. It does not start the lock anew
  // either, as the touch one step later works.
  sw->on_collision_enter(fighter.hit());  // still locked
  EXPECT_TRUE(off_block->bc->enabled());
  steps(1);
  sw->on_collision_enter(fighter.hit());
  EXPECT_TRUE(on_block->bc->enabled());
  EXPECT_FALSE(off_block->bc->enabled());
  EXPECT_EQ(sw->text->text, strings::kTextSwitchOn);
}

// ---- movers ----

TEST_F(TileFixture, MoverTilesPauseThenRunTheirTwoLegsBackToTheStart) {
  struct Case {
    int id;
    Vec2 out;  // where leg 1 ends, from the start
  };
  // Legs of 160 steps at 3 m/s after a pause of 50: 9.6 m out, and back 160 steps later.
  for (const Case& c : {Case{8, {9.6f, 0}}, Case{9, {0, 9.6f}}}) {
    // The kind number sets the height, 400 and 450 m, which keeps the two movers out of each
    // other's way.
    GameObject* o = place(c.id, 3, 0.5f, 0, 50.0f * c.id);
    const Vec2 start = o->transform().position2();
    steps(50);
    EXPECT_EQ(o->transform().position2(), start) << c.id;
    steps(160);
    EXPECT_NEAR(o->transform().position2().x - start.x, c.out.x, 1e-3f) << c.id;
    EXPECT_NEAR(o->transform().position2().y - start.y, c.out.y, 1e-3f) << c.id;
    steps(160);
    EXPECT_NEAR(o->transform().position2().x, start.x, 1e-3f) << c.id;
    EXPECT_NEAR(o->transform().position2().y, start.y, 1e-3f) << c.id;
    // The start marker stayed behind.
    EXPECT_EQ(o->get_component<Tile>()->sp->transform().parent(), nullptr);
  }
}

TEST_F(TileFixture, TheStationOpensADangerZoneWhenALegHas900StepsLeftAndLightsItsAlarms) {
  auto* train = eng.create_object("Train")->add_component<MovibleObject>();
  train->time1Max = 1000;
  train->time2Max = 1000;
  train->timePauseMax = 1;
  GameObject* zone = eng.create_object("Zone");
  zone->set_active(false);
  auto* alarm = eng.create_object("Alarm")->add_component<SpriteRenderer>();
  auto* station = eng.create_object("Station")->add_component<GareManager>();
  station->TainHaut = train;
  station->Train1 = train->game_object();
  station->ZoneDangeHaut = zone;
  station->AlarmeHaut = alarm;
  steps(1);  // the pause
  // The leg starts at 1000, so 99 steps leave 901 and the zone is still shut; the next step makes
  // it 900 and opens it.
  steps(99);
  EXPECT_FALSE(zone->active_self());
  EXPECT_EQ(train->time1Actual, 901);
  steps(1);
  EXPECT_TRUE(zone->active_self());
  EXPECT_EQ(alarm->color, Color(1, 0, 0, 0.3f));
  // The alarm follows the train's place and not the countdown: with the leg still running, setting
  // the train at x = -80.5 turns the light from red to green.
  train->transform().set_position(Vec3{-80.5f, 0, 0});
  steps(1);
  EXPECT_EQ(alarm->color, Color(0, 0.2f, 0, 0.3f));
}

// ---- the end of a play-test ----

TEST_F(TileFixture, AfterPlayEveryTileIsBackInItsEditingStateAtItsRecordedPose) {
  Physics2D::set_gravity({0, -9.81f});
  GameObject* box = place(1, 1, 1, 0, 5, 30);
  GameObject* bounce = place(2, 1, 1, 4, 0);
  GameObject* prop = place(24, 1, 1, 8, 5);
  GameObject* blink = place(23, 1, 1, 12, 0);
  GameObject* mover = place(8, 1, 1, 16, 0);
  GameObject* under = place(1, 2, 2, 20, 5);
  rotateFunc* turner = placed<rotateFunc>(19, 1, 1, 20, 5);
  // Six seconds leave the tiles in the middle of things: the mover is past its pause of 50 steps
  // and its first leg of 160, so its counter must really be put back to 160.
  steps(300);
  // Makes sure that the box did fall; otherwise the pose checks below would pass without anything
  // having been restored.
  ASSERT_LT(box->transform().position().y, 4);
  // The tiles are taken in whatever order the search gives, so the result must not depend on
  // whether a driver or the tile it turns goes first.
  for (Tile* t : eng.find_objects_of_type<Tile>()) t->RemoveTest();
  EXPECT_EQ(box->transform().position(), (Vec3{0, 5, 1}));
  EXPECT_NEAR(box->transform().rotation(), 30, 1e-4f);
  EXPECT_EQ(box->get_component<Rigidbody2D>()->body_type(), BodyType::Static);
  EXPECT_EQ(bounce->tag(), strings::kTagGround);
  EXPECT_EQ(prop->layer(), layers::kTerrain);
  EXPECT_EQ(prop->tag(), strings::kTagGround);
  EXPECT_EQ(blink->get_component<blinkBlock>()->count, 147);
  EXPECT_FALSE(blink->get_component<blinkBlock>()->enabled());
  EXPECT_EQ(mover->get_component<Tile>()->sp->transform().parent(), &mover->transform());
  EXPECT_EQ(mover->get_component<MovibleObject>()->time1Actual, 160);
  EXPECT_EQ(under->get_component<Rigidbody2D>()->gravity_scale(), 1);
  EXPECT_TRUE(turner->sp->enabled());
  EXPECT_TRUE(turner->cl->enabled());
}
