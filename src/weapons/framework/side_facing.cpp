/*
 * Mirrors a weapon's hinge and sprites about the places recorded at set-up, with the hinge keeping
 * the current side for both.
 */
#include "weapons/framework/side_facing.h"

namespace hf {

void SideFacing::record(HingeJoint2D* hj, std::vector<Part> sprites) {
  hinge.take(hj);
  parts = std::move(sprites);
  for (Part& p : parts)
    if (p.sprite) p.x = p.sprite->transform().local_position().x;
}

void SideFacing::face(float x) {
  if (x == 0) return;
  const float s = x > 0 ? 1.0f : -1.0f;
  // The side must be compared before hinge.face(), which overwrites it.
  if (s == hinge.side()) return;
  hinge.face(s);
  for (Part& p : parts) {
    if (!p.sprite) continue;
    Transform& t = p.sprite->transform();
    const Vec3 at = t.local_position();
    // Worked from the recorded x, so turns do not add up: 0.3 becomes -0.3 on the left and 0.3
    // again on the right.
    t.set_local_position(Vec3{p.x * s, at.y, at.z});
    (p.flip == Flip::UpsideDown ? p.sprite->flip_y : p.sprite->flip_x) = s < 0;
  }
}

}  // namespace hf
