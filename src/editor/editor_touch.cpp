// Touch editing of the level editor: picking and tap toggles, moving, rotating and box
// selecting the selection, panning the camera, placing and sizing new tiles.
#include <algorithm>
#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "editor/editor_grid.h"
#include "editor/editor_manag.h"
#include "editor/tile.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/dropdown.h"

namespace hf {

namespace {
// Squared distances of the tap rule: the camera in metres, the finger in screen pixels.
constexpr float kTapCameraSq = 10, kTapFingerSq = 10;
// Squared distances: a pan re-anchors beyond 10 m; a selection moves only by steps under
// sqrt(30) m a frame.
constexpr float kPanReanchorSq = 100, kMoveStepSq = 30;
// Squared scale length under which a new tile is dropped at the release.
constexpr float kDropScaleSq = 0.3f;
constexpr float kTooThin = 0.1f;  // metres: a new scalable tile is widened to a cell below this

// Screen-edge panning, in percent of the screen and metres per second: moving the selection,
// spanning the box with the finger moving, and spanning it still or placing a tile.
constexpr EditorManag::EdgeRow kPanMoving{10, 30, 90, 70, 10, 20, 90, 80};
// Base and threshold are equal here, so the speed grows from zero at the threshold: a finger at 10
// percent from the left pans at 30 - 10 = 20 m/s.
constexpr EditorManag::EdgeRow kPanBoxMoving{30, 30, 70, 70, 20, 20, 80, 80};
constexpr EditorManag::EdgeRow kPanStill{20, 20, 80, 80, 20, 20, 80, 80};

Vec2 snap25(Vec2 v) { return {editor_grid::snap(v.x, editor_grid::kPlaceCell), editor_grid::snap(v.y, editor_grid::kPlaceCell)}; }

bool is_tile(const Collider2D* c) { return c && c->game_object()->compare_tag(strings::kTagGround); }
}  // namespace

// The screen point is what is kept. cursor_world converts it anew on each call, so the result
// stays right after the camera has moved, even without a cursor object.
void EditorManag::place_cursor(Vec2 screen) {
  cursor_screen_ = screen;
  if (cursor) cursor->transform().set_position(Vec3{world_at(screen), 0});
}

// The cursor lies under the finger on the screen, so its world point follows the camera.
Vec2 EditorManag::cursor_world() const { return world_at(cursor_screen_); }

// Runs from update() before the phase handlers of the same frame, which act only while clickScreen
// is set. A press that closes the tile list does not set it, so that press edits nothing.
void EditorManag::PointerDown() {
  if (test) {
    set_shown(confirm, false);
    return;
  }
  if (shown(bgPanel)) quitBgnWithoutApply();
  if (shown(TileList)) {
    set_shown(TileList, false);
    set_shown(TileButton, true);
  } else {
    clickScreen = true;
    endClickScreen = false;
    for (int i = 0; i < Input::touch_count(); ++i) {
      const Touch t = Input::touch(i);
      if (t.phase != TouchPhase::Began) continue;
      // Cleared before the pick, so a press on empty ground does not inherit the tile of an
      // earlier press.
      touchtileBegin = false;
      touchtileEnd = false;
      pickTile(t.position);
    }
    // The test against the higher index also covers kHiddenByTools.
    if (RemoveTest.size() > editor_ids::kShownByTools) {
      set_shown(RemoveTest[editor_ids::kHiddenByTools], false);
      set_shown(RemoveTest[editor_ids::kShownByTools], true);
    }
  }
  set_shown(confirm, false);
}

// Takes the first ground collider under the finger and remembers where the camera stood, for
// toggleTileAtTap to compare at the release. Modes 4 and 5 pick nothing.
void EditorManag::pickTile(Vec2 screen) {
  const Vec2 p = world_at(screen);
  GameObject* candidate = nullptr;
  for (Collider2D* c : Physics2D::overlap_point_all(p)) {
    if (OPTION == 4 || OPTION == 5 || candidate || !is_tile(c)) continue;
    candidate = c->game_object();
    if (cam) posSelect = cam->transform().position2();
  }
  if (!candidate) return;
  tileSelect = candidate;
  touchtileBegin = true;
}

void EditorManag::PointerUp() {
  if (test) return;
  // phase_ended and phase_cancelled wait for endClickScreen, so it has to be set before update()
  // reaches them.
  if (clickScreen && !endClickScreen) endClickScreen = true;
  clickScreen = false;
  for (int i = 0; i < Input::touch_count(); ++i) {
    const Touch t = Input::touch(i);
    if (touchtileBegin && endClickScreen && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) {
      touchtileEnd = false;
      toggleTileAtTap(t.position);
    }
  }
}

// A release counts as a tap if it lands on the tile that was pressed and the camera has moved less
// than about 3.16 m (the square root of 10) since. Mode 3 is left out because box_release does the
// selecting there.
void EditorManag::toggleTileAtTap(Vec2 screen) {
  Collider2D* c = Physics2D::overlap_point(world_at(screen));
  if (!c) return;
  if (!is_tile(c) || OPTION == 3) return;
  if (cam && (posSelect - cam->transform().position2()).sqr_length() >= kTapCameraSq) return;
  GameObject* t = c->game_object();
  if (t != tileSelect.get()) return;
  play(button_select);
  touchtileEnd = true;
  if (highlighted(t)) {
    // Dragging a selection by one of its tiles must not deselect that tile. A finger shift of (2,
    // 2) pixels gives 8 and still toggles, while (3, 1) gives 10 and does not.
    if ((startPos - startPosClick).sqr_length() >= kTapFingerSq) return;
    remove_from_selection(t);
    setMedianPoint();
  } else {
    add_to_selection(t);
    setMedianPoint();
  }
}

void EditorManag::begin_box() {
  if (!SelectZone) return;
  SelectZone->set_active(true);
  SelectZone->transform().set_local_scale(Vec3{0, 0, 0});
  tileBegin = cursor_world();
  SelectZone->transform().set_position(Vec3{tileBegin, 0});
}

// The scale keeps its sign: from (2, 1) to (6, -3) it is (4, -4) with the centre at (4, -1).
// box_release takes absolute values before it uses the size.
void EditorManag::span_box() {
  if (!SelectZone) return;
  SelectZone->transform().set_local_scale(Vec3{tileEnd - tileBegin, 0});
  SelectZone->transform().set_position(Vec3{(tileBegin + tileEnd) * 0.5f, 0});
}

// A tile of a fixed size just follows the snapped cursor. A scalable one is stretched between
// tileBegin and tileEnd, with its position at the midpoint.
void EditorManag::size_new_tile() {
  GameObject* t = tile.get();
  if (!t) return;
  auto span = [&] {
    t->transform().set_local_scale(Vec3{tileEnd - tileBegin, 0});
    t->transform().set_position(Vec3{(tileBegin + tileEnd) * 0.5f, 0});
  };
  const bool can_size = Type >= 0 && static_cast<size_t>(Type) < scalable.size() && scalable[static_cast<size_t>(Type)];
  if (!can_size) {
    tileEnd = snap25(cursor_world());
    t->transform().set_position(Vec3{tileEnd, 0});
    return;
  }
  tileEnd = snap25(cursor_world());
  span();
  const Vec3 s = t->transform().local_scale();
  // Both corners can snap to the same line, which would leave the tile without width or height.
  // The end is then pushed 2 m further on each axis in the direction of the drag and snapped
  // again.
  if (std::fabs(s.x) < kTooThin || std::fabs(s.y) < kTooThin) {
    Vec2 d = cursor_world() - tileBegin;
    // A drag of almost no length gives a zero direction instead of a division by zero.
    d = d.length() <= 1e-5f ? Vec2{} : d * (1 / d.length());
    // Zero counts as negative: a drag to the right at exactly the starting height pushes the end
    // by +2 in x and -2 in y.
    auto e = [](float c) { return c > 0 ? 2.0f : -2.0f; };
    tileEnd = snap25(cursor_world() + Vec2{e(d.x), e(d.y)});
    span();
  }
}

// The speed depends on how far the finger is past the threshold. With kPanMoving, 5 percent from
// the left gives 30 - 5 = 25 m/s, and 95 percent up gives 95 - 80 = 15 m/s. Near a corner both
// axes pan in the same frame.
void EditorManag::edge_pan(Vec2 screen, const EdgeRow& row) {
  if (!cam) return;
  const float xp = 100 * screen.x / kScreenWidth, yp = 100 * screen.y / kScreenHeight;
  const float dt = game_time().delta_time;
  Transform& c = cam->transform();
  if (xp < row.left_below) c.translate(Vec3{-1, 0, 0} * (dt * (row.left_base - xp)));
  if (xp > row.right_above) c.translate(Vec3{1, 0, 0} * (dt * (xp - row.right_base)));
  if (yp < row.down_below) c.translate(Vec3{0, -1, 0} * (dt * (row.down_base - yp)));
  if (yp > row.up_above) c.translate(Vec3{0, 1, 0} * (dt * (yp - row.up_base)));
}

void EditorManag::size_rule_at_release(bool keep_selected) {
  GameObject* t = tile.get();
  if (!t) return;
  Transform& tr = t->transform();
  const Vec3 s = tr.local_scale();
  // A scalable tile starts at scale zero, so a press that never stretched it ends here and leaves
  // no invisible tile on the map. The limit is a scale length of about 0.55.
  if (s.x * s.x + s.y * s.y + s.z * s.z < kDropScaleSq || touchtileEnd) {
    engine().destroy(t);
  } else {
    // A side that is too short becomes plus minSize, whatever its sign: with minSize 1, (-0.5, 3)
    // becomes (1, 3). The next line reads the scale again and so keeps this correction.
    if (std::fabs(tr.local_scale().x) < minSize) tr.set_local_scale(Vec3{minSize, tr.local_scale().y, 1});
    if (std::fabs(tr.local_scale().y) < minSize) tr.set_local_scale(Vec3{tr.local_scale().x, minSize, 1});
    if (keep_selected) add_to_selection(t);
  }
  // The reference is dropped whether the tile was kept or destroyed, so a later release does not
  // handle it twice.
  tile = Ref<GameObject>();
}

void EditorManag::move_selection_release() {
  // Entries whose object is gone are removed first, because front() is dereferenced below.
  std::erase_if(selectTiles, [](const Ref<GameObject>& t) { return !t || t->destroy_pending(); });
  if (selectTiles.empty()) return;
  const Vec2 f = selectTiles.front()->transform().position2();
  // The offset that brings the first tile onto the move grid is applied to the whole selection.
  // The tiles keep their distances to each other, and the others may stay off the grid.
  const Vec2 d{editor_grid::snap(f.x, editor_grid::kMoveCell) - f.x, editor_grid::snap(f.y, editor_grid::kMoveCell) - f.y};
  for (auto& t : selectTiles) t->transform().translate(Vec3{d, 0});
}

// Toggles the tiles under the box: highlighted ones leave the selection, the others join it. A box
// that touches nothing clears the selection.
void EditorManag::box_release() {
  if (!SelectZone) return;
  const Vec3 s = SelectZone->transform().local_scale();
  const Vec2 size{std::fabs(s.x), std::fabs(s.y)};
  const std::vector<Collider2D*> found =
      Physics2D::overlap_box_all(SelectZone->transform().position2(), size, 0, 1u << layers::kTerrain);
  for (Collider2D* c : found) {
    GameObject* t = c->game_object();
    if (highlighted(t)) {
      remove_from_selection(t);
    } else {
      touchtileEnd = true;
      add_to_selection(t);
    }
    setMedianPoint();
  }
  if (found.empty()) {
    play(button_null);
    clear_selection();
  } else {
    play(button_select);
  }
  // phase_moved looks at this active state and starts a new box if it finds the zone hidden.
  SelectZone->set_active(false);
}

}  // namespace hf

