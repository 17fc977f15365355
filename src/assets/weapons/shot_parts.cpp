/*
 * Builds what shooting weapons fire and show: muzzle flashes, bolts, arrows, electric links and
 * blast templates, plus the components that launch them. Bolts and arrows share projectile for
 * body and box, then add their drawing, an Effect that lists the parts to bind, and a
 * DestroyInTime that ends their life. They are finished switched off, and the launching components
 * are left disabled, so nothing acts until the weapon turns it on. Launchers keep the address of
 * the effects container they are given, so it must outlive them.
 */
#include "assets/weapons/shot_parts.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/line_renderer.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/thrown_shots.h"
#include "platform/render/line_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/drawn_shot.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/small_parts.h"
#include "weapons/framework/team_colour.h"

namespace hf::assets {

GameObject* build_flash(GameObject* parent, const std::string& name, const FlashTuning& t) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(name, parent);
  auto* effect = o->add_component<Effect>();
  auto* ps = o->add_component<ParticleSystem>();
  // Everything follows t.size: at 0.5 the sparks start at 1.2 to 4 and measure 0.0875 to 0.175.
  ps->config = burst(t.colour, t.sparks, t.size * 8, 0.3f, t.size * 0.35f);
  auto* sparks = o->add_component<ParticleColTeam>();
  sparks->colTeam = &team_palette();
  sparks->ps = ps;
  // Sorted one above the sparks, where a blast's flash sits one below its own.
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

namespace {
// A projectile's object on team 0's weapon layer, with its body and its box of `size` metres.
GameObject* projectile(GameObject* parent, const std::string& name, float mass, float gravity, Vec2 size) {
  GameObject* o = engine().create_object(name, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(mass);
  rb->set_gravity_scale(gravity);
  // Angular drag damps the spin that a knock gives the projectile.
  rb->set_angular_drag(5);
  o->add_component<BoxCollider2D>()->set_size(size);
  return o;
}
}  // namespace

SpriteRenderer* add_star(GameObject* parent, float radius, Color c, int sorting) {
  // The sprite's size stays 1 by 1 because the polygon's points already carry the real dimensions.
  SpriteRenderer* star = add_sprite(parent, "Star", {0, 0}, {1, 1}, c, sorting);
  star->shape = SpriteShape::Polygon;
  const float r = radius, w = radius * 0.28f;
  // Four tips alternate with four inner corners, clockwise from the top. With radius 0.5, w is
  // 0.14, so the tips reach 0.5 along the axes, the inner corners sit at 0.14 on both, and the
  // hole is 0.168 across.
  star->points = {{0, r}, {w, w}, {r, 0}, {w, -w}, {0, -r}, {-w, -w}, {-r, 0}, {-w, w}};
  SpriteRenderer* hole = add_sprite(parent, "Hole", {0, 0}, {w * 1.2f, w * 1.2f}, Color::rgb8(30, 30, 36), sorting + 1);
  hole->shape = SpriteShape::Circle;
  return star;
}

// The collision box is t.size for either drawing. A star takes its radius from half the height, so
// a size with equal sides makes the box enclose its tips exactly.
GameObject* build_bolt(GameObject* parent, const std::string& name, const BoltTuning& t) {
  Engine::BuildScope scope(engine());
  GameObject* o = projectile(parent, name, t.mass, t.gravity, t.size);
  if (t.star) {
    add_star(o, t.size.y * 0.5f, t.colour, kEffectSorting);
  } else {
    SpriteRenderer* sp = add_sprite(o, "Bolt", {0, 0}, t.size, t.colour, kEffectSorting);
    sp->shape = SpriteShape::Capsule;
    SpriteRenderer* core =
        add_sprite(o, "Core", {0, 0}, {t.size.x * 0.45f, t.size.y * 0.8f}, Color::white(), kEffectSorting + 1);
    core->shape = SpriteShape::Capsule;
  }
  auto* effect = o->add_component<Effect>();
  effect->GameObjlayer.emplace_back(o);
  // The same hit detector is both on the object and in the Effect's list; without the entry,
  // binding through the Effect would not reach it.
  effect->colWeap.emplace_back(add_hit_detector(o, t.hit));
  o->add_component<ball>()->col = t.colour;
  o->add_component<DestroyInTime>()->timeToDesactive = t.life_steps;
  o->set_active(false);
  return o;
}

// The line and the hurting area are separate siblings under `parent`, each switched off, so the
// weapon can show or place one without the other. The returned struct points at objects owned by
// the scene.
ElectricLink build_electric_link(GameObject* parent, float damage, Color spark, float width, bool area_on) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  ElectricLink link;
  GameObject* line_o = e.create_object("ElectricLine", parent);
  link.line = line_o->add_component<LineRenderer>();
  // Two points, one for each end of the link.
  link.line->set_position_count(2);
  link.line->start_width = link.line->end_width = width;
  link.line->start_color = link.line->end_color = spark;
  link.line->sorting_order = kEffectSorting;
  line_o->set_active(false);

