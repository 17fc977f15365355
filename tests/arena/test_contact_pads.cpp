#include <cmath>

#include "arena/pads/contact_pads.h"
#include "core/game_manager.h"
#include "fighter/char_hp.h"
#include "support/temp_dir.h"
#include "platform/files/files.h"
#include "tile_fixture.h"

using namespace hf;
using namespace hf::testing;

namespace {

// A fighter reduced to its torso: one body on a fighter layer with its health, no joints, so
// that the velocity a pad gives is the velocity it keeps.
struct PadTest : TileFixture {
  TempDir dir;
  GameManager* gm = nullptr;
  CharHP* hp = nullptr;
  Rigidbody2D* torso = nullptr;

  void SetUp() override {
    TileFixture::SetUp();
    files::set_data_dir(dir.path());
    Physics2D::set_gravity({0, 0});
    gm = eng.create_object(strings::kGameStateObject)->add_component<GameManager>();
    gm->HealthBar = true;
    GameObject* t = eng.create_object("Torso");
    t->set_layer(layers::kTeamBody[0]);
    torso = t->add_component<Rigidbody2D>();
    t->add_component<CircleCollider2D>()->set_radius(0.3f);
    hp = t->add_component<CharHP>();
    hp->corps = torso;
    steps(1);
  }
  void TearDown() override {
    GameManager::instance.reset();
    TileFixture::TearDown();
  }
  template <class T>
  T* pad(int id, float x, float y) {
    T* p = placed<T>(id, 1, 1, x, y);
    steps(1);
    return p;
  }
  Collision2D touch(Vec2 normal = {}) {
    Collision2D c;
    c.game_object = torso->game_object();
    c.contact_count = 1;
    c.contacts[0].normal = normal;
    return c;
  }
  float speed() const { return std::sqrt(torso->velocity().x * torso->velocity().x + torso->velocity().y * torso->velocity().y); }
};

}  // namespace

// The velocities are read as the pad's step sets them: the physics engine then keeps a body
// under 2 m per step (100 m/s) within its solve.
TEST_F(PadTest, TheBumperThrowsTheTorsoAt200AwayFromItsCentreThenCoolsDownHalfASecond) {
  auto* b = pad<bumper>(6, -3, 4);
  b->on_collision_enter(touch());
  b->fixed_update();
  // Away from the centre: the torso is 3 m right and 4 m below.
  EXPECT_NEAR(torso->velocity().x, 120, 0.01f);
  EXPECT_NEAR(torso->velocity().y, -160, 0.01f);
  steps(5);  // the picture is back at rest five steps after the throw
  EXPECT_FALSE(b->enabled());
  torso->set_velocity({0, 0});
  torso->set_position({0, 0});
  steps(18);  // 0.46 s after the touch: still cooling down
  b->on_collision_enter(touch());
  steps(1);
  EXPECT_EQ(speed(), 0);
  steps(2);  // 0.52 s
  b->on_collision_enter(touch());
  b->fixed_update();
  EXPECT_NEAR(speed(), 200, 0.01f);
}

TEST_F(PadTest, AFighterAtTheBumpersExactCentreIsNotThrownButTheBumperCoolsDown) {
  auto* b = pad<bumper>(6, 0, 0);
  b->on_collision_enter(touch());
  steps(1);
  EXPECT_EQ(speed(), 0);
  EXPECT_TRUE(b->cooldown);
}

TEST_F(PadTest, TheDamagePadKnocksBackAt150AndHurtsOnlyWithHealthBars) {
  struct Case {
    bool health_bars;
    float damage_mult, hp_after;
  };
  float x = 0;
  for (const Case& c : {Case{true, 1, 0.9f}, Case{true, 2, 0.8f}, Case{false, 1, 1}}) {
    gm->HealthBar = c.health_bars;
    gm->damageMult = c.damage_mult;
    hp->Hp = 1;
    torso->set_velocity({0, 0});
    auto* p = pad<damageFunc>(11, x += 10, -2);
    // The pad receives a normal pointing down into it; the knock-back points up, away from it.
    p->on_collision_enter(touch({0, -1}));
    p->fixed_update();
    EXPECT_NEAR(torso->velocity().y, 150, 0.01f) << c.health_bars;
    EXPECT_NEAR(hp->Hp, c.hp_after, 1e-5f) << c.health_bars << " x" << c.damage_mult;
    EXPECT_FALSE(p->enabled());
  }
}

TEST_F(PadTest, APushPlatformTravels150StepsPerTouchAlongItsUpDirection) {
  auto* p = pad<AdvancePlatform>(3, 20, 0);
  p->transform().set_rotation(-90);  // its up direction is now +x
  p->on_collision_enter(touch());
  steps(1);
  EXPECT_NEAR(p->rb->velocity().x, 3, 1e-3f);
  steps(148);
  EXPECT_TRUE(p->enabled());
  p->on_collision_enter(touch());  // a touch while moving keeps the run it started
  steps(1);
  EXPECT_FALSE(p->enabled());
  EXPECT_EQ(p->rb->linear_drag(), 1000);
}
