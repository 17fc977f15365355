// The first-generation bomb thrower: a bomb from a pool at each power hit, and now and then a
// mega bomb, loaded at the end of a reload on a one-in-six draw.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class bomb : public Behaviour<bomb> {
 public:
  static constexpr int kReload = 100;
  static constexpr int kMegaDraw = 2;  // the one of six draws that loads the mega bomb
  static constexpr int kDraws = 6;

  LegacySkeleton sk;
  int Cooldown = 0;
  int CoolDownShoot = 0;
  int MegaBombChance = 0;
  bool MegaBombReady = false;
  std::vector<Ref<GameObject>> SuperBullet;
  Ref<GameObject> MegaBomb;
  Ref<SpriteRenderer> MegaBombsprite;
  float Speed = 0;
  float speed = 0;
  std::shared_ptr<AudioClip> PowerAbility;
  Ref<SpriteRenderer> gunsprite;

  void start() override;
  void fixed_update() override;

  // A bomb is free once it has been thrown and its explosion has ended, or before its first throw.
  static bool is_free(const GameObject* b);
  // Throws `b` from `at` along `along` with `speed` newton-seconds per unit, spinning.
  static void throw_bomb(GameObject& b, const Transform& at, Vec2 along, float speed);

 private:
  void draw_mega();
};

}  // namespace hf