  link.area = e.create_object("ElectricArea", parent);
  link.area->set_layer(layers::kTeamWeapon[0]);
  auto* box = link.area->add_component<BoxCollider2D>();
  // One unit long in x, so under an unscaled parent a local x scale of 3 makes the area 3 metres
  // long; the glow has the same length and stretches with it.
  box->set_size({1, 0.3f});
  box->set_trigger(true);
  SpriteRenderer* glow = add_sprite(link.area, "Glow", {0, 0}, {1, 0.25f}, spark.with_alpha(0.35f), kEffectSorting - 1);
  glow->shape = SpriteShape::Capsule;
  auto* eff = link.area->add_component<Effect>();
  eff->GameObjlayer.emplace_back(link.area);
  link.hurt = link.area->add_component<ColisionAera>();
  link.hurt->DAMAGE = damage;
  link.hurt->ContactRed = true;  // every team but the owner's, once bound
  // Separate from the object's own switch: with area_on false, activating the area shows the glow
  // while the hurting component stays disabled.
  link.hurt->set_enabled(area_on);
  eff->colAera.emplace_back(link.hurt);
  link.area->set_active(false);
  return link;
}

GameObject* build_blast_template(GameObject* parent, const std::string& name, const BlastTuning& t) {
  Engine::BuildScope scope(engine());
  // The null binding gives the blast an Effect on its own root, so the template can be spawned and
  // bound by itself.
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
  // Makes `pool` empty places for pellets. The count must not be negative, since the cast to
  // size_t would turn it into an enormous size.
  stream->bullets.resize(static_cast<size_t>(pool));
  stream->SpeedBullet = impulse;
  stream->defaultRot = 90;
  // Just the address is kept, so a temporary container must not be passed.
  stream->ListPrefabEffect = &effects;
  stream->set_enabled(false);
  return stream;
}

// The arrow is modelled pointing up its local y axis, with the head at +half and the tail near
// -half. Head and tail take their proportions from the shaft's width, so a longer arrow does not
// get a larger head.
GameObject* build_arrow(GameObject* parent, const std::string& name, const ArrowTuning& t) {
  Engine::BuildScope scope(engine());
  GameObject* o = projectile(parent, name, t.mass, t.gravity, t.size);
  // projectile has already added the body and the box; they are fetched here to be handed to the
  // sticking component.
  auto* rb = o->get_component<Rigidbody2D>();
  auto* box = o->get_component<BoxCollider2D>();
  const float half = t.size.y * 0.5f;
  SpriteRenderer* shaft = add_sprite(o, "Shaft", {0, 0}, {t.size.x * 0.6f, t.size.y}, t.shaft, kEffectSorting);
  shaft->shape = SpriteShape::Capsule;
  SpriteRenderer* head = add_sprite(o, "Head", {0, half}, {1, 1}, t.head, kEffectSorting + 1);
  head->shape = SpriteShape::Polygon;
  const float w = t.size.x * 1.6f;
  // With t.size.x at 0.1, w is 0.16: the head is 0.32 wide and its tip lies 0.096 beyond the end
  // of the collision box.
  head->points = {{-w, -w * 1.4f}, {w, -w * 1.4f}, {0, w * 0.6f}};
  const Vec2 tail_size{t.size.x * (t.fletched ? 2.6f : 2.0f), t.size.x * 2.4f};
  SpriteRenderer* tail = add_sprite(o, "Tail", {0, -half + t.size.x}, tail_size,
                                    t.fletched ? Color{0.95f, 0.95f, 0.92f} : t.head, kEffectSorting + 1);
  tail->shape = t.fletched ? SpriteShape::Polygon : SpriteShape::Box;
  if (t.fletched) {
    const float f = t.size.x * 1.4f;
    // The size worked out above suits the plain box tail. A polygon carries its dimensions in its
    // points, so the size goes back to 1 by 1 or the feathers would be scaled twice.
    tail->size = {1, 1};
    // Feathers with a V-shaped notch at the rear and a point towards the head; at width 0.1, f is
    // 0.14 and they span 0.28.
    tail->points = {{-f, -f * 1.5f}, {0, f * 0.2f}, {f, -f * 1.5f}, {f, f * 1.2f}, {0, f * 2.2f}, {-f, f * 1.2f}};
  }
  auto* pin = o->add_component<HingeJoint2D>();
  // The hinge starts disabled so that it holds nothing in flight; the sticking component receives
  // it as its joint.
  pin->set_enabled(false);
  auto* sticks = o->add_component<arrow>();
  sticks->rb = rb;
  sticks->cl = box;
  sticks->angleRot = 90;
  sticks->joint = pin;
  auto* effect = o->add_component<Effect>();
  effect->GameObjlayer.emplace_back(o);
  effect->colWeap.emplace_back(add_hit_detector(o, t.hit));
  o->add_component<AdaptCollision>();
  o->add_component<DestroyInTime>()->timeToDesactive = t.life_steps;
  o->set_active(false);
  return o;
}

LineRenderer* add_string(GameObject* root, Color c, float width) {
  GameObject* o = engine().create_object("String", root);
  auto* line = o->add_component<LineRenderer>();
  // Three points, enough for two ends and a middle that can be drawn back; all start at zero until
  // they are placed.
  line->positions.assign(3, Vec3{});
  line->start_width = line->end_width = width;
  line->start_color = line->end_color = c;
  // One below the kit's sorting order, so the string passes behind the weapon.
  line->sorting_order = kKitSorting - 1;
  return line;
}

// Fills in a component the caller has already added, so a class derived from DrawnShot can use the
// same set-up. `pool` must not be negative, for the reason given in add_pellet_stream.
void set_up_drawn_shot(DrawnShot& shot, GameObject* root, Rigidbody2D* rb, int pool, float impulse,
                       const ParticleConteneur& effects) {
  shot.arme = root;
  shot.rb = rb;
  shot.shot = clip(ClipRole::Throw);
  shot.bullets.resize(static_cast<size_t>(pool));
  shot.SpeedBullet = impulse;
  shot.ListPrefabEffect = &effects;
  shot.set_enabled(false);
}

}  // namespace hf::assets
