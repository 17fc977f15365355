// Cost of a physics step of four ragdoll fighters on a ground, through the physics layer and
// on bare Box2D, with the same bodies, shapes, masses and hinges. The layer's step also keeps
// every transform in step with its body.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace {

// A stick fighter of 11 boxes and 10 limited, motored hinges, in metres and degrees.
struct Part {
  float x, y, w, h;
};
struct Hinge {
  int body, connected;
  float x, y;  // anchor in world space (fighter at the origin)
  float min, max;
};
const Part kParts[] = {
    {0, 2.0f, 0.5f, 1.0f},     // 0 torso
    {0, 2.8f, 0.5f, 0.5f},     // 1 head
    {-0.4f, 2.2f, 0.2f, 0.6f}, // 2, 3 upper arms
    {0.4f, 2.2f, 0.2f, 0.6f},
    {-0.4f, 1.6f, 0.2f, 0.6f}, // 4, 5 lower arms
    {0.4f, 1.6f, 0.2f, 0.6f},
    {-0.15f, 1.1f, 0.25f, 0.7f},  // 6, 7 thighs
    {0.15f, 1.1f, 0.25f, 0.7f},
    {-0.15f, 0.4f, 0.25f, 0.7f},  // 8, 9 shins
    {0.15f, 0.4f, 0.25f, 0.7f},
    {0, 1.55f, 0.4f, 0.2f},    // 10 hips
};
const Hinge kHinges[] = {
    {1, 0, 0, 2.5f, -25, 25},    {2, 0, -0.4f, 2.5f, -90, 90}, {3, 0, 0.4f, 2.5f, -90, 90},
    {4, 2, -0.4f, 1.9f, -60, 60}, {5, 3, 0.4f, 1.9f, -60, 60}, {10, 0, 0, 1.5f, -25, 25},
    {6, 10, -0.15f, 1.45f, -50, 50}, {7, 10, 0.15f, 1.45f, -50, 50}, {8, 6, -0.15f, 0.75f, -90, 0},
    {9, 7, 0.15f, 0.75f, 0, 90},
};
constexpr int kFighters = 4;
constexpr float kMotorSpeed = 60;    // degrees per second
constexpr float kMotorTorque = 40;   // newton-metres
constexpr int kFlipSteps = 25;       // the motors turn about every half second
constexpr float kStep = 0.02f;

float fighter_x(int f) { return -6.0f + 4.0f * f; }
float motor_speed(int hinge, bool flipped) { return (hinge % 2 ? kMotorSpeed : -kMotorSpeed) * (flipped ? -1 : 1); }

// ---- through the physics layer ------------------------------------------------------

struct LayerScene {
  hf::Engine eng;
  std::vector<hf::Rigidbody2D*> bodies;
  std::vector<hf::HingeJoint2D*> hinges;
  int step = 0;

  LayerScene() {
    hf::Physics2D::reset_settings();
    hf::GameObject* ground = eng.create_object("ground");
    ground->transform().set_position(hf::Vec2{0, -0.5f});
    ground->add_component<hf::BoxCollider2D>()->set_size({100, 1});
    for (int f = 0; f < kFighters; ++f) {
      hf::GameObject* root = eng.create_object("fighter");
      const size_t first = bodies.size();
      for (const Part& p : kParts) {
        hf::GameObject* o = eng.create_object("part", root);
        o->transform().set_position(hf::Vec2{fighter_x(f) + p.x, p.y});
        auto* rb = o->add_component<hf::Rigidbody2D>();
        rb->set_collision_group(f + 1);
        o->add_component<hf::BoxCollider2D>()->set_size({p.w, p.h});
        bodies.push_back(rb);
      }
      for (int i = 0; i < static_cast<int>(std::size(kHinges)); ++i) {
        const Hinge& h = kHinges[i];
        hf::Rigidbody2D* own = bodies[first + h.body];
        auto* j = own->game_object()->add_component<hf::HingeJoint2D>();
        j->set_anchor(own->transform().inverse_transform_point({fighter_x(f) + h.x, h.y}));
        j->set_connected_body(bodies[first + h.connected]);
        j->set_use_limits(true);
        j->set_limits(h.min, h.max);
        j->set_use_motor(true);
        j->set_motor_speed(motor_speed(i, false));
        j->set_max_motor_torque(kMotorTorque);
        hinges.push_back(j);
      }
    }
  }
  void run_step() {
    if (++step % kFlipSteps == 0)
      for (size_t i = 0; i < hinges.size(); ++i)
        hinges[i]->set_motor_speed(motor_speed(static_cast<int>(i % std::size(kHinges)), (step / kFlipSteps) % 2));
    eng.run_step_frame();
  }
};

