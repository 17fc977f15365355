/*
 * Builds the shell kit held in the hand and the three projectiles it throws. Both use draw_shell
 * for their picture, so a shell looks the same before and after the throw. The kind, 0 to 2,
 * indexes the colours, template names, effect lists, hand pictures and launch abilities alike, and
 * also selects the steering component of the projectile. An Effect on each projectile gives the
 * blue and red steering access to the owner.
 */
#include "weapons/kits/shell/shell_template.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/shell/shell_cont.h"
#include "weapons/kits/shell/shell_steering.h"

namespace hf {

using namespace shell_tuning;
using namespace assets;

// One entry per list is enough, because the controller uses ability 0's duration and cooldown for
// every kind.
const WeaponData& shell_data() {
  static const WeaponData data{{kThrowSteps}, {kCooldown}, {Color::white()}};
  return data;
}

namespace {

constexpr Color kRim{0.97f, 0.95f, 0.88f};

// kind must be 0 to 2. The lists are static because each launch ability keeps a pointer to its
// own.
const ParticleConteneur& shell_list(int kind) {
  static const ParticleConteneur lists[3] = {ParticleConteneur{{kShellTemplates[0]}},
                                             ParticleConteneur{{kShellTemplates[1]}},
                                             ParticleConteneur{{kShellTemplates[2]}}};
  return lists[kind];
}

// A shell seen from above: a pale rim, the dome in the kind's colour and three pale plates on
// it. The dome is the returned sprite; the rim and the plates are its children.
SpriteRenderer* draw_shell(GameObject* parent, Vec2 at, int kind, int sorting) {
  // Sizes are diameters: the dome spans 0.8 of the radius and the rim all of it, matching the
  // collider, so a pale ring stays visible around the dome.
  SpriteRenderer* dome = add_sprite(parent, "Dome", at, {kRadius * 1.6f, kRadius * 1.6f}, kKinds[kind], sorting + 1);
  dome->shape = SpriteShape::Circle;
  GameObject* d = dome->game_object();
  SpriteRenderer* rim = add_sprite(d, "Rim", {0, 0}, {kRadius * 2, kRadius * 2}, kRim, sorting);
  rim->shape = SpriteShape::Circle;
  for (int i = 0; i < 3; ++i) {
    // Spreads the plates evenly, at 30, 150 and 270 degrees from +y. Each reaches 0.42 + 0.21 =
    // 0.63 of the radius, inside the dome's 0.8.
    const Vec2 p = rotate({0, kRadius * 0.42f}, 120.0f * static_cast<float>(i) + 30);
    SpriteRenderer* plate = add_sprite(d, "Plate", p, {kRadius * 0.42f, kRadius * 0.42f}, kRim, sorting + 2);
    plate->shape = SpriteShape::Circle;
  }
  if (kind == 0) {  // the blue shell's wings
    for (float side : {-1.0f, 1.0f}) {
      // A wing spans 0.8 to 1.3 of the radius and is sorted below the rim, so only its outer part
      // shows.
      SpriteRenderer* wing = add_sprite(d, "Wing", {side * kRadius * 1.05f, 0}, {kRadius * 0.5f, kRadius * 1.1f},
                                        Color::white(), sorting - 1);
      wing->shape = SpriteShape::Capsule;
    }
  }
  return dome;
}

GameObject* build_shell(GameObject* parent, int kind) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(kShellTemplates[kind], parent);
  o->set_layer(layers::kTeamThird[0]);  // a thrown shell bounces off the map
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(kMass);
  rb->set_angular_drag(1);
  rb->set_gravity_scale(kGravity);
  auto* circle = o->add_component<CircleCollider2D>();
  circle->set_radius(kRadius);
  circle->set_bounciness(kBounce);
  circle->set_friction(0.1f);
  SpriteRenderer* dome = draw_shell(o, {0, 0}, kind, kEffectSorting);
  auto* effect = o->add_component<Effect>();
  effect->GameObjlayer.emplace_back(o);
  effect->colWeap.emplace_back(add_hit_detector(o, kShellHit));
  o->add_component<DestroyInTime>()->timeToDesactive = kLifeSteps;
  // Each steering component gets the body it drives; blue and red also need the effect, through
  // which they find the owner.
  switch (kind) {
    case 0: {
      auto* s = o->add_component<bluCara>();
      s->rb = rb;
      s->effData = effect;
      s->sprite = dome;
      break;
    }
    case 1: o->add_component<greenCara>()->rb = rb; break;
    // Kind 2, the red shell, lands here.
    default: {
      auto* s = o->add_component<redCara>();
      s->rb = rb;
      s->effect = effect;
      s->sp = dome;
      break;
    }
  }
  // Returned switched off; the steering resets itself in on_enable when a shell is switched on.
  o->set_active(false);
  return o;
}

// Local frame: the origin is the hand's centre; the shell is held just below the fist.
constexpr Vec2 kFist{0, -0.12f};
// One radius below the fist puts the top edge of the shell exactly at the hinge anchor, y = -0.12.
constexpr Vec2 kShellAt{0, kFist.y - kRadius};

// A single body, collider and hinge serve all three kinds; only the picture and the ability
// differ.
GameObject* build_shell_kit(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Shell", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  auto* circle = root->add_component<CircleCollider2D>();
  circle->set_radius(kRadius);
  circle->set_offset(kShellAt);
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor(kFist);

  auto* cont = root->add_component<carapaceCont>();
  cont->hj = hinge;
  cont->weapData = &shell_data();
  cont->colWeap = {Ref<CollisionWeapon>(add_hit_detector(root, kHandHit))};
  for (int k = 0; k < carapaceCont::kKinds; ++k) {
    // All three pictures lie at the same spot and start visible; the controller's InitWeapon hides
    // them and shows the drawn one.
    cont->sp[static_cast<size_t>(k)] = draw_shell(root, kShellAt, k, kKitSorting);
    auto* throw_it = root->add_component<InstanteProjectil>();
    throw_it->arme = root;
    throw_it->rb = rb;
    throw_it->shot = clip(ClipRole::Throw);
    throw_it->bullets.resize(kPool);
    throw_it->SpeedBullet = kSpeedBullet;
    throw_it->ListPrefabEffect = &shell_list(k);
    throw_it->parentWeap = false;
    // Starts switched off, since only the ability of the kind in hand is activated, by
    // activePower.
    throw_it->set_enabled(false);
    cont->caraAbility[static_cast<size_t>(k)] = throw_it;
  }
  return root;
}

}  // namespace

namespace kits {
namespace {
// The lambdas capture nothing, so each entry spells out its kind; that number must match the index
// of its template name.
constexpr TemplateDef kEffects[] = {
    {kShellTemplates[0], [](GameObject* p) { return build_shell(p, 0); }},
    {kShellTemplates[1], [](GameObject* p) { return build_shell(p, 1); }},
    {kShellTemplates[2], [](GameObject* p) { return build_shell(p, 2); }},
};
}  // namespace
// Without this declaration the const record below would have internal linkage and could not be
// named from other source files.
extern const KitRecord shell;
const KitRecord shell{20, "Shell", {kShellKitTemplate, build_shell_kit}, kEffects};
}  // namespace kits

}  // namespace hf
