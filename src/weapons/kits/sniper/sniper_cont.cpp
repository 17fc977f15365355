/*
 * Turns the rifle to the aim's side, shows the sight, fires pooled bullets and settles what a
 * bullet does on a hit. The controller's fixed_update() reads the stick, counts the cooldown and
 * fires; ShootSniper then places one idle bullet and drives it off. A bullet that bursts switches
 * itself off and so becomes free for another shot. It also refers back to the controller, so that
 * a hit on a weapon or a fighter can change the cooldown in TimeAbilityActive.
 */
#include "weapons/kits/sniper/sniper_cont.h"

#include <algorithm>
#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "weapons/effects/effect_support.h"
#include "weapons/framework/body_parts.h"

namespace hf {

SniperCont::SniperCont() {
  firesLoaded = true;
  tintsReady = false;
  cooldownTint = Color::black();
}

void SniperCont::awake() { source = shared_sound_source(); }

void SniperCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  mirror1.take(hj1.get());
  mirror2.take(hj2.get());
  posXHj = mirror1.posX();
  posX2Hj = mirror2.posX();
  // The x offsets are kept as built; face_aim() multiplies these saved values by 1 or -1, so
  // repeated turns do not add up.
  if (spRifle) posSp = spRifle->transform().local_position().x;
  if (spSniper) posspIndic = spSniper->transform().local_position().x;
  if (viseur) posspViseur = viseur->transform().local_position().x;
  // The second hand follows the rifle wherever it turns.
  if (Rigidbody2D* hand2 = playdirPl ? playdirPl->mainsR[1].get() : nullptr)
    if (auto* own = hand2->game_object()->get_component<HingeJoint2D>()) own->set_use_limits(false);
}

void SniperCont::start() {
  KitController::start();
  log::debug(game_object()->name(), ": ability ", AbilityActive, " loaded");
  tint(ready_colour());
}

void SniperCont::fixed_update() {
  mirror1.count_step();
  mirror2.count_step();
  take_direction();
  if (count_down()) {
    tint(ready_colour());
    play_clip(source.get(), recharge);
  }
  push_weapon();
  arm_and_fire(loaded());
  face_aim(direction.x);
  aim_sight();
}

void SniperCont::face_aim(float x) {
  // An aim near the vertical keeps the last side; otherwise small stick movements would flip the
  // rifle back and forth.
  if (x >= -kFacingDeadZone && x <= kFacingDeadZone) return;
  const float side = x > 0 ? 1.0f : -1.0f;
  mirror1.face(side);
  mirror2.face(side);
  for (auto [o, at] : {std::pair{spRifle ? spRifle->game_object() : nullptr, posSp},
                       std::pair{spSniper ? spSniper->game_object() : nullptr, posspIndic},
                       std::pair{viseur.get(), posspViseur}}) {
    if (!o) continue;
    const Vec3 p = o->transform().local_position();
    o->transform().set_local_position(Vec3{at * side, p.y, p.z});
  }
  // Rotated to point left, the sprites would be upside down; the flip sets them upright.
  for (auto* r : {spRifle.get(), spSniper.get()})
    if (r) r->flip_y = side < 0;
}

void SniperCont::aim_sight() {
  if (!viseur) return;
  const bool show = TimeAbilityActive <= 0 && direction != Vec2{};
  viseur->set_active(show);
  if (show && playDir)
    viseur->transform().set_rotation(std::atan2(playDir->dirPower.y, playDir->dirPower.x) * kRad2Deg);
}

void ShootSniper::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), shot);
  if (!FirstTime) {
    FirstTime = true;
    for (auto& b : bullets) {
      GameObject* o = make_effect(numAb, arme.get(), rb.get());
      b = o ? o->get_component<Rigidbody2D>() : nullptr;
      if (auto* bull = o ? o->get_component<BullSn>() : nullptr) bull->sniperData = sniper;
    }
  }
  const float dt = game_time().fixed_delta_time;
  for (auto& b : bullets) {
    // An active bullet is still in flight and is left alone. When none is idle the loop fires
    // nothing, though the shot's sound has been played.
    if (!b || b->game_object()->active_self()) continue;
    Transform& t = b->transform();
    t.set_position(SpawnPoint ? SpawnPoint->transform().position() : transform().position());
    t.set_position(t.position() + Vec3{rotate(defaultpos, t.rotation()), 0});
    // Clears what is left of an earlier flight, which would otherwise add to the new impulse.
    b->set_velocity({});
    b->game_object()->set_active(true);
    b->add_force(-PowerHit * SpeedBullet, ForceMode::Impulse);
    if (playDir && playDir->AvanceCorps) playDir->AvanceCorps->add_force(PowerHit * kBodyKick, ForceMode::Impulse);
    if (rb) rb->move_position(rb->position() - PowerHit * SpeedBullet * dt);
    break;
  }
  if (Recoil && rb) rb->move_position(rb->position() + PowerHit * recoilForce * dt);
}

