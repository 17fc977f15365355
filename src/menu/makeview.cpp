/*
 * Steps an object's scale up and down between bounds taken from its x scale at start, turning
 * round after the step that crosses a bound.
 */
#include "menu/makeview.h"

namespace hf {

void makeview::start() {
  taille = normaltaille = transform().local_scale().x;
  Maxtaille = taille * 1.1f;
  Mintaille = taille / 1.1f;
}

void makeview::fixed_update() {
  // With newButtonGrwo set, a scale of 1 gives a height of 0.6.
  transform().set_local_scale(Vec3{taille, newButtonGrwo ? taille * 0.5f + 0.1f : taille, taille});
  const float step = normaltaille / 150;
  if (grow) {
    taille += step;
    if (taille > Maxtaille) grow = false;
  } else {
    taille -= step;
    if (taille < Mintaille) grow = true;
  }
}

}  // namespace hf
