// A small match with the weapon kits: the match fixture plus the game's layer matrix and the
// weapon templates, and fighters whose sticks the test holds itself.
#pragma once

#include <string>

#include "assets/layers_setup.h"
#include "assets/weapon_table.h"
#include "fighter/human_input.h"
#include "support/match_fixture.h"
#include "weapons/framework/weapon_bases.h"

namespace hf::testing {

// Physics steps every kit waits after it is mounted before it arms or fires (2 s).
inline constexpr int kKitStartSteps = 100;

// A kit on its owner with a standing opponent beside it.
template <class Controller>
struct ArmedKit {
  PlayerDirection* owner = nullptr;
  PlayerDirection* opponent = nullptr;
  Controller* kit = nullptr;
};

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
  // Mounts the kit of weapon `number` on the limb of body slot `equipedPart`, as the match
  // set-up does; null when the number has no kit or the kit is not a `Controller`.
  template <class Controller>
  Controller* arm(PlayerDirection* pd, int number, int equipedPart = 0) {
    GameObject* kit = assets::mount_weapon(number, pd->game_object(), assets::slot_limb(pd, equipedPart), pd,
                                           pd->Team, equipedPart);
    return kit ? kit->get_component<Controller>() : nullptr;
  }
  // What every kit test starts from: weapon `number` on the first hand of a still fighter of
  // `team` at x = 0, a still opponent of another team `gap` metres to its right, and the kit's
  // start delay waited out with the stick at rest, so the next push and release fires.
  template <class Controller>
  ArmedKit<Controller> armed_beside_opponent(int number, int team = 0, float gap = 3) {
    ArmedKit<Controller> a;
    a.owner = still_fighter(0, team);
    a.opponent = still_fighter(gap, (team + 1) % 4);
    a.kit = arm<Controller>(a.owner, number);
    EXPECT_TRUE(a.kit) << "weapon " << number << " mounts no such controller";
    release(a.owner, kKitStartSteps);
    return a;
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

// A kit on a fighter: weapon `Number`'s controller on a fighter of `Team` beside a standing
// opponent, armed as armed_beside_opponent leaves it.
template <int Number, class Controller, int Team = 0>
class KitOnFighter : public WeaponFixture {
 protected:
  PlayerDirection* pd = nullptr;
  PlayerDirection* foe = nullptr;
  Controller* kit = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<Controller>(Number, Team);
    pd = armed.owner;
    foe = armed.opponent;
    kit = armed.kit;
    ASSERT_TRUE(kit);
  }
  // Pushes the stick to `aim` for a step and lets go: the release step fires.
  void fire(Vec2 aim) {
    hold(pd, aim, 1);
    release(pd);
  }
  // Kits that load their next ability: loads ability n, then pushes to `aim` and lets go.
  void fire_ability(int n, Vec2 aim) {
    kit->AbilityActive = n;
    fire(aim);
  }
  void cool_down() {
    while (kit->TimeAbilityActive > 0) release(pd);
  }
};

// The test of one kit on a fighter of team 1, with its ability of type `Ability`.
template <int Number, class Controller, class Ability>
class KitFixture : public KitOnFighter<Number, Controller, 1> {
 protected:
  Ability* ab = nullptr;

  void SetUp() override {
    KitOnFighter<Number, Controller, 1>::SetUp();
    if (::testing::Test::HasFatalFailure()) return;
    ab = this->kit->game_object()->template get_component<Ability>();
    ASSERT_TRUE(ab);
  }
};

}  // namespace hf::testing
