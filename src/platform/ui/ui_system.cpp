/*
 * Turns touches into press, move and release calls on UI handlers, with a Press record carrying
 * the handler from one to the next. widget_at picks the topmost object that takes taps, then
 * handler_for climbs from it to an enabled handler. A long enough drag can pass the press to an
 * enclosing scroll view, and a release clicks only if the same handler is still under the finger.
 * Once the touches are done, typed text and keys go to the focused input field.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"

namespace hf {

namespace {
constexpr float kDragThreshold = 12;  // logical pixels a finger moves before a press becomes a scroll

bool takes_taps(const GameObject* o) {
  for (auto& c : o->components()) {
    if (!c->enabled() || c->destroy_pending()) continue;
    if (auto* i = component_cast<const UiImage>(c.get()); i && i->raycast_target) return true;
    if (auto* t = component_cast<const UiText>(c.get()); t && t->raycast_target) return true;
  }
  return false;
}
}  // namespace

Color UiSelectable::tint() const {
  // Tested before pressed_, so a widget disabled in the middle of a press already looks disabled.
  if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
  if (pressed_) return {0.78f, 0.78f, 0.78f, 1};
  return Color::white();
}

UiSystem& UiSystem::get() { return engine_system<UiSystem>(); }

UiSystem* UiSystem::find() { return has_engine() ? engine().system<UiSystem>() : nullptr; }

UiSystem::UiSystem() {
  // The callback holds a bare this, so the destructor has to remove it.
  Input::set_ui_hit_test([this](Vec2 p) { return widget_at(p) != nullptr; });
}

UiSystem::~UiSystem() { Input::set_ui_hit_test(nullptr); }

void UiSystem::add_canvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiSystem::remove_canvas(Canvas* c) { std::erase(canvases_, c); }

GameObject* UiSystem::widget_at(Vec2 p) const {
  // Topmost first: higher sort order, and within one sort order the canvas drawn later.
  std::vector<Canvas*> order(canvases_.rbegin(), canvases_.rend());
  // The sort must be stable to keep the reversed list order between canvases of equal sort_order.
  std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sort_order > b->sort_order; });
  std::vector<UiNode> nodes;
  for (auto it = order.begin(); it != order.end(); ++it) {
    nodes.clear();
    (*it)->collect(nodes);
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      // A node outside its clip rectangle is passed over, so content scrolled out of view takes no
      // taps and whatever lies beneath can.
      if (n->clipped && !(p.x >= n->clip.x0 && p.x <= n->clip.x1 && p.y >= n->clip.y0 && p.y <= n->clip.y1)) continue;
      if (takes_taps(n->object) && n->frame.contains(p)) return n->object;
    }
  }
  return nullptr;
}

// Climbs because the object hit is often just the label or image of a widget whose handler sits on
// a parent. The canvas object is still searched before the climb stops, so a press does not reach
// handlers above the nearest canvas.
UiPointerHandler* UiSystem::handler_for(GameObject* target, Component** owner) const {
  for (GameObject* o = target; o; o = o->parent_object()) {
    for (auto& c : o->components())
      if (auto* h = component_cast<UiPointerHandler>(c.get()); h && c->enabled() && !c->destroy_pending()) {
        *owner = c.get();
        return h;
      }
    if (o->get_component<Canvas>()) break;
  }
  return nullptr;
}

void UiSystem::set_focus(UiInputField* f) {
  UiInputField* old = focus();
  if (old == f) return;
  // Recorded before the old field is deactivated, so code run by deactivate already sees the new
  // focus.
  focus_ = f;
  if (old) old->deactivate();
  Input::set_text_input(f != nullptr);
}
UiInputField* UiSystem::focus() const { return static_cast<UiInputField*>(focus_.get()); }
void UiSystem::set_expanded(UiDropdown* d) { expanded_ = d; }
UiDropdown* UiSystem::expanded() const { return static_cast<UiDropdown*>(expanded_.get()); }

void UiSystem::press(int finger, Vec2 p) {
  GameObject* target = widget_at(p);
  Component* owner = nullptr;
  UiPointerHandler* h = target ? handler_for(target, &owner) : nullptr;
  // An open list closes when a tap lands outside it, and the tap goes no further.
  if (UiDropdown* d = expanded(); d && !(target && d->owns_list_object(target))) {
    d->hide();
    // Kept without a handler, so the later moves and release of this finger find a record and do
    // nothing.
    presses_.push_back({finger, nullptr, p, p});
    return;
  }
  // Pressing the focused field again keeps it active; a press on empty space or another widget
  // ends the editing.
  if (UiInputField* f = focus(); f && owner != f) f->deactivate();
  presses_.push_back({finger, owner, p, p});
  if (h) {
    h->pressed_ = true;
    h->pointer_down({finger, p, p, {}});
  }
}

void UiSystem::move(int finger, Vec2 p) {
  for (Press& pr : presses_) {
    if (pr.finger != finger) continue;
    Vec2 delta = p - pr.last;
    pr.last = p;
    auto* h = component_cast<UiPointerHandler>(pr.handler.get());
    if (!h) return;
    // Measured from the start of the press, so a slow drag adds up to the threshold too. Handlers
    // that want drags, such as sliders, keep the press.
    if (!h->wants_drag() && (p - pr.start).length() > kDragThreshold) {
      // A press on a button inside a scroll view becomes a scroll.
      if (auto* sv = pr.handler->get_component_in_parent<UiScrollView>(); sv && sv->enabled()) {
        h->pressed_ = false;
        h->pointer_up({finger, p, pr.start, delta});
        pr.handler = sv;
        sv->pressed_ = true;
        // The scroll view is pressed at the original point and given the whole movement so far, so
        // the content catches up with the finger instead of lagging by the threshold.
        sv->pointer_down({finger, pr.start, pr.start, {}});
        sv->pointer_drag({finger, p, pr.start, p - pr.start});
        return;
      }
    }
    h->pointer_drag({finger, p, pr.start, delta});
    return;
  }
}

void UiSystem::release(int finger, Vec2 p, bool cancelled) {
  for (size_t i = 0; i < presses_.size(); ++i) {
    if (presses_[i].finger != finger) continue;
    Press pr = presses_[i];
    // Copied and erased before any callback, so the finger is free again even when the handler is
    // gone or the touch was cancelled.
    presses_.erase(presses_.begin() + static_cast<long>(i));
    auto* h = component_cast<UiPointerHandler>(pr.handler.get());
    if (!h) return;
    PointerEvent ev{finger, p, pr.start, p - pr.last};
    h->pressed_ = false;
    h->pointer_up(ev);
    // pointer_up may have destroyed the handler, so the Ref is tested again before h is used.
    if (cancelled || !pr.handler) return;
    GameObject* target = widget_at(p);
    Component* owner = nullptr;
    // Handlers are compared, not objects: pressing a button's label and releasing on its image
    // still clicks. After a handover the record holds the scroll view, so the button gets no
    // click.
    if (target && handler_for(target, &owner) == h && owner == pr.handler.get()) h->pointer_click(ev);
    return;
  }
}

void UiSystem::update(float) {
  for (int i = 0, n = Input::touch_count(); i < n; ++i) {
    Touch t = Input::touch(i);
    switch (t.phase) {
      case TouchPhase::Began: press(t.finger_id, t.position); break;
      case TouchPhase::Moved: move(t.finger_id, t.position); break;
      case TouchPhase::Ended: release(t.finger_id, t.position, false); break;
      case TouchPhase::Canceled: release(t.finger_id, t.position, true); break;
      case TouchPhase::Stationary: break;
    }
  }
  if (UiInputField* f = focus()) {
    if (!f->is_active_and_enabled()) {
      set_focus(nullptr);
    } else {
      // Text goes in before the keys are looked at, so Enter in the same frame ends the editing
      // with that text included.
      if (!Input::text_typed().empty()) f->type(Input::text_typed());
      if (Input::key_down(Key::Backspace)) f->backspace();
      if (Input::key_down(Key::Enter)) f->deactivate();
    }
  }
}

GameObject* UiSystem::tap(Vec2 p) {
  constexpr int kTapFinger = -100;  // never a real finger
  // Looked up before the press, whose handlers may hide or move objects.
  GameObject* target = widget_at(p);
  press(kTapFinger, p);
  release(kTapFinger, p, false);
  return target;
}

namespace ui {

// Calls the handler directly, without hit testing or a Press record, so a widget covered by
// another still gets the click. Only components on w itself are searched, not its parents, and the
// first enabled handler ends the search.
bool click(GameObject* w) {
  if (!w || !w->active_in_hierarchy()) return false;
  for (auto& c : w->components())
    if (auto* h = component_cast<UiPointerHandler>(c.get()); h && c->enabled()) {
      UiFrame f;
      Vec2 centre = ui_frame_of(w, f) ? f.m.apply(f.centre()) : Vec2{};
      h->pointer_down({0, centre, centre, {}});
      h->pointer_up({0, centre, centre, {}});
      h->pointer_click({0, centre, centre, {}});
      return true;
    }
  return false;
}

GameObject* tap(Vec2 p) { return UiSystem::get().tap(p); }
GameObject* widget_at(Vec2 p) { return UiSystem::get().widget_at(p); }

}  // namespace ui

}  // namespace hf