namespace hf {

// The first touch is handled in two steps: PointerDown or PointerUp set the press flags, then the
// handler for its phase reads them. Swapping the steps would make the handlers see the flags of
// the previous event.
void EditorManag::update() {
  set_shown(Median, !selectTiles.empty());
  if (cam) {
    const float y = cam->transform().position().y;
    // The pull is proportional to the gap and fades near the floor: at y -27 the gap is 10 m and
    // the camera rises by 0.2 m in this frame.
    if (y < kCameraFloor) cam->transform().translate(Vec3{0, game_time().fixed_delta_time * (kCameraFloor - y), 0});
  }
  if (charReset >= 1) {
    --charReset;
    reset_pose();
  }
  if (selectTab && !(mapList && mapList->is_expanded())) {
    selectTab = false;
    set_shown(MapAffichage, false);
  }
  // The editing surface lies under every control: a press that no control takes is its own.
  if (Input::touch_count() > 0) {
    const Touch t = Input::touch(0);
    if (t.phase == TouchPhase::Began) {
      // Decided once, when the touch begins. A press that began on a control does not reach
      // PointerUp, even if the finger slides onto the editing surface.
      surface_press_ = !Input::pointer_over_ui(t.position);
      if (surface_press_) {
        PointerDown();
      } else {
        Ref<EditorManag> self(this);
        invoke("show", 0.5f, [self] {
          if (self) self->show();
        });
      }
    } else if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) && surface_press_) {
      surface_press_ = false;
      PointerUp();
    }
  }
  // The test comes after the press handling, so a press during a play-test still reaches
  // PointerDown, which closes the confirm panel, but edits nothing.
  if (test || Input::touch_count() == 0) return;
  switch (Input::touch(0).phase) {
    case TouchPhase::Began: phase_began(); break;
    case TouchPhase::Moved: phase_moved(); break;
    case TouchPhase::Stationary: phase_stationary(); break;
    case TouchPhase::Ended: phase_ended(); break;
    case TouchPhase::Canceled: phase_cancelled(); break;
  }
}

