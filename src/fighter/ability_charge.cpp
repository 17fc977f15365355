#include "fighter/ability_charge.h"

namespace hf {

namespace {
constexpr float kStickUp = 0.7f;     // within about 45.6 degrees of straight up
constexpr float kStickDown = -0.8f;  // within about 36.9 degrees of straight down
constexpr int kArmedStart = 100;     // the jump is armed during the first steps of a match
constexpr int kFreeJumpStart = 150;  // and may start charging in the air until then
constexpr int kRearmColTime = 98;    // two steps after a foot touched ground
constexpr int kShieldColTime = 45;   // the shield charges within 55 steps of a ground contact
}  // namespace

ChargeStep AbilityCharge::step(float y, int& ColTime, bool shield_rule, bool shield_active, ShieldStrength& shield) {
  ChargeStep out;
  // 1. Armed at the start of the match.
  if (start < kArmedStart) stop = true;
  ++start;

  // 2. A stick pointing neither up nor down drops both charges.
  if (!(y > kStickUp) && !(y < kStickDown)) {
    jumpTime = 0;
    shieldTime = 0;
    out.progress = 0;
  }

  // 3. Re-armed two steps after landing, unless a jump has just happened.
  if (ColTime == kRearmColTime && !delay) stop = true;

  // 4. Jump. The target may be fractional (the rules panel computes it), so the charge fires
  // on reaching or passing it, and only once it has counted at least one step.
  if ((JUMP_TIME < ColTime || jumpTime > 0 || start < kFreeJumpStart) && y > kStickUp) {
    if (stop) jumpTime += 1;
    out.progress = JUMP_TIME > 0 ? jumpTime / JUMP_TIME : 1.0f;
    if (jumpTime > 0 && jumpTime >= JUMP_TIME) {
      jumpTime = 0;
      out.jump = true;
      ColTime = 0;
      out.progress = 0;
      stop = false;
      delay = true;
    }
  }

  // 5. Energy shield: each use divides the next one's lifetime and size by 1.4.
  if (shield_rule && ColTime > kShieldColTime && y < kStickDown) {
    shieldTime += 1;
    out.progress = shieldTime / kShieldCharge;
    if (shieldTime >= kShieldCharge) {
      shieldTime = 0;
      shieldIntensity = 0;
      shield.timeToDesactive = static_cast<int>(shield.timeToDesactive / kShieldWeakening);
      shield.sizeMax = shield.sizeMax / kShieldWeakening;
      out.raise_shield = true;
      out.progress = 0;
    }
  }

  // 6. Body held still.
  if (ShieldT > 0) {
    --ShieldT;
    out.hold_body = true;
  }

  // 7. Rest restores the shield's full strength.
  if (!shield_active && !out.raise_shield) {
    ++shieldIntensity;
    if (shieldIntensity == kShieldRest) {
      shield.timeToDesactive = kFullShieldLife;
      shield.sizeMax = kFullShieldSize;
      out.restore_shield = true;
    }
  }
  return out;
}

}  // namespace hf
