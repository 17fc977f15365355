// Handing work from other threads to the main thread. A queue takes calls from any thread and
// runs them on the thread that pumps it; the process's queue is pumped once per engine frame,
// after the components' per-frame callbacks, by a service that main_thread::ensure_installed
// adds to the engine.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/engine.h"

namespace hf {

class MainThreadQueue {
 public:
  // Any thread.
  void post(std::function<void()> fn);
  // Main thread: runs every call posted before this pump began, in posting order. Calls
  // posted while it runs wait for the next pump. Returns the number run.
  size_t pump();
  size_t pending() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> calls_;
};

// The process's queue, pumped each frame.
MainThreadQueue& main_queue();

// The engine service of type T, added to the current engine on first use.
template <class T>
T& ensure_engine_system() {
  if (T* s = engine().system<T>()) return *s;
  auto owned = std::make_unique<T>();
  T& ref = *owned;
  engine().add_system(std::move(owned));
  return ref;
}

namespace main_thread {
void ensure_installed();
}

}  // namespace hf