void EditorManag::phase_began() {
  if (!clickScreen) return;
  const Touch t = Input::touch(0);
  startPos = t.position;
  startPosClick = startPos;
  place_cursor(t.position);
  touc = cursor_world();
  if (OPTION == 0 || OPTION == 1) {
    touc2 = touc;
    pastPos = touc2;
    pres = cursor_world();
    past = pres;
    pointMedian = {0, 0};
    // The world point grabbed by the finger; phase_moved shifts the camera to keep it there.
    camPoint = world_at(startPos);
    if (!selectTiles.empty()) setMedianPoint();
  } else if (OPTION == 3) {
    begin_box();
  } else if (OPTION == 4) {
    // Type indexes both tiles and scalable, so an id out of range creates nothing.
    if (Type < 0 || static_cast<size_t>(Type) >= tiles.size()) return;
    tile = make_tile(Type, Vec3{touc, 0}, 0);
    if (!tile) return;
    const bool can_size = static_cast<size_t>(Type) < scalable.size() && scalable[static_cast<size_t>(Type)];
    if (can_size) {
      // A scalable tile grows from nothing out of a snapped corner, while a fixed one keeps the
      // scale of its template and follows the finger.
      tile->transform().set_local_scale(Vec3{0, 0, 0});
      tileBegin = snap25(cursor_world());
    } else {
      tileBegin = cursor_world();
    }
    tile->transform().set_position(Vec3{tileBegin, 0});
    // Until this is set, moving or holding the finger in mode 4 sizes nothing.
    CreateTile = true;
    play(button_place1);
  }
}

