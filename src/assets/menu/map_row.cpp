// The map row of the set-up page: one preview per map (the built-in maps drawn in their
// backdrop colours, the random pick, the level files and the survival fields), the arrows that
// repeat while held, the random-pool switch and the health-bar heart.
#include "arena/map_preview.h"
#include "assets/maps/map_table.h"
#include "assets/menu/menu_parts.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "menu/switch_maps.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace hf::assets::menu {

namespace {
// The frame's outer size, in a 16:9 ratio. The ground strip's width is derived from it, but the
// arrows' offset is a number of its own and must be changed along with it.
constexpr Vec2 kPreviewSize{560, 315};
constexpr float kPreviewY = 190;
// Moves both map rows down together in a portrait window; their children keep their offsets, so
// the preview's centre goes from 190 to 190 - 430 = -240.
constexpr float kTallRowsShift = -430;
// Physics steps before a held arrow first repeats.
constexpr int kArrowRepeatSteps = 30;

// Builds one preview inside the frame: the top colour fills it and the bottom colour forms a
// ground strip 110 high. The margin of 6 leaves a black border, and the strip's width of 560 - 12
// = 548 matches what remains between the margins. Previews lie on top of one another and start
// hidden; the number stored in the map component tells them apart.
GameObject* preview(GameObject* frame, int number, const std::string& name, Color top, Color bottom) {
  GameObject* p = ui::make_image(frame, "Map" + std::to_string(number), UiRect::stretch(6), top, SpriteShape::Box);
  p->get_component<UiImage>()->raycast_target = false;
  GameObject* ground = ui::make_image(p, "Ground", UiRect::at({0.5f, 0}, {0, 0}, {kPreviewSize.x - 12, 110}, {0.5f, 0}),
                                      bottom, SpriteShape::Box);
  ground->get_component<UiImage>()->raycast_target = false;
  label(p, "Name", name, at({0.5f, 0}, {0, 50}, {520, 70}), 44);
  p->add_component<map>()->MapNum = number;
  p->set_active(false);
  return p;
}

// The sign of dir picks the name, the side and the glyph, and is passed on as the step. At 335
// from the centre, with a half width of 40, the arrow starts at 295, which is 15 units outside the
// frame's edge at 280.
GameObject* arrow(GameObject* row, MenuManager& mm, int dir) {
  GameObject* a = ui::make_image(row, dir < 0 ? "ArrowPrevious" : "ArrowNext",
                                 at({0.5f, 0.5f}, {dir * 335.0f, kPreviewY}, {80, 170}), kGoldColour,
                                 SpriteShape::RoundedBox);
  label(a, "Label", dir < 0 ? "<" : ">", UiRect::stretch(), 80, Color::black());
  auto* rep = a->add_component<switchMaps>();
  rep->mm = &mm;
  rep->TIME_CLICK_MAX = kArrowRepeatSteps;
  Ref<switchMaps> r(rep);
  auto* trig = a->add_component<UiEventTrigger>();
  // Press and release are listened to separately, as a plain click listener could not tell how
  // long the arrow is held. Both pass the same dir, so the release names the direction that was
  // pressed.
  trig->on_pointer_down.push_back([r, dir](const PointerEvent&) {
    if (r) r->onPress(dir);
  });
  trig->on_pointer_up.push_back([r, dir](const PointerEvent&) {
    if (r) r->onRelease(dir);
  });
  return a;
}
}  // namespace

