#include "weapons/legacy/fouet.h"

#include "core/names.h"
#include "platform/render/particle_system.h"

namespace hf {

void fouet::start() {
  if (LineRenderer* line = filDuYoyo.get()) nbFilCoin = line->position_count();
  if (PointEffector2D* k = KnockBack.get()) k->set_force_magnitude(kKnockBack);
  if (CircleCollider2D* c = KnockBackTaille.get()) c->set_radius(kKnockBackRadius);
  sk.set_up(*this, false);
}

Vec2 fouet::pull(Vec3 tip, Vec3 target) {
  const Vec3 to = target - tip;
  const float d2 = to.x * to.x + to.y * to.y + to.z * to.z;
  return Vec2{to.x, to.y} * (d2 * LegacySkeleton::kStep);
}

void fouet::fixed_update() {
  // 1. Counters.
  ++sk.timeFirsAtt;
  --Cooldown;
  --yoyoPower;
  // 2. The raw stick (or a bot's quarter direction).
  sk.read_input();
  const Vec2 aim = YoyoMoove();
  GameObject* arm = Bras.get();
  Rigidbody2D* tip = sk.rb.get();
  // 3. The target point.
  if (GameObject* target = PositionCible.get(); target && arm)
    target->transform().set_position(Vec3{arm->transform().position2() + aim * kReach, 0});
  if (tip) {
    // 4. The tip comes free once its start count has run out.
    if (yoyoPower <= 0) tip->set_constraints(Constraints::None);
    // 5. Steering.
    LegacySkeleton::push(tip, aim, speed);
    // 6. The pull toward the target grows with the cube of the distance (z counted too).
    if (GameObject* target = PositionCible.get())
      tip->add_force(pull(Vec3{tip->position(), tip->transform().position().z}, target->transform().position()));
  }
  // 7. Ready colours.
  if (Cooldown <= 0) {
    if (GameObject* y = YOYO.get())
      if (auto* ps = y->get_component<ParticleSystem>()) {
        ps->config.color_over_lifetime = true;
        ps->config.color_start = ps->config.color_end = IsBlue ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1};
      }
    LegacySkeleton::tint(ImageIsReady.get(), IsBlue ? Color{0, 0.3f, 1, 1} : Color{1, 0.3f, 0, 1});
  }
  // 8. Braking after a weapon contact.
  LegacySkeleton::brake_step(tip, stopCounter);
}

void fouet::on_collision_enter(const Collision2D& c) { LegacySkeleton::brake_on_weapon(c, sk.rb.get(), stopCounter); }

void fouet::late_update() {
  LineRenderer* line = filDuYoyo.get();
  GameObject* arm = Bras.get();
  Rigidbody2D* tip = sk.rb.get();
  if (!line || !arm || !tip || nbFilCoin < 4) return;
  // A new point list each frame: tip, twice the midpoint, arm.
  const Vec3 from{tip->position(), 0}, to{arm->transform().position2(), 0};
  std::vector<Vec3> points(static_cast<size_t>(nbFilCoin), to);
  points[0] = from;
  points[1] = points[2] = (from + to) * 0.5f;
  line->positions = std::move(points);
}

}  // namespace hf
