#include "weapons/kits/spear/spear_template.h"

#include "assets/sounds/clips.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/spear/spear_cont.h"

namespace hf {

using namespace spear_tuning;
using namespace assets;

const WeaponData& spear_data() {
  static const WeaponData data{{kThrustSteps}, {kCooldown}, {kWeakReady, kStrongReady}};
  return data;
}

namespace {

GameObject* spear_part(GameObject* root, const char* name) {
  GameObject* o = engine().create_object(name, root);
  o->set_tag(strings::kTagWeapon);
  o->set_layer(root->layer());
  return o;
}

// Local frame, in shaft units: the grip is at the origin, where the hinge holds it; the point
// is along -y, so that sliding the anchor up the shaft sends the spear out of the hand.
GameObject* build_spear(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root("Spear", parent, kMass);
  root->transform().set_local_scale(Vec3{kScale, kScale, 1});
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_auto_configure_connected_anchor(false);
  hinge->set_connected_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  const float shaft_end = -(kTip - kHeadLength);
  GameObject* handle = spear_part(root, "Handle");
  auto* shaft = handle->add_component<BoxCollider2D>();
  shaft->set_size({0.6f, kButt - shaft_end});
  shaft->set_offset({0, (kButt + shaft_end) * 0.5f});
  auto* shaft_hit = add_hit_detector(handle, kShaft);

  GameObject* head = spear_part(root, "Head");
  const std::vector<Vec2> blade = {{-0.9f, shaft_end}, {0.9f, shaft_end}, {0.45f, -kTip + 0.9f}, {0, -kTip},
                                   {-0.45f, -kTip + 0.9f}};
  head->add_component<PolygonCollider2D>()->set_points(blade);
  auto* head_hit = add_hit_detector(head, kHead);

  SpriteRenderer* wood = add_sprite(root, "Shaft", {0, (kButt + shaft_end) * 0.5f}, {0.55f, kButt - shaft_end},
                                    Color::rgb8(128, 86, 46), kKitSorting);
  wood->shape = SpriteShape::RoundedBox;
  wood->corner_radius = 0.2f;
  SpriteRenderer* band = add_sprite(root, "Band", {0, shaft_end + 0.25f}, {0.7f, 0.5f}, Color::rgb8(70, 70, 78),
                                    kKitSorting + 1);
  band->shape = SpriteShape::RoundedBox;
  band->corner_radius = 0.1f;
  SpriteRenderer* point = add_sprite(root, "Point", {0, 0}, {1, 1}, kWeakReady, kKitSorting + 2);
  point->shape = SpriteShape::Polygon;
  point->points = blade;

  // Before the controller: a thrust takes its first step on the step after the release.
  auto* thrust = root->add_component<SpearAttack>();
  thrust->rbSpear = rb;
  thrust->attack = clip(ClipRole::Whoosh);
  thrust->speedDash = kSpeedDash;
  // Left switched on: it starts with the kit (see KitAbility::start).

  auto* cont = root->add_component<SpearCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &spear_data();
  cont->sp = {Ref<SpriteRenderer>(point)};
  cont->colWeap = {Ref<CollisionWeapon>(head_hit), Ref<CollisionWeapon>(shaft_hit)};
  cont->layerParts = {Ref<GameObject>(handle), Ref<GameObject>(head)};
  cont->rbManche = handle;
  cont->SpearAtt = thrust;
  thrust->spear = cont;
  return root;
}

}  // namespace

namespace kits {
extern const KitRecord spear;
const KitRecord spear{33, "Spear", {kSpearKitTemplate, build_spear}, {}};
}  // namespace kits

}  // namespace hf
