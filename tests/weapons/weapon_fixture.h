// A small match with the weapon kits: the match fixture plus the game's layer matrix and the
// weapon templates, and fighters whose sticks the test holds itself.
#pragma once

#include <string>

#include "assets/layers_setup.h"
#include "assets/weapon_table.h"
#include "assets/weapons/kit_mount.h"
#include "fighter/human_input.h"
#include "support/match_fixture.h"
#include "weapons/framework/weapon_bases.h"

namespace hf::testing {

class WeaponFixture : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    assets::setup_layer_collisions();
    assets::register_weapon_templates();
  }
  void TearDown() override {
    MatchFixture::TearDown();
    Physics2D::reset_settings();
  }
  // A fighter of the real template that only the test steers.
  PlayerDirection* still_fighter(float x, int team) {
    PlayerDirection* pd = fighter(x, team, 0);
    pd->get_component<humCont>()->set_enabled(false);
    return pd;
  }
  // Mounts the kit of weapon `number` on the first hand, as the match set-up does.
  template <class Controller>
  Controller* arm(PlayerDirection* pd, int number, int equipedPart = 0) {
    GameObject* kit = assets::mount_weapon(number - 1, pd->game_object(), assets::slot_limb(pd, equipedPart), pd,
                                           pd->Team, equipedPart);
    return kit ? kit->get_component<Controller>() : nullptr;
  }
  // Holds the fighter's direction at `aim` with the stick touched for n steps, as a bot writes
  // it (not normalised), or lets the stick go for n steps.
  void hold(PlayerDirection* pd, Vec2 aim, int n) {
    for (int i = 0; i < n; ++i) {
      pd->direction = aim;
      if (aim != Vec2{}) pd->dirPower = aim.normalized();
      pd->JoystickTouch = true;
      steps(1);
    }
  }
  void release(PlayerDirection* pd, int n = 1) {
    for (int i = 0; i < n; ++i) {
      pd->direction = {};
      pd->JoystickTouch = false;
      steps(1);
    }
  }
};

}  // namespace hf::testing
