/*
 * Builds tweens and advances them once per engine update. A builder fills a Tween, makes sure the
 * manager is in the engine and adds it; the caller gets a handle that holds only an id. Each
 * update adds the frame time, waits out the delay, reads the starting value in begin(), then
 * writes eased values through apply() until the end. Ended, cancelled and killed tweens are marked
 * dead, and during an update they are erased only when the pass is over, because callbacks may add
 * or kill tweens while it runs.
 */
#include "platform/tween/tween.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/system/main_thread.h"
#include "platform/tween/tween_manager.h"

namespace hf::tween {

namespace {

// Incremented before use, so ids start at 1 and 0 means no tween. A larger id is a newer tween,
// which claim_channels() relies on. The counter outlives an engine, so an old handle cannot match
// a tween of a later one.
uint64_t g_next_id = 0;
// Frame times add up in float steps (50 frames of 0.02 s fall a hair short of 1 s); a tween
// within this many seconds of its end has ended.
constexpr double kTimeSlack = 1e-5;

// How colour and UI tweens reach what draws an object; set by the layers above, per engine.
struct Resolvers {
  std::function<std::optional<ColorAccess>(GameObject*)> colour;
  std::function<std::optional<Vec2Access>(GameObject*)> ui;
};
std::function<std::optional<ColorAccess>(GameObject*)>& color_resolver() { return engine().service<Resolvers>().colour; }
std::function<std::optional<Vec2Access>(GameObject*)>& ui_resolver() { return engine().service<Resolvers>().ui; }

// Null without an engine and before the first ensure_installed(); handles and queries then do
// nothing.
TweenManager* manager() { return has_engine() ? engine().system<TweenManager>() : nullptr; }

// NaN, infinite and negative times become 0, which makes a tween end on the first update that
// reaches it.
float finite_or_zero(float v) { return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f; }

// Exact at both ends, so that a finished tween leaves its target value, not a rounding of it.
float mix(float a, float b, float e) {
  if (e == 0) return a;
  if (e == 1) return b;
  return a + (b - a) * e;
}

TweenHandle make(Tween::Kind kind, GameObject* obj, uint32_t channels, Vec3 to, float seconds) {
  if (!obj) {
    log::warn("tween on a missing object ignored");
    return {};
  }
  Tween t;
  t.kind = kind;
  t.owner = obj;
  // Kept apart from the reference so that update() can tell an owner that has gone from a tween
  // made without one.
  t.has_owner = true;
  t.channels = channels;
  t.to = to;
  t.duration = finite_or_zero(seconds);
  // Must come before manager(), which is null until the system has been added.
  ensure_installed();
  return manager()->add(std::move(t));
}

TweenHandle make_color(GameObject* owner, ColorAccess access, uint32_t channels, Color to, float seconds) {
  Tween t;
  t.kind = Tween::Kind::Color;
  t.owner = owner;
  t.has_owner = owner != nullptr;
  t.channels = channels;
  t.color_to = to;
  t.color_access = std::move(access);
  t.duration = finite_or_zero(seconds);
  ensure_installed();
  return manager()->add(std::move(t));
}

}  // namespace

float evaluate(Ease ease, float t) {
  t = clamp01(t);
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear: return E::linear.run(t, 0.0f, 1.0f);
    case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InBack: return E::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack: return E::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
    case Ease::OutCirc: return E::circularOut.run(t, 0.0f, 1.0f);
  }
  return t;
}

// ---- the handle ----------------------------------------------------------------

TweenHandle& TweenHandle::set_ease(Ease ease) {
  // Looked up by id on each call, because the tween may have ended and been freed since the handle
  // was made.
  if (TweenManager* m = manager())
    if (Tween* t = m->find(id_)) t->ease = ease;
  return *this;
}

// Ignored once the tween has begun: its progress is elapsed time minus delay, so a new delay would
// make it jump.
TweenHandle& TweenHandle::set_delay(float seconds) {
  if (TweenManager* m = manager())
    if (Tween* t = m->find(id_); t && !t->begun) t->delay = finite_or_zero(seconds);
  return *this;
}

