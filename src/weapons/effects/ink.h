// Ink blobs of the paintbrush: a blob trails a line back to the brush and then ties the brush
// to the body it strikes, hardens into a black bar of terrain where it strikes the map, or,
// after 30 steps of free flight, becomes a cyan crate that squares itself up and hits like a
// weapon. Bars and crates come from a small pool of pieces laid out on the blob's template.
#pragma once

#include <vector>

#include "arena/destroy_in_time.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/effect.h"

namespace hf {

// What a blob reads of the ink ability that threw it: the brush body, whose object carries the
// distance joint that ties the brush to a struck body. The paintbrush's ink ability has it.
class InkThrower {
 public:
  virtual ~InkThrower() = default;
  Ref<Rigidbody2D> rb;
};

class solidEncre;

class Encre : public Behaviour<Encre> {
 public:
  enum State { kFlying = 0, kTied = 1, kBar = 2, kCrate = 3 };
  static constexpr int kCrateStep = 30;     // steps of free flight before a crate
  static constexpr int kDeafSteps = 3;      // contacts in the first steps are ignored
  static constexpr int kBarLifeBonus = 80;  // steps a bar lives past its time-out
  static constexpr int kCrateLifeBonus = 30;
  static constexpr int kPieceInertSteps = 20;  // a bar's hit detector stays quiet this long
  static constexpr float kMinPull = 10, kMaxPull = 200;  // degrees
  static constexpr float kMinPieceLength = 0.05f;        // metres

  Ref<Component> inkAb;  // an InkThrower
  Ref<LineRenderer> TraitEncre;
  Ref<GameObject> encreOrigin;  // the brush body's object
  Ref<GameObject> traitFin;     // the blob, or the tied body's object
  int32_t state = kFlying;
  int32_t count = 0;
  Ref<GameObject> Pinceau;
  std::vector<Ref<GameObject>> Solid;
  std::vector<Ref<Rigidbody2D>> rbs;
  std::vector<Ref<CollisionWeapon>> colWeaps;
  std::vector<Ref<solidEncre>> soldEncre;
  std::vector<Ref<SpriteRenderer>> sps;
  std::vector<Ref<DestroyInTime>> dits;
  float angleRot = 0;  // degrees
  Ref<Rigidbody2D> CorpsGrab;
  float Dist = 0;
  bool Col = false;
  Ref<AudioSource> source;
  ClipRef PowerAbilityLink = nullptr, PowerAbilitySolid = nullptr, PowerAbilityCaisse = nullptr;
  bool FirstTime = false;
  Ref<Effect> effec;
  Ref<DistanceJoint2D> dj;
  Ref<CircleCollider2D> cc;
  Ref<SpriteRenderer> sp;
  Ref<DestroyInTime> dit;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void late_update() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

 private:
  bool holds_own_tie() const;
  void end_as(State s, const ClipRef& sound);
  void lay_out(bool bar);
};

// The crate look of an ink piece: it squares itself up, then shrinks to 5 x 5.
class solidEncre : public Behaviour<solidEncre> {
 public:
  static constexpr float kSquareTolerance = 0.1f;
  static constexpr float kClosing = 0.25f;  // share of the side difference closed per step
  static constexpr float kMinSide = 5;
  static constexpr float kSolidBelow = 13.5f;

  float xDim = 0, yDim = 0;
  float DimChanger = 0.5f;
  Ref<SpriteRenderer> Box;
  Ref<SpriteRenderer> barAcier;
  Ref<BoxCollider2D> box;

  void start() override { DimChanger = 0.5f; }
  void on_enable() override;
  void on_disable() override;
  void fixed_update() override;
};

}  // namespace hf
