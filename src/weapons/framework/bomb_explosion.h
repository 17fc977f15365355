// A thrown bomb: its fuse counts physics steps from the moment it is switched on, contacts
// with anything but the terrain shorten it, and at its end the bomb hides, shows its explosion
// and switches itself off once the explosion has ended by itself. The spent bomb, which has no
// collider left, is held where it went off, so that the blast it carries does not sink
// through the map.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/data_assets.h"

namespace hf {

class BombExplosion : public Behaviour<BombExplosion> {
 public:
  Ref<GameObject> Explosion;  // the blast, a child of the bomb; it switches itself off
  Ref<GameObject> Fumer;      // smoke of the lit fuse
  Ref<AudioSource> source;
  ClipRef PowerAbilityEXPLOSE = nullptr;
  int time = 0;               // fuse progress, physics steps
  int timeToDesactive = 100;  // fuse length, physics steps
  bool explose = false;
  bool MegaBomb = false;      // contacts do not shorten the fuse
  bool InstaExplose = false;  // contacts shorten it much more
  Ref<SpriteRenderer> sp;
  Ref<CircleCollider2D> cc;

  void awake() override;
  void start() override;
  void on_enable() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

 private:
  void take_source();
  void hold_body(bool held);
};

// Switches its effect object on with the bomb.
class BombEffector : public Behaviour<BombEffector> {
 public:
  Ref<GameObject> Effet;
  void on_enable() override;
};

}  // namespace hf
