/*
 * Supplies the pieces that weapon templates are assembled from: palettes, sounds, a kit root,
 * sprites, hit detectors, particle settings, trails and blasts. Objects are authored for team 0,
 * and the parts that depend on the team are listed on an Effect, which is where later binding
 * finds them. The palettes and sounds are function-local statics because components store their
 * addresses; a temporary in their place would leave those pointers dangling.
 */
#include "assets/weapons/kit_parts.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"

namespace hf::assets {

const ColorSheme& team_palette() {
  static const ColorSheme palette{{Color{0.2f, 0.75f, 1}, Color{1, 0.35f, 0.2f}, Color{0.35f, 1, 0.35f},
                                   Color{0.85f, 0.4f, 1}}};
  return palette;
}

const ColorSheme& team_glow_palette() {
  static const ColorSheme palette = [] {
    // A copy is changed, so the opaque palette keeps its own alpha.
    ColorSheme p = team_palette();
    for (Color& c : p.Colors) c.a = 0.45f;
    return p;
  }();
  return palette;
}

const ArmeObject& blade_sounds() {
  static const ArmeObject sounds{{clip(ClipRole::Clash)}, {clip(ClipRole::Hit)}};
  return sounds;
}

GameObject* kit_root(const std::string& name, GameObject* parent, float mass) {
  GameObject* root = engine().create_object(name, parent);
  root->set_layer(layers::kTeamWeapon[0]);
  root->set_tag(strings::kTagWeapon);
  root->add_component<Rigidbody2D>()->set_mass(mass);
  return root;
}

SpriteRenderer* add_sprite(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color c, int sorting) {
  GameObject* o = engine().create_object(name, parent);
  // The position is local to the parent, so the sprite follows the parent's movement, rotation and
  // scale.
  o->transform().set_local_position(Vec3{at, 0});
  auto* sr = o->add_component<SpriteRenderer>();
  sr->size = size;
  sr->color = c;
  sr->sorting_order = sorting;
  return sr;
}

CollisionWeapon* add_hit_detector(GameObject* o, const HitTuning& t) {
  auto* cw = o->add_component<CollisionWeapon>();
  cw->DAMAGE = t.damage;
  cw->chocpowerWeapon = t.push_weapon;
  cw->chocpowerTete = t.push_head;
  cw->chocpowerMember = t.push_limb;
  cw->chocpowerSmallMember = t.push_small_limb;
  // Stores a pointer to the shared sounds, not a copy; a change to that object would reach each
  // detector built here.
  cw->Arme_Data = &blade_sounds();
  return cw;
}

GameObject* build_team_trail(GameObject* parent, const std::string& name, int steps) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(name, parent);
  auto* effect = o->add_component<Effect>();
  auto* ps = o->add_component<ParticleSystem>();
  ps->config = burst(Color::white(), 0, 0.5f, 0.35f, 0.14f);
  // The trail borrows burst for its sizes, speeds and fade, then drops the one-shot burst and
  // emits steadily instead.
  ps->config.bursts.clear();
  ps->config.rate_over_time = 90;
  // Converts physics steps to seconds at 0.02 s a step: 25 steps give 0.5 s, in which a rate of 90
  // makes about 45 particles. This keeps the emission in step with the DestroyInTime count below.
  ps->config.duration = static_cast<float>(steps) * 0.02f;
  ps->config.trail = true;
  ps->config.trail_length = 0.12f;
  auto* colour = o->add_component<ParticleColTeam>();
  colour->colTeam = &team_palette();
  colour->ps = ps;
  // Listed on the Effect so that the trail's colour component can be reached when the effect is
  // bound to a team.
  effect->colTeam.emplace_back(colour);
  o->add_component<DestroyInTime>()->timeToDesactive = steps;
  o->set_active(false);
  return o;
}

ParticleConfig burst(Color c, int count, float speed, float lifetime, float size) {
  ParticleConfig p;
  p.start_color = c;
  p.start_size_min = size * 0.5f;
  p.start_size_max = size;
  p.start_speed_min = speed * 0.3f;
  p.start_speed_max = speed;
  p.start_lifetime_min = lifetime * 0.5f;
  p.start_lifetime_max = lifetime;
  p.rate_over_time = 0;
  p.bursts = {ParticleBurst{0, count}};
  p.duration = lifetime;
  p.looping = false;
  p.play_on_awake = true;
  p.cone_angle = 180;
  p.color_over_lifetime = true;
  p.color_start = Color::white();
  p.color_end = Color::white().with_alpha(0);
  p.sorting_order = kEffectSorting;
  return p;
}

// Opens no BuildScope of its own; build_blast_template wraps it in one. With a null `bind` the
// blast gets its own Effect, otherwise its parts are appended to the caller's lists and that
// Effect must be the one that gets bound.
GameObject* build_blast(GameObject* parent, const std::string& name, const BlastTuning& t, Effect* bind) {
  GameObject* o = engine().create_object(name, parent);
  Effect& effect = bind ? *bind : *o->add_component<Effect>();
  o->set_layer(layers::kTeamWeapon[0]);
  o->set_tag(strings::kTagWeapon);
  auto* rb = o->add_component<Rigidbody2D>();
  // A kinematic body is not moved by forces or hits, so the blast stays where it is put.
  rb->set_body_type(BodyType::Kinematic);
  auto* circle = o->add_component<CircleCollider2D>();
  circle->set_radius(t.radius);
  auto* cw = add_hit_detector(o, t.hit);
  auto* ps = o->add_component<ParticleSystem>();
  // Sparks scale with the blast: radius 2 gives speeds of 3.6 to 12 and sizes of 0.5 to 1.
  ps->config = burst(t.colour, t.sparks, t.radius * 6, 0.45f, t.radius * 0.5f);
  auto* colour = o->add_component<ParticleColTeam>();
  colour->colTeam = &team_palette();
  colour->ps = ps;
  // The diameter is twice the radius, so the drawn flash covers the same circle as the collider;
  // it sorts one below the sparks.
  auto* flash = add_sprite(o, "Flash", {0, 0}, {t.radius * 2, t.radius * 2}, t.colour.with_alpha(0.45f), kEffectSorting - 1);
  flash->shape = SpriteShape::Circle;
  auto* flash_colour = o->add_component<SpriteColTeam>();
  flash_colour->colTeam = &team_glow_palette();
  flash_colour->sp = flash;
  o->add_component<DestroyInTime>()->timeToDesactive = t.life_steps;
  effect.GameObjlayer.emplace_back(o);
  effect.colWeap.emplace_back(cw);
  effect.colTeam.emplace_back(colour);
  effect.colTeam.emplace_back(flash_colour);
  return o;
}

}  // namespace hf::assets
