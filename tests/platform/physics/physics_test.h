// Shared scene pieces of the physics tests: a ground, boxes and balls, and a contact recorder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace hf::test {

// Counts every contact report its object receives and keeps the last of each kind.
struct ContactLog : Behaviour<ContactLog> {
  int enter = 0, stay = 0, exit = 0;
  int trigger_enter = 0, trigger_stay = 0, trigger_exit = 0;
  Collision2D first_enter, last_stay, last_exit;
  std::vector<std::string>* order = nullptr;  // names of the others, in report order
  void on_collision_enter(const Collision2D& c) override {
    if (enter++ == 0) first_enter = c;
    if (order) order->push_back(game_object()->name() + "<" + c.game_object->name());
  }
  void on_collision_stay(const Collision2D& c) override {
    ++stay;
    last_stay = c;
  }
  void on_collision_exit(const Collision2D& c) override {
    ++exit;
    last_exit = c;
  }
  void on_trigger_enter(Collider2D&) override { ++trigger_enter; }
  void on_trigger_stay(Collider2D&) override { ++trigger_stay; }
  void on_trigger_exit(Collider2D&) override { ++trigger_exit; }
};

struct PhysicsTest : ::testing::Test {
  Engine eng;

  void SetUp() override { Physics2D::reset_settings(); }
  void TearDown() override { Physics2D::reset_settings(); }

  void steps(int n) {
    for (int i = 0; i < n; ++i) eng.run_step_frame();
  }
  static constexpr float dt = 0.02f;

  // A static slab whose top is at y = top.
  GameObject* ground(float top = 0, int layer = 0, float width = 40, float x = 0) {
    GameObject* g = eng.create_object("ground");
    g->set_layer(layer);
    g->transform().set_position(Vec2{x, top - 0.5f});
    g->add_component<BoxCollider2D>()->set_size({width, 1});
    return g;
  }
  Rigidbody2D* box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, int layer = 0) {
    GameObject* o = eng.create_object(name);
    o->set_layer(layer);
    o->transform().set_position(at);
    auto* rb = o->add_component<Rigidbody2D>();
    o->add_component<BoxCollider2D>()->set_size(size);
    return rb;
  }
  Rigidbody2D* ball(const std::string& name, Vec2 at, float radius = 0.5f, int layer = 0) {
    GameObject* o = eng.create_object(name);
    o->set_layer(layer);
    o->transform().set_position(at);
    auto* rb = o->add_component<Rigidbody2D>();
    o->add_component<CircleCollider2D>()->set_radius(radius);
    return rb;
  }
  template <class T = ContactLog>
  static T* log_on(Component* c) {
    return c->game_object()->add_component<T>();
  }
};

}  // namespace hf::test
