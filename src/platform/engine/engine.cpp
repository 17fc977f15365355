/*
 * Runs the game loop and owns scenes, objects, delayed calls and routines. Attached components
 * enter live_, whose order is the dispatch order; wake, send_enable and flush_start then take them
 * through awake, on_enable and start, with flags on the component guarding against repeats. Inside
 * a build scope, waking waits in pending_awake_ until the outermost scope ends. Work that would
 * break a running loop is put off: destroys and scene loads wait for end_of_frame, and stopped
 * routines merely lose their owner until resume_routines frees them.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/log.h"

namespace hf {

namespace {
Engine* g_engine = nullptr;
}

namespace detail {
CloneContext*& clone_context() {
  static CloneContext* ctx = nullptr;
  return ctx;
}
// Withdraws a reference from the running clone, so that the remap loop at its end skips it. Call
// it only while a clone context is installed.
void clone_forget(void* ref) {
  auto& v = clone_context()->refs;
  for (auto& e : v)
    if (e.ref == ref) e.ref = nullptr;
}
}  // namespace detail

Engine& engine() {
  assert(g_engine && "no engine");
  return *g_engine;
}
bool has_engine() { return g_engine != nullptr; }

Scene::~Scene() {
  // Components may still talk to the scene's systems while they go.
  objects_.clear();
  systems_.clear();
}

std::vector<GameObject*> Scene::root_objects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent_object()) out.push_back(o.get());
  return out;
}

Engine::Engine() {
  g_engine = this;
  scene_ = std::make_unique<Scene>("", -1);
  persistent_ = std::make_unique<Scene>("persistent", -2);
}

Engine::~Engine() {
  // Both scenes are unloaded while systems, services and engine() still work, because on_disable
  // and on_destroy may use them.
  unload(*scene_);
  unload(*persistent_);
  // unload only cleared the owners; no further resume_routines pass will come, so the coroutine
  // frames are freed here.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  invokes_.clear();
  scene_.reset();
  persistent_.reset();
  systems_.clear();
  while (!services_.empty()) {
    auto last = std::move(services_.back());  // its destructor sees a consistent list
    services_.pop_back();
  }
  // An engine created later may have taken over as the current one; leave that in place.
  if (g_engine == this) g_engine = nullptr;
}

// ---- scenes ------------------------------------------------------------------

void Engine::register_scene(int build_index, std::string name, SceneBuilder builder) {
  builders_[build_index] = {std::move(name), std::move(builder)};
}

void Engine::load_scene(int build_index) {
  if (!builders_.count(build_index)) {
    log::error("no scene with build index ", build_index);
    return;
  }
  pending_load_ = build_index;
}

void Engine::load_scene(const std::string& name) {
  for (auto& [i, e] : builders_)
    if (e.name == name) return load_scene(i);
  log::error("no scene named ", name);
}

void Engine::load_scene_now(int build_index) {
  pending_load_ = -1;
  do_load(build_index);
}

void Engine::unload(Scene& s) {
  // Every component hears its switch-off and its destruction before anything goes away.
  for (auto& o : s.objects_) {
    for (auto& c : o->components_) {
      if (c->enable_sent_) send_disable(c.get());
    }
  }
  for (auto& o : s.objects_) {
    for (auto& c : o->components_) {
      if (c->awoken_) c->on_destroy();
      kill_routines_of(c.get());
    }
  }
  for (auto& o : s.objects_)
    for (auto& c : o->components_) {
      c->owner_ = nullptr;
      c->destroy_pending_ = true;
    }
  // live_ holds raw pointers, so its entries must go before the objects that own the components
  // are deleted.
  std::erase_if(live_, [](Component* c) { return !c || c->destroy_pending_; });
  // Children go before parents so that no object outlives its parent's pointer to it.
  while (!s.objects_.empty()) s.objects_.pop_back();
  s.systems_.clear();
}

void Engine::do_load(int build_index) {
  auto it = builders_.find(build_index);
  if (it == builders_.end()) return;
  unload(*scene_);
  // create_object puts parentless objects into scene_, so the new scene must be in place before
  // the builder runs.
  scene_ = std::make_unique<Scene>(it->second.name, build_index);
  compact();
  {
    BuildScope scope(*this);
    it->second.builder();
  }
}

void Engine::dont_destroy_on_load(GameObject* root) {
  if (!root || root->parent_ || root->scene_ == persistent_.get()) return;
  Scene* from = root->scene_;
  std::vector<GameObject*> tree;
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    tree.push_back(o);
    for (auto* c : o->children_) walk(c);
  };
  walk(root);
  for (GameObject* o : tree) {
    auto& v = from->objects_;
    for (auto itr = v.begin(); itr != v.end(); ++itr)
      if (itr->get() == o) {
        // Only ownership moves; the object keeps its address, so parent, child and live_ pointers
        // stay valid. walk lists parents first, and that order is kept.
        persistent_->objects_.push_back(std::move(*itr));
        v.erase(itr);
        break;
      }
    o->scene_ = persistent_.get();
  }
}

// ---- objects -----------------------------------------------------------------

GameObject* Engine::create_object(const std::string& name, GameObject* parent) {
  Scene* s = parent ? parent->scene_ : scene_.get();
  auto obj = std::make_unique<GameObject>(s, name);
  GameObject* raw = obj.get();
  s->objects_.push_back(std::move(obj));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
    raw->layer_ = 0;
    if (!parent->active_in_hierarchy_) raw->refresh_active(false);
  }
  return raw;
}

void Engine::destroy(GameObject* obj, float delay) {
  if (!obj) return;
  if (delay > 0) {
    delayed_destroys_.push_back({Ref<GameObject>(obj), time_.time + delay});
    return;
  }
  if (obj->destroy_pending_) return;
  // The request is only queued: the object stays alive, with destroy_pending_ unset, until
  // end_of_frame reaches it. The same object may thus be queued twice, which end_of_frame filters
  // out.
  destroy_queue_.push_back(Ref<GameObject>(obj));
}

void Engine::destroy(Component* c) {
  if (!c || c->destroy_pending_) return;
  destroy_component_queue_.push_back(Ref<Component>(c));
}

void Engine::destroy_now(GameObject* obj) {
  // Switch the tree off, tell every component, then delete children first.
  std::vector<GameObject*> tree;
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    tree.push_back(o);
    for (auto* c : o->children_) walk(c);
  };
  walk(obj);
  for (GameObject* o : tree)
    for (auto& c : o->components_)
      if (c->enable_sent_) send_disable(c.get());
  for (GameObject* o : tree) {
    o->destroy_pending_ = true;
    o->active_in_hierarchy_ = false;
    for (auto& c : o->components_) {
      c->destroy_pending_ = true;
      kill_routines_of(c.get());
      if (c->awoken_) c->on_destroy();
    }
  }
  if (GameObject* p = obj->parent_) {
    auto& v = p->children_;
    v.erase(std::remove(v.begin(), v.end(), obj), v.end());
    obj->parent_ = nullptr;
  }
  std::erase_if(live_, [](Component* c) { return !c || c->destroy_pending_; });
  for (auto itr = tree.rbegin(); itr != tree.rend(); ++itr) {
    GameObject* o = *itr;
    for (auto& c : o->components_) c->owner_ = nullptr;
    auto& v = o->scene_->objects_;
    auto f = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == o; });
    if (f != v.end()) v.erase(f);
  }
}

void Engine::destroy_component_now(Component* c) {
  GameObject* o = c->owner_;
  if (!o) return;
  if (c->enable_sent_) send_disable(c);
  c->destroy_pending_ = true;
  kill_routines_of(c);
  if (c->awoken_) c->on_destroy();
  std::erase(live_, c);
  auto& v = o->components_;
  auto f = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == c; });
  if (f != v.end()) {
    (*f)->owner_ = nullptr;
    v.erase(f);
  }
}

void Engine::add_system(std::unique_ptr<System> s) { systems_.push_back(std::move(s)); }

size_t Engine::component_count() const {
  size_t n = 0;
  for (auto* c : live_)
    if (c) ++n;
  return n;
}

// ---- life cycle ----------------------------------------------------------------

void Engine::on_component_attached(Component* c) {
  // Listed even while its object is inactive, because the update loops check for that. Waking then
  // waits for object_activation_changed.
  live_.push_back(c);
  if (build_depth_ > 0) {
    pending_awake_.push_back(Ref<Component>(c));
    return;
  }
  if (c->owner_->active_in_hierarchy()) wake(c);
}

void Engine::wake(Component* c) {
  if (c->awoken_ || c->destroy_pending_) return;
  // Set before the callback, so that nothing done inside awake can wake it again. If awake calls
  // set_enabled(false) and then set_enabled(true), the second call already sends on_enable; the
  // enable_sent_ test below prevents another.
  c->awoken_ = true;
  c->awake();
  // awake may have switched the object off or the component out.
  if (c->enabled_ && c->owner_ && c->owner_->active_in_hierarchy() && !c->enable_sent_) send_enable(c);
}

void Engine::send_enable(Component* c) {
  // Set before the callback, so that a component which disables itself in on_enable still gets the
  // matching on_disable.
  c->enable_sent_ = true;
  c->on_enable();
  // On, off and on again before the first start queues the component twice; flush_start drops the
  // second entry because started_ is set by then.
  if (!c->started_) pending_start_.push_back(Ref<Component>(c));
}

void Engine::send_disable(Component* c) {
  if (!c->enable_sent_) return;
  c->enable_sent_ = false;
  c->on_disable();
}

void Engine::object_activation_changed(GameObject* obj, bool now_active) {
  // Objects switched on during a build queue their sleeping components for end_build. A component
  // may be queued twice; wake ignores the second entry.
  if (build_depth_ > 0 && now_active) {
    for (auto& c : obj->components_)
      if (!c->awoken_) pending_awake_.push_back(Ref<Component>(c.get()));
  }
  // Copy: a callback may add components.
  std::vector<Component*> comps;
  comps.reserve(obj->components_.size());
  for (auto& c : obj->components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (now_active) {
      if (build_depth_ > 0 && !c->awoken_) continue;
      if (!c->awoken_)
        wake(c);
      else if (c->enabled_ && !c->enable_sent_)
        send_enable(c);
    } else {
      send_disable(c);
      // Switching the object off ends its routines for good, whereas set_enabled(false) leaves
      // them running; delayed calls survive both.
      kill_routines_of(c);
    }
  }
}

void Engine::end_build() {
  // Nested scopes only count down: from depth 2 to 1 nothing wakes, from 1 to 0 the queue is
  // flushed.
  if (--build_depth_ > 0) return;
  flush_awake();
}

void Engine::flush_awake() {
  // Wakes may build more objects; those are woken in the same pass.
  for (size_t i = 0; i < pending_awake_.size(); ++i) {
    Component* c = pending_awake_[i].get();
    if (c && c->owner_ && c->owner_->active_in_hierarchy()) wake(c);
  }
  pending_awake_.clear();
}

void Engine::flush_start() {
  if (pending_start_.empty()) return;
  // Every creation callback has run before this; starts of newly made components wait.
  auto batch = std::move(pending_start_);
  pending_start_.clear();
  for (auto& r : batch) {
    Component* c = r.get();
    if (!c || c->started_ || c->destroy_pending_) continue;
    if (!c->is_active_and_enabled()) continue;  // re-queued at its next switch-on
    // Set first, so that switching off and on inside start does not queue a second start.
    c->started_ = true;
    c->start();
  }
}

// Only clears the owner. A routine may cause this while it is running, when its own frame must not
// be destroyed; the sweep in resume_routines does that later.
void Engine::kill_routines_of(const Component* c) {
  for (auto& r : routines_)
    if (r.owner.get() == c) r.owner.reset();
}

// ---- the loop ----------------------------------------------------------------

void Engine::run_frame(float real_dt, const FrameIO& io) {
  if (io.input) io.input();
  begin_frame(real_dt);
  fixed_steps();
  frame_work();
  late_work();
  end_of_frame();
  if (io.present) io.present();
}

void Engine::begin_frame(float real_dt) {
  if (real_dt < 0) real_dt = 0;
  float unscaled = std::min(real_dt, time_.maximum_delta_time);
  time_.unscaled_delta_time = unscaled;
  time_.unscaled_time += unscaled;
  // Fixed for the whole frame, so a callback that changes time_scale affects the next frame only.
  frame_scaled_ = unscaled * time_.time_scale;
  flush_start();
}

void Engine::fixed_steps() {
  accumulator_ += frame_scaled_;
  const double step = time_.fixed_delta_time;
  // With a step of 0.02 and frames of 0.05, the first frame runs two steps and leaves 0.01, the
  // second runs three. The small tolerance keeps a rounding error from postponing a step that is
  // due.
  while (step > 0 && accumulator_ >= step - 1e-7) {
    accumulator_ -= step;
    fixed_step();
  }
}

void Engine::frame_work() {
  const float scaled = frame_scaled_;
  // fixed_step leaves the step length in delta_time, so the frame value is set here, after the
  // steps. Those steps still saw the previous frame's time.
  time_.delta_time = scaled;
  time_.time += scaled;
  flush_start();
  for (size_t i = 0, n = live_.size(); i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_ && c->enabled_ && !c->destroy_pending_ && c->owner_->active_in_hierarchy()) c->update();
  }
  run_invokes();
  resume_routines(false);
  for (auto& s : scene_->systems_) s->update(scaled);
  for (auto& s : systems_) s->update(scaled);
}

void Engine::late_work() {
  const float scaled = frame_scaled_;
  // A second full pass, so late_update can rely on the frame's updates, due calls and system
  // updates having finished.
  for (size_t i = 0, n = live_.size(); i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_ && c->enabled_ && !c->destroy_pending_ && c->owner_->active_in_hierarchy())
      c->late_update();
  }
  for (auto& s : scene_->systems_) s->late_update(scaled);
  for (auto& s : systems_) s->late_update(scaled);
  ++time_.frame_count;
}

void Engine::fixed_step() {
  time_.in_fixed_step = true;
  float dt = time_.fixed_delta_time;
  time_.delta_time = dt;
  flush_start();
  for (size_t i = 0, n = live_.size(); i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_ && c->enabled_ && !c->destroy_pending_ && c->owner_->active_in_hierarchy())
      c->fixed_update();
  }
  // Systems step after the fixed_update pass, and step routines resume after the systems, so they
  // see this step's results.
  for (size_t i = 0; i < scene_->systems_.size(); ++i) scene_->systems_[i]->fixed_step(dt);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixed_step(dt);
  resume_routines(true);
  time_.fixed_time += dt;
  ++time_.step_count;
  time_.in_fixed_step = false;
}

void Engine::run_invokes() {
  if (invokes_.empty()) return;
  // Due calls fire in due-time order; calls made while firing wait for the next frame.
  std::vector<size_t> due;
  // Indexes stay valid because nothing is fired or erased until the fire list is complete. The
  // tolerance lets a call due exactly now fire despite rounding.
  for (size_t i = 0; i < invokes_.size(); ++i)
    if (invokes_[i].owner && invokes_[i].due <= time_.time + 1e-5) due.push_back(i);
  std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    if (invokes_[a].due != invokes_[b].due) return invokes_[a].due < invokes_[b].due;
    return invokes_[a].order < invokes_[b].order;
  });
  // Functions are taken out of invokes_ first, because a call may push new entries and reallocate
  // the vector.
  std::vector<std::pair<std::function<void()>, Ref<Component>>> fire;
  for (size_t i : due) {
    Invoke& inv = invokes_[i];
    Component* c = inv.owner.get();
    bool stale = inv.this_life_only && c->owner_ && c->owner_->activation_count() != inv.activation;
    if (c->destroy_pending_ || stale) {
      inv.owner.reset();
      continue;
    }
    if (inv.period < 0) {
      fire.emplace_back(std::move(inv.fn), inv.owner);
      inv.owner.reset();
    } else {
      fire.emplace_back(inv.fn, inv.owner);
      // Adding to the due time avoids drift: due 1.0 with period 0.5, run at 1.1, gives 1.5. Run
      // at 1.7, 1.5 is already past, so it becomes 2.2 and missed calls are skipped.
      inv.due += inv.period;
      if (inv.due <= time_.time) inv.due = time_.time + inv.period;
    }
  }
  std::erase_if(invokes_, [](const Invoke& i) { return !i.owner; });
  for (auto& [fn, owner] : fire) {
    // A call cancelled or destroyed by an earlier one in this batch does not run.
    if (!owner || owner->destroy_pending_) continue;
    fn();
  }
}

void Engine::resume_routines(bool step_phase) {
  const float dt = time_.delta_time, udt = time_.unscaled_delta_time;
  for (size_t i = 0, n = routines_.size(); i < n; ++i) {
    RoutineEntry& r = routines_[i];
    if (!r.owner || !r.handle || r.handle.done()) continue;
    WaitState& w = r.handle.promise().wait;
    bool go = false;
    switch (w.kind) {
      case WaitKind::Step: go = step_phase; break;
      case WaitKind::Frame: go = !step_phase; break;
      case WaitKind::Seconds:
        // Only the frame phase counts down, or time would be taken off twice. A 0.05 wait at 0.02
        // per frame goes 0.03, 0.01, -0.01 and resumes on the third frame.
        if (!step_phase) {
          w.seconds -= dt;
          go = w.seconds <= 1e-6f;
        }
        break;
      case WaitKind::SecondsRealtime:
        if (!step_phase) {
          w.seconds -= udt;
          go = w.seconds <= 1e-6f;
        }
        break;
      case WaitKind::Until: go = !step_phase && (!w.until || w.until()); break;
      case WaitKind::None: go = true; break;
    }
    if (!go) continue;
    Routine::Handle h = r.handle;
    h.resume();  // may push new routines: r is not used after this
  }
  // Drop finished and orphaned routines.
  for (auto& r : routines_) {
    // The resume loop is over, so frames can be destroyed here, including those of routines that
    // stopped themselves.
    if (r.handle && (!r.owner || r.handle.done())) {
      r.handle.destroy();
      r.handle = {};
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

void Engine::end_of_frame() {
  for (auto& d : delayed_destroys_)
    if (d.obj && d.due <= time_.time + 1e-5) {
      destroy(d.obj.get());
      d.obj.reset();
    }
  std::erase_if(delayed_destroys_, [](const DelayedDestroy& d) { return !d.obj; });
  // Destroy callbacks may destroy more; keep going until the queues are empty.
  while (!destroy_queue_.empty() || !destroy_component_queue_.empty()) {
    auto comps = std::move(destroy_component_queue_);
    destroy_component_queue_.clear();
    for (auto& c : comps)
      if (Component* p = c.get(); p && !p->destroy_pending_) destroy_component_now(p);
    auto objs = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (auto& o : objs)
      if (GameObject* p = o.get(); p && !p->destroy_pending_) destroy_now(p);
  }
  if (pending_load_ >= 0) {
    int idx = pending_load_;
    // Cleared before loading, so a load requested while the new scene builds or wakes is kept for
    // the end of the next frame.
    pending_load_ = -1;
    do_load(idx);
  }
  compact();
}

void Engine::compact() {
  if (!live_dirty_) return;
  std::erase(live_, nullptr);
  live_dirty_ = false;
}

// ---- templates and cloning -------------------------------------------------------

void Engine::register_template(const std::string& name, TemplateBuilder builder) {
  templates_[name] = std::move(builder);
}

GameObject* Engine::instantiate(const std::string& name, Vec3 position, float rotation, GameObject* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    log::error("no template named ", name);
    return nullptr;
  }
  // The scope lasts until the root has been placed, so awake already sees the given position and
  // rotation.
  BuildScope scope(*this);
  GameObject* root = it->second(parent);
  if (!root) return nullptr;
  if (parent && root->parent_ != parent) root->transform().set_parent(&parent->transform(), false);
  root->transform().set_position(position);
  root->transform().set_rotation(rotation);
  return root;
}

GameObject* Engine::clone(GameObject* source, GameObject* parent) {
  if (!source) return nullptr;
  Vec3 p = source->transform().position();
  float r = source->transform().world_rotation_raw();
  return clone(source, p, r, parent);
}

GameObject* Engine::clone(GameObject* source, Vec3 position, float rotation, GameObject* parent) {
  if (!source) return nullptr;
  detail::CloneContext ctx;
  detail::CloneContext* prev = detail::clone_context();
  // ctx.map links originals to copies, and ctx.refs lists the references to redirect. The previous
  // context is put back afterwards, so clones can nest.
  detail::clone_context() = &ctx;
  GameObject* root = nullptr;
  {
    BuildScope scope(*this);
    std::function<GameObject*(GameObject*, GameObject*)> copy = [&](GameObject* src, GameObject* par) {
      GameObject* dst = create_object(src->name(), par);
      ctx.map[src] = dst;
      dst->tag_ = src->tag_;
      dst->layer_ = src->layer_;
      dst->transform_.local_pos_ = src->transform_.local_pos_;
      dst->transform_.local_rot_ = src->transform_.local_rot_;
      dst->transform_.local_scale_ = src->transform_.local_scale_;
      for (auto& c : src->components_) {
        if (c->destroy_pending_) continue;
        auto cc = c->clone();
        if (!cc) {
          log::warn("component on ", src->name(), " cannot be cloned; left out");
          continue;
        }
        ctx.map[c.get()] = cc.get();
        dst->attach(std::move(cc));
      }
      if (!src->active_self_) dst->set_active(false);
      for (auto* ch : src->children_) copy(ch, dst);
      return dst;
    };
    root = copy(source, parent);
    // Waits until the whole tree is copied, because a reference may point to an object copied
    // after its holder.
    for (auto& e : ctx.refs)
      if (e.ref) e.remap(e.ref, ctx);
    // Restored before the scope closes, so that awake callbacks run outside this clone.
    detail::clone_context() = prev;
    root->transform().set_position(position);
    root->transform().set_rotation(rotation);
  }
  return root;
}

// ---- finding -----------------------------------------------------------------------

void Engine::for_each_object(const std::function<void(GameObject*)>& fn) const {
  // Objects are reached by index and the size is re-read, so fn may create objects; those added to
  // the list being walked are visited too.
  for (Scene* s : {scene_.get(), persistent_.get()})
    for (size_t i = 0; i < s->objects_.size(); ++i) {
      GameObject* o = s->objects_[i].get();
      if (!o->destroy_pending_) fn(o);
    }
}

GameObject* Engine::find(const std::string& name) const {
  GameObject* found = nullptr;
  for_each_object([&](GameObject* o) {
    // The walk has no early exit, so !found keeps the first match rather than the last.
    if (!found && o->active_in_hierarchy() && o->name() == name) found = o;
  });
  return found;
}

GameObject* Engine::find_including_inactive(const std::string& name) const {
  GameObject* found = nullptr;
  for_each_object([&](GameObject* o) {
    if (!found && o->name() == name) found = o;
  });
  return found;
}

GameObject* Engine::find_with_tag(const std::string& tag) const {
  GameObject* found = nullptr;
  for_each_object([&](GameObject* o) {
    if (!found && o->active_in_hierarchy() && o->tag() == tag) found = o;
  });
  return found;
}

std::vector<GameObject*> Engine::find_all_with_tag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for_each_object([&](GameObject* o) {
    if (o->active_in_hierarchy() && o->tag() == tag) out.push_back(o);
  });
  return out;
}

void Engine::send_application_pause(bool paused) {
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    // enabled_ is not tested: switched-off components on active objects are told too.
    if (c && c->owner_ && c->owner_->active_in_hierarchy()) c->on_application_pause(paused);
  }
}

}  // namespace hf
