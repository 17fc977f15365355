#include "assets/scenes.h"

#include "assets/fighter_template.h"
#include "assets/match_scene.h"
#include "assets/showcase.h"
#include "core/strings.h"
#include "platform/engine/engine.h"

namespace hf::assets {

void register_scenes(Engine& eng) {
  register_fighter_template();
  // Until the menu exists, scene 0 shows what the renderer can draw.
  eng.register_scene(0, strings::kSceneMenu, [] { build_showcase(); });
  eng.register_scene(1, strings::kSceneMatch, [] { build_match_scene(); });
  eng.register_scene(2, strings::kSceneEditor, [] { engine().create_object("Main Camera"); });
}

void register_game_flags() {}

}  // namespace hf::assets