// ---- on bare Box2D ------------------------------------------------------------------------

struct Box2dScene {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<b2Body*> bodies;
  std::vector<b2RevoluteJoint*> hinges;
  int step = 0;

  Box2dScene() {
    b2BodyDef gd;
    gd.position.Set(0, -0.5f);
    b2PolygonShape gs;
    gs.SetAsBox(50, 0.5f);
    b2FixtureDef gf;
    gf.shape = &gs;
    gf.friction = 0.4f;
    world.CreateBody(&gd)->CreateFixture(&gf);
    for (int f = 0; f < kFighters; ++f) {
      const size_t first = bodies.size();
      for (const Part& p : kParts) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(fighter_x(f) + p.x, p.y);
        bd.angularDamping = 0.05f;
        b2Body* b = world.CreateBody(&bd);
        b2PolygonShape s;
        s.SetAsBox(p.w / 2, p.h / 2);
        b2FixtureDef fd;
        fd.shape = &s;
        fd.density = 1;
        fd.friction = 0.4f;
        fd.filter.groupIndex = static_cast<int16>(-(f + 1));
        b->CreateFixture(&fd);
        // 1 kg each, as the layer gives them.
        b2MassData md;
        b->GetMassData(&md);
        md.I *= 1 / md.mass;
        md.mass = 1;
        b->SetMassData(&md);
        bodies.push_back(b);
      }
      for (int i = 0; i < static_cast<int>(std::size(kHinges)); ++i) {
        const Hinge& h = kHinges[i];
        b2RevoluteJointDef jd;
        jd.Initialize(bodies[first + h.connected], bodies[first + h.body], b2Vec2(fighter_x(f) + h.x, h.y));
        // A hinge measures the connected body's angle relative to its own: Box2D's angle of
        // (connected, own), negated. The limits and the motor follow suit.
        jd.enableLimit = true;
        jd.lowerAngle = -h.max * b2_pi / 180;
        jd.upperAngle = -h.min * b2_pi / 180;
        jd.enableMotor = true;
        jd.motorSpeed = -motor_speed(i, false) * b2_pi / 180;
        jd.maxMotorTorque = kMotorTorque;
        hinges.push_back(static_cast<b2RevoluteJoint*>(world.CreateJoint(&jd)));
      }
    }
  }
  void run_step() {
    if (++step % kFlipSteps == 0)
      for (size_t i = 0; i < hinges.size(); ++i)
        hinges[i]->SetMotorSpeed(-motor_speed(static_cast<int>(i % std::size(kHinges)), (step / kFlipSteps) % 2) *
                                 b2_pi / 180);
    world.Step(kStep, 8, 3);
  }
};

// The comparison holds only while both scenes move alike: after the settling steps every body
// is within a centimetre of its twin.
bool same_motion(int steps) {
  LayerScene layer;
  Box2dScene bare;
  for (int i = 0; i < steps; ++i) {
    layer.run_step();
    bare.run_step();
  }
  for (size_t i = 0; i < bare.bodies.size(); ++i) {
    hf::Vec2 p = layer.bodies[i]->position();
    b2Vec2 q = bare.bodies[i]->GetPosition();
    if (std::fabs(p.x - q.x) > 0.01f || std::fabs(p.y - q.y) > 0.01f) return false;
  }
  return true;
}

}  // namespace

// Both start after the fighters have fallen onto the ground and settled into their motion.
static void BM_RagdollStepLayer(benchmark::State& state) {
  static const bool alike = same_motion(100);
  if (!alike) {
    state.SkipWithError("the layer's scene and the bare one no longer move alike");
    return;
  }
  LayerScene scene;
  for (int i = 0; i < 100; ++i) scene.run_step();
  for (auto _ : state) scene.run_step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RagdollStepLayer);

static void BM_RagdollStepBox2d(benchmark::State& state) {
  Box2dScene scene;
  for (int i = 0; i < 100; ++i) scene.run_step();
  for (auto _ : state) scene.run_step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RagdollStepBox2d);
