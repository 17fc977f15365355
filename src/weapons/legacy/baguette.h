// The first-generation magic wand (or harp, with `harp` set): three power hits drawn at random,
// an attack bolt, a crate and a teleport, each cast from its own pool.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/particle_system.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Baguette : public Behaviour<Baguette> {
 public:
  static constexpr int kAttack = 0, kCrate = 1, kTeleport = 2;

  LegacySkeleton sk;
  int Cooldown = 0;
  int StatePower = kAttack;
  std::vector<Ref<GameObject>> arrow, caisse, Teleportation;
  float speedUlt1 = 42, speedUlt2 = 60, speedUlt3 = 20;
  int COOLDOWN = 100;
  float vol = 1;
  bool harp = false;
  Ref<GameObject> Baguet;
  Ref<ParticleSystem> TrailBaguette;
  Ref<SpriteRenderer> image;
  std::shared_ptr<AudioClip> PowerAbilityAttack, PowerAbilityShield, PowerAbilityTeleport;

  void start() override;
  void fixed_update() override;

 private:
  void show_state(Color c);
  void redraw_in_use();
  void cast();
};

}  // namespace hf
