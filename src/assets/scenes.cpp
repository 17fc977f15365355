#include "assets/scenes.h"

#include "assets/fighter_template.h"
#include "assets/layers_setup.h"
#include "assets/match_scene.h"
#include "assets/showcase.h"
#include "assets/weapons/kit_mount.h"
#include "core/strings.h"
#include "platform/engine/engine.h"

namespace hf::assets {

void register_scenes(Engine& eng) {
  setup_layer_collisions();
  register_fighter_template();
  register_weapon_templates();
  // Until the menu exists, scene 0 shows what the renderer can draw.
  eng.register_scene(0, strings::kSceneMenu, [] { build_showcase(); });
  eng.register_scene(1, strings::kSceneMatch, [] { build_match_scene(); });
  eng.register_scene(2, strings::kSceneEditor, [] { engine().create_object("Main Camera"); });
}

void register_game_flags() {}

}  // namespace hf::assets
