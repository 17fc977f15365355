/*
 * Throws ink blobs from a brush and checks what becomes of them: tied to a body they hit, hardened
 * into a terrain bar, or turned into a crate. A blob gets its brush before it is switched on,
 * ignores contacts during its first three steps, and then acts on the first contact that suits it.
 * Blobs thrown from one brush compete for its single joint, and bars and crates come from a fixed
 * set of pieces. The fixture keeps brush and blobs from falling, so link lengths can be read off
 * the coordinates.
 */
#include <gtest/gtest.h>

#include "weapons/effects/effects_fixture.h"
#include "weapons/effects/ink.h"

using namespace hf;
using hf::testing::EffectsFixture;
using assets::Part;

namespace {
// The brush side of a throw: the ink ability's brush body, which carries the tying joint.
struct Brush : Behaviour<Brush>, InkThrower {};

struct Ink : EffectsFixture {
  PlayerDirection* owner = nullptr;
  Rigidbody2D* brush = nullptr;
  void SetUp() override {
    EffectsFixture::SetUp();
    owner = still_fighter(-8, 0);
    GameObject* b = eng->create_object("Brush");
    b->transform().set_position(Vec3{0, 10, 0});
    brush = b->add_component<Rigidbody2D>();
    // The brush has to stay at (0, 10), since each expected link length is measured from there.
    brush->set_body_type(BodyType::Kinematic);
    auto* dj = b->add_component<DistanceJoint2D>();
    // The joint ties nothing until a blob sticks to something and switches it on.
    dj->set_enabled(false);
    b->add_component<Brush>()->rb = brush;
  }
  // Gives a blob that hangs still at the given place. The link to the brush and the zero gravity
  // are set before the switch-on, so both hold from its first step.
  Encre* blob(Vec2 at) {
    GameObject* o = spawn(assets::kInkBlobTemplate, at, owner);
    auto* e = o->get_component<Encre>();
    e->inkAb = brush->get_component<Brush>();
    o->get_component<Rigidbody2D>()->set_gravity_scale(0);
    o->set_active(true);
    return e;
  }
};
}  // namespace

TEST_F(Ink, ABlobIgnoresItsFirstThreeStepsThenTiesAndLivesTwiceTheLinkLonger) {
  Encre* e = blob({0, 22.7f});
  GameObject* prop = loose("Crate", {0, 22.7f}, layers::kProp);
  steps(3);
  e->on_collision_enter(touch(prop));
  EXPECT_EQ(e->state, Encre::kFlying);
  steps(1);
  // Read right before the contact, so the difference below is due to the tie alone. The counter is
  // set back by 2 x 12, the 12.7 m link being cut to whole metres, and that lengthens the blob's
  // life.
  const int life = e->dit->time;
  e->on_collision_enter(touch(prop));
  EXPECT_EQ(e->state, Encre::kTied);
  EXPECT_EQ(life - e->dit->time, 24);  // a 12.7 m link: 2 x 12
  EXPECT_EQ(e->dj->connected_body(), prop->get_component<Rigidbody2D>());
  EXPECT_TRUE(e->dj->enabled());
  // The ink line runs from the brush to the tied body.
  steps(1);
  EXPECT_EQ(e->TraitEncre->get_position(0), Vec3(0, 10, 0));
  EXPECT_EQ(e->TraitEncre->get_position(1), Vec3(prop->transform().position2(), 0));
  // Another blob is never tied to.
  Encre* other = blob({3, 12});
  // Four steps take this blob past the time in which it ignores everything, so the refusal is due
  // to what it touched.
  steps(4);
  other->on_collision_enter(touch(e->game_object()));
  EXPECT_NE(other->state, Encre::kTied);
}

TEST_F(Ink, TheTiedBodyIsPulledAlongTheStickByTheClampedAngle) {
  struct Case { Vec2 motion, stick; float angle; };
  // The angle lies between the owner's motion and the stick. Opposite directions give the full
  // 180, equal ones are raised from 0 to 10, and an owner at rest also gets 10. No stick means no
  // pull at all.
  for (Case c : {Case{{1, 0}, {-1, 0}, 180}, Case{{1, 0}, {1, 0}, 10}, Case{{0, 0}, {-1, 0}, 10}, Case{{1, 0}, {0, 0}, 0}}) {
    Encre* e = blob({0, 15});
    GameObject* prop = loose("Crate", {0, 15}, layers::kProp);
    steps(4);
    e->on_collision_enter(touch(prop));
    auto* rb = prop->get_component<Rigidbody2D>();
    // Clears whatever the body picked up before, so the speed read below comes from one step of
    // pull.
    rb->set_velocity({});
    // Without this, one step of falling would bend the owner's motion and with it the angle.
    owner->AvanceCorps->set_gravity_scale(0);
    owner->AvanceCorps->set_velocity(c.motion);
    owner->direction = c.stick;
    steps(1);
    // Force over mass for one step of 0.02 s. With a Dist of 5 and 1 kg, 180 gives 5.4 m/s and 10
    // gives 0.3 m/s.
    const float expected = c.angle * (e->Dist / 5) * 1.5f / rb->mass() * 0.02f;
    // The tolerance is 2 per cent of the expected speed, plus a small fixed part for the case
    // where zero is expected.
    EXPECT_NEAR(rb->velocity().length(), expected, expected * 0.02f + 1e-3f) << c.angle;
    e->game_object()->set_active(false);
    prop->set_active(false);
  }
}

