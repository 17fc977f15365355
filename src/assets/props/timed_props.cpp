/*
 * Builds props that react to hits, touches or the passing of steps. Each builder creates the
 * object with its visuals, adds the arena component that drives it and fills in the sprites, clips
 * or child objects that component works on. The time bomb has the most parts: its body carries the
 * countdown label and a blast that exists from the start but is switched off. Body and blast must
 * stay in the same collision group, which is set in two functions.
 */
#include "assets/props/timed_props.h"

#include "arena/block_des.h"
#include "arena/blockrepul.h"
#include "arena/texture_change.h"
#include "arena/time_bomb.h"
#include "arena/transition_in_scene.h"
#include "assets/sounds/clips.h"
#include "assets/props/prop_parts.h"
#include "assets/weapons/kit_parts.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/small_parts.h"

namespace hf::assets::props {

namespace {
const Color kCrack{0.35f, 0.33f, 0.30f, 1};
const Color kRepelGreen{0, 0.1f, 0, 1};
const Color kRepelRim{0.3f, 0.85f, 0.4f, 1};
const Color kBombBody{0.12f, 0.12f, 0.14f, 1};
const Color kBlast{1, 0.5f, 0.1f, 1};

// The bomb's blast: it grows a unit of scale each step for a few steps and hurts every
// fighter it meets, whatever the team (a map hazard has no owner).
GameObject* bomb_blast(GameObject* bomb) {
  using namespace time_bomb_tuning;
  BlastTuning t;
  // This is the radius at scale 1. Each unit of scale adds 0.5 m, so seven steps of growth add
  // about 3.5 m.
  t.radius = kBlastRadius;
  t.life_steps = kBlastSteps;
  t.hit = HitTuning{kBlastDamage, 20, 30, 25, 20};
  t.colour = kBlast;
  t.sparks = 40;
  GameObject* blast = build_blast(bomb, "Explosion", t, nullptr);
  blast->set_layer(layers::kProp);
  // Has to match the group build_time_bomb gives the body; otherwise the blast, which starts
  // inside its own bomb, could spend its hit there.
  blast->get_component<Rigidbody2D>()->set_collision_group(kCollisionGroup);
  if (auto* cw = blast->get_component<CollisionWeapon>()) cw->AttackOnlyEnnemy = false;
  auto* grow = blast->add_component<explosion>();
  grow->taille = 1;
  // Switched off last, once its components are configured; it waits under the bomb until the
  // countdown ends.
  blast->set_active(false);
  return blast;
}
}  // namespace

GameObject* build_block_des(GameObject* parent, Vec2 at, Vec2 size) {
  Engine::BuildScope scope(engine());
  GameObject* o = holder(parent, "BlockDes", at);
  o->set_layer(layers::kProp);
  // Tagged as ground although it is on the prop layer: code that tests the tag sees a floor, while
  // layer filters treat it as a prop.
  o->set_tag(strings::kTagGround);
  o->add_component<BoxCollider2D>()->set_size(size);
  auto* sr = o->add_component<SpriteRenderer>();
  sr->size = size;
  sr->color = Color::white();
  sr->sorting_order = kPropSorting;
  // Mortar lines, so that the block reads as masonry whatever its tint.
  sprite(o, "Joint", {0, 0}, {size.x, 0.08f}, kCrack, kPropSorting + 1);
  // The upright joints are staggered like brickwork. In a 4 by 4 m block this one is at x 0 from y
  // 0 to 2, and the next at x 1 from y -2 to 0.
  sprite(o, "Joint", {0, size.y / 4}, {0.08f, size.y / 2}, kCrack, kPropSorting + 1);
  sprite(o, "Joint", {size.x / 4, -size.y / 4}, {0.08f, size.y / 2}, kCrack, kPropSorting + 1);
  auto* b = o->add_component<BlockDes>();
  // Only the block's own sprite is handed over; the joints are separate sprites and keep their
  // colour when this one changes.
  b->AppBlock = sr;
  b->Block = true;
  b->CoupArme1 = clip(ClipRole::Hit);
  b->CoupArme2 = clip(ClipRole::Clash);
  b->CoupArme3 = clip(ClipRole::Throw);
  return o;
}

GameObject* build_blockrepul(GameObject* parent, Vec2 at, Vec2 size) {
  Engine::BuildScope scope(engine());
  GameObject* o = holder(parent, "BlockRepul", at);
  o->set_layer(layers::kTerrain);
  o->set_tag(strings::kTagGround);
  o->add_component<BoxCollider2D>()->set_size(size);
  auto* sr = o->add_component<SpriteRenderer>();
  sr->shape = SpriteShape::RoundedBox;
  sr->size = size;
  sr->color = kRepelGreen;
  sr->sorting_order = kPropSorting;
  // A bright rim, so that the block reads before and after its flash.
  auto* rim = sprite(o, "Rim", {}, size, kRepelRim, kPropSorting + 1);
  rim->shape = SpriteShape::RoundedBox;
  rim->outline_width = 0.12f;
  rim->outline_color = kRepelRim;
  o->add_component<blockrepul>();
  return o;
}

GameObject* build_time_bomb(GameObject* parent, Vec2 at) {
  using namespace time_bomb_tuning;
  Engine::BuildScope scope(engine());
  GameObject* o = holder(parent, "TimeBomb", at);
  o->set_layer(layers::kProp);
  o->set_tag(strings::kTagProp);
  o->add_component<CircleCollider2D>()->set_radius(kRadius);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(kMass);
  // The same group as the blast's, see bomb_blast.
  rb->set_collision_group(kCollisionGroup);
  auto* sr = o->add_component<SpriteRenderer>();
  sr->shape = SpriteShape::Circle;
  sr->size = {2 * kRadius, 2 * kRadius};
  sr->color = kBombBody;
  sr->sorting_order = kPropSorting;
  // The label is a separate object, so that TimeBomb can be given it apart from the body. No text
  // is set here.
  GameObject* label = holder(o, "Count", {0, 0});
  auto* text = label->add_component<TextRenderer>();
  text->size = 0.55f;
  text->color = Color{1, 0.3f, 0.25f, 1};
  text->sorting_order = kPropSorting + 2;
  auto* bomb = o->add_component<TimeBomb>();
  bomb->TimeBombe = label;
  // Built as a child of the bomb, so the blast goes off wherever the loose body has rolled.
  bomb->Explosion = bomb_blast(o);
  bomb->PowerAbility = clip(ClipRole::Explosion);
  return o;
}

GameObject* build_noise_panel(GameObject* parent, Vec2 at, int columns, int rows, float pixel) {
  Engine::BuildScope scope(engine());
  GameObject* o = holder(parent, "NoisePanel", at);
  auto* tex = o->add_component<PixelTexture>();
  tex->resize(columns, rows);
  // Centre of the top left pixel, chosen so that the panel is centred on its holder. With 4
  // columns, 3 rows and 0.5 m pixels it is (-0.75, 0.5), and the last pixel lands on (0.75, -0.5).
  // Cells are appended in the loop's order, so column i, row j is cell i * rows + j; swapping the
  // loops would transpose the picture.
  const Vec2 origin{-(columns - 1) * pixel / 2, (rows - 1) * pixel / 2};
  // Column by column, top to bottom, in the texture's own order.
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j)
      tex->cells.emplace_back(
          sprite(o, "Pixel", origin + Vec2{i * pixel, -j * pixel}, {pixel, pixel}, Color::white(), kBackdropSorting + 5));
  o->add_component<textureChange>()->texture = tex;
  return o;
}

GameObject* build_fading_sprite(GameObject* parent, Vec2 at, Vec2 size, Color c, bool one_time, float speed) {
  Engine::BuildScope scope(engine());
  GameObject* o = holder(parent, "Fade", at);
  auto* sr = o->add_component<SpriteRenderer>();
  sr->size = size;
  // Any alpha in c is dropped: the sprite starts invisible and the fade raises it by SpeedTrans.
  sr->color = c.with_alpha(0);
  sr->sorting_order = kPropSorting;
  auto* t = o->add_component<transitionInScene>();
  t->OneTime = one_time;
  t->SpeedTrans = speed;
  return o;
}

}  // namespace hf::assets::props
