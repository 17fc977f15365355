/*
 * Fires a pooled projectile on activation. begin() runs first, because filling the pool and
 * launching read the variant, owner, team and aim it stores. The pool is filled on the first
 * activation, and a projectile is free for reuse once it is switched off.
 */
#include "weapons/framework/instante_projectil.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

void InstanteProjectil::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), shot, volume);
  if (!FirstTime) {
    FirstTime = true;
    fill_pool();
  }
  // With every projectile still switched on no shot leaves, though the sound and the recoil still
  // happen.
  for (auto& b : bullets)
    if (b && !b->game_object()->active_self()) {
      launch(*b);
      break;
    }
  if (Recoil && rb) rb->move_position(rb->position() + PowerHit * recoilForce * game_time().fixed_delta_time);
}

void InstanteProjectil::fill_pool() {
  GameObject* parent = parentWeap ? arme.get() : nullptr;
  for (auto& b : bullets) {
    GameObject* o = make_effect(numAb, parent, rb.get());
    b = o ? o->get_component<Rigidbody2D>() : nullptr;
  }
}

void InstanteProjectil::launch(Rigidbody2D& b) {
  Transform& t = b.transform();
  Transform* spawn = SpawnPoint ? &SpawnPoint->transform() : &transform();
  t.set_position(spawn->position());
  // Without DirArme, a PowerHit of (1, 0) and a defaultRot of 90 give 0 + 90 = 90 degrees, while
  // the impulse below is (-SpeedBullet, 0).
  float angle = DirArme ? spawn->rotation() + defaultRot : std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg + defaultRot;
  t.set_rotation(angle);
  t.set_position(t.position() + Vec3{rotate(defaultpos, angle), 0});
  // Drops the speed left from an earlier flight, which would otherwise add to the impulse.
  b.set_velocity({});
  b.game_object()->set_active(true);
  const Vec2 impulse = DirArme ? rotate(Vec2{SpeedBullet * xRatioRel, SpeedBullet * yRatioRel}, angle) : -PowerHit * SpeedBullet;
  b.add_force(impulse, ForceMode::Impulse);
}

void InstanteProjectil::fixed_update() { count_step(); }

}  // namespace hf
