/*
 * Fires one of five powers per activation. The first activation makes the effect objects; later
 * ones reuse them by switching them off, moving them and switching them on. Powers 1 and 4 are
 * bodies given an impulse against the aim, the others are only placed. The recoil then moves the
 * gauntlet's body along the aim, opposite to the shots.
 */
#include "weapons/kits/gauntlet/gauntlet_cont.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

const ColorSheme& gauntlet_power_colours() {
  static const ColorSheme palette{{Color{1, 0, 0}, Color{0, 1, 1}, Color{1, 0, 1}, Color{0, 1, 0}, Color{1, 0.5f, 0}}};
  return palette;
}

GauntletCont::GauntletCont() {
  drawnAbilities = kPowers;
  colSch = &gauntlet_power_colours();
}

void GauntletCont::activePower(int /*numAbility*/, int /*NumTeam*/) {
  tint(kUsedTint);
  fire_loaded(ability(0));
}

void GauntletPower::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), ability, kVolume);
  if (!FirstTime) {
    FirstTime = true;
    for (int i = 0; i < kSlots; ++i) {
      GameObject* o = make_effect(i, arme.get(), rb.get());
      const auto k = static_cast<size_t>(i);
      // An effect that can't be made, or has no body here, leaves its entry null; place and shoot
      // then do nothing.
      if (i == 1 || i == 4)
        bullets[k] = o ? o->get_component<Rigidbody2D>() : nullptr;
      else
        Champ[k] = o;
    }
  }
  const Vec3 spawn = SpawnPoint ? SpawnPoint->transform().position() : transform().position();
  switch (numAb) {
    case 0: place(Champ[0].get(), kOverFist, true); break;
    case 1: shoot(bullets[1].get(), SpeedBullet); break;
    case 2: place(Champ[2].get(), spawn, false); break;
    case 3: place(Champ[3].get(), spawn, false); break;
    case 4: shoot(bullets[4].get(), SpeedRay); break;
    default: break;
  }
  if (Recoil && rb) rb->move_position(rb->position() + PowerHit * recoilForce * game_time().fixed_delta_time);
}

void GauntletPower::place(GameObject* o, Vec3 at, bool local) {
  if (!o) return;
  o->set_active(false);  // one still showing starts over
  if (local)
    o->transform().set_local_position(at);
  else
    o->transform().set_position(at);
  o->set_active(true);
}

// The rotation takes 90 degrees off because atan2 measures from +x: with PowerHit (0, -1) the shot
// goes straight up, atan2 gives 90 and the rotation is 0.
void GauntletPower::shoot(Rigidbody2D* shot, float impulse) {
  if (!shot) return;
  place(shot->game_object(), SpawnPoint ? SpawnPoint->transform().position() : transform().position(), false);
  // The shot flies along its own y axis, against the aim.
  shot->transform().set_rotation(std::atan2(-PowerHit.y, -PowerHit.x) * kRad2Deg - 90);
  // The body is reused, so speed left from its last flight would add to the impulse.
  shot->set_velocity({});
  shot->add_force(-PowerHit * impulse, ForceMode::Impulse);
}

void GauntletPower::fixed_update() { count_step(); }

}  // namespace hf
