// The mace's ice path: it slides along the surface it was launched on, turns along the
// surfaces it meets and leaves spikes from its pool behind it, the more often the slower it goes.
#pragma once

#include <string>
#include <vector>

#include "platform/physics/physics.h"
#include "weapons/framework/effect.h"

namespace hf {

class IcePath : public Behaviour<IcePath> {
 public:
  static constexpr int kTurnAfter = 10;      // steps after a launch or turn before it turns again
  static constexpr float kMinTurn = 1;       // degrees
  static constexpr float kLift = 2;          // metres along its up axis after a turn
  static constexpr int kLeastGrowth = 25, kMostGrowth = 58;

  Ref<Effect> eff;
  Ref<Rigidbody2D> rb;
  std::vector<Ref<GameObject>> spykes;  // the pool; its length is set on the template
  std::string prefSpyke;                // the spike template
  Ref<GameObject> explose;
  int TimeScan = 0;   // spacing threshold of the spikes
  int time = 0;
  int timeApp = 0;    // steps since it last turned
  Vec2 dir{};         // its velocity when it last turned
  Ref<GameObject> wind;

  void on_enable() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void iceSpeed();
  void scanGround();
  // What the spacing accumulator grows by at a squared speed of `sq`.
  static int growth(float sq);

 private:
  bool pooled_ = false;
};

}  // namespace hf
