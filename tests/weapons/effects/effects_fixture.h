// A small match with the shared effect templates: fighters of the real template, a flat
// ground, and helpers that spawn an effect bound to an owner and read contacts as the physics
// layer reports them.
#pragma once

#include <string>

#include "assets/effects/effect_templates.h"
#include "assets/fighter_template.h"
#include "weapons/framework/effect.h"
#include "weapons/weapon_fixture.h"

namespace hf::testing {

class EffectsFixture : public WeaponFixture {
 protected:
  // Instantiates template `name` at `at`, binds it to `owner` (linked to its torso) and leaves
  // it switched off, as a kit's pool does.
  GameObject* spawn(const std::string& name, Vec2 at, PlayerDirection* owner = nullptr, int team = 0) {
    GameObject* o = eng->instantiate(name, Vec3{at, 0});
    if (auto* e = o->get_component<EFFECT_CLASS>())
      e->Init(owner ? owner->corpsR.get() : nullptr, owner, owner ? owner->Team : team);
    return o;
  }
  static Collision2D touch(GameObject* other, Vec2 at = {}, Rigidbody2D* rb = nullptr) {
    Collision2D c;
    c.game_object = other;
    c.rigidbody = rb ? rb : (other ? other->get_component<Rigidbody2D>() : nullptr);
    c.contact_count = 1;
    c.contacts[0] = {at, {0, 1}};
    return c;
  }
  GameObject* part(PlayerDirection* p, assets::Part which) {
    return assets::fighter_parts(p)[static_cast<int>(which)];
  }
  Collider2D& collider_of(PlayerDirection* p, assets::Part which) { return *part(p, which)->get_component<Collider2D>(); }
  // A loose object on `layer` with a body (gravity off) and a collider.
  GameObject* loose(const std::string& name, Vec2 at, int layer, const std::string& tag = "Untagged") {
    GameObject* o = eng->create_object(name);
    o->set_layer(layer);
    o->set_tag(tag);
    o->transform().set_position(Vec3{at, 0});
    o->add_component<Rigidbody2D>()->set_gravity_scale(0);
    o->add_component<CircleCollider2D>()->set_radius(0.2f);
    return o;
  }
  int object_count() const {
    int n = 0;
    eng->for_each_object([&](GameObject*) { ++n; });
    return n;
  }
};

}  // namespace hf::testing
