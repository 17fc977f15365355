// Effects on a fighter's state rather than its motion: an electrified blade that hurts and
// briefly paralyses, a trap that paralyses, a bubble that makes a team-mate nearly invisible
// and untouchable for a moment, and the first-generation double axe's blade that releases its
// shock wave.
#pragma once

#include <utility>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/effect.h"

namespace hf {

class GameManager;

class elecBlade : public Behaviour<elecBlade> {
 public:
  static constexpr float kParalyse = 0.6f;   // seconds
  static constexpr float kBodyRest = 0.5f;   // seconds
  static constexpr float kWeaponRest = 0.1f;
  static constexpr float kVolume = 0.6f;

  bool active = false;  // resting after a hit
  float DAMAGE = 0;
  Ref<GameManager> GameManag;
  bool Sound = false;
  Ref<AudioSource> source;
  ClipRef ColSound1 = nullptr;
  Ref<GameObject> elec;  // the spark effect
  bool getData = false;

  void start() override;
  void on_enable() override;
  void on_trigger_enter(Collider2D& other) override;
  void rearm() { active = false; }

 private:
  void take_sources();
  bool detached_ = false;
};

class disemblr : public Behaviour<disemblr> {
 public:
  static constexpr float kRest = 0.5f;  // seconds

  Ref<GameObject> ParentStick;
  Ref<GameObject> EffetLier;
  bool effetLier = false;
  Ref<AudioSource> source;
  ClipRef PowerAbility = nullptr;
  bool Eletric = false;
  float TimeParalyse = 1.5f;
  bool StopVelocity = true;

  void start() override;
  void on_enable() override;
  void on_trigger_enter(Collider2D& other) override;
  void ElectricChange() { Eletric = false; }
};

class dividBullet : public Behaviour<dividBullet> {
 public:
  static constexpr float kInvisible = 0.6f;  // seconds
  static constexpr float kAlpha = 0.1f;

  Ref<GameObject> player;
  Ref<Collider2D> collid;
  Ref<CircleCollider2D> cc;
  Ref<Effect> eff;
  bool contact = false;
  bool fcont = false;
  std::vector<Ref<SpriteRenderer>> sp;

  void on_enable() override;
  void on_trigger_enter(Collider2D& other) override;
  void fixed_update() override;
  void removeInvis();

 private:
  // Each changed sprite's alpha and its object's layer before the bubble changed them.
  struct Saved {
    Ref<SpriteRenderer> sprite;
    float alpha;
    int layer;
  };
  std::vector<Saved> saved_;
};

// What the double axe's blade reads and writes of its axe.
class ShockWaveAxe {
 public:
  virtual ~ShockWaveAxe() = default;
  bool Throw = false, Return = false;
  Ref<Collider2D> electricChocWave;
  Ref<GameObject> ElectricWaveEffect;
};

class macheElec : public Behaviour<macheElec> {
 public:
  Ref<Component> axe;  // a ShockWaveAxe
  void on_collision_enter(const Collision2D& c) override;
};

}  // namespace hf