TweenHandle& TweenHandle::on_complete(std::function<void()> fn) {
  if (TweenManager* m = manager())
    if (Tween* t = m->find(id_)) t->done = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::set_loop_forever() {
  if (TweenManager* m = manager())
    if (Tween* t = m->find(id_)) t->loop = true;
  return *this;
}

// Only marks the tween. This can be called from a callback while update() still holds a reference
// to it, so the erasing is left to the end of a pass.
void TweenHandle::cancel() {
  if (TweenManager* m = manager())
    if (Tween* t = m->find(id_)) t->dead = true;
}

bool TweenHandle::active() const {
  TweenManager* m = manager();
  return m && m->find(id_);
}

// ---- the manager -------------------------------------------------------------------

TweenHandle TweenManager::add(Tween t) {
  t.id = ++g_next_id;
  // A tween made by a completion call starts where the finished one ended.
  t.fresh = in_update_;
  // With a tween of 0.5 s and frames of 0.2 s, the third frame ends it 0.1 s late, so its
  // successor starts with 0.1 s elapsed. It is reached in the same pass, where fresh keeps the
  // frame time from being added on top.
  t.elapsed = in_update_ ? credit_ : 0;
  uint64_t id = t.id;
  // Each tween has its own allocation, so the reference held by update() survives when the vector
  // grows during a callback.
  tweens_.push_back(std::make_unique<Tween>(std::move(t)));
  return TweenHandle(id);
}

Tween* TweenManager::find(uint64_t id) {
  if (id == 0) return nullptr;
  // Searching from the back finds a tween just made at once, which is the case for chained builder
  // calls.
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
    if ((*it)->id == id) return (*it)->dead ? nullptr : it->get();
  return nullptr;
}

void TweenManager::kill(GameObject* obj) {
  if (!obj) return;
  for (auto& t : tweens_)
    if (t->has_owner && t->owner.get() == obj) t->dead = true;
  // During a pass, erasing would shift the indices and could free the tween being run; update()
  // erases it at the end instead.
  if (!in_update_) std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

bool TweenManager::is_tweening(GameObject* obj) const {
  if (!obj) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->dead && t->has_owner && t->owner.get() == obj; });
}

size_t TweenManager::count() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

// Settles which tween drives a property when t begins. Tweens still waiting out their delay are
// passed over and settle it when they begin themselves. World, local and UI positions share the
// same bits, so they compete with each other. Example: a newer move_x() takes kPosX from a running
// move(), which goes on with y and z.
void TweenManager::claim_channels(Tween& t) {
  if (!t.has_owner || t.channels == 0) return;
  for (auto& other : tweens_) {
    Tween& u = *other;
    if (&u == &t || u.dead || !u.begun || !u.has_owner || u.owner.get() != t.owner.get()) continue;
    uint32_t overlap = u.channels & t.channels;
    if (!overlap) continue;
    // The newer tween keeps the property, whichever of the two began first.
    Tween& loser = u.id < t.id ? u : t;
    loser.channels &= ~overlap;
    if (loser.channels == 0) loser.dead = true;
  }
}

void TweenManager::begin(Tween& t) {
  t.begun = true;
  // Null only for colour and value tweens without an owner; make() refuses a null object for the
  // other kinds.
  GameObject* o = t.owner.get();
  switch (t.kind) {
    case Tween::Kind::WorldPosition: t.from = o->transform().position(); break;
    case Tween::Kind::LocalPosition: t.from = o->transform().local_position(); break;
    case Tween::Kind::Scale: t.from = o->transform().local_scale(); break;
    case Tween::Kind::RotateBy: {
      float start = o->transform().local_rotation();
      t.from.x = start;
      // With a start of 30 and a turn of 90, from.x becomes 30 and to.x 120.
      t.to.x = start + t.to.x;  // to.x held the turn until now
      break;
    }
    case Tween::Kind::Color:
      // Accessors given by the caller win. alpha() and color() give none, so the resolver is asked
      // here, when the tween begins, not when it is made.
      if (!t.color_access.get && o && color_resolver())
        if (auto a = color_resolver()(o)) t.color_access = std::move(*a);
      if (!t.color_access.get || !t.color_access.set) {
        log::warn("colour tween on ", o ? o->name() : std::string("?"), " has nothing to colour");
        t.dead = true;
        return;
      }
      t.color_from = t.color_access.get();
      break;
    case Tween::Kind::UiPosition:
      if (ui_resolver())
        if (auto a = ui_resolver()(o)) t.ui_access = std::move(*a);
      if (!t.ui_access.get || !t.ui_access.set) {
        // Without a UI accessor the tween drives the transform. The captured pointer lasts as long
        // as the owner, which update() checks before each use.
        Transform* tr = &o->transform();
        t.ui_access = {[tr] { return tr->local_position().xy(); }, [tr](Vec2 p) { tr->set_local_position(p); }};
      }
      t.from = Vec3(t.ui_access.get());
      break;
    case Tween::Kind::Value: break;
  }
  // Comes last, so a colour tween that found nothing to colour has already returned and takes no
  // property from others.
  claim_channels(t);
}

