// Moves a whole fighter, or a free-flying marked part, from one place to another within a few
// physics steps: a linked pair of portals, an electric trap that seizes a fighter where it
// stands, and the owner's own teleports (a delayed jump to the effect, a short knife jump).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/effect.h"

namespace hf {

class ColisionAera;

// What seizing a fighter changed: the colliders it switched off and each body's constraints
// before it froze their rotation, so that the end of the effect restores exactly that.
struct SeizedFighter {
  Ref<GameObject> root;
  std::vector<Ref<Collider2D>> colliders;
  std::vector<std::pair<Ref<Rigidbody2D>, unsigned>> constraints;
  void restore();
  void clear();
};

// The fighter a body-part collider belongs to (the object of its parent, or the fighter found
// above it when the part hangs lower).
GameObject* fighter_root_of(const Collider2D& part);
// Seizes the fighter of `part`: switches its colliders off unless the part carries a marker,
// then clears each unmarked body's foot lift and freezes its rotation. Each frozen body is
// passed to `on_body` (may be empty).
void seize_fighter(const Collider2D& part, SeizedFighter& out,
                   const std::function<void(Rigidbody2D&)>& on_body = {});

class Portal : public Behaviour<Portal> {
 public:
  static constexpr int kFighterCooldown = 50;   // steps both portals refuse entries after a fighter
  static constexpr int kObjectCooldown = 15;    // steps the exit refuses entries after an object
  static constexpr int kRestoreSteps = 10;
  static constexpr float kFallSpeed = -15;      // metres per second: faster falls arrive still
  static constexpr float kPassVolume = 0.05f;
  static constexpr float kDamage = 0.06f;

  Ref<GameObject> AutrePortal;
  Ref<GameObject> ParentStick;
  Vec3 DistanceToTeleport{};
  int32_t TimeRecup = 0;
  int32_t time = 0;
  int32_t timeToDesactive = 500;
  int32_t TimeUndoRotation = 0;
  unsigned ContraitePortail = Constraints::None;
  Ref<GameObject> PortalFermer;
  Ref<AudioSource> source;
  ClipRef PowerAbility1 = nullptr, openSound = nullptr;
  Ref<ColisionAera> DegatZone;
  std::vector<Ref<Collider2D>> ColidMem;
  bool poralState = false;

  void start() override;
  void on_enable() override;
  void on_disable() override;
  void on_trigger_enter(Collider2D& other) override;
  void fixed_update() override;

 private:
  Portal* other() const;
  bool other_active() const { return AutrePortal && AutrePortal->active_in_hierarchy(); }
  SeizedFighter seized_;
};

// An electric trap: seizes the fighter that enters it where it stands, and never lets go.
class electricity : public Behaviour<electricity> {
 public:
  Ref<GameObject> ParentStick;
  Ref<AudioSource> source;
  ClipRef PowerAbility1 = nullptr;

  void on_trigger_enter(Collider2D& other) override;

 private:
  SeizedFighter seized_;
};

// On its 34th step moves every body of its owner (spawned parts aside) to the effect, carried
// on past it by a tenth of the way, then lets them go with a fixed velocity.
class teleport : public Behaviour<teleport> {
 public:
  static constexpr int kCollidersOff = 33, kMove = 34, kEnd = 35;  // steps
  static constexpr float kOvershoot = 0.1f;
  static constexpr float kExitDivisor = 1.1f;
  static constexpr Color kBurstColour{1, 0, 1, 1};

  Ref<GameObject> Corps, PointToChange;
  Vec3 DistanceToTeleport{};
  float xVeloce = 0, yVeloce = 0;
  int32_t time = 0;
  Ref<ParticleSystem> exp;
  Ref<Effect> data;
  bool FirstTime = false;

  void awake() override;
  void on_enable() override { time = 0; }
  void on_disable() override { time = 0; }
  void fixed_update() override;

 private:
  std::vector<Rigidbody2D*> moved_bodies() const;
  std::vector<Collider2D*> moved_colliders() const;
};

// On its 8th step moves every body below PointToChange half-way past the knife; lets them go
// on its 15th.
class teleportKnife : public Behaviour<teleportKnife> {
 public:
  static constexpr int kMove = 8, kEnd = 15;
  static constexpr float kOvershoot = 0.5f;

  Ref<GameObject> Corps, PointToChange;
  Vec3 DistanceToTeleport{};
  float xVeloce = 0, yVeloce = 0;
  int32_t time = 0;

  void on_enable() override { time = 0; }
  void on_disable() override { time = 0; }
  void fixed_update() override;
};

}  // namespace hf
