// Small parts that templates carry: a puff left where an object is switched off, a lift out
// of the ground for a freshly spawned part, a bounce sound on terrain; and components without
// behaviour that scenes and templates name.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "weapons/framework/data_assets.h"

namespace hf {

class barre;
class GameManager;

class activeWhenDesactivate : public Behaviour<activeWhenDesactivate> {
 public:
  static constexpr float kVolume = 0.3f;

  Ref<GameObject> ObjectActivable;
  bool RotAdapt = true;
  bool rot_0 = false;
  bool sound = false;
  Ref<AudioSource> source;
  ClipRef SoundEnd = nullptr;

  void awake() override;
  void start() override;
  void on_disable() override;
};

class PropulseurPosition : public Behaviour<PropulseurPosition> {
 public:
  static constexpr int kLiftSteps = 200;
  static constexpr int kFloor = -3;     // the count stops one below this
  static constexpr float kLift = 0.5f;  // metres per overlapping ground collider and step

  int32_t time = kLiftSteps;

  void start() override { time = kLiftSteps; }
  void fixed_update() override;
  void on_trigger_stay(Collider2D& other) override;
};

class rebondLaser : public Behaviour<rebondLaser> {
 public:
  Ref<AudioSource> source;
  ClipRef ColisionSound = nullptr;

  void start() override;
  void on_enable() override;
  void on_collision_enter(const Collision2D& c) override;
};

class SurvivalManage : public Behaviour<SurvivalManage> {
 public:
  Ref<GameObject> Manager;
  std::vector<Ref<GameObject>> ObjectEnleve;
  Ref<barre> barre1, barre2;
  Ref<GameObject> createAI;
  Ref<GameManager> GameManag;
};

class VioetTrap : public Behaviour<VioetTrap> {};
class meteore : public Behaviour<meteore> {};

}  // namespace hf
