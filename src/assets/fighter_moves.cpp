#include "assets/fighter_moves.h"

#include "assets/sounds/clips.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "fighter/char_hp.h"
#include "arena/destroy_in_time.h"
#include "fighter/energy_shield.h"
#include "fighter/jump_shield.h"
#include "fighter/match_list.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/shape.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets {

using namespace shield_tuning;

namespace {
// Team tints of the shield, by the team's weapon layer (blue, red, green, purple).
constexpr Color kShieldColours[4] = {{0.3f, 0.6f, 1, 0.45f}, {1, 0.35f, 0.3f, 0.45f}, {0.35f, 1, 0.45f, 0.45f},
                                     {0.8f, 0.45f, 1, 0.45f}};
}  // namespace

void add_jump_and_shield(PlayerDirection* pd) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = pd->game_object();

  // The shield: a circle that blocks weapons, off until raised. It holds still (kinematic) and
  // shares the fighter's collision group, so that it never pushes its own fighter's body.
  GameObject* shield = e.create_object("EnergyShield", root);
  shield->set_layer(layers::kTeamWeapon[0]);
  shield->transform().set_local_scale(Vec3{kStartScale, kStartScale, 1});
  auto* still = shield->add_component<Rigidbody2D>();
  still->set_body_type(BodyType::Kinematic);
  if (Rigidbody2D* torso = pd->corpsR.get()) still->set_collision_group(torso->collision_group());
  auto* circle = shield->add_component<CircleCollider2D>();
  circle->set_radius(0.5f);
  auto* sr = shield->add_component<SpriteRenderer>();
  sr->shape = SpriteShape::Circle;
  sr->size = {1, 1};
  sr->color = kShieldColours[0];
  sr->sorting_order = 150;
  auto* tint = shield->add_component<ColorShield>();
  tint->sp = sr;
  for (int t = 0; t < 4; ++t) tint->colTeam[static_cast<size_t>(t)] = kShieldColours[t];
  auto* grow = shield->add_component<BouclierAbility>();
  grow->growFactor = kGrowFactor;
  grow->sizeMax = kFirstSizeMax;
  auto* life = shield->add_component<DestroyInTime>();
  life->timeToDesactive = kFirstLife;
  shield->set_active(false);

  // The charge bar under the health bar, and the glow round the torso.
  GameObject* bar = nullptr;
  if (Transform* holder = root->transform().find("BarHolder")) {
    bar = e.create_object("ChargeBar", holder->game_object());
    bar->transform().set_local_position(Vec3{0, -1.3f, 0});
    bar->transform().set_local_scale(Vec3{0, 0.27f, 1});
    auto* bsr = bar->add_component<SpriteRenderer>();
    bsr->size = {3.1f, 2.3f};
    bsr->color = Color{1, 0.85f, 0.2f, 1};
    bsr->sorting_order = 202;
  }
  SpriteRenderer* glow = nullptr;
  if (Rigidbody2D* torso = pd->corpsR.get()) {
    GameObject* g = e.create_object("ChargeGlow", torso->game_object());
    glow = g->add_component<SpriteRenderer>();
    glow->shape = SpriteShape::Circle;
    glow->size = {0.9f, 0.9f};
    glow->color = Color{1, 1, 1, 0};
    glow->sorting_order = 99;
  }

  auto* ability = root->add_component<PlayerAbility>();
  ability->playDir = pd;
  ability->Shield = shield;
  ability->skillBar = bar;
  ability->skillInt = glow;
  ability->PowerJump = clip(ClipRole::Jump);
  ability->PowerBlock = clip(ClipRole::Shield);
  // A dead fighter neither jumps nor shields.
  if (CharHP* hp = pd->CharData.get()) hp->scriptRemove.emplace_back(ability);
}

}  // namespace hf::assets
