/*
 * Shows whether the brush is ready and throws its ink blobs. A use goes through activePower, which
 * starts the cooldown and changes the look before firing the ability; PaintbrushInk then
 * relaunches an idle blob from a pool filled on first use.
 */
#include "weapons/kits/paintbrush/paintbrush_cont.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

PaintbrushCont::PaintbrushCont() { handling = Handling::PerStep; }

void PaintbrushCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                                int equipedPart) {
  HandledKit::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  show_ready();
}

void PaintbrushCont::show_ready() {
  const Color c = ready_colour();
  if (drips) {
    drips->config.start_color = c;
    drips->game_object()->set_active(true);
  }
  tint(c);
}

void PaintbrushCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  if (drips) drips->game_object()->set_active(false);
  tint(Color::white());
  fire(ability(numAbility), numAbility);
}

void PaintbrushInk::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), ink);
  if (!FirstTime) {
    FirstTime = true;
    fill_pool();
  }
  for (auto& b : bullets) {
    // A blob still active in the scene is in use and is left alone; empty slots are skipped too.
    if (!b || b->game_object()->active_in_hierarchy()) continue;
    Transform& t = b->transform();
    t.set_position((SpawnPoint ? SpawnPoint->transform() : transform()).position());
    t.set_rotation(std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg + defaultRot);
    // A reused blob may still carry speed from its last flight, which would add to the new
    // impulse.
    b->set_velocity({});
    b->game_object()->set_active(true);
    b->add_force(PowerHit * SpeedBullet, ForceMode::Impulse);
    break;  // one blob a use; none when every blob is still out
  }
}

// Fills the slots the vector already has, so an empty vector yields no blobs. A slot whose effect
// cannot be made stays null.
void PaintbrushInk::fill_pool() {
  for (auto& b : bullets) {
    GameObject* o = make_effect(numAb, nullptr, rb.get());
    b = o ? o->get_component<Rigidbody2D>() : nullptr;
    if (auto* blob = o ? o->get_component<Encre>() : nullptr) blob->inkAb = this;
  }
}

}  // namespace hf
