// The counting half of the jump and the energy shield: which physics step charges, fires,
// weakens or restores. The fighter component (PlayerAbility) carries these fields and applies
// what a step asks for to the body, the shield object, the bar and the sounds.
#pragma once

#include <optional>

namespace hf {

// The two values of the shield object that the charge rewrites.
struct ShieldStrength {
  int timeToDesactive = 140;  // lifetime in physics steps
  float sizeMax = 6;          // size the shield grows to
};

// What one physics step asks the fighter to do.
struct ChargeStep {
  bool jump = false;            // impulse JUMP_FORCE x direction on the jump body (ColTime already 0)
  bool raise_shield = false;    // place the shield at the body and restart it (strength already divided)
  bool restore_shield = false;  // strength back to full
  bool hold_body = false;       // zero the velocity of the jump body
  std::optional<float> progress;  // charge fraction to show on the bar, when this step sets it
};

class AbilityCharge {
 public:
  static constexpr int kShieldCharge = 45;     // steps of stick-down to raise a shield
  static constexpr int kShieldRest = 100;      // steps off that restore it
  static constexpr int kFullShieldLife = 140;  // steps
  static constexpr float kFullShieldSize = 6;
  static constexpr float kShieldWeakening = 1.4f;

  float jumpTime = 0;     // jump charge, steps
  float JUMP_TIME = 30;   // steps of charge a jump needs (the rules' jump time)
  float JUMP_FORCE = 175;  // the rules' jump force
  bool stop = false;      // the jump charge may count
  float shieldTime = 0;   // shield charge, steps
  int ShieldT = 0;        // steps during which the jump body is held still
  int shieldIntensity = 0;  // steps the shield object has been off since the last shield
  bool delay = false;     // true for 0.1 s after a jump
  int start = 0;          // steps since the component started

  // One physics step. y is the hub's direction.y (a unit-vector component); ColTime is the
  // hub's ground-contact timer, set to 0 by a jump. shield_active tells whether the shield
  // object is on before this step.
  ChargeStep step(float y, int& ColTime, bool shield_rule, bool shield_active, ShieldStrength& shield);
  void JumpStop() { delay = false; }
};

}  // namespace hf
