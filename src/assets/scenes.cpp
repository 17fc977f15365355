#include "assets/scenes.h"

#include "assets/editor/editor_scene.h"
#include "assets/fighter_template.h"
#include "assets/layers_setup.h"
#include "assets/accessories.h"
#include "assets/maps/football_field.h"
#include "assets/maps/layouts.h"
#include "assets/match_scene.h"
#include "assets/menu/menu_scene.h"
#include "assets/modes/survival_fields.h"
#include "assets/tiles/tile_templates.h"
#include "assets/weapon_table.h"
#include "core/names.h"
#include "editor/save_system.h"
#include "fighter/bot_ai.h"
#include "modes/game_begin.h"
#include "modes/weapon_choose.h"
#include "modes/weapon_mount.h"
#include "platform/engine/engine.h"

namespace hf::assets {

void register_scenes(Engine& eng) {
  setup_layer_collisions();
  register_fighter_template();
  maps::register_map_templates();
  maps::register_football_field();
  register_accessory_templates();
  register_weapon_templates();
  tiles::register_tile_templates();
  register_survival_fields();
  weapon_mount::connect(has_kit, mount_weapon);
  // Slot types 1 to 3 play as bots of levels 0 to 2.
  weaponChoose::hooks().enable_bot = [](PlayerDirection& p, int level) { enable_bot(&p, level); };
  // A level-editor map: its file read whole (a refused file builds nothing), then its host with
  // the floor under it, then its tiles.
  GameBegin::hooks().level_editor = [](GameBegin& gb, int n) {
    std::optional<SaveData> level = SaveSystem::LoadTile(gb.saveMaps[static_cast<size_t>(n)]);
    tiles::build_level_host(level ? *level : SaveData{});
    if (level) tiles::build_level(*level);
  };
  eng.register_scene(0, strings::kSceneMenu, [] { build_menu_scene(); });
  eng.register_scene(1, strings::kSceneMatch, [] { build_match_scene(); });
  eng.register_scene(2, strings::kSceneEditor, [] { build_editor_scene(); });
}

}  // namespace hf::assets
