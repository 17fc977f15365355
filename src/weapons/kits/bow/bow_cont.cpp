/*
 * Steps the bow in a fixed order, counting down, steering, shooting and then hiding the string,
 * and lays that string along three points. The power and shot_ended work as a pair through
 * powerTookBalance, so a constant shot that ends leaves the balance scripts as they are.
 */
#include "weapons/kits/bow/bow_cont.h"

#include "weapons/framework/balance_scripts.h"

namespace hf {

void BowCont::fixed_update() {
  const bool cooled = count_down();
  // Steps spent while FastShots is enabled don't count toward the next shot.
  if (!FastShots || !FastShots->enabled()) ++CoolDownShoot;  // whatever the stick does
  if (cooled && spIndic) spIndic->color = ready_colour();
  take_direction();
  handle(Rb.get(), maniement);
  arm_and_fire(0);
  constant_draw_shot(kShootAt);
  hide_string_if_dead();
}

void BowCont::activePower(int numAbility, int /*NumTeam*/) {
  begin_power(numAbility);
  fire(FastShots.get(), numAbility);
  hold_owner_for_power();
  setAttack(false);
  powerTookBalance = true;
}

void BowCont::shot_ended() {
  DrawnShotCont::shot_ended();
  // Only what the power took, and never to the dead.
  if (powerTookBalance && owner_alive(playDir.get())) setAttack(true);
  powerTookBalance = false;
}

void BowCont::setAttack(bool state) { set_balance_scripts(playDir.get(), state); }

void BowCont::draw_string(bool shooting, Vec2 /*at*/) {
  LineRenderer* line = ArcFil.get();
  if (!line || line->position_count() < 3) return;
  const Vec3 top = string_point(AttachFil1.get());
  const bool to_hand = shooting && drawn() > kStringDrawnAbove && Bras;
  line->set_position(0, top);
  // With the middle point on the top end, an undrawn string is one straight line between the ends.
  line->set_position(1, to_hand ? Vec3{Bras->position(), kStringZ} : top);
  line->set_position(2, string_point(AttachFil2.get()));
}

}  // namespace hf
