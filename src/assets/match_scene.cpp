#include "assets/match_scene.h"

#include "assets/fighter_template.h"
#include "assets/weapon_setup.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/strings.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "fighter/player_direction.h"
#include "modes/stickman_manag.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/input/floating_joystick.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets {

namespace {

// Arena sizes in metres.
constexpr float kGroundWidth = 80;
constexpr float kGroundTop = 0;
constexpr float kSlotSpacing = 4;

void build_ground() {
  GameObject* g = engine().create_object("Ground");
  g->set_tag(strings::kTagGround);
  g->set_layer(layers::kTerrain);
  g->transform().set_position(Vec3{0, kGroundTop - 1, 0});
  auto* box = g->add_component<BoxCollider2D>();
  box->set_size({kGroundWidth, 2});
  box->set_friction(0.8f);
  auto* sr = g->add_component<SpriteRenderer>();
  sr->size = {kGroundWidth, 2};
  sr->color = Color::rgb8(60, 66, 84);
  sr->sorting_order = 10;
}

void build_sticks() {
  const char* names[2] = {strings::kLeftStickObject, strings::kRightStickObject};
  for (int i = 0; i < 2; ++i) {
    GameObject* o = engine().create_object(names[i]);
    auto* j = o->add_component<FloatingJoystick>();
    j->stick_index = i;
    j->screen_area = i == 0 ? Rect{0, 0, 0.5f, 1} : Rect{0.5f, 0, 0.5f, 1};
    o->set_active(false);  // shown by human input when a human takes it
  }
}

}  // namespace

void build_match_scene() {
  Engine& e = engine();
  GameObject* cam = e.create_object(strings::kCameraObject);
  cam->transform().set_position(Vec3{0, 3.5f, -10});
  auto* camera = cam->add_component<Camera>();
  camera->orthographic_size = 6.5f;
  camera->background = Color::rgb8(34, 40, 58);
  cam->add_component<AudioSource>();

  GameObject* sound = e.create_object(strings::kSharedSoundObject);
  sound->add_component<AudioSource>();

  build_ground();
  build_sticks();

  GameObject* referee = e.create_object(strings::kMatchManagerObject);
  referee->add_component<StickmanManag>();

  GameManager* gm = GameManager::get();
  if (!gm) return;
  Physics2D::set_gravity(gm->Gravity ? Vec2{0, -9.81f} : Vec2{0, 0});
  int present = 0;
  for (int s = 0; s < 4; ++s)
    if (gm->TypePl[s] >= 0) ++present;
  int placed = 0, humans = 0;
  std::array<PlayerDirection*, 4> fighters{};
  for (int s = 0; s < 4; ++s) {
    int type = gm->TypePl[s];
    if (type < 0) continue;
    float x = (placed - (present - 1) * 0.5f) * kSlotSpacing;
    ++placed;
    PlayerDirection* pd = build_fighter({x, kGroundTop}, gm->colour(s));
    pd->game_object()->set_name("Fighter" + std::to_string(s + 1));
    fighters[s] = pd;
    auto* hp = pd->CharData.get();
    int team = layers::valid_team(gm->TeamPl[s]) ? gm->TeamPl[s] : 0;
    hp->InitPlayer(team, type);
    auto* input = pd->get_component<humCont>();
    if (type == 0) {
      input->PlayerOneOrTwo = humans > 0;
      pd->PlayerOneOrTwo = humans > 0;
      ++humans;
    } else {
      input->set_enabled(false);
    }
  }
  hand_out_weapons(fighters);
}

}  // namespace hf::assets