void TweenManager::apply(Tween& t, float e) {
  // Starts from the current value and replaces only the driven axes, so x can follow one tween
  // while y follows another or is set by the game.
  auto mix3 = [&](Vec3 current, uint32_t x, uint32_t y, uint32_t z) {
    if (t.channels & x) current.x = mix(t.from.x, t.to.x, e);
    if (t.channels & y) current.y = mix(t.from.y, t.to.y, e);
    if (t.channels & z) current.z = mix(t.from.z, t.to.z, e);
    return current;
  };
  switch (t.kind) {
    case Tween::Kind::WorldPosition: {
      Transform& tr = t.owner->transform();
      tr.set_position(mix3(tr.position(), kPosX, kPosY, kPosZ));
      break;
    }
    case Tween::Kind::LocalPosition: {
      Transform& tr = t.owner->transform();
      tr.set_local_position(mix3(tr.local_position(), kPosX, kPosY, kPosZ));
      break;
    }
    case Tween::Kind::Scale: {
      Transform& tr = t.owner->transform();
      tr.set_local_scale(mix3(tr.local_scale(), kScaleX, kScaleY, kScaleZ));
      break;
    }
    case Tween::Kind::RotateBy:
      if (t.channels & kRotation) t.owner->transform().set_local_rotation(mix(t.from.x, t.to.x, e));
      break;
    case Tween::Kind::Color: {
      // Read afresh each time, since another tween may be driving the remaining colour channels.
      Color c = t.color_access.get();
      if (t.channels & kColorRgb) {
        c.r = mix(t.color_from.r, t.color_to.r, e);
        c.g = mix(t.color_from.g, t.color_to.g, e);
        c.b = mix(t.color_from.b, t.color_to.b, e);
      }
      if (t.channels & kAlpha) c.a = mix(t.color_from.a, t.color_to.a, e);
      t.color_access.set(c);
      break;
    }
    case Tween::Kind::UiPosition: {
      // A mask of 0 matches no channel, so z is never mixed for a UI position.
      Vec3 p = mix3(Vec3(t.ui_access.get()), kPosX, kPosY, 0);
      t.ui_access.set(p.xy());
      break;
    }
    case Tween::Kind::Value: t.value_fn(mix(t.from.x, t.to.x, e)); break;
  }
}

void TweenManager::update(float dt) {
  in_update_ = true;
  // Tweens made during the pass are appended and reached by it.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.dead) continue;
    // Must come before begin() and apply(), which use the owner without checking it.
    if (t.has_owner && (!t.owner || t.owner->destroy_pending())) {
      t.dead = true;
      continue;
    }
    if (t.fresh)
      t.fresh = false;
    else
      t.elapsed += dt;
    if (t.elapsed < t.delay - kTimeSlack) continue;
    if (!t.begun) {
      begin(t);
      if (t.dead) continue;
    }
    double run = std::max(0.0, t.elapsed - t.delay);
    if (t.duration <= 0 || run >= t.duration - kTimeSlack) {
      if (t.loop && t.duration > 0) {
        // Keeps the time past the end: with a duration of 1 s, a run of 2.3 s continues at 0.3 s.
        // The delay is not waited out again, and from is not read again. The inner max covers a
        // run that ends within the slack, just short of the duration.
        run = std::fmod(std::max(0.0, run - t.duration), static_cast<double>(t.duration));
        t.elapsed = t.delay + run;
        apply(t, evaluate(t.ease, static_cast<float>(run / t.duration)));
        continue;
      }
      // Skips the curve, so mix() returns the exact target.
      apply(t, 1.0f);
      if (t.loop) continue;  // a loop of no length holds its end
      // Set before the completion call, which therefore sees this tween as no longer active.
      t.dead = true;
      if (t.done) {
        std::function<void()> done = std::move(t.done);
        // Holds only while done() runs; it is reset afterwards so that tweens made by other
        // callbacks in this pass start at 0.
        credit_ = std::max(0.0, run - t.duration);
        done();
        credit_ = 0;
      }
      continue;
    }
    apply(t, evaluate(t.ease, static_cast<float>(run / t.duration)));
  }
  std::erase_if(tweens_, [](const auto& t) { return t->dead; });
  in_update_ = false;
}