TEST_F(Ink, ABlobHardensIntoABlackTerrainBarOrAfter30StepsBecomesACyanCrate) {
  // Level with the brush and 4 m from it, which makes the length of the bar exactly 4.
  Encre* e = blob({4, 10});
  GameObject* wall = eng->create_object("Wall");
  wall->set_layer(layers::kTerrain);
  steps(4);
  e->on_collision_enter(touch(wall));
  EXPECT_FALSE(e->game_object()->active_self());
  GameObject* bar = e->Solid[0].get();
  EXPECT_TRUE(bar->active_self());
  EXPECT_EQ(bar->layer(), layers::kTerrain);
  EXPECT_TRUE(bar->compare_tag(strings::kTagBounceGround));
  EXPECT_EQ(e->sps[0]->color, Color(0, 0, 0, 1));
  EXPECT_EQ(e->rbs[0]->constraints(), Constraints::FreezeAll);
  EXPECT_EQ(e->dits[0]->time, -80);
  EXPECT_EQ(e->colWeaps[0]->TimeCollision, 20);
  EXPECT_FALSE(e->colWeaps[0]->enabled());
  EXPECT_NEAR(bar->transform().local_scale().x, 4, 1e-3);  // brush to blob
  // A block on the terrain layer neither ties nor hardens; the blob then crates at step 30.
  Encre* c = blob({-3, 10});
  GameObject* block = eng->create_object("Block");
  block->set_layer(layers::kTerrain);
  block->set_tag(strings::kTagBlock);
  steps(5);
  c->on_collision_enter(touch(block));
  // With the five steps above this is step 29, the last one on which the blob is still a blob.
  steps(24);
  EXPECT_TRUE(c->game_object()->active_self());
  steps(1);
  EXPECT_FALSE(c->game_object()->active_self());
  GameObject* crate = c->Solid[0].get();
  EXPECT_EQ(crate->layer(), layers::kProp);
  EXPECT_TRUE(crate->compare_tag(strings::kTagGround));
  EXPECT_EQ(c->sps[0]->color, Color(0, 1, 1, 1));
  EXPECT_LE(c->colWeaps[0]->TimeCollision, 0);  // it may hit at once
  EXPECT_GE(c->colWeaps[0]->TimeCollision, -1);
  // With every piece in use, the blob just goes.
  for (auto& p : c->Solid) p->set_active(true);
  Encre* last = blob({2, 12});
  steps(30);
  EXPECT_FALSE(last->game_object()->active_self());
}

TEST_F(Ink, ACrateFromABarOfTwentySquaresUpThenShrinksToFive) {
  GameObject* o = eng->create_object("Piece");
  // The piece is put together while switched off, so its collider and its starting scale are in
  // place when it is switched on.
  o->set_active(false);
  o->transform().set_local_scale(Vec3{20, 1, 1});
  auto* box = o->add_component<BoxCollider2D>();
  auto* s = o->add_component<solidEncre>();
  s->box = box;
  o->set_active(true);
  steps(1);
  EXPECT_FALSE(box->enabled());
  // Each step moves a quarter of the difference from the long side to the short one. The
  // difference of 19 gives 4.75, so 20 becomes 15.25 and 1 becomes 5.75.
  EXPECT_NEAR(s->xDim, 15.25f, 1e-4);
  EXPECT_NEAR(s->yDim, 5.75f, 1e-4);
  steps(1);
  EXPECT_NEAR(s->xDim - s->yDim, 4.75f, 1e-4);  // the difference halves each step
  // Halving 4.75 gets below 0.1 after six steps, well under the limit of 10. The cap of 20 ends
  // the loop if the sides never meet.
  int n = 0;
  while (std::fabs(s->xDim - s->yDim) > 0.1f && n++ < 20) steps(1);
  EXPECT_LT(n, 10);
  // The collider is off while the shape is still changing and returns once the sides are nearly
  // equal.
  EXPECT_TRUE(box->enabled());
  steps(100);
  EXPECT_NEAR(o->transform().local_scale().x, 5, 0.5f);
  EXPECT_NEAR(o->transform().local_scale().y, 5, 0.5f);
}

TEST_F(Ink, ANewerBlobTakesTheBrushJointOverAndTheEarlierTieEndsCleanly) {
  Encre* first = blob({0, 14});
  Encre* second = blob({2, 14});
  GameObject* a = loose("A", {0, 14}, layers::kProp);
  GameObject* b = loose("B", {2, 14}, layers::kProp);
  steps(4);
  first->on_collision_enter(touch(a));
  second->on_collision_enter(touch(b));
  // The blob that lost the joint ends on the next step. It must not release the joint in doing so,
  // since the joint now holds the second blob's body.
  steps(1);
  EXPECT_FALSE(first->game_object()->active_self());
  EXPECT_TRUE(second->game_object()->active_self());
  EXPECT_EQ(second->dj->connected_body(), b->get_component<Rigidbody2D>());
  EXPECT_TRUE(second->dj->enabled());
}
