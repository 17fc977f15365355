#include "platform/store/store_system.h"

#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "platform/system/main_thread.h"

namespace hf::store {

namespace {
// Seconds of real time between two autosaves of unsaved preferences.
constexpr double kAutosavePeriod = 1.0;

struct StoreAutosave final : System {
  double since_save = 0;
  ~StoreAutosave() override { flush_all(); }
  void update(float) override {
    // Real time: an interstitial stops scaled time, and a store must still be written.
    since_save += engine().time().unscaled_delta_time;
    if (since_save < kAutosavePeriod) return;
    since_save = 0;
    flush_all();
  }
};
}  // namespace

void ensure_installed() { ensure_engine_system<StoreAutosave>(); }

void flush_all() {
  if (Prefs::dirty()) Prefs::save();
  SaveStore::flush();
}

}  // namespace hf::store
