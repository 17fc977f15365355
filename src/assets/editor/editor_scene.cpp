/*
 * Builds the whole level editor in one pass and wires it to a single EditorManag, which holds the
 * state that the parts share. The controller is created first because later steps store objects in
 * its fields and the widget callbacks hold a reference to it. World objects come next, then the
 * play-test fighter, then the canvas. Two lists split the scene by mode: AddForTest holds what
 * starts hidden until a play-test, and RemoveTest holds what belongs to editing, in numbered
 * slots. Small helpers create buttons, texts and sprites, so a listener, a size and a sorting
 * order are given in one call.
 */
#include "assets/editor/editor_scene.h"

#include <string>

#include "assets/fighter_moves.h"
#include "assets/fighter_template.h"
#include "assets/sounds/clips.h"
#include "assets/tiles/tile_templates.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "core/service_texts.h"
#include "core/texts.h"
#include "editor/editor_camera.h"
#include "editor/editor_manag.h"
#include "editor/special_tiles.h"
#include "editor/tile.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/input/floating_joystick.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "services/ad_manager.h"

namespace hf::assets {

namespace {
// ---- tuning values ------------------------------------------------------------------
constexpr float kStartZoom = 20;           // half the view height, metres
constexpr float kMinPlacedSize = 1;        // metres: the least a placed tile keeps per axis
constexpr float kFighterFeetY = 1.6f;      // the test fighter stands here at the default spawn
constexpr float kSpawnMarkerX = 4;         // the two spawn flags, either side of the fighter
// Derived from the controller's own constants, so the name keeps its distance above the default
// spawn when either constant changes.
constexpr float kMapNameY = EditorManag::kDefaultSpawnY + EditorManag::kMapNameAboveSpawn;
constexpr float kGridHalf = 100, kGridStep = 5;  // metres: grid lines every two 2.5 m cells
constexpr float kFollowSpeed = 3;
const Color kSky{0.19f, 0.3f, 0.47f, 1};
using tiles::kSkyBottom;
using tiles::kSkyTop;
using tiles::kWaterColours;
const Color kPanel{0.08f, 0.1f, 0.16f, 0.92f};
const Color kGridColour{1, 1, 1, 0.08f};
const Color kAxisColour{1, 1, 1, 0.25f};

UiRect at(Vec2 anchor, Vec2 pos, Vec2 size) { return UiRect::at(anchor, pos, size); }

// Makes a button and attaches its action in one step. The font size is set on the child named
// "Text"; without such a child the size is simply not applied.
GameObject* button(GameObject* parent, const std::string& name, const std::string& text, const UiRect& r,
                   std::function<void()> fn, float font = 32) {
  GameObject* b = ui::make_button(parent, name, text, r);
  b->get_component<UiButton>()->add_listener(std::move(fn));
  if (Transform* t = b->transform().find("Text")) t->game_object()->get_component<UiText>()->font_size = font;
  return b;
}

// An invisible holder. By default it stretches over its parent, so children anchored to a screen
// corner still land in that corner, and one set_active call hides them all together.
GameObject* group(GameObject* parent, const std::string& name, const UiRect& r = UiRect::stretch()) {
  GameObject* o = engine().create_object(name, parent);
  o->add_component<UiRect>()->place(r);
  return o;
}

// The four dark outline copies keep the text readable over the sky, the water and the placed
// tiles.
UiText* text(GameObject* parent, const std::string& name, const std::string& s, const UiRect& r, float size,
             Color c = Color::white()) {
  GameObject* o = ui::make_text(parent, name, s, r, size, c);
  auto* t = o->get_component<UiText>();
  t->outline_copies = 4;
  t->outline_color = Color{0, 0, 0, 0.75f};
  return t;
}

// The order decides the layering of the scene: backdrop -100, grid -50, water -41 and -40,
// selection zone 65, flags and median 70, cursor 75, map name 300. A new world sprite should be
// fitted into this scale.
SpriteRenderer* world_sprite(GameObject* o, SpriteShape shape, Vec2 size, Color c, int order) {
  auto* s = o->add_component<SpriteRenderer>();
  s->shape = shape;
  s->size = size;
  s->color = c;
  s->sorting_order = order;
  return s;
}

// The position is a world position even when a parent is given. The water children therefore pass
// y -24 under a parent that is itself at -24, and stay at -24 instead of sinking to -48.
GameObject* world_object(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
  GameObject* o = engine().create_object(name, parent);
  o->transform().set_position(at);
  return o;
}

// A palette picture of a tile: its template's look (root shape and colour, and its first
// picture), drawn as a UI image.
void tile_picture(GameObject* parent, int id) {
  // A real copy of the tile is made far below the scene just to read its look, and it is destroyed
  // at the end. If no copy comes back, the picture stays a plain white image.
  GameObject* t = engine().instantiate(tiles::template_name(id), Vec3{0, -10000, 0});
  // Only its look is wanted: the settings it would apply to the scene stay off.
  if (t) {
    if (auto* c = t->get_component<spawnPoint>()) c->set_enabled(false);
    if (auto* c = t->get_component<backgroundTile>()) c->set_enabled(false);
    if (auto* c = t->get_component<backgroundMapEdit>()) c->set_enabled(false);
  }
  GameObject* pic = ui::make_image(parent, "Picture", at({0.5f, 0.5f}, {0, 18}, {110, 80}), Color::white());
  auto* img = pic->get_component<UiImage>();
  // The picture lies on top of a button, so it must not catch the pointer, or presses on it would
  // miss the button.
  img->raycast_target = false;
  if (t) {
    if (auto* sr = t->get_component<SpriteRenderer>()) {
      // The root's polygon points are not copied, so a polygon tile is shown as a box here. The
      // mark below does copy its points and keeps its true outline.
      img->shape = sr->shape == SpriteShape::Polygon ? SpriteShape::Box : sr->shape;
      img->color = sr->color.with_alpha(1);
      // The picture area is 110 by 80, which would stretch a circle into an ellipse, so circles
      // get a square of 80.
      if (sr->shape == SpriteShape::Circle) pic->get_component<UiRect>()->size_delta = {80, 80};
    }
    // This loop runs at most once: it starts at child 0 and its step sets c to null. It serves as
    // a block that "continue" can leave early. A tile with three children shows just the first,
    // and one with none shows no mark.
    for (Transform* c = t->transform().child_count() > 0 ? t->transform().child(0) : nullptr; c; c = nullptr) {
      auto* mark = c->game_object()->get_component<SpriteRenderer>();
      if (!mark) continue;
      GameObject* m = ui::make_image(pic, "Mark", UiRect::stretch(14), mark->color.with_alpha(1), mark->shape);
      auto* mi = m->get_component<UiImage>();
      mi->raycast_target = false;
      if (mark->shape == SpriteShape::Polygon) mi->points = mark->points;
    }
    // Destroyed last, because sr and mark point into this copy and are read up to here.
    engine().destroy(t);
  }
}

void add_sounds(EditorManag& m) {
  m.button_option = clip(ClipRole::Button);
  m.button_place1 = clip(ClipRole::Throw);
  m.button_place2 = clip(ClipRole::Whoosh);
  m.button_zoom = clip(ClipRole::Button);
  m.button_test1 = clip(ClipRole::Countdown);
  m.button_select = clip(ClipRole::Coin);
  m.button_null = clip(ClipRole::Failure);
  // This list is read by position, so a clip inserted in the middle would shift the number of each
  // one after it.
  m.othersSND = {clip(ClipRole::Victory), clip(ClipRole::Whoosh), clip(ClipRole::Jump), clip(ClipRole::Button)};
}

// The backdrop gradient rides with the camera, so the sky fills every view.
LineRenderer* build_backdrop(GameObject* cam) {
  GameObject* o = engine().create_object(strings::kBackgroundObject, cam);
  // The offset is local to the camera. With the camera at z -10 the line lies at world z 28,
  // behind the grid at z 5.
  o->transform().set_local_position(Vec3{0, 0, 38});
  o->transform().set_local_scale(Vec3{1, 250, 1});
  auto* line = o->add_component<LineRenderer>();
  // Local points make the line move with the camera; with world points it would stay behind when
  // the view moves.
  line->use_world_space = false;
  line->positions = {Vec3{0, 0.5f, 0}, Vec3{0, -0.5f, 0}};
  line->start_width = line->end_width = 2000;
  line->sorting_order = -100;
  // The start colour belongs to the first point, the upper one. Swapping the points would turn the
  // sky upside down.
  line->start_color = kSkyTop;
  line->end_color = kSkyBottom;
  return line;
}

// The water: child 0 the default water, 1 its coloured sheet, 2 and 3 the marks of types 1 and 2.
void build_water() {
  // The four children are told apart by their index, which follows the order of creation. Anything
  // added here belongs after them.
  GameObject* w = world_object(strings::kEditorWaterObject, Vec3{0, -24, 0});
  world_sprite(world_object("Default", Vec3{0, -24, 0}, w), SpriteShape::Box, {600, 0.4f}, Color{1, 1, 1, 0.5f}, -40);
  // Centred at -28 and 8 high, the sheet runs from -32 up to -24, so its upper edge meets the
  // water line. Its order of -41 keeps it behind that line.
  world_sprite(world_object("Sheet", Vec3{0, -28, 0}, w), SpriteShape::Box, {600, 8}, kWaterColours[0], -41);
  GameObject* v1 = world_object("Variant1", Vec3{0, -24, 0}, w);
  world_sprite(v1, SpriteShape::Box, {600, 0.8f}, Color{0.6f, 1, 0.6f, 0.8f}, -40);
  // Both variants start hidden, which matches water 0 being the one marked as chosen on the
  // canvas.
  v1->set_active(false);
  GameObject* v2 = world_object("Variant2", Vec3{0, -24, 0}, w);
  world_sprite(v2, SpriteShape::Box, {600, 1.2f}, Color{1, 0.8f, 0.2f, 0.9f}, -40);
  v2->set_active(false);
}

void build_grid() {
  GameObject* grid = world_object("Grid", Vec3{0, 0, 5});
  // Runs from -100 to 100 in steps of 5, which gives 41 columns and 41 rows. The extra 0.01 keeps
  // the last line if a changed step should add up to slightly more than 100.
  for (float v = -kGridHalf; v <= kGridHalf + 0.01f; v += kGridStep) {
    // The exact comparison works because multiples of 5 have no rounding error in a float. With a
    // step such as 0.1 the sum could miss zero, and the axis would lose its stronger colour.
    const Color c = v == 0 ? kAxisColour : kGridColour;
    world_sprite(world_object("Column", Vec3{v, 0, 5}, grid), SpriteShape::Box, {0.06f, 2 * kGridHalf}, c, -50);
    world_sprite(world_object("Row", Vec3{0, v, 5}, grid), SpriteShape::Box, {2 * kGridHalf, 0.06f}, c, -50);
  }
}

}  // namespace

// The listed kinds are fixed in size. The rest can be scaled if the id is valid, so an id out of
// range also gives false.
bool editor_tile_scalable(int id) {
  switch (id) {
    case 6: case 13: case 15: case 18: case 19: case 20: case 21: case 22: case 25: case 26: case 27: return false;
    default: return tiles::valid_id(id);
  }
}

void build_editor_scene() {
  Engine& e = engine();
  // A GameManager may already exist when the editor is entered, and it is kept, so its state
  // carries over and there is no second one.
  if (!GameManager::get()) e.create_object(strings::kGameStateObject)->add_component<GameManager>();
  e.create_object(strings::kAdManagerObject)->add_component<AdManager>();

  GameObject* manager = e.create_object(strings::kEditorManagerObject);
  auto* m = manager->add_component<EditorManag>();
  m->source = manager->add_component<AudioSource>();
  add_sounds(*m);
  // Both lists are filled in the same pass, so one tile id indexes the name and the scalable flag
  // alike. The palette buttons further down pass this same id to ChooseTile.
  for (int id = 0; id < tiles::kTileCount; ++id) {
    m->tiles.push_back(tiles::template_name(id));
    m->scalable.push_back(editor_tile_scalable(id));
  }
  m->minSize = kMinPlacedSize;

  // ---- camera, backdrop, water, grid ----
  GameObject* cam = e.create_object(strings::kCameraObject);
  cam->set_tag("MainCamera");
  cam->transform().set_position(Vec3{0, 0, -10});
  auto* camera = cam->add_component<Camera>();
  camera->orthographic_size = kStartZoom;
  camera->background = kSky;
  m->cam = cam;
  m->camSettings = camera;
  m->bg = build_backdrop(cam);
  // Both pairs start from the colours the backdrop was built with, so the controller and the
  // visible sky agree before the first edit.
  m->TOPCOL = m->topCol = kSkyTop;
  m->BOTCOL = m->botCol = kSkyBottom;
  build_water();
  build_grid();

  // ---- world markers ----
  GameObject* median = world_object("Median", Vec3{});
  world_sprite(median, SpriteShape::Circle, {0.6f, 0.6f}, Color{1, 0.3f, 0.2f, 0.9f}, 70);
  median->set_active(false);
  m->Median = median;
  GameObject* zone = world_object("SelectZone", Vec3{});
  // A box of one by one metre, so that a scale set on it equals its size in metres.
  world_sprite(zone, SpriteShape::Box, {1, 1}, Color{0.3f, 0.7f, 1, 0.3f}, 65);
  zone->set_active(false);
  m->SelectZone = zone;
  GameObject* cursor = world_object("Cursor", Vec3{});
  world_sprite(cursor, SpriteShape::Circle, {0.4f, 0.4f}, Color{1, 1, 1, 0.6f}, 75);
  m->cursor = cursor;
  GameObject* name = world_object("MapName", Vec3{0, kMapNameY, 0});
  auto* name_text = name->add_component<TextRenderer>();
  name_text->size = 1.6f;
  name_text->outline_copies = 4;
  name_text->sorting_order = 300;
  m->MapNum = name_text;

  // ---- the test fighter, shown only while a play-test runs ----
  PlayerDirection* fighter = build_fighter({0, kFighterFeetY}, strings::kDefaultColour[0]);
  add_jump_and_shield(fighter);
  fighter->game_object()->set_name("TestFighter");
  if (fighter->CharData) fighter->CharData->mapEditor = true;
  // Lists the body of every limb, not just the root, so that the controller can reach the whole
  // ragdoll.
  for (Rigidbody2D* rb : fighter->game_object()->get_components_in_children<Rigidbody2D>(true)) m->bodyPart.emplace_back(rb);
  m->pieds = fighter->pieds;
  m->playDir = fighter;
  auto* follow = cam->add_component<camMapEdi>();
  follow->player = fighter->corpsR;
  follow->cam = camera;
  follow->speed = kFollowSpeed;
  // Starts off; while it ran it would drag the view toward the hidden fighter during editing.
  follow->set_enabled(false);
  m->camEdit = follow;
  m->AddForTest.emplace_back(fighter->game_object());
  GameObject* sticks = e.create_object("Joysticks");
  const char* stick_names[2] = {strings::kLeftStickObject, strings::kRightStickObject};
  for (int i = 0; i < 2; ++i) {
    // Stick 0 takes the left half of the screen (x 0 to 0.5) and stick 1 the right half (0.5 to
    // 1), so the two touch areas do not overlap.
    GameObject* s = make_floating_joystick(sticks, i, i == 0 ? Rect{0, 0, 0.5f, 1} : Rect{0.5f, 0, 0.5f, 1});
    s->set_name(stick_names[i]);
  }
  m->AddForTest.emplace_back(sticks);
  // Hidden last, after the fighter is fully assembled and its bodies have been collected.
  for (auto& o : m->AddForTest) o->set_active(false);

  // ---- canvas ----
  GameObject* canvas = ui::make_canvas("EditorCanvas", 0);
  // Sized before the first assignment, because the slots are filled by index and out of order.
  // Plain numbers and editor_ids constants are mixed below, so a new entry needs a number used by
  // neither.
  m->RemoveTest.resize(editor_ids::kRemoveTestCount);
  Ref<EditorManag> mr(m);
  // Turns a controller method into a button action. The reference is tested at each press, so a
  // press after the controller has gone does nothing.
  auto call = [mr](void (EditorManag::*fn)()) {
    return [mr, fn] {
      if (mr) (mr.get()->*fn)();
    };
  };
  // The same for a method with a number. The value is copied when the button is built, so a loop
  // counter passed here keeps the value it had for that button.
  auto call_int = [mr](void (EditorManag::*fn)(int), int v) {
    return [mr, fn, v] {
      if (mr) (mr.get()->*fn)(v);
    };
  };

  // Tools, down the left side.
  GameObject* tools = group(canvas, "Tools");
  m->RemoveTest[0] = tools;
  for (int i = 0; i < 4; ++i) {
    // The tools sit at y -70, -170, -270 and -370, and each passes its own index to SetObject.
    GameObject* b = button(tools, std::string("Tool") + std::to_string(i), strings::kTextEditorTools[i],
                           at({0, 1}, {100, -70.0f - 100 * i}, {180, 86}), call_int(&EditorManag::SetObject, i), 30);
    m->Icon.emplace_back(b->get_component<UiImage>());
  }
  GameObject* tile_btn = button(tools, "TileButton", strings::kTextEditorTiles, at({0, 1}, {100, -520}, {180, 150}),
                                call(&EditorManag::afficheTile), 26);
  // The caption moves to the lower edge to make room for the picture of the current tile.
  tile_btn->transform().find("Text")->game_object()->get_component<UiRect>()->place(at({0.5f, 0}, {0, 22}, {170, 36}));
  m->TileButton = tile_btn;
  m->IconTile = tile_btn->get_component<UiImage>();
  // The tile button becomes entry 4, after the four tools at 0 to 3. The order of these additions
  // is the numbering.
  m->Icon.emplace_back(m->IconTile.get());
  GameObject* used = ui::make_image(tile_btn, "TileUsed", at({0.5f, 0.5f}, {0, 18}, {100, 70}), Color::white());
  used->get_component<UiImage>()->raycast_target = false;
  m->TileUsed = used->get_component<UiImage>();

  // Map files, along the top.
  GameObject* files_bar = group(canvas, "Files");
  m->RemoveTest[1] = files_bar;
  // These methods pair by position with the first five button texts. Texts 5 to 9 are used further
  // down for colours, water, play, stop and exit, so a text inserted in the middle would relabel
  // them all.
  void (EditorManag::*file_ops[5])() = {&EditorManag::SaveMap, &EditorManag::LoadMap, &EditorManag::CreateNewMap,
                                        &EditorManag::copyMap, &EditorManag::ShowDeleteMapScreen};
  for (int i = 0; i < 5; ++i)
    button(files_bar, std::string("File") + std::to_string(i), strings::kTextEditorButtons[i],
           at({0.5f, 1}, {-480.0f + 200 * i, -50}, {186, 76}), call(file_ops[i]), 28);

  // Backdrop, water and spawn, down the right side.
  GameObject* settings = group(canvas, "Settings");
  m->RemoveTest[2] = settings;
  button(settings, "Colours", strings::kTextEditorButtons[5], at({1, 1}, {-110, -160}, {200, 80}),
         call(&EditorManag::afficheBackground), 28);
  button(settings, "WaterButton", strings::kTextEditorButtons[6], at({1, 1}, {-110, -250}, {200, 80}),
         call(&EditorManag::afficheWater), 28);
  // The three choices open beside the water button and hang from the canvas, so hiding the
  // Settings group does not hide them. Their marks do belong to Settings and share one position,
  // so one at a time should be active.
  for (int i = 0; i < 3; ++i) {
    GameObject* w = button(canvas, std::string("Water") + std::to_string(i), strings::kTextWaterNames[i],
                           at({1, 1}, {-330, -250.0f - 90 * i}, {200, 80}), call_int(&EditorManag::ChooseWater, i), 28);
    w->get_component<UiImage>()->color = kWaterColours[i].with_alpha(1);
    w->set_active(false);
    m->waters.emplace_back(w);
    GameObject* mark = ui::make_image(settings, std::string("WaterChosen") + std::to_string(i),
                                      at({1, 1}, {-110, -305}, {200, 16}), kWaterColours[i].with_alpha(1));
    mark->get_component<UiImage>()->raycast_target = false;
    mark->set_active(i == 0);
    m->waterSelect.emplace_back(mark);
  }
  GameObject* spawn = group(canvas, "SpawnButtons");
  m->RemoveTest[9] = spawn;
  text(spawn, "SpawnLabel", strings::kTextEditorSpawn, at({1, 1}, {-110, -350}, {200, 40}), 28);
  button(spawn, "SpawnUp", "+", at({1, 1}, {-160, -410}, {90, 70}), call(&EditorManag::upSpawn), 44);
  button(spawn, "SpawnDown", "-", at({1, 1}, {-60, -410}, {90, 70}), call(&EditorManag::downSpawn), 44);
  // Zooming out passes a positive step and zooming in a negative one, in line with a camera whose
  // size grows as more comes into view.
  m->RemoveTest[editor_ids::kZoomOut] =
      button(canvas, "ZoomOut", "-", at({1, 1}, {-160, -510}, {90, 70}), call_int(&EditorManag::zoom, 10), 44);
  m->RemoveTest[editor_ids::kZoomIn] =
      button(canvas, "ZoomIn", "+", at({1, 1}, {-60, -510}, {90, 70}), call_int(&EditorManag::zoom, -10), 44);
  m->RemoveTest[8] = button(canvas, "Exit", strings::kTextEditorButtons[9], at({1, 1}, {-110, -50}, {200, 76}),
                            call(&EditorManag::quit), 28);

  // Hints: placing, and the selection tools.
  m->RemoveTest[editor_ids::kHiddenByTools] =
      text(canvas, "HintPlace", strings::kTextEditorHintPlace, at({0.5f, 0}, {0, 150}, {900, 40}), 30)->game_object();
  // Placed exactly where the placing hint is, so the two must not be visible together; this one
  // starts hidden.
  GameObject* hint_select =
      text(canvas, "HintSelect", strings::kTextEditorHintSelect, at({0.5f, 0}, {0, 150}, {900, 40}), 30)->game_object();
  hint_select->set_active(false);
  m->RemoveTest[editor_ids::kShownByTools] = hint_select;

  // The selection tools, along the bottom while something is selected.
  struct SelectionTool {
    const char* label;
    void (EditorManag::*fn)();
  };
  // Label and method stand side by side, so reordering a row keeps them together. The loop below
  // counts to six and has to follow the length of this table.
  const SelectionTool selection_tools[] = {{"+15", &EditorManag::rotate45}, {"-15", &EditorManag::rotateM45},
                                           {"FLIP X", &EditorManag::flipX}, {"FLIP Y", &EditorManag::flipY},
                                           {"COPY", &EditorManag::copy},    {"ERASE", &EditorManag::Erase}};
  for (int i = 0; i < 6; ++i) {
    // Six buttons 200 apart run from x -500 to 500, which centres the row.
    GameObject* b = button(canvas, std::string("Selection") + std::to_string(i), selection_tools[i].label,
                           at({0.5f, 0}, {-500.0f + 200 * i, 60}, {186, 80}), call(selection_tools[i].fn), 30);
    b->set_active(false);
    m->selectOption.emplace_back(b);
  }

  // Play and stop.
  m->playButton = button(canvas, "Play", strings::kTextEditorButtons[7], at({1, 0}, {-130, 70}, {220, 100}),
                         call_int(&EditorManag::testing, 1), 36);
  m->stopButton = button(canvas, "Stop", strings::kTextEditorButtons[8], at({1, 1}, {-130, -60}, {220, 90}),
                         call_int(&EditorManag::testing, 0), 36);
  m->stopButton->set_active(false);

  // The name field, with the reason a name was refused.
  GameObject* field = ui::make_input_field(canvas, "MapNameField", strings::kTextMapNamePrompt,
                                           at({0.5f, 1}, {0, -170}, {700, 80}));
  m->mapTextInput = field->get_component<UiInputField>();
  // A child of the field, so it appears and disappears with it. It starts empty, as no name has
  // been refused yet.
  m->nameRefusal = text(field, "Refusal", "", at({0.5f, 0}, {0, -30}, {1000, 40}), 28, Color{1, 0.5f, 0.4f, 1});
  m->mapTextInput->add_end_edit_listener([mr](const std::string& t) {
    if (mr) mr->endEditFileName(t);
  });
  field->set_active(false);

  // The map list.
  GameObject* list = ui::make_dropdown(canvas, "MapList", {}, at({0.5f, 1}, {-280, -140}, {400, 70}));
  m->mapList = list->get_component<UiDropdown>();
  // The chosen index is dropped here, so mapListChanged has to get the selection from the list
  // itself.
  m->mapList->add_listener([mr](int) {
    if (mr) mr->mapListChanged();
  });
  m->MapAffichage = list;
  list->set_active(false);

  // The palette of every tile.
  GameObject* palette = ui::make_panel(canvas, "TileList", at({0.5f, 0.5f}, {60, -30}, {1560, 820}), kPanel);
  for (int id = 0; id < tiles::kTileCount; ++id) {
    // Seven tiles to a row. Tile 9 gives column 2 and row 1, which puts it at x -210 and y -310.
    // The panel is 820 high and so has room for four rows, or 28 tiles; a fifth would be centred
    // at -910, below its edge.
    const int col = id % 7, row = id / 7;
    GameObject* b = button(palette, std::string("TileChoice") + std::to_string(id), "",
                           at({0.5f, 1}, {-630.0f + 210 * col, -110.0f - 200 * row}, {196, 184}),
                           call_int(&EditorManag::ChooseTile, id));
    b->get_component<UiImage>()->color = Color::white();
    tile_picture(b, id);
    // The button's own caption is empty and unused; the outlined name below replaces it.
    b->transform().find("Text")->game_object()->set_active(false);
    text(b, "Name", strings::kTextTileNames[id], at({0.5f, 0}, {0, 26}, {190, 34}), 24);
    m->tilesBtn.emplace_back(b->get_component<UiImage>());
  }
  palette->set_active(false);
  m->TileList = palette;

  // The colour panel.
  GameObject* panel = ui::make_panel(canvas, "ColourPanel", at({1, 0.5f}, {-560, 0}, {620, 560}), kPanel);
  GameObject* top = ui::make_toggle(panel, "Top", strings::kTextColourTop, at({0, 1}, {60, -60}, {60, 60}), true);
  GameObject* bot = ui::make_toggle(panel, "Bottom", strings::kTextColourBottom, at({0, 1}, {330, -60}, {60, 60}));
  m->topTog = top->get_component<UiToggle>();
  m->botTog = bot->get_component<UiToggle>();
  // Only switching on is passed along. When one toggle goes off as the other comes on, a single
  // call is made, with 1 for the top colour or 0 for the bottom.
  m->topTog->add_listener([mr](bool on) {
    if (mr && on) mr->changeTopBotCol(1);
  });
  m->botTog->add_listener([mr](bool on) {
    if (mr && on) mr->changeTopBotCol(0);
  });
  const char* channel_names[3] = {"Red", "Green", "Blue"};
  const Color channel_colours[3] = {{1, 0.3f, 0.3f, 1}, {0.3f, 1, 0.3f, 1}, {0.3f, 0.5f, 1, 1}};
  // Pointers to the controller's three fields let one loop fill r, g and b. The names, colours and
  // methods follow the same order.
  Ref<UiSlider>* sliders[3] = {&m->r, &m->g, &m->b};
  void (EditorManag::*channel_fns[3])(float) = {&EditorManag::red, &EditorManag::green, &EditorManag::blue};
  for (int i = 0; i < 3; ++i) {
    GameObject* s = ui::make_slider(panel, channel_names[i], at({0.5f, 1}, {-40, -160.0f - 90 * i}, {420, 40}));
    s->get_component<UiSlider>()->fill->get_component<UiImage>()->color = channel_colours[i];
    *sliders[i] = s->get_component<UiSlider>();
    // The method pointer is copied out so that the listener owns it; the array it comes from is
    // gone once this function returns.
    auto fn = channel_fns[i];
    (*sliders[i])->add_listener([mr, fn](float v) {
      if (mr) (mr.get()->*fn)(v);
    });
  }
  // Starts with the top colour because the Top toggle starts on.
  GameObject* preview = ui::make_image(panel, "Preview", at({1, 1}, {-70, -250}, {80, 240}), kSkyTop, SpriteShape::RoundedBox);
  preview->get_component<UiImage>()->raycast_target = false;
  m->colPreview = preview->get_component<UiImage>();
  button(panel, "Apply", strings::kTextApply, at({0.5f, 0}, {-140, 70}, {240, 80}), call(&EditorManag::ApplyColor));
  button(panel, "Close", strings::kTextClose, at({0.5f, 0}, {140, 70}, {240, 80}), call(&EditorManag::quitBgnWithoutApply));
  panel->set_active(false);
  m->bgPanel = panel;

  // Yes/no dialogs.
  auto dialog = [&](const char* name, const char* question, std::function<void()> yes, std::function<void()> no) {
    GameObject* d = ui::make_panel(canvas, name, at({0.5f, 0.5f}, {0, 0}, {700, 320}), kPanel);
    text(d, "Question", question, at({0.5f, 1}, {0, -80}, {660, 60}), 44);
    button(d, "Yes", strings::kTextYes, at({0.5f, 0}, {-150, 80}, {240, 90}), std::move(yes));
    button(d, "No", strings::kTextNo, at({0.5f, 0}, {150, 80}, {240, 90}), std::move(no));
    d->set_active(false);
    return d;
  };
  m->confirm = dialog("Confirm", strings::kTextEditorConfirm, call(&EditorManag::confirmF), [mr] {
    // Declining merely closes the dialog. The pointer is tested as well, since this runs long
    // after the build.
    if (mr && mr->confirm) mr->confirm->set_active(false);
  });
  m->DeleteMapScreen = dialog("DeleteMap", strings::kTextEditorDelete, call(&EditorManag::DeleteMap),
                              call(&EditorManag::RemoveDeleteMapScreen));

  // World markers the tools hide during a test: the spawn flags, the grid, the map name.
  for (int i : {editor_ids::kSpawnMarkerA, editor_ids::kSpawnMarkerB}) {
    const float x = i == editor_ids::kSpawnMarkerA ? -kSpawnMarkerX : kSpawnMarkerX;
    GameObject* flag = world_object(i == editor_ids::kSpawnMarkerA ? "SpawnLeft" : "SpawnRight",
                                    Vec3{x, EditorManag::kDefaultSpawnY, 0});
    // A triangle with its tip at the right. The points are set on the returned sprite, as
    // world_sprite takes no outline.
    world_sprite(flag, SpriteShape::Polygon, {1, 1}, Color{0.2f, 0.9f, 0.3f, 0.9f}, 70)->points = {
        {-0.5f, -0.6f}, {0.5f, 0}, {-0.5f, 0.6f}};
    m->RemoveTest[static_cast<size_t>(i)] = flag;
  }
  m->RemoveTest[3] = name;
  // Found by name because build_grid returns nothing, so the grid must have been built by now
  // under this exact name.
  m->RemoveTest[4] = e.find("Grid");
  m->RemoveTest[5] = cursor;

  // The covers: the opening one grows and goes; the stop one fades out.
  GameObject* trans = ui::make_image(canvas, "Transition", UiRect::stretch(), Color{0, 0, 0, 1});
  // The cover spans the whole canvas and would otherwise swallow every press while it is shown.
  trans->get_component<UiImage>()->raycast_target = false;
  auto* fade = trans->add_component<cacheMp>();
  fade->tr = trans->get_component<UiImage>();
  // Full strength for the first half, then a straight fall to nothing: 1 at t 0.5, 0.5 at t 0.75
  // and 0 at t 1.
  fade->curve = [](float t) { return t < 0.5f ? 1.0f : 2 * (1 - t); };
  trans->set_active(false);
  m->trans = trans;
  GameObject* intro = ui::make_image(canvas, "EditorTransition", at({0.5f, 0.5f}, {0, 0}, {60, 60}),
                                     Color{1, 1, 1, 0.25f}, SpriteShape::Circle);
  intro->get_component<UiImage>()->raycast_target = false;
  m->editorTransition = intro;
}

}  // namespace hf::assets
