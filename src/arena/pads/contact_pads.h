// Contact-driven map pieces: the bumper throws a touching fighter away from its centre, the
// damage pad knocks a fighter back and hurts it when health bars are on, the push platform
// travels along its up direction for 150 steps once touched. Each reacts in its contact
// handler and acts in the next physics step.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class CharHP;
class GameManager;

class bumper : public Behaviour<bumper> {
 public:
  static constexpr float kThrowSpeed = 200;    // metres per second given to the torso
  static constexpr float kCooldown = 0.5f;     // seconds before the next fighter is taken
  static constexpr float kPulse = 1.5f;        // picture size at a touch, times its rest size
  static constexpr float kPulseShrink = 1.1f;  // per step
  static constexpr float kPictureDepth = 7;

  Ref<CharHP> perso;
  Ref<GameObject> colBody;  // the thrown fighter's torso
  bool knockback = false;
  bool cooldown = false;
  Ref<GameObject> image;
  float imageScale = 1;
  float imageScaleVar = 1;
  Ref<bumper> br;  // the component whose per-step work runs, normally this one
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> bump;

  // At creation, also while switched off: the pads switch themselves on only to act.
  void awake() override;
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
  void knockReturn();

 private:
  void picture(float s);
};

class damageFunc : public Behaviour<damageFunc> {
 public:
  static constexpr float kKnockSpeed = 150;  // metres per second given to the torso
  static constexpr float kRecoil = 4;        // the pad's own velocity change
  static constexpr float kDamage = 0.1f;     // of full health, times the damage multiplier

  bool Stop = false;
  bool knockback = false;
  Ref<CharHP> perso;
  Vec2 dirKnockBack;
  Ref<Rigidbody2D> rb;
  Ref<GameManager> GameManag;
  std::vector<std::shared_ptr<AudioClip>> soundHit;  // the weapon sound asset's hit clips
  std::vector<std::shared_ptr<AudioClip>> touchGround;
  Ref<AudioSource> source;

  // At creation, also while switched off: the pads switch themselves on only to act.
  void awake() override;
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
};

class AdvancePlatform : public Behaviour<AdvancePlatform> {
 public:
  static constexpr int kTravelSteps = 150;
  static constexpr float kRestDrag = 1000;

  Ref<Rigidbody2D> rb;
  float speed = 3;  // metres per second
  int timeContact = 0;
  Ref<SpriteRenderer> sp;
  std::array<Color, 2> col;  // moving, resting
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> snd;

  void awake() override;
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
};

}  // namespace hf