// ---- the builders -------------------------------------------------------------------

void ensure_installed() { ensure_engine_system<TweenManager>(); }

size_t count() {
  TweenManager* m = manager();
  return m ? m->count() : 0;
}

void kill(GameObject* obj) {
  if (TweenManager* m = manager()) m->kill(obj);
}

bool is_tweening(GameObject* obj) {
  TweenManager* m = manager();
  return m && m->is_tweening(obj);
}

using K = Tween::Kind;
constexpr uint32_t kPos = kPosX | kPosY | kPosZ, kScale = kScaleX | kScaleY | kScaleZ;

TweenHandle move(GameObject* o, Vec3 to, float s) { return make(K::WorldPosition, o, kPos, to, s); }
TweenHandle move_local(GameObject* o, Vec3 to, float s) { return make(K::LocalPosition, o, kPos, to, s); }
// The zeros fill axes that are not driven; apply() does not read them because their channel bits
// are clear.
TweenHandle move_x(GameObject* o, float to, float s) { return make(K::WorldPosition, o, kPosX, {to, 0, 0}, s); }
TweenHandle move_y(GameObject* o, float to, float s) { return make(K::WorldPosition, o, kPosY, {0, to, 0}, s); }
TweenHandle move_local_x(GameObject* o, float to, float s) { return make(K::LocalPosition, o, kPosX, {to, 0, 0}, s); }
TweenHandle move_local_y(GameObject* o, float to, float s) { return make(K::LocalPosition, o, kPosY, {0, to, 0}, s); }
TweenHandle scale(GameObject* o, Vec3 to, float s) { return make(K::Scale, o, kScale, to, s); }
TweenHandle scale(GameObject* o, float u, float s) { return make(K::Scale, o, kScale, {u, u, u}, s); }
TweenHandle scale_x(GameObject* o, float to, float s) { return make(K::Scale, o, kScaleX, {to, 0, 0}, s); }
TweenHandle scale_y(GameObject* o, float to, float s) { return make(K::Scale, o, kScaleY, {0, to, 0}, s); }
TweenHandle rotate_by(GameObject* o, float deg, float s) { return make(K::RotateBy, o, kRotation, {deg, 0, 0}, s); }
TweenHandle ui_move(GameObject* o, Vec2 to, float s) { return make(K::UiPosition, o, kPosX | kPosY, Vec3(to), s); }

void set_color_resolver(std::function<std::optional<ColorAccess>(GameObject*)> r) { color_resolver() = std::move(r); }
void set_ui_position_resolver(std::function<std::optional<Vec2Access>(GameObject*)> r) { ui_resolver() = std::move(r); }

TweenHandle alpha(GameObject* o, float to, float s) {
  // Returns an empty handle without the warning that make() logs.
  if (!o) return {};
  return make_color(o, {}, kAlpha, Color(0, 0, 0, to), s);
}
TweenHandle color(GameObject* o, Color to, float s) {
  if (!o) return {};
  return make_color(o, {}, kColorRgb | kAlpha, to, s);
}
TweenHandle color_of(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                     float s) {
  return make_color(owner, {std::move(get), std::move(set)}, kColorRgb | kAlpha, to, s);
}
TweenHandle color_of(std::function<Color()> get, std::function<void(Color)> set, Color to, float s) {
  // Without an owner nothing ends the tween early by itself and no other tween replaces it, so
  // whatever the accessors touch must outlive it.
  return color_of(nullptr, std::move(get), std::move(set), to, s);
}
TweenHandle alpha_of(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set, float to,
                     float s) {
  return make_color(owner, {std::move(get), std::move(set)}, kAlpha, Color(0, 0, 0, to), s);
}

TweenHandle value(GameObject* owner, float from, float to, float s, std::function<void(float)> fn) {
  // Refused here because apply() calls the function without checking it.
  if (!fn) return {};
  Tween t;
  // No channels are set, so several value tweens on one owner run side by side. The start is given
  // by the caller, and begin() reads nothing.
  t.kind = K::Value;
  t.owner = owner;
  t.has_owner = owner != nullptr;
  t.from.x = from;
  t.to.x = to;
  t.value_fn = std::move(fn);
  t.duration = finite_or_zero(s);
  ensure_installed();
  return manager()->add(std::move(t));
}
TweenHandle value(float from, float to, float s, std::function<void(float)> fn) {
  return value(nullptr, from, to, s, std::move(fn));
}

}  // namespace hf::tween