void ShootSniper::fixed_update() { count_step(); }

void BullSn::start() {
  if (!source) source = shared_sound_source();
  // Detached from the bullet, the blast stays visible and in place when the bullet is switched
  // off.
  if (Explose) Explose->transform().set_parent(nullptr);
}

void BullSn::fixed_update() {
  // Saved each step, because by the time a collision is reported the impact has already changed
  // the body's velocity.
  if (rb) Speed = rb->velocity();
}

void BullSn::explode(Color particles, float push) {
  if (ls) ls->config.start_color = particles;
  if (peExpl) peExpl->set_force_magnitude(push);
  if (!Explose) return;
  Explose->set_active(false);  // one still showing starts over
  Explose->transform().set_position(transform().position());
  Explose->set_active(true);
}

void BullSn::on_collision_enter(const Collision2D& col) {
  GameObject* other = col.game_object;
  if (!other) return;
  SniperCont* rifle = sniperData.get();
  // Tested before the body layers, so a weapon on such a layer counts as a weapon and not as a
  // body hit.
  if (other->compare_tag(strings::kTagWeapon)) {
    game_object()->set_active(false);
    if (rifle) rifle->TimeAbilityActive = static_cast<int>(static_cast<float>(rifle->TimeAbilityActive) / kWeaponCut);
    explode(Color::black(), kWeaponBlast);
    return;
  }
  if (layers::is_body_layer(other->layer())) {
    float factor;
    if (other->compare_tag(strings::kTagHead)) {
      // A head hit sets the cooldown to a fixed rest, whatever was left; a body hit divides what
      // was left, and the cast drops the fraction.
      if (rifle) rifle->TimeAbilityActive = kHeadShotLeft;
      explode(colEx, 0);
      play_clip(source.get(), h);
      factor = kHeadPush;
    } else {
      if (rifle) rifle->TimeAbilityActive = static_cast<int>(static_cast<float>(rifle->TimeAbilityActive) / kBodyCut);
      explode(Color{colEx.r / 1.2f, colEx.g / 3, colEx.b / 1.2f, 1}, 0);
      play_clip(source.get(), c, 0.2f);
      factor = kBodyPush;
    }
    game_object()->set_active(false);
    // Once per flight, also when the bullet meets several parts of one fighter in one step.
    if (!eject) {
      CharHP* hp = fighter_health(other);
      if (Rigidbody2D* corps = hp ? hp->corps.get() : nullptr) {
        corps->add_force(Speed * factor, ForceMode::Impulse);
        CorpsDeAutreStick = corps;
      }
      eject = true;
    }
    return;
  }
  if (other->layer() == layers::kTerrain || other->compare_tag(strings::kTagGround) ||
      other->compare_tag(strings::kTagBounceGround)) {
    const Vec2 point = col.contact_count > 0 ? col.contacts[0].point : other->transform().position2();
    // Points from the contact to the bullet's centre, roughly the surface's outward normal. A
    // head-on hit therefore gives an angle near 180 degrees, a graze one near 90.
    const Vec2 out = transform().position2() - point;
    float angle = 0;
    // A bullet at rest or a contact at its centre would divide by zero, so the angle stays 0. The
    // clamp keeps rounding from handing acos a value beyond 1, which would give NaN.
    if (Speed.length() * out.length() >= 1e-15f)
      angle = std::acos(std::clamp(dot(Speed, out) / (Speed.length() * out.length()), -1.0f, 1.0f)) * SniperCont::kRad2Deg;
    if (angle > kFrontal) {
      if (!source) source = shared_sound_source();
      play_clip(source.get(), e, 0.4f);
      explode(Color::black(), kWallBlast);
      game_object()->set_active(false);
    } else {
      // A glancing bullet stays active and flies on, with just a sound.
      play_clip(source.get(), s);
    }
  }
}

}  // namespace hf
