// The thrown potion bomb's fuse: it counts steps up to its length and then blows up; contacts
// make it burn faster by multiplying the count (never past the fuse length, so it never
// overflows), and the bomb switches itself off once its blast has ended.
#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/effect.h"

namespace hf {

class PotionExpose : public Behaviour<PotionExpose> {
 public:
  static constexpr float kSizeDelay = 0.02f;  // seconds after each switch-on
  static constexpr float kSizeOfLinked = 0.85f;
  static constexpr int kContactBurn = 3, kInstaBurn = 30, kGroundBurn = 10;

  Ref<GameObject> Explosion;  // the blast, active while it runs
  Ref<GameObject> Fumer;      // smoke while the fuse burns
  Ref<AudioSource> source;
  ClipRef PowerAbilityEXPLOSE = nullptr;
  int time = 0;              // fuse steps counted
  int timeToDesactive = 0;   // fuse length, steps
  bool explose = false;
  bool MegaBomb = false;     // only the ground speeds it, and only with InstaExplose
  bool InstaExplose = false;
  std::array<Ref<SpriteRenderer>, 2> sp;
  Ref<CircleCollider2D> cc;
  Ref<Rigidbody2D> rb;
  Ref<Effect> eff;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  // The bomb's size follows the body it was thrown from (a grown potion throws bigger ones).
  void taille();

 private:
  void burn(int factor);
};

}  // namespace hf