void EditorManag::phase_moved() {
  if (!clickScreen) return;
  const Touch t = Input::touch(0);
  startPos = t.position;
  place_cursor(t.position);
  touc2 = cursor_world();
  pres = cursor_world();
  if (OPTION == 0) {
    if (selectTiles.empty()) {
      Vec2 w = world_at(startPos);
      // A jump of more than 10 m takes a new anchor instead of throwing the camera across the map.
      // The point read below then equals camPoint, so the camera stays put for this frame.
      if ((camPoint - w).sqr_length() > kPanReanchorSq) {
        touc2 = cursor_world();
        pastPos = touc2;
        pres = past = cursor_world();
        pointMedian = {0, 0};
        camPoint = w;
      }
      w = world_at(startPos);
      if (cam) {
        const Vec3 c = cam->transform().position();
        // Brings the grabbed point back under the finger: if camPoint.x is 5 and the finger is now
        // over 7, the camera moves by -2.
        cam->transform().set_position(Vec3{camPoint.x - w.x + c.x, camPoint.y - w.y + c.y, -10});
      }
    } else {
      const Vec2 step = pres - past;
      // A step of about 5.48 m or more is skipped, not caught up later, because past is updated
      // below either way.
      if (step.sqr_length() < kMoveStepSq)
        for (auto& s : selectTiles)
          if (s) s->transform().translate(Vec3{step, 0});
      edge_pan(t.position, kPanMoving);
    }
    pastPos = cursor_world();
    // Read after the pan, so the next step does not contain the camera shift made by this pan.
    past = cursor_world();
  } else if (OPTION == 1) {
    if (!selectTiles.empty()) {
      // The pivot has to be current before the two finger directions are measured from it.
      setMedianPoint();
      const Vec2 m = Median ? Median->transform().local_position().xy() : pointMedian;
      const Vec2 now = touc2 - m;
      const Vec2 prev = (pastPos - m) * (game_time().delta_time * 50);
      const float root = std::sqrt(now.sqr_length() * prev.sqr_length());
      // Rounding can push the cosine just past 1, where acos has no result, hence the clamp. A
      // root near zero, as with the finger on the pivot, gives no rotation instead of a division
      // by zero.
      const float a = root < 1e-15f ? 0 : std::acos(std::clamp(dot(now, prev) / root, -1.0f, 1.0f)) * 57.29578f;
      // The cross product gives the sense of the turn: from prev (1, 0) to now (0, 1) it is -1, so
      // rotate_by gets +90 and the tiles turn with the finger.
      const float sgn = now.x * prev.y - now.y * prev.x >= 0 ? 1.0f : -1.0f;
      rotate_by(-sgn * a);
      if (Median) Median->transform().set_position(Vec3{pointMedian, 0});
    }
    pastPos = cursor_world();
  } else if (OPTION == 3) {
    tileEnd = cursor_world();
    if (SelectZone && !SelectZone->active_self()) begin_box();
    span_box();
    edge_pan(t.position, kPanBoxMoving);
  } else if (OPTION == 4 && CreateTile) {
    size_new_tile();
    edge_pan(t.position, kPanStill);
  }
}

