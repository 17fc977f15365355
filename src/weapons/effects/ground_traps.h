// Effects planted in the ground or left lying: a seed that raises a mountain where it meets
// the terrain, the mountain growing towards its size, a marker that drops a cage from above,
// and a mine that arms on a touch and explodes three steps later.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/data_assets.h"

namespace hf {

class MontagneApp : public Behaviour<MontagneApp> {
 public:
  Ref<GameObject> Montagne;
  Ref<GameObject> MontagneCollision;

  void awake() override;
  void on_trigger_enter(Collider2D& other) override;
};

class Montagne : public Behaviour<Montagne> {
 public:
  float taille = 0;        // current height scale
  float Maxtaille = 1;     // growth term
  bool HasSound = false;
  Ref<AudioSource> source;
  ClipRef PowerAbility = nullptr;
  float rationTaille = 1;  // height to width
  float rationGrossi = 1;  // growth damping

  void start() override;
  void on_enable() override;
  void on_disable() override;
  void fixed_update() override;
};

class PrisonPoint : public Behaviour<PrisonPoint> {
 public:
  static constexpr float kDropHeight = 20;   // metres above the marker
  static constexpr float kDropSpeed = -8;    // metres per second
  static constexpr float kLanded = 2;        // metres above the marker

  Ref<Rigidbody2D> rb;
  Ref<Rigidbody2D> Cage;
  Ref<PrisonPoint> script;

  void awake() override;
  void on_trigger_enter(Collider2D& other) override;
  void fixed_update() override;
};

class Trap : public Behaviour<Trap> {
 public:
  static constexpr int kFuse = 2;  // steps after arming; it goes off on the third
  static constexpr float kVolume = 0.2f;

  Ref<SpriteRenderer> sp;
  bool Etat = false;
  int32_t timeDisapear = 0;
  Color ColorGrenade{1, 0, 0, 1};
  Ref<GameObject> Explose;
  Ref<AudioSource> source;
  ClipRef PowerAbility = nullptr;
  Ref<PointEffector2D> explData;
  bool Chang = false;
  float magn = 0;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;

 private:
  void disarm();
};

}  // namespace hf
