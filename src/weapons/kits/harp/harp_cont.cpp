/*
 * Sets up the harp through flags its inherited controller base reads.
 */
#include "weapons/kits/harp/harp_cont.h"

namespace hf {

HarpCont::HarpCont() {
  drawnAbilities = kAbilities;
  firesLoaded = true;
  cooldownTint = Color::white();
  facingUpsideDown = true;
}

}  // namespace hf
