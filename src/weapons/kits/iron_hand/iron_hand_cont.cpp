/*
 * Runs one ability object with three powers and keeps the fist turned to the side of the aim. The
 * controller mirrors hinge, picture and indicator together, starting from the pose stored by
 * InitWeapon. The ability creates its effects on first use, starts the chosen power in activated
 * and carries it on step by step in fixed_update.
 */
#include "weapons/kits/iron_hand/iron_hand_cont.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

const ColorSheme& iron_hand_power_colours() {
  static const ColorSheme palette{{Color{1, 0.35f, 0.05f}, Color{0.35f, 0.7f, 1}, Color{1, 0.1f, 0.2f}}};
  return palette;
}

IronHandCont::IronHandCont() {
  drawnAbilities = kPowers;
  firesLoaded = true;
  oneAbility = true;
  passesNumber = true;
  cooldownTint = kUsedTint;
  colSch = &iron_hand_power_colours();
}

void IronHandCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                              int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  mirror.take(hj.get(), true);
  posYHj = mirror.posY();
  if (!sp.empty() && sp[0]) posIndicY = sp[0]->transform().local_position().y;
}

void IronHandCont::fixed_update() {
  mirror.count_step();
  KitController::fixed_update();
  if (direction.x > kFacingDeadZone)
    face_side(1);
  else if (direction.x < -kFacingDeadZone)
    face_side(-1);
}

void IronHandCont::face_side(float side) {
  if (spSkin) spSkin->flip_y = side < 0;
  if (side == mirror.side()) return;
  mirror.face(side);
  if (!sp.empty() && sp[0]) {
    Transform& t = sp[0]->transform();
    const Vec3 p = t.local_position();
    // Scaled from the mounted height, not the current one, so turns do not add up: 0.09 becomes
    // -0.09, then 0.09 again.
    t.set_local_position(Vec3{p.x, posIndicY * side, 0});
  }
}

void IronHandAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    FirstTime = true;
    // The numbers index the effect list: flame, fire shot, thrust, laser shot.
    obj[0] = make_effect(0, arme.get(), rb.get());
    GameObject* fire_shot = make_effect(1, nullptr, rb.get());
    obj[1] = make_effect(2, arme.get(), rb.get());
    GameObject* laser_shot = make_effect(3, nullptr, rb.get());
    bullets[0] = fire_shot ? fire_shot->get_component<Rigidbody2D>() : nullptr;
    bullets[1] = laser_shot ? laser_shot->get_component<Rigidbody2D>() : nullptr;
  }
  switch (numAb) {
    case 2:
      launch_here(bullets[1].get(), PowerHit * laserSpeed);
      play_clip(source.get(), laser);
      break;
    case 1:
      place_here(obj[1].get(), kTurn);
      play_clip(source.get(), fire);
      break;
    case 0:
      place_here(obj[0].get(), kTurn);
      timeSteady = kSteadySteps;
      play_clip(source.get(), fire);
      break;
    default: break;
  }
}

void IronHandAbilities::fixed_update() {
  count_step();
  if (timeSteady >= 1) {
    --timeSteady;
    // atan2 gives radians and the body takes degrees: an aim of (0, 1) turns the fist to 90.
    if (rb) rb->move_rotation(std::atan2(PowerHit.y, PowerHit.x) * 57.29578f);
  }
  if (numAb == 0) {
    GameObject* flame = obj[0].get();
    Rigidbody2D* shot = bullets[0].get();
    if (!flame || !flame->active_in_hierarchy()) {
      if (shot) shot->game_object()->set_active(false);
    } else if (time % kFireEvery == 0) {
      // Along the fist's own x axis.
      const float a = transform().rotation() * kDeg2Rad;
      // One body serves every fire shot, so each launch takes back the last. The direction has
      // length 1, so fireSpeed applies in full whatever the aim, while the laser's impulse scales
      // with PowerHit.
      launch_here(shot, Vec2{std::cos(a), std::sin(a)} * fireSpeed);
    }
  }
  // kThrust is -405, so aiming fully down pushes the owner up with 405 newtons, and aiming up
  // pushes it down.
  if (numAb == 1 && obj[1] && obj[1]->active_in_hierarchy() && playDir && playDir->AvanceCorps)
    playDir->AvanceCorps->add_force(Vec2{0, playDir->direction.y * kThrust});
}

}  // namespace hf
