// The real menu scene on a fresh data folder, taken over (0.1 s) and armed (0.7 s).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "assets/menu/menu_scene.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "menu/menu_manager.h"
#include "menu/unlockables.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphics.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "support/temp_dir.h"

namespace hf::testing {

class MenuFixture : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<Engine> eng;
  GameManager* gm = nullptr;
  MenuManager* mm = nullptr;
  Unlockables* unlocks = nullptr;

  // Cases of a table may each start afresh: TearDown(), then SetUp() again.
  void SetUp() override {
    for (auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    files::set_data_dir(dir.path());
    Prefs::reload();
    SaveStore::reload();
    eng = std::make_unique<Engine>();
    gm = eng->create_object(strings::kGameStateObject)->add_component<GameManager>();
    eng->register_scene(0, strings::kSceneMenu, [] { assets::build_menu_scene(); });
    eng->register_scene(1, strings::kSceneMatch, [] {});
  }
  void TearDown() override {
    eng.reset();
    GameManager::instance.reset();
  }
  // Level files named as given, in the level folder.
  void level_files(std::initializer_list<const char*> names) {
    std::filesystem::create_directories(files::level_dir());
    for (const char* n : names) std::ofstream(files::level_dir() / (std::string(n) + std::string(files::kLevelExtension))) << "x";
  }
  // Builds the menu and runs it until the dispatcher is armed.
  void open_menu() {
    eng->load_scene_now(0);
    mm = eng->find_object_of_type<MenuManager>(true);
    unlocks = eng->find_object_of_type<Unlockables>(true);
    seconds(0.8f);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng->run_step_frame();
  }
  void seconds(float s) { steps(static_cast<int>(s / eng->time().fixed_delta_time + 0.5f)); }
  // A mode button, then the 0.5 s transition.
  void mode(void (MenuManager::*button)(int)) {
    (mm->*button)(0);
    seconds(0.6f);
  }
  bool shown(const Ref<GameObject>& o) const { return o && o->active_self(); }
};

}  // namespace hf::testing
