/*
 * Runs two blades that can leave the hands and come back. An enabled hinge means a blade is in
 * hand: a throw disables it, pull_back enables it again, and the charge reads it to decide whether
 * the electric line may start. Each physics step measures both squared distances before pull_back
 * uses them. The throw and the catch both reset the blade's step count.
 */
#include "weapons/kits/twin_blades/blades_cont.h"

#include <cmath>

#include "core/names.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "weapons/framework/thrown_part.h"

namespace hf {

BladesCont::BladesCont() {
  initShape.switch_off_first = false;
  initShape.keep_part = false;
  initShape.claim = SlotClaim::BothHands;
}

void BladesCont::awake() {
  if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
}

void BladesCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  // Blade 2 leaves blade 1's hierarchy so that each swings on its own hand.
  if (rbBlades[1]) rbBlades[1]->transform().set_parent(transform().parent());
  for (auto& m : telep) thrown::mark_flying(m.get(), false);
  if (Indic) {
    if (playdirPl && playdirPl->tete) Indic->Joueur = playdirPl->tete->game_object();
    Indic->transform().set_parent(nullptr);
  }
  if (eff) eff->Init(rbAttached.get(), playdirPl, NumTeam);
}

void BladesCont::start() {
  WeaponController::start();
  // With no parent, local scale equals world scale, which charge relies on when it sizes the area.
  if (elec) elec->transform().set_parent(nullptr);
  if (Line) Line->transform().set_parent(nullptr);
}

// The line and the area left this object's hierarchy in start, so switching the weapon off would
// not hide them by itself.
void BladesCont::on_disable() { line_on(false); }

void BladesCont::line_on(bool on) {
  if (Line) Line->game_object()->set_active(on);
  if (elec && !on) elec->set_active(false);
}

void BladesCont::set_line_points() {
  if (!Line || !rbBlades[0] || !rbBlades[1]) return;
  Line->set_position_count(2);
  Line->set_position(0, Vec3{rbBlades[0]->position(), 0});
  Line->set_position(1, Vec3{rbBlades[1]->position(), 0});
}

// L is a squared length: a 20 m line has L = 400, falls in the band above 250 and gets a scale of
// 400 / 20 = 20; a 4 m line gets 16 / 10 = 1.6.
float BladesCont::elec_divisor(float L) {
  if (L > 3000) return 100;
  if (L > 1000) return 65;
  if (L > 400) return 30;
  if (L > 250) return 20;
  if (L > 100) return 15;
  return 10;
}

// tempo counts whole steps in a float, so the equality tests are exact. With 200 and 50, the line
// starts at 200, the area follows from 201 and both go out at 250. A blade caught in between does
// not end the line early.
void BladesCont::charge() {
  tempo += 1;
  const float full = static_cast<float>(DelayUlt);
  if (spIndic) {
    const float c = tempo / (full / kIndicatorGrowth);
    spIndic->transform().set_local_scale(Vec3{c, c, 1});
    const float t = tempo * (tempo / full) / full;
    spIndic->color = Color{0, t, t, 1};
  }
  if (tempo == full) {
    if (in_hand(0) && in_hand(1)) {
      tempo -= 1;  // full, waiting for a blade to be out
    } else {
      set_line_points();
      line_on(true);
      play_clip(source.get(), elecLine);
    }
  }
  if (tempo > full && Line && elec) {
    elec->set_active(true);
    set_line_points();
    const Vec2 a = Line->get_position(0).xy(), b = Line->get_position(1).xy();
    const Vec2 d = b - a;
    const float L = d.sqr_length();
    Transform& t = elec->transform();
    t.set_rotation(std::atan2(d.y, d.x) * kRad2Deg);
    t.set_position(Vec3{(a + b) * 0.5f, 0});
    t.set_local_scale(Vec3{L / elec_divisor(L), kElecHeight, kElecDepth});
  }
  if (tempo == full + static_cast<float>(DurationUlt)) {
    tempo = 0;
    line_on(false);
  }
}

void BladesCont::pull_back(int i, float d, int32_t& count) {
  Rigidbody2D* blade = rbBlades[static_cast<size_t>(i)].get();
  Rigidbody2D* h = hand(i);
  if (!blade || !h || in_hand(i)) return;
  ++count;
  // d is already squared, so the force grows with the cube of the distance: with a factor of 2.7
  // it is 7.29 * 100 * 10 / 60 = 121.5 at 10 m, but about 1 at 2 m.
  blade->add_force(retrunspeed * (d * retrunspeed * (h->position() - blade->position())) / 60);
  // A fresh throw is still within 5 m of the hand; without the wait of more than 30 steps it would
  // be caught at once.
  if (d < kCatchSquared && count > kNoCatchSteps) {
    blade->set_rotation(h->rotation());
    hjs[static_cast<size_t>(i)]->set_enabled(true);
    thrown::mark_flying(telep[static_cast<size_t>(i)].get(), false);
    count = 0;
  }
}

void BladesCont::fixed_update() {
  if (count_down())
    for (auto& s : sp)
      if (s) s->set_enabled(true);
  take_direction();
  arm_and_fire(0);
  auto sq = [&](int i) {
    Rigidbody2D* h = hand(i);
    Rigidbody2D* b = rbBlades[static_cast<size_t>(i)].get();
    return h && b ? (h->position() - b->position()).sqr_length() : 0.0f;
  };
  Dist1 = sq(0);
  Dist2 = sq(1);
  charge();
  pull_back(0, Dist1, Count1);
  pull_back(1, Dist2, Count2);
  // Comes after charge, which may have switched the area on in this same step.
  if (playDir && playDir->CharData && playDir->CharData->Hp < 0) line_on(false);
  thrown::cap_speed(rbBlades[1].get(), kSquaredSpeedCap);
  thrown::cap_speed(rbBlades[0].get(), kSquaredSpeedCap);
}

void BladesCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  fire(DashAttack.get(), numAbility);
}

void BladesAbility::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(timeAb);
  FirstTime = true;
  BladesCont* c = blades.get();
  if (!c) return;
  for (int i = 0; i < 2; ++i) {
    if (!c->in_hand(i)) continue;
    Rigidbody2D* b = c->rbBlades[static_cast<size_t>(i)].get();
    c->hjs[static_cast<size_t>(i)]->set_enabled(false);
    if (b) {
      // Clears the swing, so that the launch comes from the impulse alone.
      b->set_velocity({});
      b->add_force(PowerHit * LaunchSpeed * kThrowFactor, ForceMode::Impulse);
      b->add_torque(LaunchSpeed * kSpinFactor);
    }
    thrown::mark_flying(c->telep[static_cast<size_t>(i)].get(), true);
    (i == 0 ? c->Count1 : c->Count2) = 0;
    if (i == 0) play_clip(source.get(), lance);
    break;
  }
}

}  // namespace hf
