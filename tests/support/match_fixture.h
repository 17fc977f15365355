// A small match: the game state on a fresh data directory, the referee, a flat ground and
// fighters built from the real template.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/fighter_template.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "fighter/match_camera.h"
#include "fighter/player_direction.h"
#include "modes/stickman_manag.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "support/temp_dir.h"

namespace hf::testing {

// Time stands still between calls: nothing moves until a test runs frames through steps or
// seconds.
class MatchFixture : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<Engine> eng;
  GameManager* gm = nullptr;
  StickmanManag* referee = nullptr;

  void SetUp() override {
    // The directory is set before the stores reload, so values held from an earlier test are
    // replaced by those of the new directory, and the engine is built only after that.
    files::set_data_dir(dir.path());
    Prefs::reload();
    SaveStore::reload();
    eng = std::make_unique<Engine>();
    gm = eng->create_object(strings::kGameStateObject)->add_component<GameManager>();
    gm->HealthBar = true;
    gm->Mode = 2;
    referee = eng->create_object(strings::kMatchManagerObject)->add_component<StickmanManag>();
    GameObject* g = eng->create_object("Ground");
    g->set_tag(strings::kTagGround);
    g->set_layer(layers::kTerrain);
    // With a height of 2 centred on y = -1, the top of the ground lies at y = 0, the default
    // height given to fighter().
    g->transform().set_position(Vec3{0, -1, 0});
    g->add_component<BoxCollider2D>()->set_size({60, 2});
    Physics2D::set_gravity({0, -9.81f});
  }
  void TearDown() override {
    eng.reset();
    GameManager::instance.reset();
  }

  PlayerDirection* fighter(float x, int team, int type = 1, float y = 0) {
    // The mask keeps the colour index within 0 to 3, so team 5 takes colour 1, while InitPlayer
    // below still gets the unmasked team.
    PlayerDirection* pd = assets::build_fighter({x, y}, strings::kDefaultColour[team & 3]);
    pd->CharData->InitPlayer(team, type);
    // As at match set-up: only a human slot listens to the sticks.
    if (type != 0) pd->get_component<humCont>()->set_enabled(false);
    return pd;
  }
  // The match camera at `at`, framing the referee's list.
  cameraDualJoystick* framing_camera(Vec3 at) {
    GameObject* c = eng->create_object("Main Camera");
    c->transform().set_position(at);
    auto* framing = c->add_component<cameraDualJoystick>();
    framing->cam = c->add_component<Camera>();
    framing->sMan = referee;
    return framing;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng->run_step_frame();
  }
  // Counts on one fixed step per frame. The added half rounds to the nearest step: at 0.02 s a
  // step, 1.02 s is 51 steps, where plain truncation could give 50 if the quotient fell just
  // short.
  void seconds(float s) { steps(static_cast<int>(s / eng->time().fixed_delta_time + 0.5f)); }
};

}  // namespace hf::testing
