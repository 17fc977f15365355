/*
 * Lays out and draws a canvas. For each draw, draw_overlay has collect walk the hierarchy from
 * root_frame, giving every active object a frame and a clip, and then draws the images and texts
 * in that order. Frames are worked out afresh from the UiRects, and ui_frame_of follows the same
 * chain of child_frame calls for a single object. Enabling a canvas registers it both as an
 * overlay and with UiSystem, and disabling undoes both.
 */
#include "platform/ui/canvas.h"

#include <cmath>
#include <functional>

#include "platform/engine/object.h"
#include "platform/render/screen.h"
#include "platform/ui/graphics.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_system.h"

namespace hf {

namespace {
ClipRect frame_clip(const UiFrame& f) {
  ClipRect c;
  pixel_bounds(f.m, f.rect_min(), f.rect_min() + f.size, c.x0, c.y0, c.x1, c.y1);
  return c;
}

// Logical (y up) clip to output pixels (y down).
ClipRect to_pixels(const ClipRect& c, const Viewport& v) {
  // Flipping y swaps the edges: the upper edge y1 becomes the smaller pixel y, which keeps the
  // result's y0 below its y1.
  return {v.offset_x + c.x0 * v.scale, v.offset_y + (kScreenHeight - c.y1) * v.scale, v.offset_x + c.x1 * v.scale,
          v.offset_y + (kScreenHeight - c.y0) * v.scale};
}
}  // namespace

Rect Canvas::area() const { return fill_window ? output_area() : Rect{0, 0, kScreenWidth, kScreenHeight}; }

float Canvas::scale_factor() const {
  // A reference side of 1 or less counts as 1, which keeps the division and the logarithm below
  // valid.
  float rx = reference_resolution.x > 1 ? reference_resolution.x : 1;
  float ry = reference_resolution.y > 1 ? reference_resolution.y : 1;
  float m = clamp01(match_width_or_height);
  const Rect a = area();
  // Blends the ratios as logarithms so that opposite ones cancel: a width ratio of 2 and a height
  // ratio of 0.5 at m = 0.5 give 1, where a plain average would give 1.25.
  return std::exp2(lerp(std::log2(a.width / rx), std::log2(a.height / ry), m));
}

UiFrame Canvas::root_frame() const {
  float s = scale_factor();
  const Rect a = area();
  UiFrame f;
  f.m = Affine2::translate({a.x, a.y}) * Affine2::scale({s, s});
  // The size is in canvas units, so it is divided by the scale: an area of 960 x 540 at scale 0.5
  // is 1920 x 1080 units.
  f.size = {a.width / s, a.height / s};
  f.pivot = {0, 0};
  f.portrait = fill_window && a.height > a.width;
  return f;
}

void Canvas::collect(std::vector<UiNode>& out) const {
  std::vector<UiNode> on_top;
  std::function<void(GameObject*, const UiFrame&, bool, const ClipRect&, bool)> visit =
      [&](GameObject* o, const UiFrame& f, bool clipped, const ClipRect& clip, bool top_pass) {
        if (!o->active_in_hierarchy()) return;
        // top_pass is true only for the root of a deferred subtree, which would otherwise be put
        // off again and never drawn. Its children are visited with false, so a pop-up inside it is
        // deferred in turn.
        if (!top_pass) {
          const UiRect* r = o->get_component<UiRect>();
          if (r && r->draw_on_top) {
            // The frame and clip found here are kept, so masks above the pop-up still apply to it.
            on_top.push_back({o, f, clipped, clip});
            return;
          }
        }
        out.push_back({o, f, clipped, clip});
        bool child_clipped = clipped;
        ClipRect child_clip = clip;
        if (const UiMask* mask = o->get_component<UiMask>(); mask && mask->enabled()) {
          ClipRect mine = frame_clip(f);
          // A mask leaves its own object's clip alone and narrows its children's; nested masks
          // intersect.
          child_clip = clipped ? clip.intersect(mine) : mine;
          child_clipped = true;
        }
        for (GameObject* ch : o->children())
          if (ch->get_component<Canvas>() == nullptr)  // a nested canvas draws itself
            visit(ch, child_frame(f, *ch), child_clipped, child_clip, false);
      };
  visit(game_object(), root_frame(), false, {}, false);
  // Pop-ups may hold more pop-ups; each goes after what was there when it was found.
  for (size_t i = 0; i < on_top.size(); ++i) {
    // Copied because visit can append to on_top, and a reallocation would leave a reference
    // dangling.
    UiNode n = on_top[i];
    visit(n.object, n.frame, n.clipped, n.clip, true);
  }
}

void Canvas::on_enable() {
  register_overlay();
  UiSystem::get().add_canvas(this);
}

void Canvas::on_disable() {
  unregister_overlay();
  if (UiSystem* s = UiSystem::find()) s->remove_canvas(this);
}

void Canvas::draw_overlay(DrawList& out, const Viewport& vp) {
  std::vector<UiNode> nodes;
  collect(nodes);
  const Affine2 to_px{vp.scale, 0, 0, -vp.scale, vp.offset_x, vp.offset_y + kScreenHeight * vp.scale};
  const ClipRect whole{0, 0, static_cast<float>(vp.target_width), static_cast<float>(vp.target_height)};
  for (const UiNode& n : nodes) {
    ClipRect px = n.clipped ? to_pixels(n.clip, vp) : whole;
    const ClipRect* clip = n.clipped || fill_window ? &px : nullptr;
    Color tint = Color::white();
    // The first enabled handler on the object sets the tint for its images; texts are drawn
    // without it.
    for (auto& c : n.object->components())
      if (auto* h = component_cast<UiPointerHandler>(c.get()); h && c->enabled()) {
        tint = h->tint();
        break;
      }
    for (auto& c : n.object->components()) {
      if (!c->enabled() || c->destroy_pending()) continue;
      if (auto* img = component_cast<UiImage>(c.get())) {
        out.set_state(reinterpret_cast<uintptr_t>(img), clip);
        img->draw(out, n.frame, to_px, tint, clip);
      } else if (auto* txt = component_cast<UiText>(c.get())) {
        out.set_state(reinterpret_cast<uintptr_t>(txt), clip);
        txt->draw(out, n.frame, to_px);
      }
    }
  }
  // Clears the state so that later drawing does not inherit the last node's clip.
  out.set_state(0, nullptr);
}

bool ui_frame_of(const GameObject* o, UiFrame& out, Canvas** canvas_out) {
  std::vector<const GameObject*> chain;
  const Canvas* canvas = nullptr;
  for (const GameObject* p = o; p; p = p->parent_object()) {
    if ((canvas = p->get_component<Canvas>())) break;
    chain.push_back(p);
  }
  if (!canvas) return false;
  UiFrame f = canvas->root_frame();
  // The chain was gathered from the object upward, but each frame needs its parent's, so it is
  // walked in reverse. For the canvas object itself the chain is empty and the result is the root
  // frame.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = child_frame(f, **it);
  out = f;
  if (canvas_out) *canvas_out = const_cast<Canvas*>(canvas);
  return true;
}

Canvas* canvas_of(const GameObject* o) {
  for (const GameObject* p = o; p; p = p->parent_object())
    if (auto* c = p->get_component<Canvas>()) return c;
  return nullptr;
}

}  // namespace hf
