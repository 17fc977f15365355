// Map files in the level editor: saving under a new or the current name, the map list, loading,
// deleting, a new map, detaching the map from its file, and leaving the editor.
#include <algorithm>

#include "core/texts.h"
#include "editor/editor_manag.h"
#include "editor/save_system.h"
#include "editor/tile.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/render/camera.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"

namespace hf {

namespace {
// Both delayed list calls, resetAffMap and setFileToValue, use this delay. sMap asks for the
// rebuild of the rows first and for the choice of the row second.
constexpr float kListDelay = 0.04f;  // seconds before the list follows a save or a delete

// Tiles already marked for destruction are left out, so a save that follows destroyAllTile does
// not write them and a second destroyAllTile passes over them.
std::vector<Tile*> scene_tiles() {
  std::vector<Tile*> out;
  for (Tile* t : engine().find_objects_of_type<Tile>(true))
    if (!t->destroy_pending() && !t->game_object()->destroy_pending()) out.push_back(t);
  return out;
}
}  // namespace

// saveFiles is a copy taken at this moment, so callers that look up a name or an index refresh it
// first.
void EditorManag::refresh_files() { saveFiles = files::list_levels(); }

// Changes the label alone. Callers set MapNameFile themselves, and SaveMap compares the two, so
// both have to change together.
void EditorManag::show_map_name(const std::string& name) {
  if (MapNum) MapNum->text = name;
}

// A map whose file name is not empty and equals the label is written at once by sMap. Otherwise
// the name field opens, and the save waits until endEditFileName gets the typed name.
void EditorManag::SaveMap() {
  set_shown(confirm, false);
  if (MapNum && MapNameFile == MapNum->text && !MapNameFile.empty()) {
    sMap();
    if (mapTextInput) mapTextInput->game_object()->set_active(false);
    return;
  }
  if (mapTextInput) {
    mapTextInput->game_object()->set_active(true);
    mapTextInput->activate();
  }
  // A refusal from an earlier attempt would otherwise stay beside the freshly opened field.
  if (nameRefusal) nameRefusal->text.clear();
  play(othersSND[2]);
}

// An empty name closes the field and changes nothing. A malformed one leaves the field open for
// another try, with the refusal shown. A name already in the folder closes the field without
// overwriting that map. A name that passes all three checks becomes the current one and is saved.
void EditorManag::endEditFileName(const std::string& text) {
  auto hide_field = [this] {
    if (mapTextInput) mapTextInput->game_object()->set_active(false);
  };
  if (text.empty()) {
    play(button_null);
    hide_field();
    return;
  }
  // Only a plain name becomes a file name; anything else is refused, and the player is told.
  if (!files::valid_map_name(text)) {
    if (mapTextInput) mapTextInput->set_text_without_notify(strings::kTextBlankMapName);
    if (nameRefusal) nameRefusal->text = strings::kTextMapNameRefused;
    play(button_null);
    return;
  }
  // The folder is read again so that the duplicate check sees the maps present now, not those of
  // the last listing.
  refresh_files();
  if (std::find(saveFiles.begin(), saveFiles.end(), text) != saveFiles.end()) {
    if (mapTextInput) mapTextInput->set_text_without_notify(strings::kTextBlankMapName);
    play(button_null);
    hide_field();
    return;
  }
  if (nameRefusal) nameRefusal->text.clear();
  // Set before sMap, which takes the file name from MapNameFile.
  MapNameFile = text;
  show_map_name(text);
  sMap();
  if (mapTextInput) mapTextInput->set_text_without_notify(strings::kTextBlankMapName);
  play(othersSND[0]);
  hide_field();
}

// Collects one record per live tile and writes them under MapNameFile. With no tiles it returns
// early: nothing is written, and a file of that name keeps its contents.
void EditorManag::sMap() {
  std::vector<Tile*> placed = scene_tiles();
  if (placed.empty()) {
    play(button_select);
    return;
  }
  play(othersSND[0]);
  SaveData level;
  for (Tile* t : placed) {
    // OnSave runs before tileData is copied, so whatever it updates there reaches the file.
    t->OnSave();
    level.tiles.push_back(t->tileData);
  }
  // A failed write keeps the old file whole; the player hears the failure.
  if (!SaveSystem::Save(MapNameFile, level)) play(button_null);
  refresh_files();
  resetAffMap();
  setFileToValue();
}

// Fills the dropdown from saveFiles as it stands when the call comes due, without reading the
// folder. Rows keep the order of saveFiles, because lMap uses the row number as an index into it.
void EditorManag::trueReset() {
  mapsOption = saveFiles;
  if (mapList) {
    mapList->clear_options();
    mapList->add_options(mapsOption);
  }
}

void EditorManag::resetAffMap() {
  // The delayed call holds a Ref and tests it, so it does nothing if the editor no longer exists
  // by then.
  Ref<EditorManag> self(this);
  invoke("trueReset", kListDelay, [self] {
    if (self) self->trueReset();
  });
}

// Moves the dropdown to the row of the current map. With files a, b, c and MapNameFile b, the
// value becomes 1; with no match it stays as it was. Setting it without notification matters,
// since the change event would load the map again over the one being edited.
void EditorManag::ApplicationCrashRipOff() {
  if (!mapList) return;
  for (size_t i = 0; i < saveFiles.size(); ++i)
    if (saveFiles[i] == MapNameFile) mapList->set_value_without_notify(static_cast<int>(i));
}

void EditorManag::setFileToValue() {
  Ref<EditorManag> self(this);
  invoke("ApplicationCrashRipOff", kListDelay, [self] {
    if (self) self->ApplicationCrashRipOff();
  });
}

// Rebuilds the rows at once, without the list delay, and loads the map of the chosen row. With no
// files, the tiles in the scene stay.
void EditorManag::setmap() {
  refresh_files();
  mapsOption = saveFiles;
  if (mapList) {
    mapList->clear_options();
    mapList->add_options(mapsOption);
  }
  if (!saveFiles.empty()) lMap();
}

// Works as a toggle: an open panel is closed, a closed one is opened with its list expanded.
void EditorManag::LoadMap() {
  if (shown(MapAffichage)) {
    if (mapList) mapList->hide();
    set_shown(MapAffichage, false);
  } else {
    confirmLoad = false;
    Ref<EditorManag> self(this);
    invoke("confLoadFunct", 0.03f, [self] {
      if (self) self->confLoadFunct();
    });
    set_shown(MapAffichage, true);
    if (mapList) {
      mapList->show();
      mapList->refresh_shown_value();
    }
    confirmLoad = true;
    // Tells update() to hide the panel once the list is no longer expanded. It is set after
    // show(), because update() would take a list not yet expanded for a closed one.
    selectTab = true;
  }
  set_shown(confirm, false);
  SetObject(8);
}

// Closes the panel if confirmLoad is false when the call comes due. LoadMap sets it to true in the
// same call that queues this one, so a list just opened stays open.
void EditorManag::confLoadFunct() {
  if (confirmLoad) return;
  if (mapList) mapList->hide();
  set_shown(MapAffichage, false);
}

void EditorManag::mapListChanged() {
  SetObject(8);
  Ref<EditorManag> self(this);
  // The load comes at 0.1 s and the advert check at 0.5 s, so the chosen map is in place before an
  // advert can start. lMap reads the row when it runs, not now.
  invoke("lMap", 0.1f, [self] {
    if (self) self->lMap();
  });
  invoke("show", 0.5f, [self] {
    if (self) self->show();
  });
  if (mapList) mapList->hide();
  play(button_option);
}

// Replaces the scene with the map of the chosen row and makes its name current. The camera returns
// to x 0, y 0 and keeps its depth.
void EditorManag::lMap() {
  if (cam) cam->transform().set_position(Vec3{0, 0, cam->transform().position().z});
  refresh_files();
  set_shown(MapAffichage, false);
  play(button_option);
  // The selection is emptied before the tiles are destroyed, while its entries still refer to
  // usable objects.
  clear_selection();
  destroyAllTile();
  if (!saveFiles.empty()) {
    // The row can lie outside the list after a delete, so it is clamped: with three files, 5
    // becomes 2 and -1 becomes 0. The clamp needs at least one file, which the test above ensures.
    const int v = mapList ? std::clamp(mapList->value(), 0, static_cast<int>(saveFiles.size()) - 1) : 0;
    const std::string n = saveFiles[static_cast<size_t>(v)];
    if (std::optional<SaveData> level = SaveSystem::LoadTile(n)) {
      for (const TileData& rec : level->tiles) {
        GameObject* t = make_tile(rec.id, Vec3{rec.position[0], rec.position[1], 0}, rec.rotation);
        // A record with an unknown tile id is skipped, and the rest of the map still loads.
        if (!t) continue;
        t->transform().set_local_scale(Vec3{rec.scale[0], rec.scale[1], 0});
        if (Tile* tc = t->get_component<Tile>()) tc->tileData = rec;
      }
    }
    MapNameFile = n;
    show_map_name(n);
  } else {
    MapNameFile = strings::kTextBlankMapName;
    show_map_name(MapNameFile);
  }
  set_shown(MapAffichage, false);
  selectTab = false;
}

void EditorManag::ShowDeleteMapScreen() {
  set_shown(confirm, false);
  set_shown(DeleteMapScreen, true);
  OPTION = 0;
  play(button_option);
}

void EditorManag::RemoveDeleteMapScreen() {
  set_shown(DeleteMapScreen, false);
  play(button_option);
}

// The screen closes at once, but the file goes 0.4 s later. DMap deletes the map that is current
// at that time.
void EditorManag::DeleteMap() {
  Ref<EditorManag> self(this);
  invoke("DMap", 0.4f, [self] {
    if (self) self->DMap();
  });
  invoke("show", 0.5f, [self] {
    if (self) self->show();
  });
  set_shown(DeleteMapScreen, false);
}

// Deletes the current map's file if the folder lists it, then empties the scene in either case. A
// map without a file simply loses its tiles.
void EditorManag::DMap() {
  refresh_files();
  for (const std::string& n : saveFiles) {
    if (n != MapNameFile) continue;
    if (auto path = files::level_path(n)) files::delete_file(*path);
    MapNameFile = strings::kTextBlankMapName;
    show_map_name(MapNameFile);
    resetAffMap();
    // The new value always differs from the old, so the list's change event loads entry 0.
    if (mapList) mapList->set_value(mapList->value() == 0 ? -1 : 0);
    break;
  }
  if (cam) cam->transform().set_position(Vec3{0, 0, cam->transform().position().z});
  destroyAllTile();
  selectTiles.clear();
  // This second read drops the deleted name. The trueReset queued above copies saveFiles without
  // reading the folder, so without this line the deleted map would reappear in the list.
  refresh_files();
}

void EditorManag::CreateNewMap() {
  play(button_option);
  cNMap();
}

// A second press closes the panel again. confirmType 0 makes confirmF start a new map, while 1
// makes it leave for scene 0.
void EditorManag::cNMap() {
  set_shown(confirm, !shown(confirm));
  confirmType = 0;
}

void EditorManag::confirmF() {
  if (confirmType == 1) {
    engine().load_scene(0);
    play(button_option);
  } else if (confirmType == 0) {
    play(button_option);
    destroyAllTile();
    selectTiles.clear();
    // The cleared scene gives up its file name, so the map edited before keeps its file as last
    // saved.
    MapNameFile = strings::kTextBlankMapName;
    show_map_name(MapNameFile);
    if (cam) cam->transform().set_position(Vec3{0, 0, cam->transform().position().z});
  }
  set_shown(confirm, false);
}

// The tiles stay in the scene and the old file is not touched. Since MapNameFile no longer holds
// the old name, a later save does not go to that file.
void EditorManag::copyMap() {
  selectTiles.clear();
  MapNameFile = strings::kTextBlankMapName;
  show_map_name(MapNameFile);
  play(button_option);
}

void EditorManag::destroyAllTile() {
  // scene_tiles returns its own vector, so destroying objects does not disturb the loop. The old
  // tiles may still be pending when lMap builds the new ones.
  for (Tile* t : scene_tiles()) engine().destroy(t->game_object());
}

}  // namespace hf
