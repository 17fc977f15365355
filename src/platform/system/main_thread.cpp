/*
 * Holds posted calls under a mutex until an engine system pumps them on its per-frame update.
 */
#include "platform/system/main_thread.h"

namespace hf {

void MainThreadQueue::post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(fn));
}

size_t MainThreadQueue::pump() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole batch lets the calls run with the mutex released; a call that posts would
    // otherwise lock it a second time and hang.
    batch.swap(calls_);
  }
  for (auto& fn : batch) fn();
  return batch.size();
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return calls_.size();
}

void MainThreadQueue::clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

MainThreadQueue& main_queue() {
  static MainThreadQueue q;
  return q;
}

namespace {
struct MainThreadPump final : System {
  void update(float) override { main_queue().pump(); }
};
}  // namespace

void main_thread::ensure_installed() { ensure_engine_system<MainThreadPump>(); }

}  // namespace hf
