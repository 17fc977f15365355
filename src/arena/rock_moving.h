// The falling rocks: each falls to 0.8, rises to 12.15 and falls again for ever, its eyelids
// closing as it falls and opening as it rises. After the first fall a rock repeats a 7 s cycle
// (3 s rise, 3 s rest, 1 s fall); the three rocks start 1 s apart. The rock's own tweens carry
// the chain; the eyelids' tweens end silently. Local heights in metres, times in seconds.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

template <class Self>
class RockMoving : public Behaviour<Self> {
 public:
  static constexpr float kDownY = 0.8f, kUpY = 12.15f;
  static constexpr float kFallSeconds = 1, kRiseSeconds = 3, kRestAtTop = 3;
  static constexpr float kLidsClosedY = 0.218f, kLidsOpenY = 0.421f;
  static constexpr float kLidsCloseSeconds = 0.88f, kLidsOpenSeconds = 1.62f, kLidsOpenDelay = 0.62f;
  static constexpr float kLidsCloseDelay = 2;  // in the later falls

  void start() override { MoveRockDown(); }
  // First fall, after Self::kFirstFallDelay s; the lids close after Self::kFirstLidsDelay s.
  void MoveRockDown();
  void MoveRockUp();
  void MoveRockDown2();

 private:
  GameObject* lids() const { return static_cast<const Self*>(this)->eyelids(); }
  void fall(float delay, float lids_delay);
};

// Steps MoveRockDownR1, MoveRockUpR1, MoveRockDown2R1.
class Rock1Moving : public RockMoving<Rock1Moving> {
 public:
  static constexpr float kFirstFallDelay = 1, kFirstLidsDelay = 0;
  Ref<GameObject> paupieresRock1;  // the eyelids
  GameObject* eyelids() const { return paupieresRock1.get(); }
};

class Rock2Moving : public RockMoving<Rock2Moving> {
 public:
  static constexpr float kFirstFallDelay = 2, kFirstLidsDelay = 1;
  Ref<GameObject> paupieresRock;
  GameObject* eyelids() const { return paupieresRock.get(); }
};

class Rock3Moving : public RockMoving<Rock3Moving> {
 public:
  static constexpr float kFirstFallDelay = 3, kFirstLidsDelay = 2;
  Ref<GameObject> paupieresRock;
  GameObject* eyelids() const { return paupieresRock.get(); }
};

}  // namespace hf
