// A first-generation weapon in the hand of a fighter whose stick the test holds, with an
// opponent far off, and the steps on which its pooled shots took off.
#pragma once

#include <string>
#include <vector>

#include "assets/legacy/legacy_table.h"
#include "weapons/weapon_fixture.h"

namespace hf::testing {

template <class Script>
struct LegacyFixture : WeaponFixture {
  PlayerDirection* pd = nullptr;
  PlayerDirection* opponent = nullptr;
  Script* script = nullptr;
  int step = 0;  // steps the weapon has run
  int shots = 0;
  std::vector<int> shot_steps;

  // The weapon `name` in the hand of a still fighter of `team`, its opponent 12 m off; the root.
  GameObject* mount_root(const std::string& name, int team) {
    pd = still_fighter(0, team);
    opponent = still_fighter(12, (team + 1) % 4);
    return assets::legacy::mount(name, *pd->game_object(), *pd, team);
  }
  void mount(const std::string& name, int team) {
    GameObject* root = mount_root(name, team);
    ASSERT_TRUE(root);
    script = root->template get_component_in_children<Script>(true);
    ASSERT_TRUE(script);
  }
  // The pool of the script's constant shot (or of its throws).
  const std::vector<Ref<GameObject>>& shot_pool() const {
    static const std::vector<Ref<GameObject>> none;
    if constexpr (requires { script->arrow.size(); }) return script->arrow;
    else if constexpr (requires { script->SuperBullet.size(); }) return script->SuperBullet;
    else return none;
  }
  // Steps with the raw stick at `v`; `touching` as the finger is.
  void stick(Vec2 v, bool touching, int n = 1) {
    for (int i = 0; i < n; ++i) {
      const auto& pool = shot_pool();
      std::vector<bool> was;
      for (auto& a : pool) was.push_back(a && a->active_self());
      pd->apply_stick(v, touching);
      steps(1);
      ++step;
      for (size_t k = 0; k < pool.size(); ++k)
        if (pool[k] && pool[k]->active_self() && !was[k]) {
          ++shots;
          shot_steps.push_back(step);
        }
    }
  }
  void rest(int n) { stick({}, false, n); }
  // A push along `v` and its release, once the script may arm.
  void fire(Vec2 v) {
    stick(v, true);
    stick({}, false);
  }
};

}  // namespace hf::testing
