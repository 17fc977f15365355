// What every ability shares: the fields its activation takes from the owner, the shared sound
// source, and the pooled effect objects it makes on first use and reuses afterwards.
#pragma once

#include "fighter/player_direction.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/weapon_bases.h"

namespace hf {

class KitAbility : public ABILITY_CLASS {
 public:
  Ref<PlayerDirection> playDir;
  int time = 0;       // physics steps left
  Vec2 PowerHit{};    // the owner's aim at activation (the last direction before the release)
  int numAb = 0;      // the variant
  int TeamAbi = 0;
  Ref<AudioSource> source;  // the shared sound object's
  const ParticleConteneur* ListPrefabEffect = nullptr;
  bool FirstTime = false;   // the effect objects exist

  void awake() override;
  // An ability authored switched on starts with its kit and switches itself off until its
  // first activation. Started before it is first needed, it takes its step on the very step it
  // is activated when it comes after its controller, on the first use as on every later one.
  void start() override;

 protected:
  // Common part, steps 1 and 2: takes the owner's values and switches the ability on.
  void begin(int timeAb, PlayerDirection* owner, int numAbility, int TeamAb);
  // Makes template PartEclat[index] under `parent` (at top level when null), binds it to
  // (linked, the owner, TeamAbi) through its EFFECT_CLASS and leaves it switched off. Null when
  // the list has no such template.
  GameObject* make_effect(int index, GameObject* parent, Rigidbody2D* linked);
  // time -= 1; at 0 or below the ability switches itself off. True while it still runs.
  bool count_step();
  // Puts the pooled `o` at this ability's object's position and rotation, turned by `turn`
  // degrees about its own z, and switches it on afresh (one still showing starts over).
  void place_here(GameObject* o, float turn = 0);
  // place_here for a pooled shot, which then leaves with `impulse` (newton-seconds) alone: a
  // shot of its kind still flying is recalled.
  void launch_here(Rigidbody2D* shot, Vec2 impulse, float turn = 0);
  // The same at `at`, turned to `rotation` degrees.
  static void place_at(GameObject* o, Vec3 at, float rotation);
  static void launch_at(Rigidbody2D* shot, Vec3 at, float rotation, Vec2 impulse);

 private:
  bool begun_ = false;  // activated at least once
};

}  // namespace hf
