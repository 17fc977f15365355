// The backdrop colour panel, the water selector and the spawn height of the level editor.
#include "editor/editor_manag.h"
#include "editor/special_tiles.h"
#include "editor/tile.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/graphics.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace hf {

namespace {
// T cannot be deduced from an argument, so callers name it. The whole game object goes, not just
// the component that was found.
template <class T>
void destroy_all_with() {
  for (T* c : engine().find_objects_of_type<T>(true)) engine().destroy(c->game_object());
}
}  // namespace

// The colour comes in as a copy, so the three sliders get channels of one and the same colour even
// if topCol or botCol changes on the way.
void EditorManag::set_slider_channels(Color c) {
  if (r) r->set_value(c.r);
  if (g) g->set_value(c.g);
  if (b) b->set_value(c.b);
}

// Works as a switch: a press while the panel is open cancels the edit. TOPCOL and BOTCOL hold the
// colours to go back to, topCol and botCol the ones being edited.
void EditorManag::afficheBackground() {
  play(button_option, 0.5f);
  set_shown(confirm, false);
  OPTION = 0;
  SetObject(0);
  if (shown(bgPanel)) {
    quitBgnWithoutApply();
    return;
  }
  set_shown(bgPanel, true);
  if (bg) {
    TOPCOL = bg->start_color;
    BOTCOL = bg->end_color;
  }
  // The edit starts from the current colours, which also drops what an earlier cancelled edit left
  // in these two fields.
  topCol = TOPCOL;
  botCol = BOTCOL;
  set_slider_channels(top_bot ? TOPCOL : BOTCOL);
  if (camSettings && bg) camSettings->background = bg->start_color;
}

namespace {
// One channel of the colour being edited: 0 red, 1 green, 2 blue.
void set_channel(Color& c, int channel, float v) {
  (channel == 0 ? c.r : channel == 1 ? c.g : c.b) = v;
  // The colour is kept opaque whichever channel changes.
  c.a = 1;
}
}  // namespace

// Generates the members red, green and blue, which differ only in the channel. Each shows the edit
// on the backdrop at once but leaves TOPCOL and BOTCOL alone, so that quitBgnWithoutApply can
// still undo it.
#define HF_EDITOR_CHANNEL(NAME, INDEX)                                          \
  void EditorManag::NAME(float value) {                                        \
    Color& c = top_bot ? topCol : botCol;                                      \
    set_channel(c, INDEX, value);                                              \
    if (colPreview) colPreview->color = Color{c.r, c.g, c.b, 1};               \
    if (bg) (top_bot ? bg->start_color : bg->end_color) = c;                   \
    if (camSettings && bg) camSettings->background = bg->start_color;          \
  }
HF_EDITOR_CHANNEL(red, 0)
HF_EDITOR_CHANNEL(green, 1)
HF_EDITOR_CHANNEL(blue, 2)
#undef HF_EDITOR_CHANNEL

void EditorManag::changeTopBotCol(int state) {
  // Any value other than 0 selects the top colour. The sliders then take over that end's edited
  // colour, not the applied one.
  top_bot = state != 0;
  set_slider_channels(top_bot ? topCol : botCol);
  if (topTog) topTog->set_is_on_without_notify(top_bot);
  if (botTog) botTog->set_is_on_without_notify(!top_bot);
  play(othersSND[3]);
}

// The preview shows one end at a time, so it changes only while the top is the end being edited.
// The backdrop itself is not touched.
void EditorManag::setTopColor(Color c) {
  topCol = c;
  if (top_bot && colPreview) colPreview->color = c;
}

void EditorManag::setBotColor(Color c) {
  botCol = c;
  if (!top_bot && colPreview) colPreview->color = c;
}

