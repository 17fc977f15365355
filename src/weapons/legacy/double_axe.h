// The first-generation double axe: three power hits drawn at random, a throw that flies back to
// the arm (and sets off one shock wave at its first contact), a wind blast that grows stronger
// each step, and a charged punch.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/physics/effector.h"
#include "weapons/effects/electric.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class CollisionWeapon;

class DoubleAxe : public Behaviour<DoubleAxe>, public ShockWaveAxe {
 public:
  static constexpr int kThrow = 0, kPunch = 1, kWind = 2;
  static constexpr float kThrownHead = 0.155f, kThrownHandle = 0.085f;
  static constexpr float kHeldHead = 0.04f, kHeldHandle = 0.0075f;

  LegacySkeleton sk;  // its remembered aim is `Powerhit`, twice the raw aim
  float Cooldown = 0;
  Vec2 Powerhit{};
  int PowerChoice = kThrow;
  bool Wind = false, rage = false;
  float windPower = 0;
  float Distance = 0;
  int RecupHit = 0;  // from 30 on, the input is half of Powerhit
  Ref<Rigidbody2D> rbSword, manche;
  Ref<GameObject> Manche;
  Ref<HingeJoint2D> jointArme, jointLame;
  Ref<GameObject> bras;
  Ref<SpriteRenderer> IndicColor;
  Ref<GameObject> Vent;
  Ref<AreaEffector2D> WindParam;
  Ref<GameObject> axePunch;
  std::shared_ptr<AudioClip> PowerAbility, PowerPunch, PowerWind;
  Ref<CollisionWeapon> lameChar;

  void start() override;
  void fixed_update() override;
  void ReturnAxe() { Return = true; }
  void ActivateAxe();
  void removeRage() { rage = false; }

 private:
  void tint_choice();
  void release();
  void punch();
  void wind();
  void bring_back();
  void set_damage(float head, float handle);
  void set_teleportable(bool away);
};

}  // namespace hf
