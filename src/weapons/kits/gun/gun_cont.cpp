/*
 * Steps the gun through its turn to the aimed side, its cooldown, the push of the stick, the burst
 * on release and the constant shots from a magazine. The controller counts shots and reloads,
 * while the burst ability keeps its own bullets and sends them out against the aim.
 */
#include "weapons/kits/gun/gun_cont.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

gunCont::gunCont() { cooldownTint = kUsedTint; }

void gunCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                         int equipedPart) {
  // The base call comes first because the colours below are looked up with the member numTeam, not
  // with the argument.
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  facing.record(hj.get(), {{spGun}, {sp2}, {spIndic, SideFacing::Flip::LeftToRight}});
  if (spIndic && colTeamIndic) spIndic->color = colTeamIndic->at(numTeam);
  if (spGun && colTeam) spGun->color = colTeam->at(numTeam);
  if (eff) eff->Init(Rb.get(), playdirPl, numTeam);
}

void gunCont::fixed_update() {
  facing.count_step();
  const bool cooled = count_down();
  // The reload's 50 steps are over when the count, set to -50, is back at 0.
  if (TimeShoot == 0 && Reload) Reload->set_active(false);
  if (playDir) facing.face(playDir->direction.x);
  if (cooled) show_ready();
  take_direction();
  push_weapon();
  arm_and_fire(0);
  constant_fire();
}

// The first magazine fires with NumShoot at 0, 1, 2 and 3, and the fifth due shot becomes the
// reload. That leaves the count at 1, so the next magazine fires three.
void gunCont::constant_fire() {
  if (!constant_shot_due()) return;
  if (NumShoot < kMagazine) {
    constant_shot();
  } else {
    if (Reload) Reload->set_active(true);
    TimeShoot = -kReloadSteps;
    NumShoot = 0;
  }
  // The reload step counts as a shot: every later magazine holds one fewer.
  ++NumShoot;
}

void gunTrileShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), tripleShot);
  // The bullets are made once and reused: a new burst takes the same bodies back to the muzzle,
  // even from mid-flight.
  if (!FirstTime) {
    FirstTime = true;
    for (auto& b : bullets) {
      GameObject* o = make_effect(numAb, gun ? gun->game_object() : nullptr, rb.get());
      b = o ? o->get_component<Rigidbody2D>() : nullptr;
    }
  }
  // Bullets point along their own +y, hence the 90 degrees. An aim of (1, 0) gives a = 0 and first
  // = 90, which faces -x, the way the negative impulse sends bullet 0.
  const float a = std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg;
  float first = a + 90;
  float d = angleDispers;
  for (size_t i = 0; i < bullets.size(); ++i) {
    if (!bullets[i]) continue;
    if (i == 0) {
      shoot(*bullets[0], first, PowerHit * SpeedBullet * -kSpeedFactor);
      first = bullets[0]->transform().rotation();
      continue;
    }
    // The offsets alternate and widen: with 9 degrees between neighbours and first = 90, the turns
    // are 81, 99, 72, 108.
    const float turn = first - d;
    shoot(*bullets[i], turn, rotate(Vec2{0, SpeedBullet * kSpeedFactor}, turn));
    d = d > 0 ? -d : angleDispers - d;
  }
  // The shots leave against the aim, so the kick moves the gun along it.
  if (rb) rb->move_position(rb->position() + PowerHit * recoil * game_time().fixed_delta_time);
}

void gunTrileShot::shoot(Rigidbody2D& b, float degrees, Vec2 impulse) {
  GameObject* o = b.game_object();
  o->set_active(false);
  Transform& t = o->transform();
  t.set_position(sp ? sp->transform().position() : transform().position());
  t.set_rotation(degrees);
  o->set_active(true);
  b.add_force(impulse, ForceMode::Impulse);
}

void gunTrileShot::fixed_update() { count_step(); }

}  // namespace hf
