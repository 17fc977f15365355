/*
 * Runs three endless tween chains, one for each side platform and one for the middle, where a
 * completion call starts the next step. On the sides the colour changes carry the chain and the
 * spin runs beside them.
 */
#include "arena/plat_trap.h"

#include "arena/prop_tweens.h"

namespace hf {

using tween::Ease;

void PlatTrap::start() {
  PlatformQuickTurnLeft();
  PlatformQuickTurnRight();
  MidPlatformDissapear();
}

void PlatTrap::quick_turn(int side) {
  GameObject* p = side_platform(side);
  props::sprite_color(p, kRed, kFirstFlash, kFlashDelay)
      .on_complete(props::then(this, [side](PlatTrap& t) { t.flash(side, 1); }));
  // The spin outlasts its cycle, ending at 7 s while the next cycle starts at 5.62 s. That one's
  // spin waits 5 s more, until 10.62 s, so two spins never overlap.
  props::turn(p, {side == 0 ? kSpinDegrees : -kSpinDegrees, kSpinSeconds, kSpinDelay, Ease::InCubic});
}

// PlatformRedToWhite (1 s), PlatformWhiteToRed (0.5 s), PlatformRedToWhiteTwo (0.5 s), which
// starts the next quick turn.
void PlatTrap::flash(int side, int step) {
  const Color to = step == 2 ? kRed : Color::white();
  const float seconds = step == 1 ? kFirstFlash : kSecondFlash;
  auto h = props::sprite_color(side_platform(side), to, seconds);
  if (step < 3)
    h.on_complete(props::then(this, [side, step](PlatTrap& t) { t.flash(side, step + 1); }));
  else
    h.on_complete(props::then(this, [side](PlatTrap& t) { t.quick_turn(side); }));
}

// Both tweens start together, but only the fade leads on: it ends at 7 s and calls
// MidPlatformFadeIn while the shrink is still waiting for 8 s.
void PlatTrap::MidPlatformDissapear() {
  GameObject* m = midPlatf.get();
  props::sprite_alpha(m, {0, kMidFade, kMidFadeDelay})
      .on_complete(props::then(this, [](PlatTrap& t) { t.MidPlatformFadeIn(); }));
  if (m) tween::scale(m, Vec3{0, 0, 0}, kMidScaleSeconds).set_delay(kMidScaleDelay).set_ease(Ease::InBack);
}

void PlatTrap::MidPlatformFadeIn() {
  GameObject* m = midPlatf.get();
  props::sprite_alpha(m, {1, kMidFade});
  // Counted from 7 s, the 8 s delay puts this growth at 15 s, after the shrink has ended at 9 s.
  // Its completion restarts the cycle.
  if (m)
    tween::scale(m, Vec3{kMidSize, kMidSize, 0}, kMidScaleSeconds)
        .set_delay(kMidScaleDelay)
        .set_ease(Ease::OutBack)
        .on_complete(props::then(this, [](PlatTrap& t) { t.MidPlatformDissapear(); }));
}

}  // namespace hf
