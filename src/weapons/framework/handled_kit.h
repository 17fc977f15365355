// Kits held by a handle body of their own: the hinge to the hand sits on the handle, and the
// weapon body (the head) hangs on the handle by a joint. Once the kit is placed, the handle
// leaves the kit's hierarchy so that each body swings by its own joint, and 0.1 s later it takes
// the kit's scale, whatever its template gave it.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class HandledKit : public KitController {
 public:
  static constexpr float kSizeDelay = 0.1f;  // seconds after InitWeapon

  Ref<Rigidbody2D> rbManche;  // the handle, which the hinge `hj` joins to the hand
  Ref<Joint2D> headJoint;     // on the weapon body, to the handle

  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;

 protected:
  // The handle out of the kit's hierarchy, free to turn, with the head joined to it.
  void free_handle();
  void size();
};

// Sets up `joint`, on the weapon body, to hold the head rigidly on the handle at `at` (the same
// point of both, as the template lays the two out in one frame), wherever the head is when
// the joint is built.
void hang_head_on_handle(HingeJoint2D& joint, Vec2 at);

}  // namespace hf
