/*
 * Lets the handle go from the kit's hierarchy once the base class has set the kit up, then matches
 * its scale by a delayed call.
 */
#include "weapons/framework/handled_kit.h"

#include "platform/engine/engine.h"

namespace hf {

void HandledKit::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  free_handle();
  invoke("size", kSizeDelay, [this] { size(); });
}

void HandledKit::free_handle() {
  if (!rbManche) return;
  // The handle becomes the kit's sibling, so the kit's transform no longer carries it along.
  rbManche->transform().set_parent(transform().parent());
  rbManche->set_constraints(Constraints::None);
  if (headJoint) headJoint->set_connected_body(rbManche.get());
}

void HandledKit::size() {
  if (rbManche) rbManche->transform().set_local_scale(transform().local_scale());
}

void hang_head_on_handle(HingeJoint2D& joint, Vec2 at) {
  joint.set_anchor(at);
  // Switched off before the connected anchor is written, so that automatic placing does not
  // replace it.
  joint.set_auto_configure_connected_anchor(false);
  joint.set_connected_anchor(at);
  joint.set_use_limits(true);
  joint.set_limits(0, 0);
}

}  // namespace hf
