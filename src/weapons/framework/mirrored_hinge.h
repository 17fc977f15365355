// A hinge whose weapon end jumps to the mirror image of its set-up x (or y) when the kit turns to the
// other side. Only the weapon's end moves; the limb's end stays on the limb. Left to place
// itself, the limb's end would take in however far the weapon hangs off at that moment, and
// every turn would hold the weapon a little further from the hand. Before the hinge's first
// build (the steps right after mounting) it still places itself on the new anchor.
#pragma once

#include "platform/physics/physics.h"

namespace hf {

class MirroredHinge {
 public:
  static constexpr int kBuiltSteps = 2;  // physics steps after mounting by which the hinge is built

  // At set-up, with the template's anchor facing right. Kits whose weapon points along its own
  // x (a fist) mirror the anchor's y instead.
  void take(HingeJoint2D* j, bool mirrors_y = false) {
    joint_ = j;
    side_ = 1;
    steps_ = 0;
    mirrors_y_ = mirrors_y;
    if (j) {
      posX_ = j->anchor().x;
      posY_ = j->anchor().y;
      j->set_auto_configure_connected_anchor(true);
    }
  }
  // Each physics step, before face().
  void count_step() {
    if (steps_ <= kBuiltSteps) ++steps_;
  }
  // Puts the weapon's end at x (or y) = side x its set-up value (side 1 right, -1 left).
  void face(float side) {
    if (side == side_) return;
    side_ = side;
    HingeJoint2D* j = joint_.get();
    if (!j) return;
    const Vec2 limb = j->connected_anchor();
    const bool built = steps_ > kBuiltSteps;
    if (built) j->set_auto_configure_connected_anchor(false);
    j->set_anchor(mirrors_y_ ? Vec2{j->anchor().x, posY_ * side} : Vec2{posX_ * side, j->anchor().y});
    if (built) j->set_connected_anchor(limb);
  }
  float posX() const { return posX_; }
  float posY() const { return posY_; }
  float side() const { return side_; }

 private:
  Ref<HingeJoint2D> joint_;
  float posX_ = 0, posY_ = 0;
  bool mirrors_y_ = false;
  float side_ = 1;
  int steps_ = 0;
};

}  // namespace hf
