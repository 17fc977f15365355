/*
 * Counts the draw while the stick aims, shows it in the string and the marker, and fires the power
 * drawn earlier. CoolDownShoot ties these together: drawn_share() turns it into the fraction that
 * sets both the colours and the place of the string's middle.
 */
#include "weapons/kits/crossbow/crossbow_cont.h"

#include <cmath>

#include "platform/engine/log.h"

namespace hf {

CrossBowCont::CrossBowCont() { drawnAbilities = kPowers; }

// 25 of 50 steps give 0.5; the casts keep the division from truncating to 0, and a SHOT_TIME of 0
// counts as undrawn.
float CrossBowCont::drawn_share() const {
  return SHOT_TIME != 0 ? static_cast<float>(CoolDownShoot) / static_cast<float>(SHOT_TIME) : 0;
}

void CrossBowCont::show_draw() {
  const float c = drawn_share();
  if (ArcFil) ArcFil->start_color = ArcFil->end_color = Color{0, c, c, 1};
  if (viseur) viseur->color = Color{0, 1, 1, 0.5f * c};
}

void CrossBowCont::init_more() {
  show_draw();
  draw_ability();
  if (spIndic) spIndic->color = ready_colour();
}

void CrossBowCont::place_marker(Vec2 at) {
  if (!viseurPoint) return;
  Transform& t = viseurPoint->transform();
  t.set_position(Vec3{at, t.position().z});
  // The pivot is a child of the crossbow and would turn with it, so the world rotation is set
  // again each time.
  t.set_rotation(markerAngle);
}

void CrossBowCont::fixed_update() {
  place_marker(transform().position2());
  const bool cooled = count_down();  // a cooldown end draws the next power
  // The direction copied on the previous step.
  if ((!RepeatShots || !RepeatShots->enabled()) && direction.sqr_length() != 0) ++CoolDownShoot;
  if (cooled && spIndic) spIndic->color = ready_colour();
  if (direction.sqr_length() != 0) {
    markerAngle = std::atan2(direction.y, direction.x) * kRad2Deg - static_cast<float>(angleRot);
    if (viseurPoint) viseurPoint->transform().set_rotation(markerAngle);
    show_draw();
  } else if (viseur) {
    viseur->color.a = 0;
  }
  take_direction();
  handle(Rb.get(), maniement);
  arm_and_fire(AbilityActive);
  constant_draw_shot(SHOT_TIME);
  hide_string_if_dead();
}

void CrossBowCont::activePower(int numAbility, int /*NumTeam*/) {
  begin_power(numAbility);
  // An index outside the two powers falls back to 0, which keeps the array access in range.
  const size_t n = AbilityActive >= 0 && AbilityActive < kPowers ? static_cast<size_t>(AbilityActive) : 0;
  if (abilities[n])
    abilities[n]->activated(weapData ? weapData->duration(numAbility) : 0, playDir.get(), TypeWeapon, numTeam);
  hold_owner_for_power();
  log::debug("crossbow power ", AbilityActive);
}

void CrossBowCont::draw_string(bool /*shooting*/, Vec2 at) {
  LineRenderer* line = ArcFil.get();
  if (line && line->position_count() >= 3 && AttachFil[2] && AttachFil[3]) {
    const Vec2 rest = AttachFil[2]->transform().position2();
    const Vec2 full = AttachFil[3]->transform().position2();
    line->set_position(0, string_point(AttachFil[0].get()));
    // With rest at 0.30 and full draw at -0.02 along the stock, a share of 0.5 puts the middle at
    // 0.14.
    line->set_position(1, Vec3{rest + (full - rest) * drawn_share(), kStringZ});
    line->set_position(2, string_point(AttachFil[1].get()));
  }
  place_marker(at);
}

}  // namespace hf
