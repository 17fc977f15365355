/*
 * Lets a component switch itself on and off, schedule delayed calls and run routines, while the
 * engine keeps the pending entries. Entries name their component as owner; cancelling or stopping
 * only clears that owner, and the engine's next pass over the list removes them.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

namespace hf {

// Owner and life-cycle flags keep their defaults, so a copy starts unattached and not yet awoken.
Component::Component(const Component& o) : EngineObject(o), enabled_(o.enabled_) {}

Component::~Component() = default;

void Component::set_enabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // Before awake only the flag is stored; Engine::wake reads it and sends on_enable itself if
  // needed.
  if (!owner_ || !owner_->active_in_hierarchy() || !awoken_) return;
  if (e)
    engine().send_enable(this);
  else
    engine().send_disable(this);
}

void Component::invoke(const std::string& name, float delay, std::function<void()> fn, bool this_life_only) {
  Engine& e = engine();
  // A negative period marks a one-shot call; the activation count lets run_invokes notice that it
  // has changed since.
  e.invokes_.push_back({Ref<Component>(this), name, e.time_.time + delay, -1.0f, std::move(fn), this_life_only,
                        owner_ ? owner_->activation_count() : 0, e.invoke_order_++});
}

void Component::invoke_repeating(const std::string& name, float first_delay, float period, std::function<void()> fn) {
  Engine& e = engine();
  // A period of 0 would fire every frame forever; treat it as one frame's worth.
  if (period <= 0) period = e.time_.fixed_delta_time;
  e.invokes_.push_back({Ref<Component>(this), name, e.time_.time + first_delay, period, std::move(fn), false, 0,
                        e.invoke_order_++});
}

void Component::cancel_invoke(const std::string& name) {
  for (auto& i : engine().invokes_)
    if (i.owner.get() == this && i.name == name) i.owner.reset();
}

void Component::cancel_invoke() {
  for (auto& i : engine().invokes_)
    if (i.owner.get() == this) i.owner.reset();
}

bool Component::is_invoking(const std::string& name) const {
  for (auto& i : engine().invokes_)
    if (i.owner.get() == this && i.name == name) return true;
  return false;
}

RoutineId Component::start_routine(Routine r) {
  Engine& e = engine();
  // 0 means nothing was started; real ids count up from 1.
  if (r.done() || !owner_ || !owner_->active_in_hierarchy()) return 0;
  RoutineId id = e.next_routine_++;
  e.routines_.push_back({id, Ref<Component>(this), owner_, r.release()});
  return id;
}

void Component::stop_routine(RoutineId id) {
  for (auto& r : engine().routines_)
    if (r.id == id && r.owner.get() == this) r.owner.reset();
}

void Component::stop_all_routines() { engine().kill_routines_of(this); }

}  // namespace hf
