/*
 * Runs the lollipop's cooldown colours and its dash, which runs out, grabs a fighter or recoils
 * off a weapon. activated arms the dash, fixed_update advances whichever phases are flagged, and
 * on_collision_enter switches from the dash to the grab or the recoil. Dash, Attack and recul
 * select the phases, while RotateTime serves both as the attack's countdown and as the recoil's
 * marker. The damage and damage reduction changed by a grab are put back through restore_carry.
 */
#include "weapons/kits/lollipop/lollipop_cont.h"

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/framework/body_parts.h"

namespace hf {

LollipopCont::LollipopCont() { handling = Handling::PerStep; }

void LollipopCont::show_ready() {
  if (!sp.empty() && sp[0]) sp[0]->color = ready_colour();
  if (sp.size() > 1 && sp[1]) sp[1]->color = Color::white();
}

void LollipopCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  if (!sp.empty() && sp[0]) sp[0]->color = kUsedCandy;
  if (sp.size() > 1 && sp[1]) sp[1]->color = kUsedStripe;
  fire(ability(numAbility), numAbility);
}

void LollipopGrab::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), dashAbility, kDashVolume);
  if (!FirstTime) make_effects();
  restore_carry();  // a carry still under way ends here
  // Read after restore_carry, because during a carry DAMAGE holds kGrabDamage, which would
  // otherwise be saved as the base.
  if (weapData) baseDam = weapData->DAMAGE;
  if (effectPunch) {
    effectPunch->transform().set_local_position(Vec3{});
    effectPunch->set_active(true);
  }
  if (effectShot) {
    effectShot->transform().set_local_position(Vec3{});
    effectShot->set_active(false);
  }
  grab = false;
  Dash = true;
  Attack = false;
  RotateTime = 0;
  PowerAb = 0;
  owner_velocity(1, PowerHit * kOwnerLaunch);
}

void LollipopGrab::make_effects() {
  FirstTime = true;
  GameObject* holder = rbLollip ? rbLollip->game_object() : nullptr;
  effectPunch = make_effect(0, holder, rbLollip.get());
  effectShot = make_effect(1, holder, rbLollip.get());
  // Unlike the two glows, the blast gets no holder; recoil_step puts it at the lollipop's position
  // when it is launched.
  GameObject* b = make_effect(2, nullptr, rbLollip.get());
  blast = b ? b->get_component<Rigidbody2D>() : nullptr;
  const int hand = Lollip && Lollip->on_second_hand() ? 1 : 0;
  if (playDir) {
    bras = playDir->BrasR[static_cast<size_t>(hand)];
    main = playDir->mainsR[static_cast<size_t>(hand)];
    parts = {playDir->rb2, playDir->AvanceCorps};
    CharData = playDir->CharData;
  }
}

void LollipopGrab::fixed_update() {
  if (--time <= 0) set_enabled(false);
  if (Dash) dash_step();
  if (Attack) attack_step();
  if (recul) recoil_step();
}

void LollipopGrab::dash_step() {
  ++PowerAb;
  if (playDir) playDir->stunBras = kStun;
  // With TimeDash at 5 the force acts on steps 1 to 5; the dash itself lasts until step 40 unless
  // a contact ends it first.
  if (PowerAb <= TimeDash && rbLollip) rbLollip->add_force(PowerHit * kDashForce);
  turn_owner_behind();
  if (PowerAb == TimeEndDash) {
    Dash = false;
    owner_velocity(1 / kDashEndSlowDown, {});
    if (effectPunch) effectPunch->set_active(false);
    restore_carry();
  }
}

void LollipopGrab::attack_step() {
  Dash = false;
  const float a = PowerHit.x > 0 ? kSwing : -kSwing;
  for (Rigidbody2D* b : {main.get(), bras.get(), rbLollip.get()})
    if (b) b->add_force(rotate(Vec2{a, 0}, b->rotation()));
  // Tested before the decrement, so the lift covers the values 90 down to 81, which is ten steps.
  if (RotateTime > kLiftUntil && playDir && playDir->AvanceCorps) {
    Rigidbody2D& body = *playDir->AvanceCorps;
    body.move_position(body.position() + (PowerHit * -kLiftBack + Vec2{0, kLiftUp}) * game_time().fixed_delta_time);
  }
  --RotateTime;
  // Tested after the decrement, so 89 down to 30 gives the 60 carry steps; the last 30 steps swing
  // without carrying.
  if (RotateTime >= kCarryUntil && grab && rbLollip) {
    const Vec2 v = rbLollip->velocity();
    // Holds the speed around 20 m/s: 10 grows to 15, then to 22.5, whose square of about 506
    // exceeds 400, so the next step brings it back to 15.
    rbLollip->set_velocity(v.sqr_length() > kCarrySpeedSquared ? v / kCarryFactor : v * kCarryFactor);
    if (grabStick && grabStick->corps) grabStick->corps->move_position(rbLollip->position());
  }
  if (RotateTime <= 0) {
    Attack = false;
    if (grab && grabStick && grabStick->corps) grabStick->corps->set_velocity({});
    restore_carry();
  }
}

