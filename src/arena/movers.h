// Props that move on their own: the two-leg movers (MovibleObject moves its object,
// PistonMove drives a body's velocity) with their step machine, the piston reset, the train
// station's alarms and danger zones, the spinner, the waypoint followers, and the pose reset
// of DistanceCorrection. The movers count physics steps; the followers and the station work
// per frame.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

// The step machine: leg 1, leg 2, then a pause, each lasting its count of steps. Motion is
// the mover's own (Derived::move).
template <class Derived, class Motion>
class TwoLegMover : public Behaviour<Derived> {
 public:
  enum State { kLeg1 = 1, kLeg2 = 2, kPause = 3 };
  Motion Moove1{}, Moove2{};
  int time1Max = 0, time2Max = 0, timePauseMax = 1;
  int time1Actual = 0, time2Actual = 0, timePauseActual = 0;
  int state = kPause;
  bool preset = false;  // keep the phase and counters as they are when switched on

  void on_enable() override {
    if (preset) return;
    state = kPause;
    timePauseActual = timePauseMax;
    time1Actual = time1Max;
    time2Actual = time2Max;
  }
  void fixed_update() override {
    Derived& self = static_cast<Derived&>(*this);
    switch (state) {
      case kLeg1:
        --time1Actual;
        self.move(Moove1);
        if (time1Actual <= 0) {
          state = kLeg2;
          time2Actual = time2Max;
        }
        break;
      case kLeg2:
        --time2Actual;
        self.move(Moove2);
        if (time2Actual <= 0) {
          state = kPause;
          timePauseActual = timePauseMax;
        }
        break;
      default:
        if (--timePauseActual <= 0) {
          state = kLeg1;
          time1Actual = time1Max;
        }
        break;
    }
  }
};

class MovibleObject : public TwoLegMover<MovibleObject, Vec2> {
 public:
  // Translates the object along its own axes, metres per second.
  void move(Vec2 v);
};

class PistonMove : public TwoLegMover<PistonMove, float> {
 public:
  Ref<Rigidbody2D> rb;
  // Sets the body's velocity along the object's right direction, metres per second.
  void move(float v);
};

class PistonInit : public Behaviour<PistonInit> {
 public:
  static constexpr Vec3 kRest{0.04f, 0, 0};
  Ref<GameObject> PistonMovible;
  void on_enable() override;
};

class GareManager : public Behaviour<GareManager> {
 public:
  static constexpr int kWarnSteps = 900;      // steps before the end of a leg a zone opens
  static constexpr float kAlarmRange = 80;    // metres either side of x = 0
  static constexpr Color kAlarmOn{1, 0, 0, 0.3f};
  static constexpr Color kAlarmOff{0, 0.2f, 0, 0.3f};

  Ref<GameObject> Train1, Train2;
  Ref<MovibleObject> TainHaut, TainBas;
  Ref<SpriteRenderer> AlarmeHaut, AlarmeBas;
  Ref<GameObject> ZoneDangeHaut, ZoneDangeBas;

  void update() override;
};

class roundGo : public Behaviour<roundGo> {
 public:
  static constexpr int kStillSteps = 150;
  float turnSpeed = 1;  // degrees per step
  int time = 0;
  int sens = 0;

  void start() override;
  void fixed_update() override;
};

// Moves toward each waypoint in turn at moveSpeed metres per second, per frame.
class PlatformPathFollow : public Behaviour<PlatformPathFollow> {
 public:
  std::vector<Ref<GameObject>> waypoints;
  float moveSpeed = 2;
  int waypointIndex = 0;

  void start() override;
  void update() override;
};

class HexPathFollower : public Behaviour<HexPathFollower> {
 public:
  std::vector<Ref<GameObject>> waypoints;
  float moveSpeed = 2;
  int waypointIndex = 0;

  void update() override;
};

class DistanceCorrection : public Behaviour<DistanceCorrection> {
 public:
  Vec2 InitPosition;
  float InitRotation = 0;

  void on_enable() override;
  void on_disable() override;
};

}  // namespace hf
