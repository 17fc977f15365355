// A spawner that every fireTime seconds drops the next idle object of its pool from 40 m,
// somewhere between MinPosition and MaxPosition of its own x. With every pooled object
// falling, it drops nothing.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hf {

class MeteoreApparition : public Behaviour<MeteoreApparition> {
 public:
  static constexpr float kDropHeight = 40;  // metres
  Vec2 blocPoolPosition{10, 3};  // carried; nothing reads it
  float fireTime = 10;           // seconds
  Ref<GameObject> bloc;          // the falling object copied into the pool
  float MinPosition = -10, MaxPosition = 10;
  int pooledAmount = 3;
  float xpos = 0;
  std::vector<Ref<GameObject>> pool;
  bool Enable = false;  // written by an older weapon script; nothing here reads it

  void start() override;
  void CreaBlocs();
};

}  // namespace hf
