// A weapon that turns to the side its owner aims at by mirroring, in its own frame, its end of
// the hinge that holds it (MirroredHinge) and the places of its sprites, and by flipping those
// sprites; at an aim of exactly 0 in x it keeps its side.
#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/mirrored_hinge.h"

namespace hf {

class SideFacing {
 public:
  enum class Flip { UpsideDown, LeftToRight };
  struct Part {
    Ref<SpriteRenderer> sprite;
    Flip flip = Flip::UpsideDown;
    float x = 0;  // its local x when facing right
  };

  MirroredHinge hinge;
  std::vector<Part> parts;

  // Takes the facing-right values from the template as it stands (facing right) after set-up.
  void record(HingeJoint2D* hj, std::vector<Part> sprites);
  // Once a physics step, before face().
  void count_step() { hinge.count_step(); }
  // Turns to the side of `x` (its sign), if it is not already there.
  void face(float x);
  float side() const { return hinge.side(); }
};

}  // namespace hf
