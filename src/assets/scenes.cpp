#include "assets/scenes.h"

#include "assets/showcase.h"
#include "core/strings.h"
#include "platform/engine/engine.h"

namespace hf::assets {

void register_scenes(Engine& eng) {
  eng.register_scene(0, strings::kSceneMenu, [] { build_showcase(); });
  eng.register_scene(1, strings::kSceneMatch, [] { engine().create_object("Main Camera"); });
  eng.register_scene(2, strings::kSceneEditor, [] { engine().create_object("Main Camera"); });
}

void register_game_flags() {}

}  // namespace hf::assets