// Makes the edited colours the applied ones and stores them in the map as two marker tiles. Red
// and green become the tile's position and blue its x scale: (0.2, 0.5, 0.9) gives a tile at x
// 0.2, y 0.5 with x scale 0.9.
void EditorManag::ApplyColor() {
  TOPCOL = topCol;
  BOTCOL = botCol;
  if (bg) {
    bg->start_color = TOPCOL;
    bg->end_color = BOTCOL;
  }
  if (camSettings) camSettings->background = TOPCOL;
  quitBgn();
  // The old markers go before the new ones are made; a search run afterwards would find the new
  // ones as well.
  destroy_all_with<backgroundTile>();
  if (GameObject* t = make_tile(tile_ids::kBottomColour, Vec3{BOTCOL.r, BOTCOL.g, 0}))
    t->transform().set_local_scale(Vec3{BOTCOL.b, 1, 1});
  if (GameObject* t = make_tile(tile_ids::kTopColour, Vec3{TOPCOL.r, TOPCOL.g, 0}))
    t->transform().set_local_scale(Vec3{TOPCOL.b, 1, 1});
  play(button_option);
}

// Puts the applied colours back on the backdrop. The abandoned values stay in topCol and botCol
// until afficheBackground overwrites them.
void EditorManag::quitBgnWithoutApply() {
  OPTION = 0;
  set_shown(bgPanel, false);
  if (bg) {
    bg->start_color = TOPCOL;
    bg->end_color = BOTCOL;
  }
  if (camSettings && bg) camSettings->background = bg->start_color;
  play(button_option, 0.5f);
}

void EditorManag::quitBgn() {
  OPTION = 0;
  set_shown(bgPanel, false);
}

// Each choice flips its own state, so the group opens and closes as one only while its members
// agree.
void EditorManag::afficheWater() {
  set_shown(confirm, false);
  for (auto& w : waters) set_shown(w, !shown(w));
  play(button_option);
}

// Marks one choice and closes the list. A number outside waterSelect leaves no choice marked.
void EditorManag::showWaterChoice(int num) {
  for (auto& w : waterSelect) set_shown(w, false);
  if (num >= 0 && static_cast<size_t>(num) < waterSelect.size()) set_shown(waterSelect[static_cast<size_t>(num)], true);
  for (auto& w : waters) set_shown(w, false);
}

// The kind of water is stored as the x position of a marker tile: choice 2 puts it at x 2.
void EditorManag::ChooseWater(int num) {
  showWaterChoice(num);
  destroy_all_with<backgroundMapEdit>();
  make_tile(tile_ids::kWater, Vec3{static_cast<float>(num), 0, 0});
}

// Only the height of the markers changes; their x and z are kept.
void EditorManag::setSpawn() {
  for (int i : {editor_ids::kSpawnMarkerA, editor_ids::kSpawnMarkerB}) {
    if (static_cast<size_t>(i) >= RemoveTest.size() || !RemoveTest[static_cast<size_t>(i)]) continue;
    Transform& t = RemoveTest[static_cast<size_t>(i)]->transform();
    const Vec3 p = t.position();
    t.set_position(Vec3{p.x, offsetCharacter.y, p.z});
  }
  // The map's name rides above marker A, so it is placed after the markers have moved.
  if (MapNum && RemoveTest.size() > editor_ids::kSpawnMarkerA && RemoveTest[editor_ids::kSpawnMarkerA]) {
    Transform& t = MapNum->transform();
    const Vec3 p = t.position();
    t.set_position(Vec3{p.x, RemoveTest[editor_ids::kSpawnMarkerA]->transform().position().y + kMapNameAboveSpawn, p.z});
  }
}

namespace {
// Replaces the spawn tiles with a single one at x 0, which carries the height in its y.
void replace_spawn_tile(EditorManag& e) {
  destroy_all_with<spawnPoint>();
  e.make_tile(tile_ids::kSpawnPoint, Vec3{0, e.offsetCharacter.y, 0});
}
}  // namespace

void EditorManag::upSpawn() {
  offsetCharacter += Vec2{0, kSpawnStep};
  setSpawn();
  replace_spawn_tile(*this);
  play(othersSND[2]);
}

void EditorManag::downSpawn() {
  // The test looks at the height before the step: at or below kSpawnFloor nothing moves and no
  // sound plays.
  if (!(offsetCharacter.y > kSpawnFloor)) return;
  offsetCharacter.y -= kSpawnStep;
  setSpawn();
  replace_spawn_tile(*this);
  play(othersSND[2]);
}

void EditorManag::setBackground() {
  offsetCharacter.y -= kSpawnStep;
  setSpawn();
  replace_spawn_tile(*this);
}

}  // namespace hf
