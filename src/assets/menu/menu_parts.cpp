/*
 * Turns the engine's raw UI builders into the pieces the menu pages are made of, with the menu's
 * common look applied. Callers place a piece with at(), create it under a parent and keep the
 * returned object or text to adjust or store it. The functions hold no state; what they create
 * belongs to the scene's object tree.
 */
#include "assets/menu/menu_parts.h"

#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace hf::assets::menu {

UiRect at(Vec2 anchor, Vec2 pos, Vec2 size) { return UiRect::at(anchor, pos, size); }

GameObject* group(GameObject* parent, const std::string& name, const UiRect& r) {
  GameObject* o = engine().create_object(name, parent);
  o->add_component<UiRect>()->place(r);
  return o;
}

// Gives the text a soft dark outline by default. The text component is returned, not its object,
// so a caller can change the outline or colour at once, as the item cells do by setting
// outline_copies to 0.
UiText* label(GameObject* parent, const std::string& name, const std::string& text, const UiRect& r, float size,
              Color c) {
  GameObject* o = ui::make_text(parent, name, text, r, size, c);
  auto* t = o->get_component<UiText>();
  t->outline_copies = 4;
  t->outline_color = Color{0, 0, 0, 0.75f};
  return t;
}

GameObject* button(GameObject* parent, const std::string& name, const std::string& text, const UiRect& r,
                   std::function<void()> fn) {
  GameObject* b = ui::make_button(parent, name, text, r);
  b->get_component<UiButton>()->add_listener(std::move(fn));
  return b;
}

GameObject* sprite_switch(GameObject* parent, const std::string& name, const UiRect& r, Color c) {
  GameObject* o = ui::make_image(parent, name, r, c, SpriteShape::RoundedBox);
  return o;
}

GameObject* lock_cover(GameObject* parent, const std::string& name, const UiRect& r, const std::string& text) {
  GameObject* o = ui::make_image(parent, name, r, kLockColour, SpriteShape::RoundedBox);
  o->get_component<UiImage>()->raycast_target = false;
  // The reason's width comes from the landscape size of r, less 10 on each side: 400 gives 380. r
  // therefore needs a fixed width, not one that results from stretching.
  label(o, "Reason", text, UiRect::at({0.5f, 0}, {0, 28}, {r.size_delta.x - 20, 40}), 30, kGoldColour);
  return o;
}

}  // namespace hf::assets::menu
