/*
 * Builds the card kit: a hinged body with one visible card, an ability that throws from a pool,
 * and the controller that joins them. The data, the colours and the list of thrown cards are
 * function statics, since the components keep pointers to them for as long as they live.
 */
#include "weapons/kits/card/card_template.h"

#include "assets/effects/effect_templates.h"
#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/card/card_cont.h"

namespace hf {

using namespace card_tuning;
using namespace assets;

const WeaponData& card_data() {
  // One entry is enough for three kinds, as they share a duration and a cooldown; the kind's
  // colour comes from card_colours().
  static const WeaponData data{{kThrowSteps}, {kCooldown}, {Color::white()}};
  return data;
}

const ColorSheme& card_colours() {
  // The position is the kind, so there must be as many colours as CardCont::kKinds, in the order
  // red, green, purple.
  static const ColorSheme p{{Color{1, 0.2f, 0.2f}, Color{0.2f, 0.85f, 0.3f}, Color{0.7f, 0.3f, 1}}};
  return p;
}

namespace {

const ParticleConteneur& thrown_cards() {
  static const ParticleConteneur list{{kCardTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre; the card is pinched in the fist below it.
constexpr Vec2 kFist{0, -0.18f};
// Centred at (0.08, -0.34) and 0.42 tall, the card runs from y = -0.55 to -0.13, so the fist's
// point at -0.18 lies just inside its upper edge.
constexpr Vec2 kCardAt{0.08f, kFist.y - 0.16f};
constexpr Vec2 kCardSize{0.3f, 0.42f};  // as big as the thrown card

GameObject* build_card_kit(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Cards", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  auto* box = root->add_component<BoxCollider2D>();
  box->set_size(kCardSize);
  box->set_offset(kCardAt);
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor(kFist);

  // The first colour only fills in until CardCont::start() tints the card for the kind drawn.
  SpriteRenderer* face = add_sprite(root, "Card", kCardAt, kCardSize, card_colours().at(0), kKitSorting);
  face->shape = SpriteShape::RoundedBox;
  face->corner_radius = 0.04f;

  auto* cw = add_hit_detector(root, kEdge);
  auto* ab = root->add_component<CardAbility>();
  ab->rb = rb;
  ab->trow = clip(ClipRole::Throw);
  // This sets the pool size; the entries stay empty until the first throw.
  ab->bullets.resize(kPool);
  ab->SpeedBullet = kSpeedBullet;
  ab->ListPrefabEffect = &thrown_cards();
  ab->set_enabled(false);

  auto* cont = root->add_component<CardCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &card_data();
  cont->colSch = &card_colours();
  cont->sp = face;
  cont->Abilities = ab;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  return root;
}

}  // namespace

namespace kits {
extern const KitRecord card;
const KitRecord card{21, "Cards", {kCardKitTemplate, build_card_kit}, {}};
}  // namespace kits

}  // namespace hf
