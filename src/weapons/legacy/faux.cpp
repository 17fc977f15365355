/*
 * Drops flames on a timer and arms them on a release. A repeating call places a free flame at the
 * indicator's position; a release then switches on the damage, the following and the push of the
 * flames that are out at that moment. The same release starts a ring that shrinks and stays
 * centred on the weapon until the count falls to 170. Flames dropped later are not touched until
 * the next release.
 */
#include "weapons/legacy/faux.h"

#include <algorithm>

#include "platform/physics/effector.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/followers.h"

namespace hf {

namespace {
constexpr Color kReloadTint{0, 0, 0, 1};
constexpr int kRingUntil = 170;
constexpr float kLeastRadius = 0.01f;
}  // namespace

void Faux::start() {
  sk.set_up(*this, true);
  LegacySkeleton::tint(symboleUlt.get(), isBlue ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1});
  for (auto& f : Fire) LegacySkeleton::detach(f.get());
  invoke_repeating("ReleaseFlame", kFirstFlame, kFlameEvery, [this] { ReleaseFlame(); });
}

void Faux::ReleaseFlame() {
  GameObject* flame = LegacySkeleton::free_element(Fire);
  // With the pool used up, or no indicator to mark the place, this call drops nothing.
  if (!flame || !symboleUlt) return;
  flame->transform().set_position(Vec3{symboleUlt->transform().position2(), flame->transform().position().z});
  // The body gets the same place as the transform before the flame is switched on, so it does not
  // start from where it last was.
  if (auto* b = flame->get_component<Rigidbody2D>()) b->set_position(symboleUlt->transform().position2());
  flame->set_active(true);
}

void Faux::fixed_update() {
  LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);  // the aim of the step before
  ++sk.timeFirsAtt;
  --Cooldown;
  sk.aim();
  const bool gate = Cooldown <= 0;
  if (gate) LegacySkeleton::tint(symboleUlt.get(), isBlue ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1});
  sk.arm(gate);
  sk.release(gate, !sk.aiming());
  if (sk.take_release()) release();
  // The release step falls in here too, so the ring first shrinks in the same step that set its
  // full radius.
  if (Cooldown > kRingUntil)
    if (GameObject* ring = ObjectEnvoi.get()) {
      // The radius would pass zero on the 94th step: it stops at a small positive size instead.
      if (auto* cc = ring->get_component<CircleCollider2D>()) cc->set_radius(std::max(cc->radius() - kRingShrink, kLeastRadius));
      ring->transform().set_position(Vec3{transform().position2(), ring->transform().position().z});
    }
}

void Faux::release() {
  sk.play(PowerAbility);
  Cooldown = kReload;
  if (GameObject* ring = ObjectEnvoi.get()) {
    ring->transform().set_position(Vec3{transform().position2(), ring->transform().position().z});
    ring->transform().set_rotation(transform().rotation());
    ring->set_active(true);
    // Needed at each release, as the previous ring left the radius shrunk.
    if (auto* cc = ring->get_component<CircleCollider2D>()) cc->set_radius(kRingRadius);
  }
  LegacySkeleton::tint(symboleUlt.get(), kReloadTint);
  for (auto& f : Fire) {
    GameObject* flame = f.get();
    if (!flame || !flame->active_self()) continue;
    if (auto* area = flame->get_component<ColisionAera>()) {
      area->set_enabled(true);
      area->DAMAGE = kFlameDamage;
    }
    if (auto* follow = flame->get_component<Follow>()) follow->set_enabled(true);
    if (auto* ae = flame->get_component<AreaEffector2D>()) ae->set_force_magnitude(kFlamePush);
  }
}

}  // namespace hf
