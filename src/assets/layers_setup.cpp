#include "assets/layers_setup.h"

#include "core/layers.h"
#include "platform/physics/physics.h"

namespace hf::assets {

void setup_layer_collisions() {
  using namespace layers;
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b) Physics2D::ignore_layer_collision(a, b, false);
  for (int t = 0; t < 4; ++t) {
    const int team_layers[3] = {kTeamBody[t], kTeamWeapon[t], kTeamThird[t]};
    // A team's weapons never meet its own fighters or its own weapons.
    for (int a : team_layers)
      for (int b : team_layers)
        if (a != kTeamBody[t] || b != kTeamBody[t]) Physics2D::ignore_layer_collision(a, b);
    // Weapons pass through the map and lava unless they are wall-colliding.
    Physics2D::ignore_layer_collision(kTeamWeapon[t], kTerrain);
    Physics2D::ignore_layer_collision(kTeamWeapon[t], kLava);
    // The untouchable layer passes through every fighter and weapon.
    for (int l : team_layers) Physics2D::ignore_layer_collision(kUntouchable, l);
  }
  Physics2D::ignore_layer_collision(kUntouchable, kUntouchable);
}

}  // namespace hf::assets
