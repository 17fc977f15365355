// The set-up page's fighter previews and the customisation screen: weapon labels, painting
// from the colour strings with the all-colour outline rule, the colour page's cells, painting
// one part per tap, and the weapon and accessory pictures.
#include "menu/menu_select.h"
#include "menu_fixture.h"
#include "platform/ui/canvas.h"

namespace hf::testing {

namespace {
// Compares channel by channel with a tolerance of 1e-6, tight enough to tell apart two similar
// blues used below. A mismatch is reported with the label and the test goes on.
void expect_rgba(Color got, Color want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-6) << what;
  EXPECT_NEAR(got.g, want.g, 1e-6) << what;
  EXPECT_NEAR(got.b, want.b, 1e-6) << what;
  EXPECT_NEAR(got.a, want.a, 1e-6) << what;
}

// Maps the middle of the object's UI frame through the frame's matrix, giving the point that the
// touch methods are called with. An object without a frame fails the check here, but the function
// still returns a point.
Vec2 centre(GameObject* o) {
  UiFrame f;
  EXPECT_TRUE(ui_frame_of(o, f));
  return f.m.apply(f.centre());
}

// Children already marked for destruction are left out, so a picture that has just been replaced
// is not counted along with its successor.
int pictures(const Ref<GameObject>& o) {
  int n = 0;
  for (GameObject* c : o->children()) n += c->destroy_pending() ? 0 : 1;
  return n;
}

// The first child stands for the whole outline. It must exist and carry a UiImage, because neither
// is checked.
Color outline_colour(const Ref<GameObject>& outline) {
  return outline->children().front()->get_component<UiImage>()->color;
}
}  // namespace

// Opens the two-player set-up page of the real menu and drives it by touch points or by direct
// calls. open_two_players has to run before the other helpers, since it fills mm through open_menu
// and then ms; changes to gm that the menu should start with come before it.
class CustomisationTest : public MenuFixture {
 protected:
  MenuSelect* ms = nullptr;
  void open_two_players() {
    open_menu();
    ms = eng->find_object_of_type<MenuSelect>(true);
    mode(&MenuManager::Player2Button);
    seconds(0.5f);  // the page's grow tween is over: canvas units are screen units
  }
  // The centre is worked out once, so the touch begins and ends on the same point and counts as a
  // tap, not a drag.
  void tap_object(GameObject* o) {
    const Vec2 p = centre(o);
    ms->touchBegan(p);
    ms->touchEnded(p);
  }
  // Returns null when no cell has the code. Callers dereference the result at once, so they may
  // ask only for codes that are on the page.
  ItemInfo* colour_cell(char code) {
    for (auto& c : mm->colorCells)
      if (auto* info = c->get_component<ItemInfo>(); info && info->chara == code) return info;
    return nullptr;
  }
};

TEST(WeaponLabel, FontSizesByWeaponNumber) {
  struct Case {
    int weapon, size;
  } cases[] = {{9, 17},  {18, 20}, {25, 20}, {32, 21}, {8, 23},  {16, 23}, {10, 24}, {31, 24},
               {36, 24}, {29, 25}, {30, 25}, {23, 28}, {47, 29}, {0, 29},  {60, 29}, {-1, 29}};
  // 29 is the size for numbers without one of their own, including -1 and 60, which lie outside
  // the weapon list.
  for (const Case& c : cases) EXPECT_EQ(weapon_label_size(c.weapon), c.size) << c.weapon;
}

