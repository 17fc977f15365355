/*
 * Enables or disables a fighter's balance scripts in wider and wider groups, skipping null entries
 * and doing nothing for a null owner.
 */
#include "weapons/framework/balance_scripts.h"

#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"

namespace hf {

void set_torso_scripts(PlayerDirection* owner, bool on) {
  if (!owner) return;
  for (auto& e : owner->corps)
    if (e) e->set_enabled(on);
}

void set_feet_and_torso(PlayerDirection* owner, bool on) {
  if (!owner) return;
  for (auto& p : owner->pieds)
    if (p) p->set_enabled(on);
  set_torso_scripts(owner, on);
}

void set_balance_scripts(PlayerDirection* owner, bool on) {
  if (!owner) return;
  for (auto& p : owner->pieds)
    if (p) p->set_enabled(on);
  // Torso and leg scripts share one index, torso first; the size check allows for fewer leg
  // entries than torso entries.
  for (size_t i = 0; i < owner->corps.size(); ++i) {
    if (owner->corps[i]) owner->corps[i]->set_enabled(on);
    if (i < owner->jambes.size() && owner->jambes[i]) owner->jambes[i]->set_enabled(on);
  }
}

bool owner_alive(const PlayerDirection* owner) {
  // An owner without health data counts as not alive.
  const CharHP* hp = owner ? owner->CharData.get() : nullptr;
  return hp && hp->Hp > 0;
}

}  // namespace hf
