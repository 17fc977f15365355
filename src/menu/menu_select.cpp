// The customisation screen: the item page's colour, weapon and accessory cells, painting the
// preview fighters' parts, and the weapon and accessory pictures on the previews.
#include "menu/menu_select.h"

#include "core/colour_codes.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "menu/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace hf {

namespace {
// Canvas units of one unit of a preview's body, and the picture's size at placement size 1.
constexpr float kBodyUnit = 16;
constexpr Vec2 kWeaponPicture{3.6f, 0.8f};   // body units
constexpr float kAccessoryPicture = 4.2f;     // body units across
constexpr const char* kPictureName = "Picture";

Vec2 centre_of(GameObject* o) {
  UiFrame f;
  if (!o || !ui_frame_of(o, f)) return {};
  return f.m.apply(f.centre());
}

float distance_squared(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

void clear_children(GameObject* o) {
  if (!o) return;
  for (GameObject* c : o->children()) engine().destroy(c);
}

// One picture: a bar (weapons) or a disc (accessories) in the item's own colour.
GameObject* make_picture(GameObject* parent, Vec2 size, Color c, SpriteShape shape) {
  GameObject* o = engine().create_object(kPictureName, parent);
  o->add_component<UiRect>()->place(UiRect::at({0.5f, 0.5f}, {0, 0}, size * kBodyUnit));
  auto* im = o->add_component<UiImage>();
  im->color = c;
  im->shape = shape;
  im->raycast_target = false;
  return o;
}

void setObjDimension(GameObject* obj, float x, float y, float size, float angle) {
  obj->transform().set_local_position(Vec3{x * kBodyUnit, y * kBodyUnit, 0});
  obj->transform().set_local_scale(Vec3{size, size, 0});
  obj->transform().set_local_rotation(angle);
}

// A colour per item number, so neighbouring items differ.
Color item_colour(int n) {
  static const char kCodes[] = "4E3a7C9D5B6f";
  return *colour_of_code(kCodes[static_cast<size_t>(n) % (sizeof(kCodes) - 1)]);
}
}  // namespace

// ---- weapon and accessory pictures ------------------------------------------------------------

bool weapon_placement(int n, PicturePlacement& p) {
  p = PicturePlacement{};
  switch (n) {
    case 0: p = {3.09f, -9.31f, 1.5025f, 0}; return true;
    case 1: p = {2.63f, -2.68f, 2.5f, -130.374f}; return true;
    case 6: p = {2.75f, -1.36f, 2.5f, 30}; return true;
    case 9: p = {2.34f, -0.8054f, 1.575979f, -150.174f}; return true;
    case 11: p = {1.67f, -4.99f, 1.6948f, 2.447f}; return true;
    case 40: p = {2.35f, -0.78f, 1.722f, 0}; return true;
    case 44: p = {0, -2.41f, 1, 180}; return true;
    case 45: p = {0, -6.12f, 1, -90}; return true;
    case 47: p = {1.67f, -4.99f, 0.5f, 2.447f}; return true;
    // The hoverboard is ridden: under both feet, level, like the other two-foot kits.
    case 48: p = {0, -12.3f, 1.2f, 0}; return true;
    default: break;
  }
  if (n < 0 || n > 48) return false;
  // The other weapons are held in the right hand at the default placement, tilted a little
  // more the later they came.
  p.angle = static_cast<float>(n % 5) * -8;
  return true;
}

bool weapon_pair(int n, PicturePlacement& second) {
  switch (n) {
    case 9: second = {-2.34f, -0.8054f, 1.575979f, 150.174f}; return true;
    case 11: second = {-1.67f, -4.99f, 1.6948f, 2.447f}; return true;
    case 40: second = {-2.35f, -0.78f, 1.722f, 0}; return true;
    case 47: second = {-1.67f, -4.99f, 0.5f, 2.447f}; return true;
    default: return false;
  }
}

// ---- item cells -----------------------------------------------------------------------------

void ItemInfo::awake() { im = get_component<UiImage>(); }

void ItemInfo::on_enable() {
  MenuSelect* m = ms.get();
  if (!m) return;
  const int type = m->page_type(player1 ? 0 : 1);
  UiImage* image = im.get();
  if (type == kSelectColours) {
    SetOriginalColor();
    if (add && image) {
      image->color = Color{0, 0, 0, 0};
      image->raycast_target = false;
    }
  } else if (type == kSelectWeapons || type == kSelectAccessories) {
    if (add && image) {
      image->raycast_target = true;
      SetSameColor();
    }
  }
}

void ItemInfo::SetOriginalColor() {
  UiImage* image = im.get();
  if (!image) return;
  if (auto c = colour_of_code(chara)) image->color = Color{c->r, c->g, c->b, 1};
  else if (chara == '-') image->color = kNoCodeBlue;
}

void ItemInfo::SetSameColor() {
  if (UiImage* image = im.get()) image->color = kCellBlue;
}

// ---- the screen -------------------------------------------------------------------------------

bool& MenuSelect::color_all(int slot) {
  switch (slot) {
    case 1: return COLOR_ALL_2;
    case 2: return COLOR_ALL_3;
    case 3: return COLOR_ALL_4;
    default: return COLOR_ALL_1;
  }
}

std::string& MenuSelect::brush(int slot) {
  switch (slot) {
    case 1: return col_2;
    case 2: return col_3;
    case 3: return col_4;
    default: return col_1;
  }
}

void MenuSelect::start() { invoke("inst", 0.2f, [this] { inst(); }); }

void MenuSelect::inst() {
  InstanteSkin(0);
  InstanteWeapon(0);
  InstanteSkin(1);
  InstanteWeapon(1);
  if (MenuManager* m = menuManag.get()) {
    m->setcolorIcon(col_2.empty() ? '-' : col_2[0], 1);
    m->setcolorIcon(col_1.empty() ? '-' : col_1[0], 0);
  }
}

void MenuSelect::update() {
  for (int i = 0; i < Input::touch_count(); ++i) {
    const Touch t = Input::touch(i);
    if (t.phase == TouchPhase::Began) touchBegan(t.position);
    if (t.phase == TouchPhase::Ended) touchEnded(t.position);
  }
}

// Cell taps come through the cells' buttons, which only click when the finger lifts on the
// cell it went down on; the preview's parts are read here.
void MenuSelect::touchBegan(Vec2 screen) {
  GameObject* hit = ui::widget_at(screen);
  if (!hit || !hit->compare_tag(strings::kTagBodyPart)) return;
  GameObject* parent = hit->parent_object();
  if (!parent) return;
  if (parent->name() == strings::kMenuPreviewRight) {
    playerParent_2 = hit;
    pos2 = centre_of(hit);
  }
  if (parent->name() == strings::kMenuPreviewLeft) {
    playerParent_1 = hit;
    pos1 = centre_of(hit);
  }
}

void MenuSelect::touchEnded(Vec2 screen) {
  GameObject* hit = ui::widget_at(screen);
  if (!hit || !hit->compare_tag(strings::kTagBodyPart)) return;
  paint_part(1, hit);
  paint_part(0, hit);
}

// Painting one part: only when the touch began on this part and it has not moved.
void MenuSelect::paint_part(int side, GameObject* part) {
  MenuManager* m = menuManag.get();
  if (!m) return;
  const int slot = m->column_slot(side);
  GameObject* parent = part->parent_object();
  const char* preview = side == 0 ? strings::kMenuPreviewLeft : strings::kMenuPreviewRight;
  Ref<GameObject>& began = side == 0 ? playerParent_1 : playerParent_2;
  const float limit = side == 0 ? kLeftPartDragLimit : kRightPartDragLimit;
  if (color_all(slot) || !parent || parent->name() != preview || began.get() != part) return;
  if (distance_squared(centre_of(part), side == 0 ? pos1 : pos2) >= limit) return;
  const memb* mb = part->get_component<memb>();
  std::string& colours = m->color_of(slot);
  const std::string& b = brush(slot);
  if (!mb || b.empty() || mb->num < 0 || mb->num >= static_cast<int>(colours.size())) return;
  colours[static_cast<size_t>(mb->num)] = b[0];
  m->repaint(side);
  m->play(m->ButtonPress6);
}

void MenuSelect::close_page(int side) {
  (void)side;
  if (MenuManager* m = menuManag.get()) m->close_item_page();
}

void MenuSelect::choose_cell(int side, ItemInfo& cell) {
  MenuManager* m = menuManag.get();
  if (!m) return;
  m->disarm();
  const int slot = m->column_slot(side);
  switch (page_type(side)) {
    case kSelectColours: {
      brush(slot) = std::string(1, cell.chara);
      if (color_all(slot)) {
        std::string& colours = m->color_of(slot);
        for (char& c : colours) c = cell.chara;
      }
      close_page(side);
      m->repaint(side);
      m->play(m->ButtonPress6);
      break;
    }
    case kSelectWeapons: m->choose_weapon(cell.num); break;
    case kSelectAccessories: m->choose_accessory(cell.num); break;
    default: break;
  }
}

void MenuSelect::annuler(int side) {
  close_page(side);
  if (MenuManager* m = menuManag.get()) m->play(m->ButtonPress6);
}

void MenuSelect::InstanteSkin(int slot) {
  MenuManager* m = menuManag.get();
  GameManager* gm = m ? m->Gmanaj.get() : nullptr;
  if (!gm || slot < 0 || slot > 3) return;
  // The left preview serves slots 1 and 3 and shows the slot of the current page only.
  const int side = slot % 2;
  if (m->column_slot(side) != slot) return;
  GameObject* head = (side == 0 ? tete1 : tete2).get();
  if (!head) return;
  clear_children(head);
  const int n = gm->accessory(slot);
  if (n == 1) return;
  GameObject* pic = make_picture(head, {kAccessoryPicture, kAccessoryPicture * 0.55f}, item_colour(n), SpriteShape::RoundedBox);
  // Hats sit on the head; a few wider ones lower, over the eyes.
  setObjDimension(pic, 0, n == 4 ? 0.568f * 4 : 2.2f, n == 17 || n == 14 || n == 18 ? 0.7f : 1, 0);
}

void MenuSelect::InstanteWeapon(int slot) {
  MenuManager* m = menuManag.get();
  GameManager* gm = m ? m->Gmanaj.get() : nullptr;
  if (!gm || slot < 0 || slot > 3) return;
  const int side = slot % 2;
  if (m->column_slot(side) != slot) return;
  GameObject* body = (side == 0 ? corps1 : corps2).get();
  if (!body) return;
  clear_children(body);
  const int n = gm->weapon(slot);
  GameObject* pic = make_picture(body, kWeaponPicture, item_colour(n), SpriteShape::RoundedBox);
  PicturePlacement p;
  if (weapon_placement(n, p)) setObjDimension(pic, p.x, p.y, p.size, p.angle);
  else log::info("no preview placement for weapon ", n);
  PicturePlacement second;
  if (weapon_pair(n, second)) {
    GameObject* copy = make_picture(body, kWeaponPicture, item_colour(n), SpriteShape::RoundedBox);
    setObjDimension(copy, second.x, second.y, second.size, second.angle);
  }
}

}  // namespace hf