TEST(WeaponPicture, PlacementsAndMirroredPairs) {
  struct Case {
    int weapon;
    PicturePlacement first;
    bool pair;
    PicturePlacement second;
  } cases[] = {
      {0, {3.09f, -9.31f, 1.5025f, 0}, false, {}},
      {1, {2.63f, -2.68f, 2.5f, -130.374f}, false, {}},
      {6, {2.75f, -1.36f, 2.5f, 30}, false, {}},
      {44, {0, -2.41f, 1, 180}, false, {}},
      {45, {0, -6.12f, 1, -90}, false, {}},
      {9, {2.34f, -0.8054f, 1.575979f, -150.174f}, true, {-2.34f, -0.8054f, 1.575979f, 150.174f}},
      {11, {1.67f, -4.99f, 1.6948f, 2.447f}, true, {-1.67f, -4.99f, 1.6948f, 2.447f}},
      {40, {2.35f, -0.78f, 1.722f, 0}, true, {-2.35f, -0.78f, 1.722f, 0}},
      {47, {1.67f, -4.99f, 0.5f, 2.447f}, true, {-1.67f, -4.99f, 0.5f, 2.447f}},
  };
  // A pair's second picture has the first one's x negated. The angle is not always mirrored with
  // it: weapon 9 goes from -150.174 to 150.174, while weapon 11 keeps 2.447 on both sides.
  for (const Case& c : cases) {
    PicturePlacement p, q;
    ASSERT_TRUE(weapon_placement(c.weapon, p)) << c.weapon;
    EXPECT_FLOAT_EQ(p.x, c.first.x) << c.weapon;
    EXPECT_FLOAT_EQ(p.y, c.first.y) << c.weapon;
    EXPECT_FLOAT_EQ(p.size, c.first.size) << c.weapon;
    EXPECT_FLOAT_EQ(p.angle, c.first.angle) << c.weapon;
    ASSERT_EQ(weapon_pair(c.weapon, q), c.pair) << c.weapon;
    // Without a pair there is no second placement to compare.
    if (!c.pair) continue;
    EXPECT_FLOAT_EQ(q.x, c.second.x) << c.weapon;
    EXPECT_FLOAT_EQ(q.y, c.second.y) << c.weapon;
    EXPECT_FLOAT_EQ(q.size, c.second.size) << c.weapon;
    EXPECT_FLOAT_EQ(q.angle, c.second.angle) << c.weapon;
  }
  // The hoverboard is ridden: level, under both feet, below the random pick's picture.
  PicturePlacement board, random;
  ASSERT_TRUE(weapon_placement(48, board));
  weapon_placement(0, random);
  EXPECT_EQ(board.x, 0);
  EXPECT_EQ(board.angle, 0);
  EXPECT_LT(board.y, random.y);
  PicturePlacement none;
  EXPECT_FALSE(weapon_placement(49, none));
}

TEST_F(CustomisationTest, SetWeaponLabelsTheSlotsSideAndWritesItsWeapon) {
  open_two_players();
  struct Case {
    int slot, weapon;
    bool left;
  } cases[] = {{0, 9, true}, {1, 47, false}, {2, 23, true}, {3, 60, false}};
  // Slots 0 and 2 write the blue label, 1 and 3 the red one. Number 60 has no name, so the label
  // falls back to WEAPON, yet the number is still stored for the slot.
  for (const Case& c : cases) {
    UiText* label = (c.left ? mm->WeaponBlueText : mm->WeaponRedText).get();
    // The label starts out red, so finding it white proves that SetWeapon recoloured it.
    label->color = Color{1, 0, 0, 1};
    mm->SetWeapon(c.slot, c.weapon);
    EXPECT_EQ(gm->weapon(c.slot), c.weapon) << c.slot;
    EXPECT_EQ(label->text, c.weapon == 60 ? "WEAPON" : mm->weaponName[static_cast<size_t>(c.weapon)]) << c.slot;
    expect_rgba(mm->WeaponBlueText->color, {1, 1, 1, 1}, "labels turn white");
    expect_rgba(mm->WeaponRedText->color, {1, 1, 1, 1}, "labels turn white");
  }
  // Weapon 9's size is 17 where weapon 47's is 29.
  mm->SetWeapon(0, 9);
  mm->SetWeapon(1, 47);
  // Compares the ratio of the sizes instead of the sizes themselves: blue / red = 17 / 29 holds
  // whatever common scale the labels use.
  EXPECT_FLOAT_EQ(mm->WeaponBlueText->font_size * 29, mm->WeaponRedText->font_size * 17);
  const std::string before = mm->WeaponBlueText->text;
  // Slot 4 is even like the blue slots, so choosing the label by parity alone would overwrite the
  // blue one.
  mm->SetWeapon(4, 5);
  EXPECT_EQ(mm->WeaponBlueText->text, before) << "another slot number writes no label";
  mm->SetSkin(3, 7);
  EXPECT_EQ(gm->AccesorieP, 7);
  // Slot 5 does not exist; slot 0's accessory must keep its value of 1.
  mm->SetSkin(5, 9);
  EXPECT_EQ(gm->AccesorieB, 1);
}

