#include "assets/scenes.h"

#include "assets/fighter_template.h"
#include "assets/layers_setup.h"
#include "assets/match_scene.h"
#include "assets/weapons/kit_mount.h"
#include "core/strings.h"
#include "platform/engine/engine.h"

namespace hf::assets {

void register_scenes(Engine& eng) {
  setup_layer_collisions();
  register_fighter_template();
  register_weapon_templates();
  eng.register_scene(0, strings::kSceneMenu, [] { engine().create_object("Main Camera"); });
  eng.register_scene(1, strings::kSceneMatch, [] { build_match_scene(); });
  eng.register_scene(2, strings::kSceneEditor, [] { engine().create_object("Main Camera"); });
}

void register_game_flags() {}

}  // namespace hf::assets
