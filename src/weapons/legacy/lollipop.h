// The first-generation lollipop: its power hit is a dash of the whole fighter led by the
// lollipop, which ends by running out, by grabbing a struck fighter and carrying it, or by
// recoiling off a struck weapon and firing a blast.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class CharHP;
class CollisionWeapon;
class Equilibre;
class Pied;

class Lollipop : public Behaviour<Lollipop> {
 public:
  static constexpr float kDamage = 0.058f, kHoldingDamage = 0.02f;
  static constexpr float kHeldFactor = 0.85f;  // of the damage its own fighter takes while holding
  static constexpr int kGrab = 90, kRecoilCarry = 40;
  static constexpr float kRecoil = 40;

  LegacySkeleton sk;
  int CooldownUlt = 0;
  int COOLDOWN = 100;
  int TimeDash = 5;
  int TimeEndDash = 40;
  int PowerAb = 0;
  Vec2 ab{};
  bool Dash = false, Attack = false, recul = false, grab = false;
  int RotateTime = 0;
  float DashReculBras = 0;
  Ref<CharHP> grabStick;
  int layer = 0;
  Ref<GameObject> PlayerParent;
  std::vector<Ref<Rigidbody2D>> rigid;
  Ref<Rigidbody2D> Corps, Tete, bras, main;
  std::vector<Ref<Rigidbody2D>> parts;
  std::vector<Ref<Pied>> pied;
  std::vector<Ref<Equilibre>> equi;
  Ref<PlayerDirection> Playdir;
  Ref<CollisionWeapon> weapData;
  Ref<CharHP> CharData;
  std::vector<Ref<SpriteRenderer>> gunsprite;
  Ref<GameObject> effectPunch, effectShot;
  Ref<Rigidbody2D> blast;
  std::vector<Ref<GameObject>> remove;
  std::shared_ptr<AudioClip> dashAbility, prepShot, Shot;

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void init();

 private:
  void ready_tint();
  void balance(bool on);
  void weapon_turn();
  void carry();
  void recoil();
  bool balance_off_ = false;
  std::vector<int> layers_;  // each body's layer, taken with `layer`
};

}  // namespace hf