// outline1 is 0 for no outline, 1 for black and 2 for white. In all-colour mode black paint moves
// it from 1 to 2, so the outline stays visible against the body, and red paint moves it from 0 to
// 1.
TEST_F(CustomisationTest, AllColourBlackWhitensTheOutlineAndRedBlackensIt) {
  open_two_players();
  ms->COLOR_ALL_1 = true;
  mm->outline1 = 1;
  expect_rgba(mm->AssignALLColor('F', 0), {0, 0, 0, 1}, "F");
  EXPECT_EQ(mm->outline1, 2);
  expect_rgba(outline_colour(mm->outlineBleu), {1, 1, 1, 1}, "white outline");
  // The outline switch then gives none.
  mm->TouchButton(centre(mm->OutlineButton[0].get()));
  EXPECT_EQ(mm->outline1, 0);
  EXPECT_FALSE(shown(mm->outlineBleu));
  // Red on no outline: the value becomes 1, shown only by the next Outlined.
  expect_rgba(mm->AssignALLColor('2', 0), {1, 0, 0, 1}, "2");
  EXPECT_EQ(mm->outline1, 1);
  EXPECT_FALSE(shown(mm->outlineBleu));
  expect_rgba(outline_colour(mm->outlineBleu), {0, 0, 0, 1}, "black outline");
  mm->Outlined(0);
  EXPECT_TRUE(shown(mm->outlineBleu));
  // Without all-colour mode, or while ini is set, the outline is left alone.
  ms->COLOR_ALL_1 = false;
  mm->AssignALLColor('F', 0);
  // F would have turned the 1 into a 2, so a value still at 1 shows that the rule did not run.
  EXPECT_EQ(mm->outline1, 1);
  ms->COLOR_ALL_1 = true;
  mm->ini = true;
  mm->AssignALLColor('F', 0);
  EXPECT_EQ(mm->outline1, 1);
}

TEST_F(CustomisationTest, ThePreviewIsPaintedFromTheStringAndOtherCodesPaintWhite) {
  open_two_players();
  // Each character paints the part with its index: g is part 0, 0 is part 1, A is part 2 and F is
  // part 7. The string has 11 characters for parts 0 to 10, so part 11 has none of its own.
  mm->color_1 = "g0A7e12F345";
  mm->InitImages();
  expect_rgba(mm->spritePerso1[0]->color, {1, 1, 1, 1}, "g paints white");
  expect_rgba(mm->spritePerso1[1]->color, {0.4528f, 0.1728f, 0, 1}, "0");
  expect_rgba(mm->spritePerso1[2]->color, {0, 0, 1, 1}, "A");
  expect_rgba(mm->spritePerso1[7]->color, {0, 0, 0, 1}, "F");
  expect_rgba(mm->spritePerso1[11]->color, {0, 0, 0, 1}, "part 11 takes part 7's colour");
  mm->setcolorIcon('b', 1);
  expect_rgba(mm->Icon2Button->color, {0.1f, 0.2f, 0.5f, 1}, "icon");
  // An alpha other than 1 is set first, so the next check can tell a kept alpha from one
  // overwritten by the colour.
  mm->Icon2Buttons->color.a = 0.3f;
  mm->setcolorIcon('C', 3);
  expect_rgba(mm->Icon2Buttons->color, {1, 0, 1, 0.3f}, "icon keeps its alpha");
}

TEST_F(CustomisationTest, AllColourPaintsTheWholeStringSingleColourOnePartPerTap) {
  open_two_players();
  // A mixed string, so that the uniform one expected later can only come from the cell that is
  // chosen.
  mm->color_1 = "AAAAaaaaaAA";
  // All in one: the page closes and every character becomes the code.
  mm->TouchButton(centre(eng->find(strings::kMenuColourAllLeft)));
  EXPECT_TRUE(ms->COLOR_ALL_1);
  ASSERT_TRUE(shown(mm->Items));
  // In all-colour mode choosing a cell paints at once. In the single-colour part below, the same
  // call only stores the code in col_1, and the string changes when a part is tapped.
  ms->choose_cell(0, *colour_cell('F'));
  EXPECT_EQ(mm->color_1, "FFFFFFFFFFF");
  EXPECT_FALSE(shown(mm->Items));
  expect_rgba(mm->spritePerso1[4]->color, {0, 0, 0, 1}, "repainted");
  steps(15);
  // One part per tap: the page closes, nothing changes until a part is tapped.
  mm->TouchButton(centre(eng->find(strings::kMenuColourLeft)));
  EXPECT_FALSE(ms->COLOR_ALL_1);
  ms->choose_cell(0, *colour_cell('7'));
  EXPECT_EQ(ms->col_1, "7");
  EXPECT_EQ(mm->color_1, "FFFFFFFFFFF");
  EXPECT_FALSE(shown(mm->Items));
  tap_object(mm->spritePerso1[3]->game_object());
  // Tapping part 3 replaces only the character at index 3.
  EXPECT_EQ(mm->color_1, "FFF7FFFFFFF");
  expect_rgba(mm->spritePerso1[3]->color, {0, 1, 0, 1}, "part 3 painted");
  // The right preview is slot 2's.
  tap_object(mm->spritePerso2[0]->game_object());
  // No colour was chosen for the right side, so the result is compared with whatever code col_2
  // holds.
  EXPECT_EQ(mm->color_2.substr(0, 1), ms->col_2);
  // A touch that began on another part paints nothing.
  ms->touchBegan(centre(mm->spritePerso1[5]->game_object()));
  ms->touchEnded(centre(mm->spritePerso1[6]->game_object()));
  EXPECT_EQ(mm->color_1, "FFF7FFFFFFF");
}