// A finger held still at the screen's edge keeps the camera panning. cursor_world moves along with
// the view, so the box or the new tile goes on growing without any finger movement.
void EditorManag::phase_stationary() {
  if (!clickScreen) return;
  const Touch t = Input::touch(0);
  if (OPTION == 3) {
    tileEnd = cursor_world();
    span_box();
    edge_pan(t.position, kPanStill);
  } else if (OPTION == 4 && CreateTile) {
    size_new_tile();
    edge_pan(t.position, kPanStill);
  }
}

void EditorManag::phase_ended() {
  if (!endClickScreen) return;
  if (OPTION == 0 && !selectTiles.empty()) move_selection_release();
  if (OPTION == 3) box_release();
  if (OPTION == 4) {
    if (tile) {
      // Emptied first so that the new tile ends up as the whole selection.
      clear_selection();
      Transform& tr = tile->transform();
      const Vec3 p = tr.position();
      tr.set_position(Vec3{p.x, p.y, engine().random().range(-1.0f, 1.0f)});
      // This call clears tile, so the depth has to be set before it.
      size_rule_at_release(true);
      // The marker shows where the new selection is, as after any other way of selecting.
      setMedianPoint();
    }
    play(button_place2);
  }
  CreateTile = false;
  // Depends on what the steps above left selected, so it has to come after them.
  if (selectTiles.empty())
    desetSelectedObject();
  else
    setSelectedObject();
}

void EditorManag::phase_cancelled() {
  if (!endClickScreen) return;
  // A cancelled touch never keeps a pending tile selected, whatever the tool.
  if (tile) size_rule_at_release(false);
  CreateTile = false;
}

}  // namespace hf
