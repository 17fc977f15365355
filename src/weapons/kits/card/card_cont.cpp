/*
 * Shows a card in the hand, hides it on a throw and launches one from a pool. The drawn kind
 * travels as AbilityActive through arm_and_fire and activePower to CardAbility, which stores it
 * before it switches a card on. The hand card gets its colour back when the cooldown ends.
 */
#include "weapons/kits/card/card_cont.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

CardCont::CardCont() {
  initShape.switch_off_first = false;
  drawnAbilities = kKinds;  // a kind drawn at the start and at each cooldown end
}

void CardCont::start() {
  WeaponController::start();
  if (sp) sp->color = ready_colour(colSch);
}

void CardCont::fixed_update() {
  if (count_down() && sp) sp->color = ready_colour(colSch);
  take_direction();
  arm_and_fire(AbilityActive);
  handle(Rb.get(), maniement);
}

void CardCont::activePower(int numAbility, int /*NumTeam*/) {
  // Every kind shares the one cooldown and duration.
  AbilityActive = numAbility;
  if (sp) sp->color = kHidden;
  fire_loaded(Abilities.get());
}

void CardAbility::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  CardThrower::numAb = numAbility;  // the card reads its kind when it is switched on
  // The pool is filled on the first throw, with as many cards as bullets has entries.
  if (!FirstTime) {
    for (auto& b : bullets) {
      GameObject* o = make_effect(0, nullptr, rb.get());
      b = o ? o->get_component<Rigidbody2D>() : nullptr;
      if (auto* card = o ? o->get_component<carteTrow>() : nullptr) card->cardAb = this;
    }
    FirstTime = true;
  }
  for (auto& b : bullets) {
    // An active card is still in use and is skipped; when all are active, nothing is thrown.
    if (!b || b->game_object()->active_self()) continue;
    Transform& t = b->transform();
    t.set_position(transform().position());
    t.set_rotation(std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg);
    // A reused card would otherwise add its last flight's velocity to the new impulse.
    b->set_velocity({});
    b->game_object()->set_active(true);
    // The spin follows the side of the aim: counterclockwise to the right, clockwise to the left
    // or straight up.
    b->add_torque(PowerHit.x > 0 ? kSpin : -kSpin, ForceMode::Impulse);
    b->add_force(PowerHit * SpeedBullet, ForceMode::Impulse);
    play_clip(source.get(), trow, kThrowVolume);
    return;
  }
}

void CardAbility::fixed_update() { count_step(); }

}  // namespace hf
