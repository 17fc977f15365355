// Guards that get a ragdoll fighter out of places the physics alone cannot: sunk into the
// ground, tangled with another fighter, or off screen without gravity; and the map pick-up that
// grows a fighter once. They run on the engine's callbacks; nothing calls them.
#pragma once

#include "core/game_manager.h"
#include "fighter/balance.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/physics/physics.h"

namespace hf {

// Stuck-in-ground guard, on a body part: a part that stays on the terrain too long (or sinks
// into it at the start) is lifted out, with every collider of the fighter off for one step.
class securl : public Behaviour<securl> {
 public:
  static constexpr int kContactScore = 2;  // per step of ground contact
  static constexpr int kLongContact = 150; // score that lifts at any time
  static constexpr int kEarlyScore = 10;   // score that lifts in the first steps
  static constexpr int kEarlySteps = 49;
  static constexpr float kLift = 6;        // metres above this part

  int num = 0;
  Ref<GameObject> player;  // the fighter's root
  bool correct = false;
  int beg = 0;
  Ref<PlayerDirection> playdir;

  void on_collision_enter(const Collision2D& c) override { count(c); }
  void on_collision_stay(const Collision2D& c) override { count(c); }
  void fixed_update() override;

 private:
  void count(const Collision2D& c);
};

// Off-screen pull-back, on a rendered part: while the part is out of every camera's view and
// gravity is off (or in two-player survival), its body is pulled toward a point.
class Regroup : public Behaviour<Regroup> {
 public:
  static constexpr float kPull = 40;  // newton-seconds per physics step

  Ref<Regroup> RegroupScript;
  Ref<GameManager> cpw;
  Ref<Rigidbody2D> corps;
  Ref<GameObject> dirAttir;

  void start() override;
  void on_became_invisible() override;
  void on_became_visible() override;
  void fixed_update() override;
};

// Pass-through and knock-down guard, on a body part: repeated contacts with other fighters put
// the part on the untouchable layer for a while; a weapon's hit leaves the fighter limp.
class TraverseCol : public Behaviour<TraverseCol> {
 public:
  static constexpr int kBodyContact = 20;  // per contact with another fighter's body
  static constexpr int kPassThrough = 70;  // score that moves the part to the untouchable layer
  static constexpr float kInitLayerDelay = 0.04f;  // seconds
  static constexpr float kStunBase = 136, kStunMax = 340, kStunSpeed = 29;

  int layer = 0;
  int invincib = 0;
  Ref<Equilibre> equil1, equil2;
  bool AiPart = false;
  Ref<AudioSource> source;
  Ref<GameObject> Manager;
  Ref<GameManager> cpy, cpz;
  float BonusScore = 0;  // carried without effect

  void start() override;
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
  void InitLayer();
  // The stun a weapon hit at this relative speed adds to each torso script.
  static float weapon_stun(Vec2 relative_velocity);
};

class VelocityPreserve : public Behaviour<VelocityPreserve> {
 public:
  Ref<Rigidbody2D> rb;
  float Vit = 0;
  int Rep = 0;
};

// The growth pick-up, on a map trigger: the first fighter part of team 0 or 1 to touch it grows
// every body of its fighter by 1.3.
class ColideResetJump : public Behaviour<ColideResetJump> {
 public:
  static constexpr float kGrowth = 1.3f;

  bool mutation = true;
  Ref<GameObject> Stickman;

  void on_trigger_enter(Collider2D& other) override;
};

// Puts the guards on a fighter built from the template: the stuck-in-ground guard on its upper
// torso, the off-screen pull-back on its head toward `attract`. The pass-through guard is not
// put on: its knock-down on every weapon contact would change how far the kits' blows carry.
void add_body_guards(PlayerDirection* fighter, GameObject* attract);

}  // namespace hf
