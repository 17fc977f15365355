/*
 * Takes a snapshot of the level editor as one JSON value, reading the live EditorManag and the
 * Tile components found in the engine. Without an EditorManag the result is JSON null. Parts of
 * the editor that may be absent are tested first: the two texts then fall back to an empty string,
 * while camera, gradient and fighter leave their keys out, so a reader must allow for missing
 * keys.
 */
#include "app/editor_json.h"

#include "editor/editor_manag.h"
#include "editor/tile.h"
#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/graphics.h"

namespace hf::app {

namespace {
// An array of red, green and blue; alpha is dropped.
nlohmann::json colour(Color c) { return {c.r, c.g, c.b}; }
}  // namespace

nlohmann::json editor_json() {
  EditorManag* e = engine().find_object_of_type<EditorManag>(true);
  if (!e) return nullptr;
  nlohmann::json tiles = nlohmann::json::array();
  for (Tile* t : engine().find_objects_of_type<Tile>(true)) {
    // A tile already marked for destruction can still be found, and is not counted as part of the
    // level.
    if (t->game_object()->destroy_pending()) continue;
    const Transform& tr = t->transform();
    // Position is in world space, while the scale below is the local one.
    tiles.push_back({{"id", t->tileData.id},
                     {"x", tr.position().x},
                     {"y", tr.position().y},
                     {"rotation", tr.rotation()},
                     {"scale", {tr.local_scale().x, tr.local_scale().y}},
                     {"selected", e->highlighted(t->game_object())}});
  }
  nlohmann::json j;
  j["tiles"] = tiles;
  j["tool"] = e->OPTION;
  j["tile_kind"] = e->Type;
  // Only the number of selected tiles; which ones they are shows in each tile's own flag.
  j["selected"] = e->selectTiles.size();
  j["map_name"] = e->MapNameFile;
  j["map_name_shown"] = e->MapNum ? e->MapNum->text : "";
  j["name_refused"] = e->nameRefusal ? e->nameRefusal->text : "";
  j["maps"] = e->saveFiles;
  j["testing"] = e->test;
  j["spawn_y"] = e->offsetCharacter.y;
  if (e->camSettings) {
    j["zoom"] = e->camSettings->orthographic_size;
    j["camera"] = {e->cam->transform().position().x, e->cam->transform().position().y};
    j["sky"] = colour(e->camSettings->background);
  }
  if (e->bg) j["gradient"] = {colour(e->bg->start_color), colour(e->bg->end_color)};
  // Present only while the fighter is active along with all its parents and its first body part
  // exists.
  if (e->playDir && e->playDir->game_object()->active_in_hierarchy() && e->bodyPart.size() > 0 && e->bodyPart[0])
    j["fighter"] = {e->bodyPart[0]->position().x, e->bodyPart[0]->position().y};
  j["palette_open"] = e->TileList && e->TileList->active_self();
  j["ad_ticks"] = e->ad;
  return j;
}

}  // namespace hf::app
