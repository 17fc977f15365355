// What steers a thrown shell, one component on each kind's projectile. Each puts the shell's
// rotation back to identity whenever the shell is switched on (it is a pooled object).
#pragma once

#include <vector>

#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/effect.h"

namespace hf {

// Above this squared speed (metres per second, squared) a shell's velocity is divided by
// kSlowDown each step; the red shell has its own, higher bound.
inline constexpr float kShellSpeedCap = 800;
inline constexpr float kShellSlowDown = 1.1f;

// The blue shell: pushed each step along its owner's current aim with a force that grows,
// turned to face where it flies, and held back by a drag that grows with its speed.
class bluCara : public Behaviour<bluCara> {
 public:
  static constexpr float kStartSpeed = 10;  // newtons per unit of aim when switched on
  static constexpr float kSpeedGain = 0.5f;  // newtons added every step
  static constexpr float kDragPerSquaredSpeed = 0.01f;
  static constexpr float kFlipBeyond = 0.05f;  // |aim.x| beyond it sets the flip

  Ref<Rigidbody2D> rb;
  Ref<Effect> effData;  // its owner is the shell's owner
  Ref<PlayerDirection> dirPlayer;
  float speed = 0;
  float angleRot = 0;  // degrees subtracted from the flight angle
  Ref<SpriteRenderer> sprite;

  void on_enable() override;
  void fixed_update() override;
};

// The green shell: flies free, only its speed is capped.
class greenCara : public Behaviour<greenCara> {
 public:
  Ref<Rigidbody2D> rb;

  void on_enable() override;
  void fixed_update() override;
};

// The red shell: pushed sideways towards the nearest enemy fighter's torso unless it already
// flies at it fast enough; the target is chosen again every second.
class redCara : public Behaviour<redCara> {
 public:
  static constexpr float kRetarget = 1;        // seconds between target choices
  static constexpr float kSteerBelowAngle = 160;  // degrees between (shell - target) and the velocity
  static constexpr float kSteerBelowSquared = 500;
  static constexpr float kPush = 20;           // newtons, horizontal
  static constexpr float kSlowBelowSquared = 200;
  static constexpr float kSlowPush = 40;       // newtons more while slower than that
  static constexpr float kSpeedCap = 1000;

  Ref<Rigidbody2D> rb;
  Ref<Effect> effect;  // its owner is the shell's owner
  std::vector<Ref<PlayerDirection>> playDirs;
  int cpb = -1;  // index in playDirs of the target, -1 for none
  Ref<SpriteRenderer> sp;

  void on_enable() override;
  void start() override;
  void fixed_update() override;
  void nearestEnnemy();
};

}  // namespace hf
