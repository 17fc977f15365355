// Small movers that steer their object by their own rule every physics step: a projectile
// that flies home to the body it left, a display object that trails a target, a missile the
// owner steers with the aim stick, a ring that bursts its projectiles around a full turn, and
// a bob, an orbit or a stunning dart.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/effect.h"

namespace hf {

class ColisionAera;

// Flies back to the body its effect is linked to; hurts and pushes from its 32nd step; ends
// within 3 metres of the target once it has flown more than 10 steps.
class Follow : public Behaviour<Follow> {
 public:
  static constexpr int kHarmlessSteps = 30;   // steps before it hurts and pushes
  static constexpr int kMinFlightSteps = 10;  // steps before it may arrive
  static constexpr float kArrivalSqr = 9;     // squared metres
  static constexpr float kDamage = 0.065f;
  static constexpr float kPush = 650;         // newtons of the area effector
  static constexpr float kSpeedGain = 0.3f;   // added to speedReturn each step
  static constexpr float kMaxSqrSpeed = 1000;
  static constexpr float kBrake = 1.05f;

  Ref<GameObject> Cible;  // the target's object
  Vec2 dist{};
  Ref<Rigidbody2D> rb;
  Ref<Effect> eff;
  Ref<ColisionAera> ca;
  bool firstTime = false;
  Ref<AreaEffector2D> ae;
  float speedReturn = 1;
  Ref<CircleCollider2D> cc;
  int32_t time = 0;  // steps since switched on

  void on_enable() override;
  void fixed_update() override;
};

// Trails `Joueur` with a lag: each step it closes `speed` times the gap per second, `delay`
// metres above the target.
class suiveur : public Behaviour<suiveur> {
 public:
  Ref<GameObject> Joueur;
  float xpos = 0, ypos = 0;  // last step's speeds, metres per second
  float delay = 0;           // metres above the target
  float speed = 1;           // per second

  void fixed_update() override;
};

// A missile steered by its owner's aim: it accelerates, fades after 130 steps and breaks at
// its second weapon strike.
class JoystickFollow : public Behaviour<JoystickFollow> {
 public:
  static constexpr float kStartSpeed = 10;
  static constexpr float kSpeedGain = 0.5f;
  static constexpr int kFadeAfter = 130;   // steps
  static constexpr float kFadeStep = 0.02f;
  static constexpr int kStrikes = 2;

  Ref<PlayerDirection> dirPlayer;
  Ref<Rigidbody2D> rb;
  float speed = kStartSpeed;
  float angleRot = 0;  // degrees
  float count = 0;     // steps since switched on
  Ref<SpriteRenderer> sprite;
  float Transparency = 1;
  int32_t hp = 1;
  Ref<Effect> effData;

  void on_enable() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
};

// A ring that, 0.8 s after it is switched on, bursts its projectiles evenly around a turn.
class projAutour : public Behaviour<projAutour> {
 public:
  static constexpr float kBurstDelay = 0.8f;  // seconds
  static constexpr float kInitDelay = 0.02f;  // seconds
  static constexpr float kImpulse = 400;      // newton-seconds along each projectile's up

  std::vector<Ref<Rigidbody2D>> proj;  // only the first is authored; the rest are its copies
  Ref<AudioSource> source;
  ClipRef explose = nullptr;
  Ref<Effect> eff;
  bool FirstTime = false;

  void on_enable() override;
  void on_disable() override;
  void InitEff();
  void expl();
};

// A bob (Type 0), an orbit around the owner's forward body (Type 1) or a dart that stuns the
// fighter it meets (Type 2).
class moveObj : public Behaviour<moveObj> {
 public:
  static constexpr float kOrbitMax = 40;       // bound of the orbit's sideways speed
  static constexpr float kStunDivisor = 11;
  static constexpr float kStunMin = 1.5f, kStunMax = 5;  // seconds

  float num = 0;
  float acc = 0;
  float MAXNUM = 0;
  bool mode = false;
  int32_t Type = 0;
  Ref<GameObject> expl;
  bool player2 = false;
  Ref<Rigidbody2D> rbCentre;
  Ref<Rigidbody2D> rb;
  Ref<Effect> eff;

  void awake() override;
  void on_enable() override;
  void fixed_update() override;
  void on_trigger_enter(Collider2D& other) override;
};

}  // namespace hf