TEST_F(CustomisationTest, ColourCellsTakeTheirCodesColourAndWeaponCellsTheCellBlue) {
  open_two_players();
  mm->open_item_page(0, kSelectColours);
  expect_rgba(colour_cell('b')->im->color, {0.1f, 0.2f, 0.5f, 1}, "b");
  expect_rgba(colour_cell('a')->im->color, {0, 0.5f, 1, 1}, "a");
  expect_rgba(colour_cell('A')->im->color, {0, 0, 1, 1}, "A");
  ItemInfo* cell = colour_cell('0');
  // The codes are tried in this order because '-' sets the plain blue, while 'x' leaves the colour
  // as it was: the second check passes on the blue left by the first.
  cell->chara = '-';
  cell->SetOriginalColor();
  expect_rgba(cell->im->color, {0.4f, 0.7f, 1, 1}, "no code");
  cell->chara = 'x';
  cell->SetOriginalColor();
  expect_rgba(cell->im->color, {0.4f, 0.7f, 1, 1}, "another code changes nothing");
  // A cell used only on item pages: hidden and untappable among colours, blue among weapons.
  cell->add = true;
  // Switching the object off and on makes the cell choose its look again for the current kind of
  // page.
  cell->game_object()->set_active(false);
  cell->game_object()->set_active(true);
  expect_rgba(cell->im->color, {0, 0, 0, 0}, "hidden");
  EXPECT_FALSE(cell->im->raycast_target);
  ms->SelectionType1 = kSelectWeapons;
  cell->game_object()->set_active(false);
  cell->game_object()->set_active(true);
  // This blue is 101, 177 and 253 out of 255, close to the 0.4, 0.7, 1 of a cell without a code
  // but not equal to it.
  expect_rgba(cell->im->color, {0.3960785f, 0.6941177f, 0.9921569f, 1}, "cell blue");
  EXPECT_TRUE(cell->im->raycast_target);
}

TEST_F(CustomisationTest, WeaponAndAccessoryPicturesFollowTheChoice) {
  open_two_players();
  struct Case {
    int weapon, pictures;
  } cases[] = {{9, 2}, {5, 1}, {40, 2}, {0, 1}, {47, 2}, {48, 1}};
  // Everything is unlocked so that no choice is held back by a lock.
  unlocks->weapon.assign(unlocks->weapon.size(), true);
  for (const Case& c : cases) {
    mm->open_weapon_page(0);
    mm->choose_weapon(c.weapon);
    // The pictures are counted one step after the choice. Earlier weapons' pictures must be gone
    // by then, or the counts would add up from case to case.
    steps(1);
    EXPECT_EQ(gm->weaponB, c.weapon);
    EXPECT_EQ(pictures(ms->corps1), c.pictures) << c.weapon;
  }
  // The table ends with weapon 48, so the picture left on the body is the hoverboard's. Adding a
  // case after it would break this check.
  GameObject* board = ms->corps1->children().front();
  EXPECT_FLOAT_EQ(board->transform().local_scale().x, 1.2f);
  mm->open_item_page(1, kSelectAccessories);
  mm->choose_accessory(3);
  steps(1);
  EXPECT_EQ(gm->AccesorieR, 3);
  EXPECT_EQ(pictures(ms->tete2), 1);
  EXPECT_FALSE(shown(mm->Items));
  mm->open_item_page(1, kSelectAccessories);
  // Accessory 1 stands for none, so the picture of accessory 3 has to disappear.
  mm->choose_accessory(1);
  steps(1);
  EXPECT_EQ(gm->AccesorieR, 1);
  EXPECT_EQ(pictures(ms->tete2), 0) << "no accessory: nothing instantiated";
}

