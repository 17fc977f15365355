/*
 * Runs the scythe's physics step: it counts the cooldown, reads the aim, turns the kit to that
 * side and then lets a release fire ability 0. InitWeapon must run first, as it stores the set-up
 * positions that the turning mirrors.
 */
#include "weapons/kits/scythe/scythe_cont.h"

namespace hf {

ScytheCont::ScytheCont() {
  handling = Handling::None;
  cooldownTint = kUsedTint;
}

void ScytheCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  mirror.take(hj.get());
  posXHj = mirror.posX();
  if (spIndic) posSp = spIndic->transform().local_position().x;
  if (spManche) posspIndic = spManche->transform().local_position().x;
}

void ScytheCont::fixed_update() {
  mirror.count_step();
  if (count_down() && tintsReady) show_ready();
  take_direction();
  face_aim(direction.x);
  arm_and_fire(0);
}

void ScytheCont::face_aim(float x) {
  if (x == 0) return;
  const float s = x > 0 ? 1.0f : -1.0f;
  mirror.face(s);
  // Positions come from the stored set-up x, not the current one, so repeating a side changes
  // nothing: 0.36 becomes -0.36 and stays there.
  for (auto [r, at] : {std::pair{spIndic.get(), posSp}, std::pair{spManche.get(), posspIndic}}) {
    if (!r) continue;
    const Vec3 p = r->transform().local_position();
    r->transform().set_local_position(Vec3{at * s, p.y, p.z});
  }
  if (spIndic) spIndic->flip_y = x > 0;
  if (spManche) spManche->flip_x = x < 0;
}

}  // namespace hf