void build_map_row(GameObject* page, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  // In a portrait window the rows sit under the two slot columns.
  const UiRect rows = UiRect::stretch().set_portrait(at({0.5f, 0.5f}, {0, kTallRowsShift}, {1080, 1920}));
  GameObject* row = group(page, "MapModeSelection", rows);
  mm.MapModeSelection = row;
  GameObject* frame = ui::make_panel(row, "MapFrame", at({0.5f, 0.5f}, {0, kPreviewY}, kPreviewSize), Color::black());
  frame->get_component<UiImage>()->raycast_target = false;
  int count = 0;
  const maps::MapEntry* all = maps::all_maps(count);
  // Built-in maps take their numbers from the table, not from the loop index, so reordering the
  // table does not renumber them. A table number equal to 21, or to one given to a level file
  // below, would put two previews under one number.
  for (int i = 0; i < count; ++i)
    preview(frame, all[i].number, all[i].template_name, all[i].backdrop_start, all[i].backdrop_end);
  preview(frame, 21, "?", Color{0.25f, 0.2f, 0.45f, 1}, Color{0.4f, 0.3f, 0.6f, 1});
  const std::vector<std::string> levels = files::list_levels();
  // Level files are numbered from 42 in the order list_levels returns them: the first is 42, the
  // fourth 45. The number therefore depends on the list and can change when files are added or
  // removed. Their previews have no name of their own, and an empty list adds none.
  for (size_t i = 0; i < levels.size(); ++i)
    preview(frame, 42 + static_cast<int>(i), "", Color{0.2f, 0.35f, 0.3f, 1}, Color{0.5f, 0.45f, 0.3f, 1});
  const Color fields[3][2] = {{{0.33f, 0.33f, 0.33f, 1}, {1, 1, 1, 1}},
                              {{0.05f, 0.2f, 0.12f, 1}, {0.3f, 0.6f, 0.3f, 1}},
                              {{0.05f, 0.2f, 0.12f, 1}, {0.6f, 0.5f, 0.3f, 1}}};
  // Survival fields use negative numbers, -1 to -3, which keeps them apart from the random pick
  // and the level files. The offset of 1 keeps field 0 from becoming map 0.
  for (int f = 0; f < 3; ++f) preview(frame, -(f + 1), strings::kTextSurvivalFields[f], fields[f][0], fields[f][1]);
  mm.MapEdit[0] = label(frame, "LevelName", "", at({0.5f, 0.5f}, {0, 40}, {520, 110}), 60, kGoldColour);
  mm.randomTxt = label(row, "RandomText", strings::kTextMapRandom, at({0.5f, 0.5f}, {0, -20}, {520, 70}), 44, kGoldColour)
                     ->game_object();
  mm.ArrowMap[0] = arrow(row, mm, -1);
  mm.ArrowMap[1] = arrow(row, mm, 1);
  GameObject* dice = ui::make_image(row, "Dice", at({0.5f, 0.5f}, {-235, -20}, {70, 70}), Color::white(), SpriteShape::RoundedBox);
  dice->get_component<UiImage>()->raycast_target = false;
  // Three dots on a diagonal make the face of a die. They ignore taps, like the die itself.
  for (Vec2 dot : {Vec2{-16, 16}, Vec2{0, 0}, Vec2{16, -16}})
    ui::make_image(dice, "Dot", at({0.5f, 0.5f}, dot, {12, 12}), Color::black(), SpriteShape::Circle)
        ->get_component<UiImage>()->raycast_target = false;
  mm.dice = dice;
  GameObject* pool = button(row, "MapRandButton", "", at({0.5f, 0.5f}, {40, -20}, {440, 70}), [m] {
    if (m) m->setRandMap();
  });
  mm.mapRandButton = pool;
  // Both captions fill the same button and are left active here; the two references let the menu
  // show one and hide the other.
  mm.toggleCheck = label(pool, "InPool", strings::kTextInPool, UiRect::stretch(4), 32, Color::black())->game_object();
  mm.toggleCheckBan = label(pool, "OutOfPool", strings::kTextOutOfPool, UiRect::stretch(4), 32, Color{0.6f, 0, 0, 1})
                          ->game_object();

  // A second group with the same rectangle as the first, so offsets in both are measured from the
  // same point while each group can be hidden separately. The heart at -115 sits 95 below the pool
  // button.
  GameObject* row2 = group(page, "MapModeSelection_2", rows);
  mm.MapModeSelection_2 = row2;
  // No listener is attached: the tap is recognised by the object's name, so the name constant must
  // stay the one the dispatcher looks for.
  GameObject* heart = sprite_switch(row2, strings::kMenuHeart, at({0.5f, 0.5f}, {0, -115}, {560, 70}));
  mm.CoeurBouton = heart;
  mm.CoeurActive = label(heart, "On", strings::kTextHealthBarsOn, UiRect::stretch(4), 34, Color{1, 0.4f, 0.45f, 1})
                       ->game_object();
  mm.CoeurDesactive = label(heart, "Off", strings::kTextHealthBarsOff, UiRect::stretch(4), 34)->game_object();
}

}  // namespace hf::assets::menu
