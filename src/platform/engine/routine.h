// Timed routines written as C++20 coroutines. A routine runs at once until its first wait,
// then resumes when the wait is over. It belongs to a component and stops when that
// component's object goes inactive or is destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace hf {

enum class WaitKind { None, Seconds, SecondsRealtime, Step, Frame, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  float seconds = 0;  // remaining, in scaled (or unscaled) seconds
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  bool done() const { return !h_ || h_.done(); }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// co_await wait_seconds(0.5f): scaled game time; stops while the time scale is 0.
inline detail::WaitAwaiter wait_seconds(float s) { return {{WaitKind::Seconds, s, {}}}; }
inline detail::WaitAwaiter wait_seconds_realtime(float s) { return {{WaitKind::SecondsRealtime, s, {}}}; }
// Resumes after the next physics step's per-step callbacks.
inline detail::WaitAwaiter wait_step() { return {{WaitKind::Step, 0, {}}}; }
// Resumes in the next frame, after the per-frame callbacks.
inline detail::WaitAwaiter wait_frame() { return {{WaitKind::Frame, 0, {}}}; }
inline detail::WaitAwaiter wait_until(std::function<bool()> f) { return {{WaitKind::Until, 0, std::move(f)}}; }

}  // namespace hf