void LollipopGrab::recoil_step() {
  --DashReculBras;
  turn_owner_behind();
  if (rbLollip) {
    // Saved on the first recoil step only. A later read would already include FreezeRotation, and
    // the restore below would then leave the lollipop unable to turn.
    if (!rotationHeld_) {
      savedConstraints_ = rbLollip->constraints();
      rotationHeld_ = true;
    }
    rbLollip->set_constraints(savedConstraints_ | Constraints::FreezeRotation);
  }
  for (auto& p : parts)
    if (p) p->add_force(PowerHit * -kRecoilPush);
  if (DashReculBras > 0) return;
  if (blast && rbLollip) {
    blast->set_velocity({});
    blast->transform().set_position(Vec3{rbLollip->position(), 0});
    blast->game_object()->set_active(true);
    blast->add_force((playDir ? playDir->dirPower : Vec2{}) * kBlastImpulse, ForceMode::Impulse);
  }
  RotateTime = 0;
  recul = false;
  if (rbLollip && rotationHeld_) rbLollip->set_constraints(savedConstraints_);
  rotationHeld_ = false;
  if (effectShot) effectShot->set_active(false);
  play_clip(source.get(), Shot);
  restore_carry();
}

// The first fitting contact settles the dash, since both starts clear Dash. The layer is tested
// before the tag, so a weapon-tagged object on a body layer is grabbed.
void LollipopGrab::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o || !Dash || RotateTime > 0) return;
  if (layers::is_body_layer(o->layer()))
    start_grab(*o);
  else if (o->compare_tag(strings::kTagWeapon))
    start_recoil();
}

void LollipopGrab::start_recoil() {
  // attack_step does not count this down, as Attack is off here; DashReculBras does the counting
  // and recoil_step sets this back to 0.
  RotateTime = kRecoilSteps;
  recul = true;
  Dash = Attack = grab = false;
  DashReculBras = kRecoilSteps;
  for (auto& p : parts)
    if (p) p->set_velocity(PowerHit * -kRecoilKick);
  if (effectPunch) effectPunch->set_active(false);
  if (effectShot) effectShot->set_active(true);
  play_clip(source.get(), prepShot);
}

void LollipopGrab::start_grab(GameObject& struck) {
  Dash = false;
  Attack = true;
  RotateTime = kAttackSteps;
  // If no health is found, the swing still runs its 90 steps but nothing is carried.
  grabStick = fighter_health(&struck);
  grab = grabStick != nullptr;
  // Keeps the values of a carry already in force from being saved as the originals. A damRedu of 1
  // becomes 0.85 and later returns to 1; one of 0.1 or less is left alone.
  if (!carrying_) {
    if (weapData) weapData->DAMAGE = kGrabDamage;
    if (CharData) {
      savedRedu_ = CharData->damRedu;
      if (CharData->damRedu > 0.1f) CharData->damRedu = kGrabRedu;
    }
    carrying_ = true;
  }
  if (effectPunch) effectPunch->set_active(false);
}

// Does nothing unless a carry is in force, so the ends of the dash, the attack and the recoil call
// it without checking.
void LollipopGrab::restore_carry() {
  if (!carrying_) return;
  carrying_ = false;
  if (weapData) weapData->DAMAGE = baseDam;
  if (CharData && CharData->damRedu > 0.1f) CharData->damRedu = savedRedu_;
}

void LollipopGrab::turn_owner_behind() {
  if (!rbLollip || !playDir) return;
  const float r = rbLollip->rotation() + kTurn;
  for (Rigidbody2D* b : {playDir->tete.get(), parts[0].get(), parts[1].get()})
    if (b) b->move_rotation(r);
}

// Scales first and then adds: the launch passes a factor of 1 to keep the present motion, and the
// dash's end passes a zero vector to slow it without a push.
void LollipopGrab::owner_velocity(float factor, Vec2 add) {
  if (!CharData) return;
  for (auto& b : CharData->allRb)
    if (b) b->set_velocity(b->velocity() * factor + add);
}

}  // namespace hf
