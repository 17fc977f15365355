/*
 * Assembles UI widgets from plain objects by placing a UiRect on each and adding image, text and
 * behaviour components. The larger builders make their parts with make_image, make_text and
 * make_rect, then store those children in the widget component's fields, which is how the widget
 * later finds what to move or rewrite. Starting values are applied last, once the children are
 * linked. Colours, corner radius and font sizes come from the one shared style().
 */
#include "platform/ui/builders.h"

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace hf::ui {

namespace {
GameObject* make_rect(GameObject* parent, const std::string& name, const UiRect& rect) {
  GameObject* o = engine().create_object(name, parent);
  o->add_component<UiRect>()->place(rect);
  return o;
}

UiImage* add_image(GameObject* o, Color c, SpriteShape shape) {
  auto* img = o->add_component<UiImage>();
  img->color = c;
  img->shape = shape;
  img->corner_radius = style().corner;
  return img;
}

// Spans the parent's full height and the given fraction of its width, from the left edge. With a
// zero size_delta only the anchors count: 0.25 in a parent 400 wide gives 100.
UiRect left_part(float fraction) {
  UiRect r;
  r.anchor_min = {0, 0};
  r.anchor_max = {fraction, 1};
  r.size_delta = {0, 0};
  return r;
}
}  // namespace

// Built on the first call and shared from then on. Default arguments in the header call it as
// well, so it must work without any setup.
const Style& style() {
  static const Style s;
  return s;
}

// The object gets no UiRect, because Canvas::root_frame works out the root rectangle itself.
GameObject* make_canvas(const std::string& name, int sort_order, GameObject* parent) {
  GameObject* o = engine().create_object(name, parent);
  o->set_layer(5);  // the UI layer
  o->add_component<Canvas>()->sort_order = sort_order;
  return o;
}

GameObject* make_panel(GameObject* parent, const std::string& name, const UiRect& rect, Color color) {
  return make_image(parent, name, rect, color, SpriteShape::RoundedBox);
}

// The image keeps raycast_target at its default of true, so it takes taps until the caller turns
// that off.
GameObject* make_image(GameObject* parent, const std::string& name, const UiRect& rect, Color color, SpriteShape shape) {
  Engine::BuildScope scope(engine());
  GameObject* o = make_rect(parent, name, rect);
  add_image(o, color, shape);
  return o;
}

GameObject* make_text(GameObject* parent, const std::string& name, const std::string& text, const UiRect& rect,
                      float font_size, Color color) {
  Engine::BuildScope scope(engine());
  GameObject* o = make_rect(parent, name, rect);
  auto* t = o->add_component<UiText>();
  t->text = text;
  t->font_size = font_size;
  t->color = color;
  return o;
}

GameObject* make_button(GameObject* parent, const std::string& name, const std::string& label, const UiRect& rect) {
  Engine::BuildScope scope(engine());
  GameObject* o = make_image(parent, name, rect, style().button, SpriteShape::RoundedBox);
  // The button shares an object with its image because Canvas::draw_overlay takes an image's tint
  // from a handler on the same object. The label is a child and keeps its own colour.
  o->add_component<UiButton>();
  make_text(o, "Text", label, UiRect::stretch(6), style().font_size, style().button_text);
  return o;
}

// The height must be in rect.size_delta.y, since the handle is sized from it; a rect stretched
// only by its anchors would give a handle of zero width.
GameObject* make_slider(GameObject* parent, const std::string& name, const UiRect& rect, float value) {
  Engine::BuildScope scope(engine());
  GameObject* o = make_image(parent, name, rect, style().track, SpriteShape::RoundedBox);
  auto* s = o->add_component<UiSlider>();
  s->fill = make_image(o, "Fill", left_part(value), style().fill, SpriteShape::RoundedBox);
  // The fill lies over the track, so it must not catch the presses meant for the slider.
  s->fill->get_component<UiImage>()->raycast_target = false;
  // A round handle a little taller than the track; set_value moves its anchors.
  UiRect hr;
  // For a track 40 high this is {52, 12}: 52 wide, and 12 more than the height the anchors span,
  // so a full span gives a 52 by 52 circle.
  hr.size_delta = {rect.size_delta.y * 1.3f, rect.size_delta.y * 0.3f};
  s->handle = make_image(o, "Handle", hr, Color::white(), SpriteShape::Circle);
  // Comes after fill and handle are linked, so that the starting value can place them.
  s->set_value_without_notify(value);
  return o;
}

GameObject* make_toggle(GameObject* parent, const std::string& name, const std::string& label, const UiRect& rect,
                        bool on) {
  Engine::BuildScope scope(engine());
  GameObject* o = make_rect(parent, name, rect);
  auto* t = o->add_component<UiToggle>();
  // The box, checkmark and label are all sized from this height, so it has to be given in
  // size_delta rather than through anchors.
  float h = rect.size_delta.y;
  // The box is centred h / 2 from the left edge, so its own left edge lies flush: with h = 60 it
  // covers 0 to 60.
  GameObject* box = make_image(o, "Background", UiRect::at({0, 0.5f}, {h / 2, 0}, {h, h}), style().field,
                               SpriteShape::RoundedBox);
  t->checkmark = make_image(box, "Checkmark", UiRect::stretch(h * 0.2f), style().fill, SpriteShape::RoundedBox);
  UiRect lr = UiRect::stretch();
  // Moves only the label's left edge. With h = 60 the width shrinks by 72 and the centre shifts
  // right by 36, so the text starts at 72, 12 past the box, and still ends at the right edge.
  lr.anchored_position = {h * 0.6f, 0};
  lr.size_delta = {-h * 1.2f, 0};
  GameObject* l = make_text(o, "Label", label, lr);
  l->get_component<UiText>()->alignment = TextAlign::Left;
  l->get_component<UiText>()->raycast_target = true;  // a tap on the label flips it too
  t->set_is_on_without_notify(on);
  return o;
}

GameObject* make_dropdown(GameObject* parent, const std::string& name, const std::vector<std::string>& options,
                          const UiRect& rect) {
  Engine::BuildScope scope(engine());
  GameObject* o = make_image(parent, name, rect, style().field, SpriteShape::RoundedBox);
  auto* d = o->add_component<UiDropdown>();
  UiRect cr = UiRect::stretch(10);
  // Frees a strip as wide as the field is high for the arrow. At height 80 the caption keeps its
  // 10 unit margin on the left and ends 90 from the right edge.
  cr.size_delta.x -= rect.size_delta.y;
  cr.anchored_position = {-rect.size_delta.y / 2, 0};
  d->caption = make_text(o, "Label", "", cr, style().font_size * 0.8f, style().field_text);
  d->caption->get_component<UiText>()->alignment = TextAlign::Left;
  float a = rect.size_delta.y * 0.3f;
  GameObject* arrow = make_image(o, "Arrow", UiRect::at({1, 0.5f}, {-rect.size_delta.y / 2, 0}, {a, a}),
                                 style().field_text, SpriteShape::Polygon);
  // Two upper corners and a tip below, with y up, so the arrow points down.
  arrow->get_component<UiImage>()->points = {{-0.5f, 0.3f}, {0.5f, 0.3f}, {0, -0.4f}};
  d->options = options;
  // The options were assigned directly, so the caption has to be refreshed by hand; it shows the
  // first one, or nothing if the list is empty.
  d->refresh_shown_value();
  return o;
}

GameObject* make_input_field(GameObject* parent, const std::string& name, const std::string& placeholder,
                             const UiRect& rect) {
  Engine::BuildScope scope(engine());
  GameObject* o = make_image(parent, name, rect, style().field, SpriteShape::RoundedBox);
  auto* f = o->add_component<UiInputField>();
  f->text_display = make_text(o, "Text", "", UiRect::stretch(12), style().font_size * 0.8f, style().field_text);
  f->text_display->get_component<UiText>()->alignment = TextAlign::Left;
  // Uses the same rectangle, size and alignment as the text, so the hint stands exactly where
  // typing will appear.
  f->placeholder = make_text(o, "Placeholder", placeholder, UiRect::stretch(12), style().font_size * 0.8f,
                             style().field_text.with_alpha(0.45f));
  f->placeholder->get_component<UiText>()->alignment = TextAlign::Left;
  return o;
}

GameObject* make_scroll_view(GameObject* parent, const std::string& name, const UiRect& rect, Vec2 content_size) {
  Engine::BuildScope scope(engine());
  GameObject* o = make_image(parent, name, rect, style().panel, SpriteShape::RoundedBox);
  auto* sv = o->add_component<UiScrollView>();
  GameObject* vp = make_rect(o, "Viewport", UiRect::stretch(8));
  // The mask clips only what lies below the viewport, so the scroll view's own background is drawn
  // whole.
  vp->add_component<UiMask>();
  // Anchor and pivot are both the top left corner, so the content starts there and larger sizes
  // extend right and down.
  UiRect cr = UiRect::at({0, 1}, {}, content_size, {0, 1});
  sv->content = make_rect(vp, "Content", cr);
  sv->viewport = vp;
  return o;
}

}  // namespace hf::ui
