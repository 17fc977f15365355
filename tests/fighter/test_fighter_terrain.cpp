// The fighter on a small arena of this test's own: a pit wider than a stride and a step of
// half its height. Walking feels gravity: it falls into the pit, a jump carries it across, and
// it climbs the step.
#include <gtest/gtest.h>

#include "assets/fighter_moves.h"
#include "assets/fighter_template.h"
#include "fighter/human_input.h"
#include "support/match_fixture.h"

using namespace hf;
using hf::testing::MatchFixture;

namespace {
constexpr float kHeight = 2.34f;  // the fighter, feet to the top of the head (metres)
constexpr float kPitLeft = 0, kPitRight = 5;  // the pit: 5 m across, two strides and more

struct Terrain : MatchFixture {
  PlayerDirection* a = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    eng->find("Ground")->set_active(false);
  }
  void slab(float x0, float x1, float top) {
    GameObject* g = eng->create_object("Slab");
    g->set_tag(strings::kTagGround);
    g->set_layer(layers::kTerrain);
    g->transform().set_position(Vec3{(x0 + x1) / 2, top - 1, 0});
    g->add_component<BoxCollider2D>()->set_size({x1 - x0, 2});
  }
  // A standing fighter at x, stick idle, past the match's first 150 steps.
  void stand(float x, float y = 0) {
    a = fighter(x, 0, 0, y);
    a->get_component<humCont>()->set_enabled(false);  // the test holds the stick
    assets::add_jump_and_shield(a);
    seconds(3.2f);
  }
  void hold(Vec2 stick, float s) {
    const int n = static_cast<int>(s / 0.02f + 0.5f);
    for (int i = 0; i < n; ++i) {
      a->direction = stick;
      steps(1);
    }
  }
  Vec2 torso() const { return a->corpsR->position(); }
};
}  // namespace

TEST_F(Terrain, WalkingIntoAPitFallsIntoIt) {
  slab(-30, kPitLeft, 0);
  slab(kPitRight, 30, 0);
  stand(-4);
  hold({1, 0}, 4);
  EXPECT_LT(torso().y, -3.0f) << "x " << torso().x;
}

TEST_F(Terrain, AJumpCrossesThePit) {
  slab(-30, kPitLeft, 0);
  slab(kPitRight, 30, 0);
  stand(-4);
  hold({1, 0}, 0.3f);
  hold({0.707f, 0.707f}, 2.5f);
  hold({1, 0}, 1);
  EXPECT_GT(torso().x, kPitRight);
  EXPECT_GT(torso().y, 0.5f);
}

TEST_F(Terrain, AStepOfHalfItsHeightIsClimbedWithinASecond) {
  slab(-30, 30, 0);
  slab(0.8f, 30, kHeight / 2);
  stand(-1);
  hold({1, 0}, 1);
  EXPECT_GT(torso().x, 1.5f) << torso().y;
  EXPECT_GT(torso().y, kHeight / 2 + 0.8f) << torso().x;
  hold({1, 0}, 2);
  EXPECT_GT(torso().x, 1.5f) << torso().y;
}
