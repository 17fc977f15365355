// The real editor scene on a fresh data folder, driven by touches as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "assets/editor/editor_scene.h"
#include "assets/scenes.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "editor/editor_manag.h"
#include "editor/tile.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "support/temp_dir.h"

namespace hf::testing {

class EditorFixture : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<Engine> eng;
  EditorManag* ed = nullptr;

  void SetUp() override {
    for (auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    files::set_data_dir(dir.path());
    Prefs::reload();
    SaveStore::reload();
    Input::reset();
    eng = std::make_unique<Engine>();
    assets::register_scenes(*eng);
  }
  void TearDown() override {
    eng.reset();
    GameManager::instance.reset();
    Input::reset();
  }
  // Opens the editor and lets its map list fill (0.1 s).
  void open() {
    eng->load_scene_now(2);
    ed = eng->find_object_of_type<EditorManag>(true);
    ASSERT_NE(ed, nullptr);
    seconds(0.2f);
  }
  void frame() {
    const double t = eng->time().time;
    eng->run_step_frame(FrameIO{[t] { Input::begin_frame(t, t); }, {}});
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(float s) { steps(static_cast<int>(s / eng->time().fixed_delta_time + 0.5f)); }

  // Screen point of a world point through the editor camera.
  Vec2 screen(Vec2 world) const { return ed->camSettings->world_to_screen(world); }
  // A finger down at a, moved in `moves` even steps (one a frame) to b, and lifted there.
  void drag_world(Vec2 a, Vec2 b, int moves = 4) { drag_screen(screen(a), screen(b), moves); }
  void drag_screen(Vec2 a, Vec2 b, int moves = 4) {
    Input::touch_down(0, a);
    frame();
    for (int i = 1; i <= moves; ++i) {
      Input::touch_move(0, a + (b - a) * (static_cast<float>(i) / static_cast<float>(moves)));
      frame();
    }
    Input::touch_up(0, b);
    frame();
    frame();
  }
  void tap_world(Vec2 w) { drag_world(w, w, 0); }

  std::vector<Tile*> tiles() const {
    std::vector<Tile*> out;
    for (Tile* t : eng->find_objects_of_type<Tile>(true))
      if (!t->game_object()->destroy_pending()) out.push_back(t);
    return out;
  }
  // Places one tile of a kind by a drag between two world points.
  GameObject* place(int id, Vec2 a, Vec2 b) {
    ed->ChooseTile(id);
    const size_t before = tiles().size();
    drag_world(a, b);
    auto now = tiles();
    return now.size() > before ? now.back()->game_object() : nullptr;
  }
};

}  // namespace hf::testing
