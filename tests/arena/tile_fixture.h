// Level tiles built from the real templates, placed as a level map places them.
#pragma once

#include <gtest/gtest.h>

#include "assets/layers_setup.h"
#include "assets/tiles/tile_templates.h"
#include "core/layers.h"
#include "core/strings.h"
#include "editor/level_file.h"
#include "editor/tile.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace hf::testing {

// Physics2D is set up through static calls and not through eng, so its settings are reset both
// before and after each test. That keeps what one test changed out of the next.
class TileFixture : public ::testing::Test {
 protected:
  Engine eng;

  void SetUp() override {
    Physics2D::reset_settings();
    assets::setup_layer_collisions();
    assets::tiles::register_tile_templates();
  }
  void TearDown() override { Physics2D::reset_settings(); }

  GameObject* place(int id, float sx, float sy, float x, float y, float rot = 0) {
    GameObject* o = assets::tiles::build_tile(TileData{id, {sx, sy}, {x, y}, rot});
    // EXPECT_NE records a failure without stopping the test, so a null object still reaches the
    // caller.
    EXPECT_NE(o, nullptr) << id;
    return o;
  }
  template <class T>
  T* placed(int id, float sx, float sy, float x, float y, float rot = 0) {
    GameObject* o = place(id, sx, sy, x, y, rot);
    // Null means either that the tile was not built or that it has no component of type T.
    return o ? o->get_component<T>() : nullptr;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng.run_step_frame();
  }
};

}  // namespace hf::testing
