// Which physics layers collide: the project's layer collision matrix.
#pragma once

namespace hf::assets {

// Sets the matrix for the game:
// - fighters' bodies meet the map, props, lava and every fighter; weapons (held, thrown and
//   spawned) meet only the other teams' bodies and weapons, never their own team's;
// - the weapon layers pass through the map and lava; the wall-colliding weapon layers meet them;
// - the untouchable layer meets only the map and props.
void setup_layer_collisions();

}  // namespace hf::assets
