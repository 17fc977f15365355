// The first-generation boot: a kick that drives the foot along the aim for 40 steps, with the
// fighter's balance off, and explodes at its first contact.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/physics/effector.h"
#include "platform/render/particle_system.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Equilibre;
class Jambe;
class Pied;

class Boot : public Behaviour<Boot> {
 public:
  static constexpr int kReload = 180;

  LegacySkeleton sk;  // its aim is `YoyoMoove`, its remembered aim `YoyoPower`; `rb` is pushed back
  int Cooldown = 0;
  Ref<Jambe> vite, vite2;
  Ref<GameObject> YOYO;
  Ref<GameObject> ExplosionYoyo;
  float speedYoyoPower = 0;
  Ref<Rigidbody2D> pied;
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;
  std::vector<Ref<Pied>> PiedScriptDesactive;
  std::vector<Ref<Equilibre>> CorpsScriptDesactive;
  std::vector<Ref<Jambe>> JambeScriptDesactive;
  std::shared_ptr<AudioClip> PowerAbility, PowerAbilityExplosion;
  bool GoOn = false;
  bool IsBlue = false;
  Ref<PlayerDirection> carrier;  // whose death keeps the balance off

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void setBalanceScripts(bool on);

 private:
  void trail(Color c);
  void balance_back();
  bool balance_off_ = false;
};

}  // namespace hf
