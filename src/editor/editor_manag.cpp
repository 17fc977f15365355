/*
 * Holds the level editor's tool mode, its selected tiles and the operations on them. SetObject
 * changes the mode in OPTION and recolours the icons; ChooseTile sets mode 4 itself, together with
 * the tile kind in Type. The selection lives in two places that must agree: the list selectTiles
 * and a highlight child on each tile. Rotating and flipping first enter mode 0 and call
 * setMedianPoint, because they work around the point it computes.
 */
#include "editor/editor_manag.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/names.h"
#include "editor/editor_camera.h"
#include "editor/tile.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
const Color kGreen{0, 1, 0, 1};
const Color kChosenTile{0, 0.8f, 0, 1};
const Color kHighlight{1, 1, 0, 0.5f};
constexpr const char* kHighlightName = "Highlight";
constexpr const char* kPictureName = "Picture";  // a chooser button's picture of its tile
constexpr int kHighlightSorting = 60;
constexpr float kIntroWait = 0.1f, kIntroSeconds = 0.5f, kIntroScale = 44;
constexpr float kShowDelay = 0.5f;  // the advert check after a tool action

// Gives null for a tile that has no highlight child yet; add_to_selection creates it on first use.
SpriteRenderer* highlight_of(const GameObject* t) {
  if (!t) return nullptr;
  Transform* h = t->transform().find(kHighlightName);
  return h ? h->game_object()->get_component<SpriteRenderer>() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Opening of the scene

void EditorManag::awake() {
  cow = GameManager::get();
  if (cow) cow->Mode = modes::kEditor;
}

// The delayed calls hold a Ref and test it before use, so a call that comes due after this object
// has gone does nothing.
void EditorManag::start() {
  Ref<EditorManag> self(this);
  invoke_repeating("adT", kAdTickSeconds, kAdTickSeconds, [self] {
    if (self) self->adT();
  });
  // The opening animation: the cover grows over the screen, then goes.
  if (editorTransition) {
    GameObject* t = editorTransition.get();
    tween::scale(t, Vec3{kIntroScale, kIntroScale, kIntroScale}, kIntroSeconds).set_delay(kIntroWait).on_complete([self] {
      if (self) self->DisableEditTranz();
    });
  }
  if (source && cow) source->volume = cow->VolumeSoundEffect;
  selectTiles.clear();
  mapsOption.clear();
  invoke("setmap", 0.1f, [self] {
    if (self) self->setmap();
  });
  originPose.clear();
  // The height the parts are measured from: marker A if it exists, otherwise kDefaultSpawnY.
  const float marker_y = RemoveTest.size() > editor_ids::kSpawnMarkerA && RemoveTest[editor_ids::kSpawnMarkerA]
                             ? RemoveTest[editor_ids::kSpawnMarkerA]->transform().position().y
                             : kDefaultSpawnY;
  // Moves each part's start by the spawn offset: with an offset of 10 and the marker at 4, it is
  // raised by 6. A missing part still adds an entry, so that originPose and bodyPart share their
  // indexes.
  for (auto& part : bodyPart)
    originPose.push_back(part ? part->position() + Vec2{offsetCharacter.x, offsetCharacter.y - marker_y} : Vec2{});
  OPTION = 4;
  for (size_t i = 0; i < Icon.size(); ++i)
    if (Icon[i]) Icon[i]->color = static_cast<int>(i) == OPTION ? kGreen : Color::white();
  if (IconTile) IconTile->color = kGreen;
}

void EditorManag::DisableEditTranz() { set_shown(editorTransition, false); }

// ---------------------------------------------------------------------------------------
// Small shared steps

void EditorManag::play(const std::shared_ptr<AudioClip>& c, float volume) {
  // Noted before the checks, so it names the last sound asked for, even if none was played.
  lastSound = c;
  if (source && c) source->play_one_shot(c, volume);
}

// A missing object is skipped, so callers need no check of their own.
void EditorManag::set_shown(const Ref<GameObject>& o, bool on) {
  if (o) o->set_active(on);
}

bool EditorManag::shown(const Ref<GameObject>& o) const { return o && o->active_self(); }

// Without a camera the screen point comes back unconverted.
Vec2 EditorManag::world_at(Vec2 screen) const {
  return camSettings ? camSettings->screen_to_world(screen) : screen;
}

// Returns null for an id outside tiles or when no object could be made, so callers test the result
// before using it.
GameObject* EditorManag::make_tile(int id, Vec3 position, float rotation) {
  if (id < 0 || static_cast<size_t>(id) >= tiles.size()) return nullptr;
  GameObject* t = engine().instantiate(tiles[static_cast<size_t>(id)], position, rotation);
  if (!t) return nullptr;
  // The water and colour markers carry settings only: nothing of them is drawn.
  if (id == tile_ids::kWater || id == tile_ids::kBottomColour || id == tile_ids::kTopColour)
    for (SpriteRenderer* s : t->get_components_in_children<SpriteRenderer>(true)) s->set_enabled(false);
  return t;
}

bool EditorManag::highlighted(const GameObject* t) const {
  SpriteRenderer* h = highlight_of(t);
  return h && h->enabled();
}

// The tile must not be selected yet: there is no check for duplicates, and a second entry would
// weigh double in the median and be turned twice by rotate_by.
void EditorManag::add_to_selection(GameObject* t) {
  if (!t) return;
  SpriteRenderer* h = highlight_of(t);
  if (!h) {
    GameObject* o = engine().create_object(kHighlightName, t);
    o->transform().set_local_position(Vec3{0, 0, -0.05f});
    h = o->add_component<SpriteRenderer>();
    const SpriteRenderer* look = t->get_component<SpriteRenderer>();
    // The highlight copies a circle as a circle; other shapes get a box of the tile's size.
    h->shape = look && look->shape == SpriteShape::Circle ? SpriteShape::Circle : SpriteShape::Box;
    h->size = look ? look->size : Vec2{1, 1};
    h->sorting_order = kHighlightSorting;
  }
  h->set_enabled(true);
  h->color = kHighlight;
  selectTiles.emplace_back(t);
}

void EditorManag::remove_from_selection(GameObject* t) {
  // The highlight is switched off, not destroyed, so selecting the tile again reuses it.
  if (SpriteRenderer* h = highlight_of(t)) h->set_enabled(false);
  std::erase_if(selectTiles, [t](const Ref<GameObject>& s) { return s.get() == t; });
}

void EditorManag::clear_selection() {
  for (auto& t : selectTiles)
    if (SpriteRenderer* h = highlight_of(t.get())) h->set_enabled(false);
  selectTiles.clear();
}

void EditorManag::setMedianPoint() {
  // The result is the mean of the tile positions: tiles at (0, 0) and (10, 4) give (5, 2).
  pointMedian = {0, 0};
  // A tile destroyed by another operation leaves the selection.
  std::erase_if(selectTiles, [](const Ref<GameObject>& t) { return !t || t->destroy_pending(); });
  // Stops before the division by the number of tiles. The point is then (0, 0) and the Median
  // marker stays where it was.
  if (selectTiles.empty()) return;
  Vec2 sum;
  for (auto& t : selectTiles) sum += t->transform().position2();
  pointMedian = sum * (1.0f / static_cast<float>(selectTiles.size()));
  if (Median) Median->transform().set_position(Vec3{pointMedian, 0});
}

void EditorManag::setSelectedObject() {
  for (auto& o : selectOption) set_shown(o, true);
}

void EditorManag::desetSelectedObject() {
  for (auto& o : selectOption) set_shown(o, false);
}

// ---------------------------------------------------------------------------------------
// Tool modes and buttons

void EditorManag::SetObject(int option) {
  // Changing tool also closes an open confirmation, so a question asked under the previous tool
  // does not linger.
  set_shown(confirm, false);
  OPTION = option;
  if (OPTION <= 3) {
    if (RemoveTest.size() > editor_ids::kShownByTools) {
      set_shown(RemoveTest[editor_ids::kHiddenByTools], false);
      set_shown(RemoveTest[editor_ids::kShownByTools], true);
    }
  }
  Ref<EditorManag> self(this);
  invoke("show", kShowDelay, [self] {
    if (self) self->show();
  });
  // Modes above 4 are entered without a sound.
  if (option <= 4) play(button_option);
  for (size_t i = 0; i < Icon.size(); ++i)
    if (Icon[i]) Icon[i]->color = static_cast<int>(i) == OPTION ? kGreen : Color::white();
  for (auto& b : tilesBtn)
    if (b) b->color = Color::white();
  // Mode 4 lights IconTile and ends here. The selection is kept in each mode except 3, which is
  // why the operations below can call SetObject(0) and still find their tiles.
  if (option == 4) {
    if (IconTile) IconTile->color = kGreen;
    return;
  }
  if (IconTile) IconTile->color = Color::white();
  if (option == 3) {
    endClickScreen = false;
    clear_selection();
  }
}

// Turns the tiles as one group: each position moves around pointMedian and each tile turns by the
// same angle. pointMedian has to be current, so callers run setMedianPoint first.
void EditorManag::rotate_by(float degrees) {
  const Vec2 m = pointMedian;
  for (auto& t : selectTiles) {
    if (!t) continue;
    Transform& tr = t->transform();
    const Vec3 p = tr.position();
    tr.set_position(Vec3{m + rotate(p.xy() - m, degrees), p.z});
    tr.set_rotation(tr.rotation() + degrees);
  }
}

// One press turns by 15 degrees, so three make 45.
void EditorManag::rotate45() {
  SetObject(0);
  setMedianPoint();
  play(button_zoom, 0.5f);
  rotate_by(15);
}

void EditorManag::rotateM45() {
  SetObject(0);
  setMedianPoint();
  play(button_zoom, 0.5f);
  rotate_by(-15);
}

// Mirrors positions and angles about the median. With the median at x 5, a tile at x 8 and 30
// degrees goes to x 2 and 150 degrees; the other axis would turn 30 into -30.
void EditorManag::flip(bool x_axis) {
  SetObject(0);
  setMedianPoint();
  play(othersSND[1]);
  const Vec2 m = Median ? Median->transform().position2() : pointMedian;
  for (auto& t : selectTiles) {
    if (!t) continue;
    Transform& tr = t->transform();
    const Vec3 p = tr.position();
    const float z_old = tr.rotation();  // 0 to 360
    if (x_axis) {
      tr.set_position(Vec3{2 * m.x - p.x, p.y, p.z});
      tr.set_rotation(180 - z_old);
    } else {
      tr.set_position(Vec3{p.x, 2 * m.y - p.y, p.z});
      tr.set_rotation(-z_old);
    }
  }
}

void EditorManag::flipX() { flip(true); }
void EditorManag::flipY() { flip(false); }

void EditorManag::copy() {
  SetObject(0);
  // Works from a copy of the list, because clear_selection empties the original and
  // add_to_selection fills it again with the new tiles.
  std::vector<Ref<GameObject>> sources = selectTiles;
  clear_selection();
  if (sources.empty()) return;
  play(button_place2, 0.6f);
  for (auto& s : sources) {
    if (!s || s->destroy_pending()) continue;
    const Tile* st = s->get_component<Tile>();
    if (!st) continue;
    const Transform& tr = s->transform();
    // The copy appears 5 to the right with the same rotation; the scale is not an argument here
    // and is set afterwards. The copies end up selected, ready to be moved.
    GameObject* c = make_tile(st->tileData.id, tr.position() + Vec3{5, 0, 0}, tr.rotation());
    if (!c) continue;
    c->transform().set_local_scale(tr.local_scale());
    add_to_selection(c);
  }
}

// The confirmation closes and mode 0 returns even if nothing was selected.
void EditorManag::Erase() {
  set_shown(confirm, false);
  if (!selectTiles.empty()) {
    for (auto& t : selectTiles)
      if (t) engine().destroy(t.get());
    clear_selection();
    desetSelectedObject();
  }
  SetObject(0);
}

void EditorManag::zoom(int val) {
  if (!camSettings) return;
  const float s = camSettings->orthographic_size + static_cast<float>(val);
  // A larger size shows more of the map, so a positive val zooms out. The result is held between
  // kZoomMin and kZoomMax.
  camSettings->orthographic_size = s < kZoomMin ? kZoomMin : std::min(s, kZoomMax);
  play(button_zoom);
  if (RemoveTest.size() > editor_ids::kZoomIn) {
    // Each button disappears near its end of the range: at size 105 the one for zooming out is
    // hidden, at 10 the one for zooming in.
    set_shown(RemoveTest[editor_ids::kZoomOut], camSettings->orthographic_size <= 100);
    set_shown(RemoveTest[editor_ids::kZoomIn], camSettings->orthographic_size >= 11);
  }
  endClickScreen = false;
}

void EditorManag::afficheTile() {
  play(button_option);
  set_shown(confirm, false);
  set_shown(TileList, true);
  set_shown(TileButton, false);
  clear_selection();
}

void EditorManag::ChooseTile(int num) {
  if (IconTile) IconTile->color = kGreen;
  // The number is checked before it is used as an index; for one without a button the old picture
  // stays, but the kind is still set below.
  if (TileUsed && num >= 0 && static_cast<size_t>(num) < tilesBtn.size() && tilesBtn[static_cast<size_t>(num)]) {
    // The chosen kind's picture, from its chooser button.
    GameObject* btn = tilesBtn[static_cast<size_t>(num)]->game_object();
    if (Transform* pt = btn->transform().find(kPictureName))
      if (auto* pic = pt->game_object()->get_component<UiImage>()) {
        TileUsed->shape = pic->shape;
        TileUsed->color = pic->color;
        TileUsed->points = pic->points;
        TileUsed->corner_radius = pic->corner_radius;
      }
  }
  // Set directly and not through SetObject, so choosing a tile does not schedule the delayed show.
  OPTION = 4;
  Type = num;
  play(button_option);
  for (size_t i = 0; i < Icon.size() && i < 4; ++i)
    if (Icon[i]) Icon[i]->color = Color::white();
  for (size_t i = 0; i < tilesBtn.size(); ++i)
    if (tilesBtn[i]) tilesBtn[i]->color = static_cast<int>(i) == num ? kChosenTile : Color::white();
  // Tiles picked for the previous tool are let go before placing starts, then the list closes.
  clear_selection();
  RemoveTiles();
}

// Closes the tile list and brings its button back; no tile of the map is removed.
void EditorManag::RemoveTiles() {
  set_shown(TileList, false);
  set_shown(TileButton, true);
}

// Does not leave the editor: it opens the confirmation, or closes it if it is already open, and
// sets confirmType to 1 either way.
void EditorManag::quit() {
  set_shown(confirm, !shown(confirm));
  confirmType = 1;
}

}  // namespace hf
