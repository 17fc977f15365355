/*
 * Switches a placed tile between its editing state and its play behaviour, branching on the id in
 * its record. Test arms the components a kind uses; RemoveTest disarms them and puts the tile back
 * at the recorded pose. OnSave therefore has to run after an edit and before play moves the tile,
 * or the edit is lost on return. Kinds carry different components, so each one is tested for null
 * before use.
 */
#include "editor/tile.h"

#include <algorithm>
#include <cmath>

#include "arena/switch_blocks.h"
#include "arena/tile_drivers.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"

namespace hf {

// Size counts by its square: a 4 by 3 tile with z 0 and d 10 gives 25 / 10 = 2.5, while a 1 by 1
// tile gives 0.2 and is raised to a lo of 0.5.
float Tile::mass_rule(Vec3 s, float d, float lo, float hi) {
  const float m = (s.x * s.x + s.y * s.y + s.z * s.z) / d;
  return m < lo ? lo : std::min(m, hi);
}

void Tile::set_alpha_one() {
  if (sp) sp->color.a = 1;
}

void Tile::Test() {
  GameObject* o = game_object();
  Rigidbody2D* body = rb.get();
  auto dynamic_with_mass = [&](float d, float lo, float hi) {
    if (!body) return;
    body->set_body_type(BodyType::Dynamic);
    body->set_mass(mass_rule(transform().local_scale(), d, lo, hi));
  };
  switch (tileData.id) {
    case 1: dynamic_with_mass(10, 0.5f, 200); break;
    case 2: o->set_tag(strings::kTagBounceGround); break;
    case 3:
      if (body) body->set_body_type(BodyType::Dynamic);
      break;
    case 4:
    case 23:
      set_alpha_one();
      if (bc) bc->set_enabled(true);
      if (bb) bb->set_enabled(true);
      break;
    case 5:
      if (sp) sp->set_enabled(true);
      if (bc) bc->set_enabled(true);
      if (sm) {
        sm->touch = false;
        sm->set_enabled(true);
      }
      break;
    case 7: {
      // The callback holds a Ref and tests it, because the tile can be destroyed during the delay.
      Ref<Tile> self(this);
      invoke("setBug", kBugDelay, [self] {
        if (self) self->setBug();
      });
      break;
    }
    case 8:
    case 9:
      if (mo) mo->set_enabled(true);
      // Once detached, the sprite no longer follows the tile's transform; RemoveTest makes it a
      // child again.
      if (sp) sp->transform().set_parent(nullptr, true);
      break;
    case 10:
      if (body) body->set_body_type(BodyType::Dynamic);
      if (hj) hj->set_enabled(true);
      break;
    case 12:
      dynamic_with_mass(20, 1, 50);
      // The body is dynamic but frozen on every axis, so it stays in place with its mass already
      // set. The step counter is filled before the component is enabled.
      if (body) body->set_constraints(Constraints::FreezeAll);
      if (auto* c = get_component<ConnectedBlock>()) {
        c->time = ConnectedBlock::kWeldSteps;
        c->set_enabled(true);
      }
      break;
    case 13:
      if (body) {
        body->set_body_type(BodyType::Dynamic);
        body->set_angular_drag(0.5f);
        body->set_constraints(Constraints::FreezeAll);
      }
      if (auto* w = get_component<wheelConnect>()) {
        w->time = ConnectedBlock::kWeldSteps;
        w->set_enabled(true);
      }
      // The divisor is that of kind 12 but the cap is lower: a 30 by 30 tile gives 1800 / 20 = 90,
      // which ends at 20 here and at 50 there.
      dynamic_with_mass(20, 1, 20);
      break;
    case 14:
      if (body) {
        body->set_body_type(BodyType::Static);
        body->set_mass(50);
      }
      o->set_tag(strings::kTagBounceGround);
      break;
    case 15:
      if (auto* c = get_component<cmdBlocRB>()) {
        c->searchOther();
        c->setCMD(true);
      }
      break;
    case 16:
    case 17:
      if (auto* b = get_component<BlocRB>()) b->init();
      break;
    case 18:
    case 19:
    case 20:
    case 21: drive(true); break;
    case 24:
      if (body) body->set_body_type(BodyType::Dynamic);
      o->set_tag(strings::kTagProp);
      o->set_layer(layers::kProp);
      break;
    default: break;  // 0, 6, 11, 22, 25, 26, 27: as in the editor
  }
}

void Tile::RemoveTest() {
  GameObject* o = game_object();
  Rigidbody2D* body = rb.get();
  const int id = tileData.id;
  auto make_static = [&] {
    if (body) body->set_body_type(BodyType::Static);
  };
  if (id == 1 || id == 12 || id == 13 || id == 14) make_static();
  if (id == 2) o->set_tag(strings::kTagGround);
  if (id == 3) {
    if (body) body->set_constraints(Constraints::FreezeAll);
    make_static();
  }
  // Play can stop at any point of a blink, so opacity and collider are forced back on. The count
  // returns to 0 here and to kBlinkOffset for kind 23, so the two kinds start from different
  // counts.
  if (id == 4) {
    set_alpha_one();
    if (bc) bc->set_enabled(true);
    if (bb) {
      bb->count = 0;
      bb->set_enabled(false);
    }
  }
  if (id == 7) {
    o->set_layer(layers::kTerrain);
  } else if (id == 5) {
    if (sp) sp->set_enabled(true);
    if (bc) bc->set_enabled(true);
    if (sm) {
      sm->set_enabled(false);
      sm->touch = false;
    }
  }
  // The record holds only x and y. Depth goes back to 1 and the scale's z to 0, so z adds nothing
  // to mass_rule at the next Test.
  transform().set_position(Vec3{tileData.position[0], tileData.position[1], 1});
  transform().set_rotation(tileData.rotation);
  transform().set_local_scale(Vec3{tileData.scale[0], tileData.scale[1], 0});
  if ((id == 8 || id == 9) && mo) {
    mo->set_enabled(false);
    if (sp) sp->transform().set_parent(&transform(), true);
    // The mover is rewound to one fixed point of its first leg, so the next play does not resume
    // where this one stopped.
    mo->state = MovibleObject::kLeg1;
    mo->time1Actual = kMoverRestStep;
    mo->time2Actual = 0;
  }
  switch (id) {
    case 10:
      make_static();
      if (hj) hj->set_enabled(false);
      break;
    case 12:
      make_static();
      o->set_tag(strings::kTagGround);
      if (auto* c = get_component<ConnectedBlock>()) {
        c->clear_joints();
        c->set_enabled(false);
      }
      break;
    case 13:
      make_static();
      o->set_tag(strings::kTagGround);
      if (auto* w = get_component<wheelConnect>()) {
        // The hinge lets go of its connected body, so the tile is not left joined to it while
        // being edited.
        if (w->hj) w->hj->set_connected_body(nullptr);
        w->set_enabled(false);
      }
      break;
    case 14:
      make_static();
      o->set_tag(strings::kTagGround);
      break;
    case 15:
      if (auto* c = get_component<cmdBlocRB>()) {
        c->searchOther();
        c->setCMD(true);
      }
      break;
    case 16:
    case 17:
      if (auto* b = get_component<BlocRB>()) b->setCMD(b->defaultState);
      if (bc) bc->set_enabled(true);
      break;
    case 18:
    case 19:
    case 20:
    case 21: drive(false); break;
    case 23:
      set_alpha_one();
      if (bc) bc->set_enabled(true);
      if (bb) {
        bb->count = kBlinkOffset;
        bb->set_enabled(false);
      }
      break;
    case 24:
      make_static();
      o->set_tag(strings::kTagGround);
      o->set_layer(layers::kTerrain);
      break;
    default: break;
  }
}

void Tile::drive(bool arm) {
  // The lambda is generic because the three driver types share only the names Ready and
  // disconnect; a driver the tile lacks is skipped.
  auto act = [arm](auto* d) {
    if (!d) return;
    if (arm)
      d->Ready();
    else
      d->disconnect();
  };
  act(get_component<avanceFunc>());
  act(get_component<rotateFunc>());
  act(get_component<stopFunc>());
}

void Tile::setBug() { game_object()->set_layer(0); }

void Tile::OnSave() {
  const Transform& t = transform();
  tileData.position = {t.position().x, t.position().y};
  tileData.rotation = t.rotation();
  tileData.scale = {t.local_scale().x, t.local_scale().y};
}

}  // namespace hf
