/*
 * Sends out the portal gun's two portals in turn. The first release binds them to the owner and
 * detaches them from the gun; each release then moves one portal to the spawn point and pushes it
 * against the aim.
 */
#include "weapons/kits/portal_gun/portal_gun_cont.h"

#include "platform/engine/engine.h"

namespace hf {

PortalGunCont::PortalGunCont() {
  handling = Handling::None;
  cooldownTint = kUsedTint;
}

void PortalGunShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    FirstTime = true;
    free_portals();
  }
  // The index advances before use, so from its initial 0 the first release sends slot 1, then 0,
  // then 1. A missing shot still uses up its turn and plays the sound.
  portalNum = (portalNum + 1) % kShots;
  if (portalNum < static_cast<int>(bullets.size()) && bullets[static_cast<size_t>(portalNum)]) {
    Rigidbody2D& b = *bullets[static_cast<size_t>(portalNum)];
    Transform* spawn = SpawnPoint ? &SpawnPoint->transform() : &transform();
    b.transform().set_position(spawn->position());
    // Old motion is cleared first, so a reused portal leaves with the new impulse alone.
    b.set_velocity({});
    b.game_object()->set_active(true);
    b.add_force(-PowerHit * SpeedBullet, ForceMode::Impulse);
  }
  play_clip(source.get(), shot);
}

void PortalGunShot::free_portals() {
  for (auto& p : Portals)
    if (p) {
      p->Init(rb.get(), playDir.get(), TeamAbi);
      p->game_object()->set_active(false);
    }
  auto let_go = [](Transform& t) {
    t.set_rotation(0);
    t.set_parent(nullptr);
  };
  for (auto& p : Portals)
    if (p) let_go(p->transform());
  // The shots are children of the pair, which has just been switched off, so each needs its own
  // release to show and move independently.
  for (auto& b : bullets)
    if (b) let_go(b->transform());
}

}  // namespace hf
