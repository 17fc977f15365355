// What the first-generation hammer and sword share: a charge drawn as a line beside the weapon,
// built up on a timer of its own, that a released aim spends on a dash of the weapon head; the
// fighter's legs are told each step which way the weapon moves.
#pragma once

#include <array>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/render/line_renderer.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Jambe;

struct ChargeLine {
  static constexpr float kFull = -3.4f;     // the charge at which a release takes the power hit
  static constexpr int kDash = 100;         // steps of a power hit
  static constexpr int kDashAim = 30;       // while this many steps are left the aim is the dash's
  static constexpr int kTaken = 98;         // above this, the release took the power hit
  static constexpr float kFirstCharge = 0.7f, kChargeEvery = 0.4f;  // seconds

  LegacySkeleton sk;
  Vec2 Powerhit{};  // twice the last non-zero raw aim: the dash direction
  float Propulsion = 0;
  bool zeroAtteintGaz = false;
  int RecupHit = 0;
  Ref<Rigidbody2D> rbSword;
  float speed2 = 0;
  Ref<LineRenderer> SwordCharge;
  Ref<GameObject> Gaz;
  Ref<GameObject> Jambe1, Jambe2;
  std::array<Ref<Jambe>, 2> jambes;
  std::shared_ptr<AudioClip> PowerAbility;

  // Takes the legs' scripts and starts the build-up of `step` per call.
  void set_up(Component& self, float step);
  // One call of the build-up.
  void recharge(float step);
  // The line's second point at the charge.
  void draw_charge();
  // Steps 1 to 4: the legs, the aim (the dash's while it lasts), normalisation, arming and
  // release, and the step of life.
  void aim_and_arm();
  // Step 10: on a release, true when the charge was full and the power hit is taken (its
  // common part done); a release without it only clears the aim.
  bool released();
  // The charge is spent: no dash direction, the line at `empty`, no exhaust, building again.
  void spent(float empty);
  void colour_line(Color start, Color end);
};

}  // namespace hf
