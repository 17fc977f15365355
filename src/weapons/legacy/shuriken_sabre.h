// The first-generation shuriken and light sabre: power hits that send pieces of the weapon away.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/effects/cards.h"
#include "weapons/framework/teleportable.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

// Three throws of pooled stars, then a dash in which the whole fighter vanishes.
class Shuriken : public Behaviour<Shuriken>, public ShurikenPower {
 public:
  static constexpr int kLevel = 2;
  static constexpr int kThrowReload = 45, kThrows = 3;
  static constexpr float kThrow = 28, kDashBlade = 50, kDashBody = 10;
  static constexpr float kManimentAfterDash = 400;
  static constexpr int kVanishedLayer = 20;

  LegacySkeleton sk;
  int Cooldown = 0;
  Ref<GameObject> Shurik;
  std::vector<Ref<Rigidbody2D>> Shuriks;
  int poolSize = 4;  // Shuriks elements, filled at creation
  int NumberShuriken = 0;
  Ref<SpriteRenderer> PowerIndic, symboleUlt;
  Ref<GameObject> FireCooldownIndic;
  Ref<GameObject> fire;
  int FireCooldown = 0;
  Ref<GameObject> PlayerParent;
  Ref<Rigidbody2D> corps1;
  std::shared_ptr<AudioClip> PowerAbility, PowerAbilityUltime;

  void start() override;
  void fixed_update() override;

 private:
  void throw_star();
  void vanish();
  void reappear();
  // What the dash changed of each sprite of the fighter: its alpha and its object's layer.
  struct Hidden {
    Ref<SpriteRenderer> sprite;
    float alpha;
    int layer;
  };
  std::vector<Hidden> hidden_;
};

// A light sabre with one of three powers drawn at random: a lightning bolt, a force punch
// from the other hand, or a throw of the sabre itself that carries a struck fighter and flies
// back to the other hand.
class lightsab : public Behaviour<lightsab> {
 public:
  enum Power { kLightning = 0, kPunch = 1, kThrow = 2 };
  static constexpr int kReload = 100, kPowerAt = 95, kFlight = 70, kReturnFrom = 20, kCarry = 30;
  static constexpr float kArrivedSquared = 20, kFlightSpeed = 30, kThrowSpeed = 50, kPunchImpulse = 30;
  static constexpr float kTurn = 700;  // degrees a second
  static constexpr float kPush = 150;
  static constexpr float kFirstDraw = 2, kNextDraw = 4.5f, kBack = 0.1f;  // seconds

  LegacySkeleton sk;
  int Cooldown = 0;
  int power = 0;
  bool powerAcitavtion = false;
  bool active = false;
  Vec2 ab{};
  Ref<Rigidbody2D> autreBras;
  Ref<GameObject> forceEclair, forcePunch, forcethrow;
  Ref<GameObject> forceEclairPower;
  Ref<Rigidbody2D> forcePunchPower;
  int trow = 0;
  float dist = 0;
  int Stab = 0;
  Ref<Rigidbody2D> stabObject;
  bool stabMem = false;
  Ref<HingeJoint2D> mainHing;
  Ref<teleportable> tele;
  Ref<BoxCollider2D> bc;
  std::shared_ptr<AudioClip> PowerAbility, PowerAbilityElectric, PowerAbilityForcePunch;

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void PowerRandom();
  void recup();

 private:
  void use_power();
  void fly();
};

}  // namespace hf
