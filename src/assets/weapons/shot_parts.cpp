#include "assets/weapons/shot_parts.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/thrown_shots.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/team_colour.h"

namespace hf::assets {

GameObject* build_flash(GameObject* parent, const std::string& name, const FlashTuning& t) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(name, parent);
  auto* effect = o->add_component<Effect>();
  auto* ps = o->add_component<ParticleSystem>();
  ps->config = burst(t.colour, t.sparks, t.size * 8, 0.3f, t.size * 0.35f);
  auto* sparks = o->add_component<ParticleColTeam>();
  sparks->colTeam = &team_palette();
  sparks->ps = ps;
  SpriteRenderer* glow = add_sprite(o, "Glow", {0, 0}, {t.size, t.size}, t.colour.with_alpha(0.6f), kEffectSorting + 1);
  glow->shape = SpriteShape::Circle;
  auto* glow_colour = o->add_component<SpriteColTeam>();
  glow_colour->colTeam = &team_glow_palette();
  glow_colour->sp = glow;
  effect->colTeam.emplace_back(sparks);
  effect->colTeam.emplace_back(glow_colour);
  o->add_component<DestroyInTime>()->timeToDesactive = t.life_steps;
  o->set_active(false);
  return o;
}

GameObject* build_bolt(GameObject* parent, const std::string& name, const BoltTuning& t) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(name, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(t.mass);
  rb->set_gravity_scale(t.gravity);
  rb->set_angular_drag(5);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size(t.size);
  SpriteRenderer* sp = add_sprite(o, "Bolt", {0, 0}, t.size, t.colour, kEffectSorting);
  sp->shape = SpriteShape::Capsule;
  SpriteRenderer* core = add_sprite(o, "Core", {0, 0}, {t.size.x * 0.45f, t.size.y * 0.8f}, Color::white(), kEffectSorting + 1);
  core->shape = SpriteShape::Capsule;
  auto* effect = o->add_component<Effect>();
  effect->GameObjlayer.emplace_back(o);
  effect->colWeap.emplace_back(add_hit_detector(o, t.hit));
  o->add_component<ball>()->col = t.colour;
  o->add_component<DestroyInTime>()->timeToDesactive = t.life_steps;
  o->set_active(false);
  return o;
}

GameObject* build_blast_template(GameObject* parent, const std::string& name, const BlastTuning& t) {
  Engine::BuildScope scope(engine());
  return build_blast(parent, name, t, nullptr);
}

InstanteProjectil* add_pellet_stream(GameObject* root, Rigidbody2D* rb, GameObject* spawn, int pool, float impulse,
                                     const ParticleConteneur& effects) {
  auto* stream = root->add_component<InstanteProjectil>();
  stream->arme = root;
  stream->rb = rb;
  stream->SpawnPoint = spawn;
  stream->shot = clip(ClipRole::Whoosh);
  stream->volume = 0.3f;
  stream->bullets.resize(static_cast<size_t>(pool));
  stream->SpeedBullet = impulse;
  stream->defaultRot = 90;
  stream->ListPrefabEffect = &effects;
  stream->set_enabled(false);
  return stream;
}

}  // namespace hf::assets
