/*
 * Carries out the flashlight's beam and light, and the growth of the light's cone. Both abilities
 * freeze the lamp's rotation on release and count the hold down each step through LampSteadier.
 * The beam traces a line every step and applies push and damage to what it meets, while the light
 * reuses the steadier's later beats to blink its cone. Each time the cone is switched on,
 * LaserFlash restarts its growth.
 */
#include "weapons/kits/flashlight/flashlight_abilities.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "weapons/framework/body_parts.h"

namespace hf {

void LampSteadier::steady(Rigidbody2D* lamp) {
  timeSteady = kFirstHold;
  if (lamp) lamp->set_constraints(lamp->constraints() | Constraints::FreezeRotation);
}

void LampSteadier::release_lamp(Rigidbody2D* lamp) {
  if (lamp) lamp->set_constraints(lamp->constraints() & ~Constraints::FreezeRotation);
}

// Needs steady() first: from 0 the count would go to -1 and miss the test. After steady() it
// returns true on calls 20, 30, 40 and so on. The turn is not frozen again, so the later beats
// only serve the caller.
bool LampSteadier::steady_step(Rigidbody2D* lamp) {
  if (--timeSteady != 0) return false;
  release_lamp(lamp);
  timeSteady = kNextHold;
  return true;
}

// ---- the beam ----

void flashlightAb::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    FirstTime = true;
    // Every team's body, weapon and third layers and the two neutral ones, less the owner's.
    layertouch = layers::mask(0) | layers::mask(layers::kTerrain);
    for (int t = 0; t < 4; ++t)
      layertouch |= layers::mask(layers::kTeamBody[t]) | layers::mask(layers::kTeamWeapon[t]) |
                    layers::mask(layers::kTeamThird[t]);
    // Without a valid team nothing is taken out of the mask.
    if (layers::valid_team(TeamAbi))
      layertouch &= ~(layers::mask(layers::kTeamBody[TeamAbi]) | layers::mask(layers::kTeamWeapon[TeamAbi]) |
                      layers::mask(layers::kTeamThird[TeamAbi]));
  }
  steady(rb.get());
  play_clip(source.get(), fire);
  hitParent = nullptr;
}

void flashlightAb::fixed_update() {
  --time;
  if (rb) {
    // The lamp's own down axis: its right axis turned by -90 degrees.
    const float a = rb->rotation() * kDeg2Rad;
    // At a rotation of 0 degrees this gives (0, -50), and at 90 degrees (50, 0).
    traceRay(rb->position(), Vec2{std::sin(a), -std::cos(a)} * kLength);
  }
  steady_step(rb.get());
  // Tested after the trace, because traceRay switches the beam and its end point on; in the
  // reverse order they would stay visible after the last step.
  if (time <= 0) {
    set_enabled(false);
    if (point) point->set_active(false);
    if (eclair) eclair->set_enabled(false);
    release_lamp(rb.get());
  }
}

bool flashlightAb::traceRay(Vec2 origin, Vec2 direction) {
  const RaycastHit2D hit = Physics2D::linecast(origin, origin + direction, layertouch);
  Vec2 end = origin + direction;
  if (hit) {
    end = hit.point;
    if (point) point->set_active(true);
    GameObject* parent = hit.game_object() ? hit.game_object()->parent_object() : nullptr;
    // Health is looked up again only when the parent of the object hit changes, not on every step.
    if (parent != hitParent.get()) {
      hitParent = parent;
      charHit = fighter_health(parent);
    }
    if (hit.rigidbody) {
      rbColl = hit.rigidbody;
      if (layers::is_body_layer(hit.rigidbody->game_object()->layer())) {
        const float len = direction.length();
        // `direction` includes the beam's length, so that is divided out to keep the push at 10
        // whatever the length; a near-zero one has no direction to push in.
        if (len > 0.00001f) hit.rigidbody->add_force(direction / len * kPush, ForceMode::Impulse);
        CharHP* own = playDir ? playDir->CharData.get() : nullptr;
        if (charHit && charHit.get() != own) {
          GameManager* gm = GameManager::get();
          charHit->ApplyDamage((gm ? gm->damageMult : 1) * kBurn);
        }
      }
    }
  } else if (point) {
    point->set_active(false);
  }
  if (point) point->transform().set_position(Vec3{end, point->transform().position().z});
  if (eclair) {
    eclair->set_position_count(2);
    eclair->set_position(0, Vec3{origin, 0});
    eclair->set_position(1, Vec3{end, 0});
    eclair->set_enabled(true);
  }
  return static_cast<bool>(hit);
}

// ---- the light ----

void flashLightAb2::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    FirstTime = true;
    // Entry 0 rather than numAbility: the light is the kit's second ability, but its effect list
    // has a single entry.
    cone = make_effect(0, arme.get(), rb.get());
    if (cone) {
      Transform& t = cone->transform();
      t.set_position(transform().position());
      t.set_rotation(transform().rotation());
      t.set_local_position(Vec3{0, t.local_scale().y / kConeOffset, 0});
    }
  }
  if (cone) cone->set_active(true);
  steady(rb.get());
  play_clip(source.get(), lightSound);
}

void flashLightAb2::fixed_update() {
  --time;
  // steady_step comes first so that the count runs even without a cone. The cone goes off on step
  // 20, on at 30 and off at 40, for as long as the ability lasts.
  if (steady_step(rb.get()) && cone) cone->set_active(!cone->active_self());
  if (time <= 0) {
    set_enabled(false);
    if (cone) cone->set_active(false);
    release_lamp(rb.get());
  }
}

// ---- the cone ----

void LaserFlash::awake() { MaxSpeed = speed; }

void LaserFlash::on_enable() {
  size = 0;
  speed = MaxSpeed;
}

void LaserFlash::fixed_update() {
  Transform& t = transform();
  if (!joined_) {
    joined_ = true;
    // The first showing grows from the scale the cone already has; later ones start from the 0 set
    // in on_enable.
    size = t.local_scale().y;
    if (hj && eff) {
      hj->set_connected_body(eff->rbLink.get());
      hj->set_enabled(true);
    }
  }
  if (rb && eff && eff->rbLink) rb->set_rotation(eff->rbLink->rotation());
  const Vec3 s = t.local_scale();
  // `size` can fall below zero while the cone shrinks; only the scale applied is held at 0.01.
  t.set_local_scale(Vec3{s.x, std::max(size, kThinnest), s.z});
  size += speed;
  // A contact sets the speed to -MaxSpeed and it climbs back from there. With a MaxSpeed of 0.5,
  // the length falls for about ten steps before it grows again.
  if (speed < MaxSpeed) speed += kRegrow;
}

}  // namespace hf
