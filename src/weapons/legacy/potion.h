// The first-generation potion: each release either throws a bomb from its pool or makes its
// fighter grow for five seconds; while grown, a release punches with the flask instead.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class CharHP;
class Equilibre;
class Pied;

class Potion : public Behaviour<Potion> {
 public:
  static constexpr int kReload = 90;
  static constexpr int kPunchReload = 150;
  static constexpr int kGrowReload = 30;
  static constexpr int kBomb = 0, kGrow = 1;
  static constexpr float kGrownSeconds = 5;
  static constexpr float kRemoveDelay = 0.5f, kPunchWindow = 1;
  static constexpr int kWindUp = 5, kPunchEnd = 15, kBlastEnds = 14;
  static constexpr float kWindUpSpeed = 100, kPunchSpeed = 50;
  static constexpr float kPunchMass = 10, kRestMass = 0.3f;

  LegacySkeleton sk;
  int Cooldown = 0;
  float speed = 0;
  float Speed = 0;  // bomb impulse along the aim (and its spin)
  std::vector<Ref<GameObject>> SuperBullet;
  int ability = kBomb;
  bool BIG = false;
  bool punch = false;
  int punchTime = 0;
  bool punchDir = false;
  bool MegaBombReady = false;
  Ref<Rigidbody2D> Tete;
  Ref<CharHP> CharData;
  std::array<Ref<Pied>, 2> pied;
  std::array<Ref<Equilibre>, 2> equi;
  Ref<SpriteRenderer> potionSpr, liquideSp;
  Ref<GameObject> blurp, explose;
  std::shared_ptr<AudioClip> Small, Grow, lance;

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

  void remove();
  void punchDur();
  void small();

 private:
  void release();
  void throw_bomb();
  void punch_step();
  void tint_liquid();
  void show_flask(bool on);
  void set_balance(bool on);
  bool balance_off_ = false;  // this punch switched the balance scripts off
};

}  // namespace hf
