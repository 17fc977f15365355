// The level editor driven by touches and its buttons: the grid, placing and sizing, the tap
// rule, the selection tools, box select, zoom and the spawn height.
#include <cmath>

#include "editor/editor_grid.h"
#include "editor/text_fade.h"
#include "editor_fixture.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/graphics.h"

namespace hf::testing {

namespace {
Vec2 pos(GameObject* o) { return o->transform().position2(); }
Vec2 scale(GameObject* o) { return o->transform().local_scale().xy(); }
}  // namespace

// The value is rounded to a whole number first and to a multiple of the cell second, and the cases
// are ones where that matters. For 3.7 over 2.5 the first step gives 4, then 4 / 2.5 = 1.6 rounds
// to 2 cells, so the result is 5. Dividing 3.7 directly gives 1.48, which would land on 2.5.
TEST(EditorGrid, SnapsWholeNumbersFirstWithTiesToTheEvenNeighbour) {
  struct Case {
    float v, cell, want;
  } cases[] = {{3.7f, 2.5f, 5},    {3.1f, 2.5f, 2.5f}, {1.3f, 2.5f, 0},     {6.5f, 2.5f, 5},  {6.6f, 2.5f, 7.5f},
               {2.5f, 2.5f, 2.5f}, {-2.5f, 2.5f, -2.5f}, {3.5f, 2.5f, 5},   {0.5f, 1.25f, 0}, {2.6f, 1.25f, 2.5f},
               {3.7f, 1.25f, 3.75f}, {1.5f, 1.25f, 2.5f}, {-0.5f, 1.25f, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(editor_grid::snap(c.v, c.cell), c.want) << c.v << " over " << c.cell;
  // Halves go to the even neighbour, so 2.5 falls and 3.5 rises. Rounding halves up would give 3
  // for the first and shift each snapped corner that starts on such a tie.
  EXPECT_FLOAT_EQ(editor_grid::Near(2.5f), 2);
  EXPECT_FLOAT_EQ(editor_grid::Near(3.5f), 4);
  EXPECT_FLOAT_EQ(editor_grid::Near(-2.5f), -2);
}

using EditorTools = EditorFixture;

TEST_F(EditorTools, OpensInPlacingModeWithThePaletteOfEveryTile) {
  open();
  EXPECT_EQ(ed->OPTION, 4);
  // The search includes inactive objects, so this also rules out a hidden tile left in a new
  // level.
  EXPECT_EQ(eng->find_objects_of_type<Tile>(true).size(), 0u);
  ASSERT_EQ(ed->tilesBtn.size(), 28u);
  ed->afficheTile();
  EXPECT_TRUE(ed->TileList->active_self());
  EXPECT_FALSE(ed->TileButton->active_self());
  // Choosing closes the list and brings its opening button back. The green channel is what marks
  // the chosen entry: 0.8 on button 6 against 1 on its neighbour.
  ed->ChooseTile(6);
  EXPECT_EQ(ed->Type, 6);
  EXPECT_EQ(ed->OPTION, 4);
  EXPECT_FALSE(ed->TileList->active_self());
  EXPECT_TRUE(ed->TileButton->active_self());
  EXPECT_FLOAT_EQ(ed->tilesBtn[6]->color.g, 0.8f);
  EXPECT_FLOAT_EQ(ed->tilesBtn[5]->color.g, 1);
}

TEST_F(EditorTools, ADragPlacesAScalableTileBetweenTheSnappedCorners) {
  open();
  // Centre and size together give the edges: 8.75 with 7.5 spans 5 to 12.5. In the last two cases
  // the far edge ends at 10 for a finger at 8, past the 7.5 that snap(8, 2.5) gives. The height of
  // the last case is negative because the scale keeps its sign when the tile hangs below the first
  // corner.
  struct Case {
    Vec2 a, b, centre, size;
  } cases[] = {
      // Near 6.5 the first rounding gives 6, so the corner lands on 5; near 6.6 on 7.5.
      {{6.5f, 0.2f}, {12.4f, 4.9f}, {8.75f, 2.5f}, {7.5f, 5}},
      {{6.6f, 0.2f}, {12.4f, 4.9f}, {10, 2.5f}, {5, 5}},
      // Within one grid row the tile still gets a 2.5 height on the finger's side...
      {{0.2f, 0.3f}, {8, 0.6f}, {5, 1.25f}, {10, 2.5f}},
      // ...or below the first corner when the finger is exactly level with it.
      {{0.2f, 0}, {8, 0}, {5, -1.25f}, {10, -2.5f}},
  };
  for (const Case& c : cases) {
    GameObject* t = place(0, c.a, c.b);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(pos(t).x, c.centre.x, 1e-4) << c.a.x;
    EXPECT_NEAR(pos(t).y, c.centre.y, 1e-4) << c.a.x;
    EXPECT_NEAR(scale(t).x, c.size.x, 1e-4) << c.a.x;
    EXPECT_NEAR(scale(t).y, c.size.y, 1e-4) << c.a.x;
    // The release keeps it as the only selected tile.
    ASSERT_EQ(ed->selectTiles.size(), 1u);
    EXPECT_EQ(ed->selectTiles[0].get(), t);
    EXPECT_TRUE(ed->highlighted(t));
    // The depth is checked as a range, not as an exact value, so a change in how tiles are layered
    // passes as long as it stays within one unit of zero.
    EXPECT_GE(t->transform().position().z, -1);
    EXPECT_LE(t->transform().position().z, 1);
    // The step after destroy lets the removal take effect, so that the next case starts without
    // this tile and its selection.
    engine().destroy(t);
    steps(1);
  }
}

TEST_F(EditorTools, ATapPlacesOnlyATileThatIsNotSizedAndLeavesItOffTheGrid) {
  open();
  ed->ChooseTile(0);
  tap_world({3.3f, 1.1f});
  EXPECT_TRUE(tiles().empty()) << "a scalable tile of scale 0 is dropped at the release";
  // The placing sound is heard even though the release has dropped the tile.
  EXPECT_EQ(ed->lastSound, ed->button_place2);
  ed->ChooseTile(6);  // the bumper keeps its size and is moved by the drag
  tap_world({3.3f, 1.1f});
  ASSERT_EQ(tiles().size(), 1u);
  GameObject* t = tiles()[0]->game_object();
  // The tap leaves the tile at the raw finger point, since snapping belongs to the drag and a tap
  // has none.
  EXPECT_NEAR(pos(t).x, 3.3f, 1e-3);
  EXPECT_NEAR(pos(t).y, 1.1f, 1e-3);
  EXPECT_FLOAT_EQ(scale(t).x, 1);
  // Its first move snaps it.
  GameObject* u = place(6, {3.3f, 1.1f}, {6.4f, 3.9f});
  ASSERT_NE(u, nullptr);
  // Both axes go through the 2.5 grid: 6.4 rounds to 6 and then to 2 cells, 3.9 rounds to 4 and
  // then also to 2 cells, so the tile stands at (5, 5).
  EXPECT_NEAR(pos(u).x, 5, 1e-4);
  EXPECT_NEAR(pos(u).y, 5, 1e-4);
}

// The limit is compared with squared distances, and 10 itself already counts as too far. Finger
// travel matters when a selected tile is to be deselected, while camera travel also stops a tile
// from being selected.
TEST_F(EditorTools, TheTapRuleCountsTenSquaredPixelsOfFingerAndUnitsOfCamera) {
  open();
  GameObject* t = place(0, {0.2f, 0.2f}, {7.4f, 4.9f});  // spans (0, 0) to (7.5, 5)
  ASSERT_NE(t, nullptr);
  ed->SetObject(2);  // taps toggle; no drag action
  ed->clear_selection();
  // This pixel is computed once for all cases, so each case has to put the camera back at the
  // origin before the press for it to mean world (3, 2) again.
  const Vec2 at = screen({3, 2});
  struct Case {
    Vec2 finger;        // pixels the finger moves before it lifts
    Vec2 camera;        // metres the camera moves meanwhile
    bool was_selected;  // before the tap
    bool selected;      // after it
  } cases[] = {
      {{0, 0}, {0, 0}, false, true},
      {{40, 30}, {0, 0}, false, true},     // selecting: however far the finger moved
      {{3, 0}, {0, 0}, true, false},       // 9 < 10: a tap
      {{4, 0}, {0, 0}, true, true},        // 16 >= 10: kept selected
      {{3, 1}, {0, 0}, true, true},        // 10 >= 10: kept selected
      {{0, 0}, {3.1f, 0}, false, true},    // 9.61 < 10
      {{0, 0}, {3.2f, 0}, false, false},   // 10.24 >= 10
      {{0, 0}, {3, 1}, false, false},      // 10 >= 10
  };
  for (const Case& c : cases) {
    ed->clear_selection();
    if (c.was_selected) ed->add_to_selection(t);
    ed->cam->transform().set_position(Vec3{0, 0, -10});
    Input::touch_down(0, at);
    frame();
    // The camera moves while the finger is down, which is how a pan during the touch looks to the
    // tap rule. Depth stays at -10, so the shift is purely in x and y.
    ed->cam->transform().set_position(Vec3{c.camera, -10});
    // With a moved camera the tile's screen point is computed again, otherwise the release could
    // miss the tile. At 27 pixels a metre, 3.1 m puts the release about 84 pixels from the press,
    // and the tile is still selected because finger travel does not block selecting.
    const Vec2 release = screen({3, 2}) + (c.camera.x != 0 ? Vec2{} : c.finger);
    if (c.finger.x != 0 || c.finger.y != 0) {
      Input::touch_move(0, at + c.finger);
      frame();
    }
    // The release is over the same tile (it moved with the camera, so aim at its new screen point).
    Input::touch_up(0, release);
    frame();
    frame();
    EXPECT_EQ(ed->highlighted(t), c.selected) << c.finger.x << " px, " << c.camera.x << " m";
    if (c.camera.x == 0) EXPECT_EQ(ed->lastSound, ed->button_select);
  }
}

// The size is clamped after the step, so 105 + 10 ends at 110 and 15 - 10 at 10. The buttons
// follow the resulting size and are not symmetric: zooming out is offered up to 100 and gone at
// 101, while zooming in is still offered at 11 and goes away at 10.
TEST_F(EditorTools, ZoomStaysWithinTenAndAHundredAndTen) {
  open();
  struct Case {
    float from;
    int by;
    float to;
    bool out_shown, in_shown;
  } cases[] = {{105, 10, 110, false, true}, {15, -10, 10, true, false}, {90, 10, 100, true, true},
               {21, -10, 11, true, true},   {20, 10, 30, true, true},   {109, 10, 110, false, true},
               {91, 10, 101, false, true}};
  for (const Case& c : cases) {
    ed->camSettings->orthographic_size = c.from;
    ed->zoom(c.by);
    EXPECT_FLOAT_EQ(ed->camSettings->orthographic_size, c.to) << c.from << " + " << c.by;
    EXPECT_EQ(ed->RemoveTest[editor_ids::kZoomOut]->active_self(), c.out_shown) << c.from;
    EXPECT_EQ(ed->RemoveTest[editor_ids::kZoomIn]->active_self(), c.in_shown) << c.from;
  }
}

// Each tile turns by 15 degrees and its centre moves around the point halfway between the two,
// despite the 45 in the method names. The expected places are worked out here with the usual
// rotation formula from positions read before the first turn.
TEST_F(EditorTools, RotationTurnsTheSelectionFifteenDegreesAboutItsMedian) {
  open();
  GameObject* a = place(0, {-0.2f, 0.2f}, {2.4f, 2.4f});
  GameObject* b = place(0, {10.2f, 0.2f}, {12.4f, 2.4f});
  ASSERT_TRUE(a && b);
  ed->clear_selection();
  ed->add_to_selection(a);
  ed->add_to_selection(b);
  const Vec2 pa = pos(a), pb = pos(b);
  const Vec2 m = (pa + pb) * 0.5f;
  ed->rotate45();
  // Rotating leaves the placing mode 4 for mode 0.
  EXPECT_EQ(ed->OPTION, 0);
  const float c = std::cos(15 * kDeg2Rad), s = std::sin(15 * kDeg2Rad);
  const Vec2 d = pa - m;
  EXPECT_NEAR(pos(a).x, m.x + c * d.x - s * d.y, 1e-4);
  EXPECT_NEAR(pos(a).y, m.y + s * d.x + c * d.y, 1e-4);
  EXPECT_NEAR(a->transform().rotation(), 15, 1e-3);
  EXPECT_NEAR(b->transform().rotation(), 15, 1e-3);
  // Two turns back after one forward make -15 in total, which reads as 345. The pivot has to stay
  // put over all three calls for the positions below to match.
  ed->rotateM45();
  ed->rotateM45();
  EXPECT_NEAR(a->transform().rotation(), 345, 1e-3);
  // Both tiles have the same height, so the y part of pb - m is zero and its terms drop out of the
  // formula.
  EXPECT_NEAR(pos(b).x, m.x + c * (pb - m).x, 1e-4);
  EXPECT_NEAR(pos(b).y, m.y - s * (pb - m).x, 1e-4);
  // With nothing selected only the mode and the sounds change.
  ed->clear_selection();
  // Another mode is set first, so that the 0 below shows the call changed it.
  ed->SetObject(3);
  ed->rotate45();
  EXPECT_EQ(ed->OPTION, 0);
  EXPECT_EQ(ed->lastSound, ed->button_zoom);
}

// The median of the two tiles is (6.25, 3.75). Flipping in x takes a from 1.25 to 12.5 - 1.25 =
// 11.25 and its angle from 30 to 180 - 30 = 150, with y untouched. Flipping in y takes it from
// 1.25 to 7.5 - 1.25 = 6.25 and negates the angle, so 30 reads as 330.
TEST_F(EditorTools, FlipMirrorsAboutTheMedianAndTwiceRestores) {
  open();
  GameObject* a = place(0, {0.2f, 0.2f}, {2.4f, 2.4f});    // at (1.25, 1.25)
  GameObject* b = place(0, {10.2f, 5.2f}, {12.4f, 7.4f});  // at (11.25, 6.25)
  ASSERT_TRUE(a && b);
  // A tilted tile shows that the angle is mirrored as well. With both tiles at 0, a flip in y
  // would leave the angles as they were.
  a->transform().set_rotation(30);
  ed->clear_selection();
  ed->add_to_selection(a);
  ed->add_to_selection(b);
  ed->flipX();
  EXPECT_NEAR(pos(a).x, 11.25f, 1e-4);
  EXPECT_NEAR(pos(a).y, 1.25f, 1e-4);
  EXPECT_NEAR(pos(b).x, 1.25f, 1e-4);
  EXPECT_NEAR(a->transform().rotation(), 150, 1e-3);
  EXPECT_NEAR(b->transform().rotation(), 180, 1e-3);
  EXPECT_EQ(ed->lastSound, ed->othersSND[1]);
  // The second flip starts from the mirrored state, and 180 - 150 brings the angle back to 30. The
  // flip in y below relies on this restored state.
  ed->flipX();
  EXPECT_NEAR(pos(a).x, 1.25f, 1e-4);
  EXPECT_NEAR(a->transform().rotation(), 30, 1e-3);
  ed->flipY();
  EXPECT_NEAR(pos(a).y, 6.25f, 1e-4);
  EXPECT_NEAR(pos(b).y, 1.25f, 1e-4);
  EXPECT_NEAR(a->transform().rotation(), 330, 1e-3);
}

TEST_F(EditorTools, CopyDuplicatesFiveToTheRightAndSelectsTheCopies) {
  open();
  GameObject* a = place(0, {0.2f, 0.2f}, {4.9f, 2.4f});
  ASSERT_NE(a, nullptr);
  a->transform().set_rotation(45);
  ed->copy();
  ASSERT_EQ(tiles().size(), 2u);
  // The copy comes after its original in the list of tiles, which is how the two are told apart
  // here.
  GameObject* c = tiles()[1]->game_object();
  // The shift is two cells of the 2.5 grid, so a copy of an aligned tile is aligned too.
  EXPECT_NEAR(pos(c).x, pos(a).x + 5, 1e-4);
  EXPECT_NEAR(pos(c).y, pos(a).y, 1e-4);
  EXPECT_NEAR(c->transform().rotation(), 45, 1e-3);
  EXPECT_EQ(scale(c).x, scale(a).x);
  EXPECT_EQ(tiles()[1]->tileData.id, 0);
  ASSERT_EQ(ed->selectTiles.size(), 1u);
  EXPECT_EQ(ed->selectTiles[0].get(), c);
  EXPECT_FALSE(ed->highlighted(a));
  EXPECT_EQ(ed->lastSound, ed->button_place2);
  // An empty selection makes nothing.
  ed->clear_selection();
  ed->copy();
  EXPECT_EQ(tiles().size(), 2u);
  // The sound differs from the placing sound of a real copy, so the two outcomes can be told
  // apart.
  EXPECT_EQ(ed->lastSound, ed->button_option);
  EXPECT_EQ(ed->OPTION, 0);
}

TEST_F(EditorTools, EraseDestroysTheSelection) {
  open();
  GameObject* a = place(0, {0.2f, 0.2f}, {4.9f, 2.4f});
  place(0, {10.2f, 0.2f}, {14.9f, 2.4f});
  ed->clear_selection();
  ed->add_to_selection(a);
  ed->Erase();
  // The destroyed tile leaves the scene with the next step, so the count is taken after it. The
  // pointer a must not be used from here on.
  steps(1);
  EXPECT_EQ(tiles().size(), 1u);
  EXPECT_TRUE(ed->selectTiles.empty());
  EXPECT_EQ(ed->OPTION, 0);
}

TEST_F(EditorTools, AMoveDragsTheSelectionAndItsReleaseSnapsTheFirstTileToTheQuarterGrid) {
  open();
  GameObject* a = place(0, {0.2f, 0.2f}, {2.4f, 2.4f});
  GameObject* b = place(0, {10.2f, 0.2f}, {12.4f, 2.4f});
  ASSERT_TRUE(a && b);
  // Placing would leave the tile on the grid, so it is put at 0.5 by hand to give the release
  // something to correct.
  a->transform().set_position(Vec3{0.5f, 1.25f, 0});
  ed->SetObject(0);
  ed->clear_selection();
  // The order of these two calls decides the result: the tile added first is the one that gets
  // snapped, and the second follows by the same shift.
  ed->add_to_selection(a);
  ed->add_to_selection(b);
  const Vec2 pb = pos(b);
  // The finger travels 3.2, which brings a to 3.7. The release rounds that to 4 and then to 3
  // cells of 1.25, so a ends at 3.75 and b moves by the same extra 0.05.
  drag_world({0.5f, 1.25f}, {3.7f, 1.25f}, 8);
  EXPECT_NEAR(pos(a).x, 3.75f, 1e-3);
  EXPECT_NEAR(pos(b).x - pos(a).x, pb.x - 0.5f, 1e-3) << "the others keep their offsets";
  // A release with the first tile at 0.5 puts it at 0 and the rest 0.5 to the left.
  a->transform().set_position(Vec3{0.5f, 1.25f, 0});
  b->transform().set_position(Vec3{pb, 0});
  // Press and release share one point away from the tiles, so the half unit of movement comes from
  // the snap alone.
  drag_world({-8, -8}, {-8, -8}, 1);
  EXPECT_NEAR(pos(a).x, 0, 1e-4);
  EXPECT_NEAR(pos(b).x, pb.x - 0.5f, 1e-4);
}

// The limit applies to the squared travel between two frames, not to the whole drag. The skipped
// jump is not made up later: after 5.5 and then 5.4 units the tile has moved 5.4, not 10.9.
TEST_F(EditorTools, AFingerJumpOverRootThirtyMovesNothingThatFrame) {
  open();
  GameObject* a = place(0, {0.2f, 0.2f}, {2.4f, 2.4f});
  ASSERT_NE(a, nullptr);
  ed->SetObject(0);
  ASSERT_EQ(ed->selectTiles.size(), 1u) << "the placed tile is the selection";
  const Vec2 start = pos(a);
  Input::touch_down(0, screen({1, 1}));
  frame();
  Input::touch_move(0, screen({1 + 5.5f, 1}));  // 30.25 >= 30
  frame();
  EXPECT_NEAR(pos(a).x, start.x, 1e-4);
  Input::touch_move(0, screen({1 + 5.5f + 5.4f, 1}));  // 29.16 < 30
  frame();
  EXPECT_NEAR(pos(a).x, start.x + 5.4f, 1e-3);
  // The finger lifts where it already was, at 1 + 5.5 + 5.4, so the release adds no travel.
  Input::touch_up(0, screen({11.9f, 1}));
  steps(2);
}

TEST_F(EditorTools, AnEmptyDragPansTheCameraKeepingTheWorldUnderTheFinger) {
  open();
  ed->SetObject(0);
  ed->clear_selection();
  drag_screen({960, 540}, {1230, 540}, 5);  // 270 px = 10 m at zoom 20
  // The finger goes right by 10 m, so the camera has to go left by the same amount for the ground
  // to stay under it.
  EXPECT_NEAR(ed->cam->transform().position().x, -10, 1e-3);
}

TEST_F(EditorTools, BoxSelectTogglesEveryTileOnTheTileLayerInsideTheBox) {
  open();
  GameObject* a = place(0, {0.2f, 0.2f}, {2.4f, 2.4f});
  GameObject* b = place(0, {5.2f, 0.2f}, {7.4f, 2.4f});
  GameObject* far = place(0, {20.2f, 0.2f}, {22.4f, 2.4f});
  ASSERT_TRUE(a && b && far);
  ed->add_to_selection(a);
  ed->SetObject(3);
  EXPECT_TRUE(ed->selectTiles.empty()) << "choosing the box clears the selection";
  // The box covers the tiles at 0 to 2.5 and 5 to 7.5 and ends well short of the one at 20.
  drag_world({-1, -1}, {9, 4});
  EXPECT_TRUE(ed->highlighted(a));
  EXPECT_TRUE(ed->highlighted(b));
  EXPECT_FALSE(ed->highlighted(far));
  EXPECT_EQ(ed->selectTiles.size(), 2u);
  EXPECT_EQ(ed->lastSound, ed->button_select);
  EXPECT_FALSE(ed->SelectZone->active_self());
  // Again over a and b only: both leave the selection.
  drag_world({-1, -1}, {9, 4});
  EXPECT_TRUE(ed->selectTiles.empty());
  // Over empty ground: the null sound, and the selection is cleared.
  ed->add_to_selection(far);
  drag_world({-1, 10}, {9, 14});
  EXPECT_TRUE(ed->selectTiles.empty());
  EXPECT_EQ(ed->lastSound, ed->button_null);
  // A tile off the tile layer is not taken.
  ed->SetObject(3);
  // This tile stays where it is and keeps its shape, so the layer alone decides that the same box
  // now passes it by.
  b->set_layer(0);
  drag_world({-1, -1}, {9, 4});
  EXPECT_TRUE(ed->highlighted(a));
  EXPECT_FALSE(ed->highlighted(b));
}

TEST_F(EditorTools, TheSpawnMovesInStepsOfTenAndNotBelowMinusSix) {
  open();
  ed->downSpawn();
  // The spawn starts at the default 2.8289, so one step down gives -7.1711. The markers and the
  // map number must move with it, the number staying 6.5411 above.
  EXPECT_NEAR(ed->offsetCharacter.y, -7.1711f, 1e-4);
  EXPECT_EQ(ed->lastSound, ed->othersSND[2]);
  EXPECT_NEAR(ed->RemoveTest[editor_ids::kSpawnMarkerA]->transform().position().y, -7.1711f, 1e-4);
  EXPECT_NEAR(ed->MapNum->transform().position().y, -7.1711f + 6.5411f, 1e-4);
  seconds(0.1f);
  // The sound is cleared first, otherwise the one from the previous step would still be there and
  // silence could not be seen.
  ed->lastSound.reset();
  ed->downSpawn();
  EXPECT_NEAR(ed->offsetCharacter.y, -7.1711f, 1e-4);
  EXPECT_EQ(ed->lastSound, nullptr) << "no sound when the spawn stays";
  for (int i = 0; i < 4; ++i) ed->upSpawn();
  // Four steps up from -7.1711 add 40.
  EXPECT_NEAR(ed->offsetCharacter.y, 32.8289f, 1e-3);
  seconds(0.1f);
  // One spawn tile, at the spawn; the camera has come to it.
  int spawns = 0;
  // Each step has to move the spawn tile or replace it. Were a new one simply added, the four
  // steps would leave several tiles with id 22.
  for (Tile* t : tiles())
    if (t->tileData.id == 22) {
      ++spawns;
      EXPECT_NEAR(t->transform().position().y, 32.8289f, 1e-3);
    }
  EXPECT_EQ(spawns, 1);
  EXPECT_NEAR(ed->cam->transform().position().y, 32.8289f, 1e-3);
  // The bound: a spawn above -6 still goes down, one at -6 does not.
  ed->offsetCharacter.y = -5.9f;
  ed->downSpawn();
  EXPECT_NEAR(ed->offsetCharacter.y, -15.9f, 1e-4);
  ed->offsetCharacter.y = -6;
  ed->downSpawn();
  EXPECT_FLOAT_EQ(ed->offsetCharacter.y, -6);
  seconds(0.1f);
  // Removing it puts the default back.
  for (Tile* t : tiles()) engine().destroy(t->game_object());
  steps(1);
  EXPECT_NEAR(ed->offsetCharacter.y, 2.8289f, 1e-4);
}

TEST_F(EditorTools, ACancelledTouchDropsOrKeepsThePendingTileWithoutSelectingIt) {
  open();
  ed->ChooseTile(0);
  Input::touch_down(0, screen({0.2f, 0.2f}));
  frame();
  Input::touch_move(0, screen({4.9f, 2.4f}));
  frame();
  Input::touch_cancel(0);
  frame();
  frame();
  // The drag had already given the tile a size, so it survives the cancel. Unlike a normal
  // release, this one leaves the selection empty, and the pending tile and the creation flag are
  // cleared so that the next touch starts afresh.
  ASSERT_EQ(tiles().size(), 1u);
  EXPECT_TRUE(ed->selectTiles.empty());
  EXPECT_FALSE(ed->tile);
  EXPECT_FALSE(ed->CreateTile);
}

TEST(TextFade, TheCurveRunsTwoHundredStepsToItsEnd) {
  Engine e;
  GameObject* o = e.create_object("Name");
  auto* text = o->add_component<TextRenderer>();
  text->color = Color{0.2f, 0.4f, 0.6f, 1};
  auto* fade = o->add_component<textMpDisap>();
  fade->tx = text;
  // A straight falling line makes the alpha easy to predict: after 100 of 200 steps the curve is
  // read at 0.5 and gives 0.5, after 200 at 1 and gives 0.
  fade->curve = [](float t) { return 1 - t; };
  for (int i = 0; i < 100; ++i) e.run_step_frame();
  EXPECT_NEAR(text->color.a, 0.5f, 1e-4);
  for (int i = 0; i < 100; ++i) e.run_step_frame();
  EXPECT_NEAR(text->color.a, 0, 1e-4);
  EXPECT_FLOAT_EQ(text->color.g, 0.4f) << "only the alpha fades";
  // The outline has a colour of its own and must fade along with the text, or it would remain
  // visible after the letters are gone.
  EXPECT_NEAR(text->outline_color.a, 0, 1e-4);
}

}  // namespace hf::testing
