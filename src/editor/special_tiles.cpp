/*
 * Applies map settings that are encoded in the transforms of special tiles. Each tile looks up the
 * game manager in awake, schedules its work in start and changes the scene when the delay is over.
 * The scene objects are searched for at that moment, and any that is absent is skipped. Removal
 * puts defaults back only in editor mode; in a match the changes stay.
 */
#include "editor/special_tiles.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/names.h"
#include "editor/editor_manag.h"
#include "modes/game_begin.h"
#include "modes/weapon_choose.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace hf {

namespace {
// Without a game manager the answer is no, so the tiles then behave as in a match.
bool in_editor(const Ref<GameManager>& gm) { return gm && gm->Mode == modes::kEditor; }

Camera* first_camera() {
  if (Camera* c = Camera::main()) return c;
  return engine().find_object_of_type<Camera>();
}

LineRenderer* gradient() {
  GameObject* o = engine().find(strings::kBackgroundObject);
  return o ? o->get_component<LineRenderer>() : nullptr;
}

void shift(Transform& t, Vec3 d) { t.set_position(t.position() + d); }
}  // namespace

Color colour_of_tile(const GameObject* tile) {
  const Transform& t = tile->transform();
  // A tile at (0.2, 0.5) with local x scale 0.8 stands for the colour (0.2, 0.5, 0.8), always
  // opaque.
  return Color{t.position().x, t.position().y, t.local_scale().x, 1};
}

// ---- spawnPoint ----

void spawnPoint::awake() { Gmanag = GameManager::get(); }

void spawnPoint::start() {
  // The callback tests its own Ref first, because the tile may be removed before the delay ends.
  Ref<spawnPoint> self(this);
  invoke("setSpawn", kSpawnTileDelay, [self] {
    if (self) self->setSpawn();
  });
}

void spawnPoint::setSpawn() {
  const Vec3 p = transform().position();
  if (in_editor(Gmanag)) {
    Emanag = engine().find_object_of_type<EditorManag>(true);
    EditorManag* e = Emanag.get();
    if (!e) return;
    // The offset has to be set before the editor's setSpawn() call, here and in on_destroy.
    e->offsetCharacter = p.xy();
    e->setSpawn();
    // Only x and y follow the tile; the camera keeps its depth.
    if (e->cam) e->cam->transform().set_position(Vec3{p.x, p.y, e->cam->transform().position().z});
    return;
  }
  gb = engine().find_object_of_type<GameBegin>(true);
  GameBegin* begin = gb.get();
  if (!begin) return;
  // The scene is moved by the tile's distance from the default spawn, not placed at the tile. A
  // tile 3 to the right and 2 above the default shifts everything by (3, 2). The shift adds to the
  // current positions, so a second call would move them again.
  const Vec3 d{p.x, p.y - EditorManag::kDefaultSpawnY, p.z};
  if (begin->camera) shift(begin->camera->transform(), d);
  for (auto& pl : begin->Player)
    if (pl) shift(pl->transform(), d);
  if (begin->ManpNum) shift(begin->ManpNum->transform(), d);
  if (auto* wc = engine().find_object_of_type<weaponChoose>(true)) {
    for (auto& s : wc->score)
      if (s) shift(s->transform(), d);
    for (auto& s : wc->scoreOutline)
      if (s) shift(s->transform(), d);
  }
}

void spawnPoint::on_destroy() {
  if (!in_editor(Gmanag)) return;
  EditorManag* e = engine().find_object_of_type<EditorManag>(true);
  if (!e) return;
  e->offsetCharacter = {0, EditorManag::kDefaultSpawnY};
  e->setSpawn();
}

// ---- backgroundTile ----

void backgroundTile::awake() { Gmanag = GameManager::get(); }

void backgroundTile::start() {
  Ref<backgroundTile> self(this);
  invoke("setColors", kSpecialTileDelay, [self] {
    if (self) self->setColors();
  });
}

void backgroundTile::setColors() {
  // Both finds are kept for on_destroy, which needs them to restore the defaults.
  bg = gradient();
  cam = first_camera();
  const Color c = colour_of_tile(game_object());
  if (top) {
    // The top colour is the gradient's start and also fills the camera background; the bottom
    // colour touches only the gradient's end.
    if (bg) bg->start_color = c;
    if (cam) cam->background = c;
    col = c;
  }
  if (bot) {
    if (bg) bg->end_color = c;
    col = c;
  }
}

void backgroundTile::on_destroy() {
  if (!in_editor(Gmanag)) return;
  // bg is still empty when the tile is removed before its delayed setColors has run, so the line
  // is looked up again. The camera below is handled in the same way.
  LineRenderer* line = bg ? bg.get() : gradient();
  if (top) {
    if (line) line->start_color = defaultCol;
    if (Camera* c = cam ? cam.get() : first_camera()) c->background = defaultCol;
  }
  if (bot && line) line->end_color = defaultCol;
  col = defaultCol;
}

// ---- backgroundMapEdit ----

void backgroundMapEdit::awake() { Gmanag = GameManager::get(); }

void backgroundMapEdit::start() {
  Ref<backgroundMapEdit> self(this);
  invoke("setColors", kSpecialTileDelay, [self] {
    if (self) self->setColors();
  });
}

void backgroundMapEdit::show_type(int type) {
  GameObject* w = waterType.get();
  if (!w) return;
  auto child = [w](int i) -> GameObject* {
    Transform* t = w->transform().child_count() > i ? w->transform().child(i) : nullptr;
    return t ? t->game_object() : nullptr;
  };
  // Types 0, 1 and 2 map to children 0, 2 and 3. Child 1 is skipped because it holds the sprite
  // that setColors stores in sp and that is tinted below. Exactly one of the three is left active,
  // as far as they exist.
  if (GameObject* c = child(0)) c->set_active(type == 0);
  if (GameObject* c = child(2)) c->set_active(type == 1);
  if (GameObject* c = child(3)) c->set_active(type == 2);
  if (sp && static_cast<size_t>(type) < colFond.size()) sp->color = colFond[static_cast<size_t>(type)];
}

void backgroundMapEdit::setColors() {
  const float x = transform().position().x;
  if (in_editor(Gmanag)) {
    Emanag = engine().find_object_of_type<EditorManag>(true);
    // Only a file the editor did not write holds another x; its whole number must still
    // index the selector, so it is kept to the three types.
    const int type = static_cast<int>(std::trunc(x));
    if (Emanag && type >= 0 && type <= 2) Emanag->showWaterChoice(type);
  }
  // The search includes inactive objects, so the water is found even while it is hidden.
  waterType = engine().find_including_inactive(strings::kEditorWaterObject);
  if (!waterType) return;
  Transform* c1 = waterType->transform().child_count() > 1 ? waterType->transform().child(1) : nullptr;
  sp = c1 ? c1->game_object()->get_component<SpriteRenderer>() : nullptr;
  // The limits lie halfway between the whole numbers, so 1.2 still counts as type 1. From 2.5
  // upwards the water is left as it was.
  if (x < 0.5f)
    show_type(0);
  else if (x < 1.5f)
    show_type(1);
  else if (x < 2.5f)
    show_type(2);
}

void backgroundMapEdit::on_destroy() {
  if (!in_editor(Gmanag)) return;
  // Covers removal before setColors has run. In that case sp is empty too, and show_type switches
  // the children without tinting.
  if (!waterType) waterType = engine().find_including_inactive(strings::kEditorWaterObject);
  show_type(0);
}

}  // namespace hf
