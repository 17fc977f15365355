// The first-generation whip: its tip hangs on a rope from the arm and is pulled toward a point
// out along the stick, harder the farther it is; weapon contacts brake it. It has no power hit:
// its counter only decides when the tip shows the ready colours.
#pragma once

#include "platform/physics/effector.h"
#include "platform/render/line_renderer.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class fouet : public Behaviour<fouet> {
 public:
  static constexpr float kReach = 40;          // the target stands this far out per unit of stick
  static constexpr float kKnockBack = 1030;    // newtons of the tip's push
  static constexpr float kKnockBackRadius = 1.26f;

  LegacySkeleton sk;  // its aim is `YoyoMoove`, raw (never normalised); `rb` is the tip
  int Cooldown = 0;
  int yoyoPower = 0;    // steps the tip stays frozen after creation
  int stopCounter = 0;  // braking steps left
  float speed = 0;      // steering factor
  Ref<GameObject> Bras;           // the arm the rope starts from
  Ref<GameObject> PositionCible;  // where the tip is pulled to
  Ref<LineRenderer> filDuYoyo;
  int nbFilCoin = 0;
  Ref<GameObject> YOYO;  // the tip's trail
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;
  Ref<SpriteRenderer> ImageIsReady;
  bool IsBlue = false;

  Vec2& YoyoMoove() { return sk.direction; }
  // The pull on a tip at `tip` toward `target` over one step: along the gap, times its squared
  // length (depth counted), so it grows with the cube of the distance.
  static Vec2 pull(Vec3 tip, Vec3 target);

  void start() override;
  void fixed_update() override;
  void late_update() override;
  void on_collision_enter(const Collision2D& c) override;
};

}  // namespace hf
