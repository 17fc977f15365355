/*
 * Keeps the lists of cameras, sprites, drawables and overlays, which their members join and leave
 * as they are switched on and off. build_frame() draws the world through the main camera in sorted
 * order, then the overlays above it. late_update() compares sprite bounds with the camera's view
 * and reports each change of visibility to the components of the sprite's object.
 */
#include "platform/render/render_world.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

namespace {
template <class T>
void erase_one(std::vector<T*>& v, T* p) {
  // Removes one entry and keeps the order of the rest, which decides the fallback camera and ties
  // between overlays. A pointer not in the list is ignored.
  auto it = std::find(v.begin(), v.end(), p);
  if (it != v.end()) v.erase(it);
}
}  // namespace

RenderWorld& RenderWorld::get() { return engine_system<RenderWorld>(); }

// Null without an engine; the unregister methods go through here so that they still work once it
// has gone.
RenderWorld* RenderWorld::find() { return has_engine() ? engine().system<RenderWorld>() : nullptr; }

void WorldDrawable::register_drawable() {
  if (registered_) return;
  RenderWorld& w = RenderWorld::get();
  // The number is given once and kept when the drawable is switched off and on, so its place among
  // equals does not change.
  if (creation_ == 0) creation_ = w.next_creation_++;
  w.drawables_.push_back(this);
  registered_ = true;
}

void WorldDrawable::unregister_drawable() {
  if (!registered_) return;
  registered_ = false;
  if (RenderWorld* w = RenderWorld::find()) erase_one(w->drawables_, this);
}

void OverlaySource::register_overlay() {
  if (registered_) return;
  RenderWorld::get().overlays_.push_back(this);
  registered_ = true;
}

void OverlaySource::unregister_overlay() {
  if (!registered_) return;
  registered_ = false;
  if (RenderWorld* w = RenderWorld::find()) erase_one(w->overlays_, this);
}

void RenderWorld::add_camera(Camera* c) {
  // A second add is ignored; a camera removed and added again goes to the end of the list.
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void RenderWorld::remove_camera(Camera* c) { erase_one(cameras_, c); }
// There is no check for duplicates and removal takes out one entry, so adds and removes must pair
// up.
void RenderWorld::add_sprite(SpriteRenderer* s) { sprites_.push_back(s); }
void RenderWorld::remove_sprite(SpriteRenderer* s) { erase_one(sprites_, s); }

// The first tagged camera in list order wins, else the one that has been in the list longest.
Camera* RenderWorld::main_camera() const {
  for (Camera* c : cameras_)
    if (c->game_object()->compare_tag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderWorld::build_frame(DrawList& out, const Viewport& vp) {
  out.clear();
  Camera* cam = main_camera();
  out.clear_color = cam ? cam->background : Color::black();
  // Without a camera the world is left out, but overlays are still drawn, on black.
  if (cam) {
    const Affine2 to_px = cam->world_to_pixels(vp);
    scratch_.clear();
    scratch_.reserve(drawables_.size());
    for (WorldDrawable* d : drawables_) {
      float z = d->draw_component().transform().position().z;
      scratch_.push_back({d, d->draw_sorting_order(), z, d->creation_});
    }
    // Lower order first, then greater z, so smaller z ends on top: (order 0, z 5), (0, 1), (1, 9)
    // draw in that sequence. std::sort does not keep ties in place, so the creation number settles
    // them.
    std::sort(scratch_.begin(), scratch_.end(), [](const Entry& a, const Entry& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;
      return a.creation < b.creation;
    });
    for (const Entry& e : scratch_) {
      // The component's address serves as the tag, so triangles of different drawables do not
      // share a command.
      out.set_state(reinterpret_cast<uintptr_t>(&e.d->draw_component()), nullptr);
      e.d->draw(out, to_px);
    }
  }
  // Sorting a copy leaves overlays_ in registration order, the order that equal sort values fall
  // back to.
  std::vector<OverlaySource*> overlays = overlays_;
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](OverlaySource* a, OverlaySource* b) { return a->overlay_sort_order() < b->overlay_sort_order(); });
  for (OverlaySource* o : overlays) o->draw_overlay(out, vp);
  out.set_state(0, nullptr);
}

void RenderWorld::late_update(float) {
  Camera* cam = main_camera();
  if (!cam || sprites_.empty()) return;
  Vec2 c = cam->transform().position2(), h = cam->half_extents();
  // A rotated camera sees a rotated rectangle; its bounding box is close enough here.
  float rot = cam->transform().world_rotation_raw();
  if (rot != 0) {
    // Half extents of (8, 5) turned by 90 degrees become (5, 8).
    Vec2 ax = hf::rotate({h.x, 0}, rot), ay = hf::rotate({0, h.y}, rot);
    h = {std::fabs(ax.x) + std::fabs(ay.x), std::fabs(ax.y) + std::fabs(ay.y)};
  }
  Vec2 vlo = c - h, vhi = c + h;
  // Callbacks may switch sprites on or off: walk a copy and skip those that went away.
  std::vector<Ref<Component>> changed;
  for (SpriteRenderer* s : sprites_) {
    Vec2 lo, hi;
    s->world_bounds(lo, hi);
    // Bounds that only touch the view's edge count as visible.
    bool vis = hi.x >= vlo.x && lo.x <= vhi.x && hi.y >= vlo.y && lo.y <= vhi.y;
    if (vis != s->visible_) {
      // All flags are settled before the first callback runs, so callbacks see the new state of
      // every sprite.
      s->visible_ = vis;
      changed.emplace_back(s);
    }
  }
  for (auto& r : changed) {
    auto* s = static_cast<SpriteRenderer*>(r.get());
    // An earlier callback may have destroyed this sprite or switched its object off.
    if (!s || !s->game_object() || !s->game_object()->active_in_hierarchy()) continue;
    bool vis = s->visible_;
    std::vector<Ref<Component>> comps;
    // The components are copied as well, since a callback may add or destroy some on the same
    // object.
    for (auto& comp : s->game_object()->components()) comps.emplace_back(comp.get());
    for (auto& comp : comps) {
      if (!comp || comp->destroy_pending()) continue;
      if (vis)
        comp->on_became_visible();
      else
        comp->on_became_invisible();
    }
  }
}

}  // namespace hf
