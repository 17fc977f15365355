// A fighter handed a first-generation weapon carries that weapon only: whatever kit the hand-out
// drew for its slot leaves nothing in the world, not even the parts a kit detaches at creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/legacy_flag.h"
#include "app/match_setup.h"
#include "app/options.h"
#include "assets/scenes.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "support/temp_dir.h"
#include "weapons/framework/weapon_bases.h"

using namespace hf;

namespace {

struct World {
  std::vector<std::string> names;  // every object, sorted
  size_t kits = 0;                 // weapon kit controllers
};

// The match scene as the game binary builds it from `flags`, after `steps` physics steps.
World match_world(const std::string& weapons, int steps) {
  static const bool flags = [] {
    app::register_match_flags();
    app::register_legacy_flags();
    return true;
  }();
  (void)flags;
  const hf::testing::TempDir dir;
  files::set_data_dir(dir.path());
  Prefs::reload();
  SaveStore::reload();
  log::set_level(log::Level::Quiet);
  auto eng = std::make_unique<Engine>();
  eng->random().set_seed(3);
  assets::register_scenes(*eng);
  app::ParseResult parsed = app::parse_options({"--headless", "--types", "0,0,-1,-1", "--map", "0", "--weapons", weapons,
                                                "--legacy", "1:bow", "--legacy", "2:crossbow"});
  app::configure_match(parsed.options);
  EXPECT_EQ(app::configure_legacy(parsed.options), "");
  eng->load_scene_now(1);
  for (int i = 0; i < steps; ++i) eng->run_step_frame();
  World w;
  eng->for_each_object([&](GameObject* o) { w.names.push_back(o->name()); });
  std::sort(w.names.begin(), w.names.end());
  w.kits = eng->find_objects_of_type<WEAPON_CLASS>(true).size();
  return w;
}

TEST(LegacyMount, TheKitTheHandOutDrewLeavesNothingBehind) {
  // The bomb kit (6) detaches nothing; the battle axe (10) and the twin blades (9) do.
  const World plain = match_world("6,6,0,0", 20);
  EXPECT_EQ(plain.kits, 0u);
  for (const char* drawn : {"10,10,0,0", "9,10,0,0", "0,0,0,0"}) {
    const World w = match_world(drawn, 20);
    EXPECT_EQ(w.kits, 0u) << drawn;
    EXPECT_EQ(w.names, plain.names) << drawn;
  }
}

}  // namespace
