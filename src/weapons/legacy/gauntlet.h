// The first-generation rocket gloves: both gloves fly along the aim, then vanish into two punch
// jets launched the same way, and come back once the jets are gone.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/physics/effector.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Gauntlet : public Behaviour<Gauntlet> {
 public:
  static constexpr int kReload = 239;
  static constexpr int kUltTime = 150;

  LegacySkeleton sk;  // its remembered aim is `power`
  int Cooldown = 0;
  int UltTime = 0;
  Ref<GameObject> AutreMain, AutreGloves;
  Ref<PlayerDirection> Directionplayer;
  float speed = 0, speedMain = 0;
  Ref<SpriteRenderer> imageGant, autreImageGant;
  Ref<GameObject> Propulse1, Propulse2, PunchJet1, PunchJet2;
  Ref<HingeJoint2D> BoomGrab;
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;
  std::shared_ptr<AudioClip> PowerAbility;

  void start() override;
  void fixed_update() override;

 private:
  void tint_both(Color c);
  void show_gloves(bool on);
  void rocket();
};

}  // namespace hf
