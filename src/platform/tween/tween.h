// Tweens: an object's position, scale, rotation or colour (or any float) eased from where it
// is to a target over a time, with a delay, a completion call and endless repeats.
//
// - Times are seconds of scaled game time: a time scale of 0 holds every tween.
// - A tween starts from the value its property has when its delay is over.
// - A tween stops, without its completion call, when its object is destroyed or it is killed.
// - When two tweens drive one property of one object, the newer one replaces the older: when
//   a tween begins (after its delay) it takes the properties it drives from any older tween of
//   the same object; an older tween left with nothing to drive ends without its completion call.
//   x, y and z of position and of scale count as separate properties, as do rotation, the
//   colour's red-green-blue and its alpha.
// - A completion call that starts the next tween of a chain starts it at the moment the first
//   one ended, so chains keep their timing whatever the frame length.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace hf::tween {

enum class Ease { Linear, InCubic, OutCubic, InOutCubic, InBack, OutBack, InOutBack, OutCirc };

// Eased progress for a linear progress t in [0, 1]: 0 at 0 and 1 at 1 for every curve; the
// back curves overshoot in between.
float evaluate(Ease ease, float t);

// Builder of a tween just made; every call returns the same handle. A handle of a tween that
// has ended does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle& set_ease(Ease ease);
  TweenHandle& set_delay(float seconds);
  TweenHandle& on_complete(std::function<void()> fn);
  // Repeats without end, each repeat from the pose the tween began at; never completes.
  TweenHandle& set_loop_forever();
  void cancel();
  bool active() const;
  uint64_t id() const { return id_; }

 private:
  friend class TweenManager;
  explicit TweenHandle(uint64_t id) : id_(id) {}
  uint64_t id_ = 0;
};

// Position: world or local, all axes (x, y and z) or one.
TweenHandle move(GameObject* obj, Vec3 to, float seconds);
TweenHandle move_local(GameObject* obj, Vec3 to, float seconds);
TweenHandle move_x(GameObject* obj, float to, float seconds);
TweenHandle move_y(GameObject* obj, float to, float seconds);
TweenHandle move_local_x(GameObject* obj, float to, float seconds);
TweenHandle move_local_y(GameObject* obj, float to, float seconds);
// Local scale: all axes, all to one value, or one axis. UI elements scale through this too.
TweenHandle scale(GameObject* obj, Vec3 to, float seconds);
TweenHandle scale(GameObject* obj, float uniform, float seconds);
TweenHandle scale_x(GameObject* obj, float to, float seconds);
TweenHandle scale_y(GameObject* obj, float to, float seconds);
// Turns the object by degrees about the view axis (counter-clockwise positive).
TweenHandle rotate_by(GameObject* obj, float degrees, float seconds);

// Colour through the object's own colour holder (sprite, image or text), found by the
// resolver the render and UI layers register; without one these tweens do nothing.
struct ColorAccess {
  std::function<Color()> get;
  std::function<void(Color)> set;
};
void set_color_resolver(std::function<std::optional<ColorAccess>(GameObject*)> resolver);
TweenHandle alpha(GameObject* obj, float to, float seconds);
TweenHandle color(GameObject* obj, Color to, float seconds);  // red, green, blue and alpha

// Colour through explicit accessors. The owner (may be null) ties the tween to an object's
// life and to the one-tween-per-property rule.
TweenHandle color_of(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                     float seconds);
TweenHandle color_of(std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
TweenHandle alpha_of(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set, float to,
                     float seconds);

// A UI element's position on its canvas, through the accessor the UI layer registers; without
// one, the object's local x and y.
struct Vec2Access {
  std::function<Vec2()> get;
  std::function<void(Vec2)> set;
};
void set_ui_position_resolver(std::function<std::optional<Vec2Access>(GameObject*)> resolver);
TweenHandle ui_move(GameObject* obj, Vec2 to, float seconds);

// Any float, handed to fn each frame. With an owner, it stops when the owner is destroyed:
// give one whenever fn touches an object.
TweenHandle value(float from, float to, float seconds, std::function<void(float)> fn);
TweenHandle value(GameObject* owner, float from, float to, float seconds, std::function<void(float)> fn);

// Ends every tween of the object, without completion calls.
void kill(GameObject* obj);
// The object has a tween running or waiting out its delay.
bool is_tweening(GameObject* obj);

// Adds the tween manager to the current engine unless it is there. The functions above call
// it themselves.
void ensure_installed();
// Number of tweens alive (for tests and benchmarks).
size_t count();

}  // namespace hf::tween