TEST_F(CustomisationTest, ALockedAccessoryIsBoughtOnceWithoutBeingChosen) {
  gm->coins = 200;
  open_two_players();
  // The lists start at 0 and the numbers at 1, so accessory 10 is entry 9.
  const int price = unlocks->priceSkin[9];  // accessory 10
  // The price must lie between 1 and the 200 coins given, or the purchase below would prove
  // nothing.
  ASSERT_GT(price, 0);
  ASSERT_LE(price, 200);
  mm->open_item_page(0, kSelectAccessories);
  mm->choose_accessory(10);
  EXPECT_EQ(gm->AccesorieB, 1) << "bought, not chosen";
  EXPECT_EQ(gm->coins, 200 - price);
  EXPECT_TRUE(unlocks->skin[9]);
  EXPECT_TRUE(shown(mm->Items));
  // The first choice paid and left the page open; the same choice again now selects the accessory
  // without paying.
  mm->choose_accessory(10);
  EXPECT_EQ(gm->AccesorieB, 10);
  EXPECT_EQ(gm->coins, 200 - price) << "never charged twice";
  gm->coins = 0;
  mm->open_item_page(0, kSelectAccessories);
  // With no coins, a locked accessory is neither unlocked nor chosen, and the earlier choice of 10
  // stays.
  mm->choose_accessory(20);
  EXPECT_FALSE(unlocks->skin[19]);
  EXPECT_EQ(gm->AccesorieB, 10);
}

TEST_F(CustomisationTest, TheEditorButtonOpensTheEditorScene) {
  eng->register_scene(2, strings::kSceneEditor, [] {});
  open_menu();
  EXPECT_FALSE(shown(mm->editorLock));
  mm->editorButton();
  steps(2);
  EXPECT_EQ(eng->active_scene().build_index(), 2);
  EXPECT_EQ(gm->Mode, -1);
}

TEST_F(CustomisationTest, AStrayPreviewFighterIsDrawnBackUntilInsideItsBox) {
  open_two_players();
  GameObject* fig = ms->perso1.get();
  // x beyond a 6.5th of the screen width and y beyond a third of its height: both divide.
  fig->transform().set_local_position(Vec3{0.3f * 1920, 400, 0});
  // Each limit that is passed divides both coordinates by 1.05. Both are passed here, so one step
  // divides twice: 576 / 1.1025 is about 522.4 and 400 / 1.1025 about 362.8.
  steps(1);
  EXPECT_FLOAT_EQ(fig->transform().local_position().x, 0.3f * 1920 / 1.05f / 1.05f);
  EXPECT_FLOAT_EQ(fig->transform().local_position().y, 400 / 1.05f / 1.05f);
  fig->transform().set_local_position(Vec3{0.3f * 1920, 0, 0});
  int frames = 0;
  // With y at 0 only the width limit acts, one division a step: 305.5 after 13 steps is still
  // outside, 290.9 after 14 is inside. The cap of 100 ends the loop if the figure never gets
  // there.
  while (fig->transform().local_position().x > 1920 / 6.5f && frames < 100) {
    steps(1);
    ++frames;
  }
  // 576 / 1.05^n falls to 295.4 or below after 14 frames.
  EXPECT_EQ(frames, 14);
  const float inside = fig->transform().local_position().x;
  steps(3);
  EXPECT_FLOAT_EQ(fig->transform().local_position().x, inside) << "inside the box it stays";
}

TEST_F(CustomisationTest, APartPaintsOnlyWhileItHasNotMovedPastItsSidesDragLimit) {
  open_two_players();
  ms->col_1 = "F";
  ms->col_2 = "F";
  // Squared distances in canvas units: the right preview allows less than 0.1, the left 0.2.
  struct Case {
    int side;
    float moved;
    bool paints;
  } cases[] = {{1, 0.31f, true}, {1, 0.32f, false}, {0, 0.44f, true}, {0, 0.45f, false}};
  // The moves sit on either side of the limits: 0.31² = 0.0961 and 0.32² = 0.1024 around 0.1,
  // 0.44² = 0.1936 and 0.45² = 0.2025 around 0.2.
  for (const Case& c : cases) {
    // Reset for each case, as an F painted earlier would make the next case look painted too.
    mm->color_1 = mm->color_2 = "AAAAAAAAAAA";
    GameObject* part = (c.side == 0 ? mm->spritePerso1 : mm->spritePerso2)[2]->game_object();
    const Vec3 rest = part->transform().local_position();
    ms->touchBegan(centre(part));
    // The part itself is moved and the touch ends at its new centre, so the finger is still on the
    // same part and only the distance can refuse the paint.
    part->transform().set_local_position(rest + Vec3{c.moved, 0, 0});
    ms->touchEnded(centre(part));
    part->transform().set_local_position(rest);
    const std::string& colours = c.side == 0 ? mm->color_1 : mm->color_2;
    EXPECT_EQ(colours[2] == 'F', c.paints) << c.side << " " << c.moved;
  }
}

}  // namespace hf::testing
