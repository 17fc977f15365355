/*
 * Runs the glove power hit as one countdown. fixed_update reads and normalises the stick; when a
 * release clears PowerhitReady it starts both Cooldown and UltTime, and rocket then runs each step
 * while UltTime is above 0. rocket turns that count into flight, jets and return, with sk.Power as
 * the direction throughout. Cooldown outlasts the flight, and near its end it restores the colour
 * and frees the next release.
 */
#include "weapons/legacy/gauntlet.h"

#include "fighter/player_direction.h"

namespace hf {

namespace {
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr int kLockedFrom = 120, kFlightAbove = 121, kJetsAt = 119, kGreyAt = 110, kBackAt = 80;
constexpr float kHandFollow = 1.7f, kBodyFlight = 1.2f, kJetImpulse = 25;
constexpr float kBlast = 1060, kReach = 1.1f;

// Only the sprite and the collider are switched; the glove object itself stays active.
void show_glove(GameObject* glove, SpriteRenderer* sprite, bool on) {
  if (sprite) sprite->set_enabled(on);
  if (glove)
    if (auto* c = glove->get_component<Collider2D>()) c->set_enabled(on);
}
}  // namespace

void Gauntlet::start() {
  if (PointEffector2D* k = KnockBack.get()) k->set_force_magnitude(kBlast);
  if (CircleCollider2D* c = KnockBackTaille.get()) c->set_radius(kReach);
  if (HingeJoint2D* g = BoomGrab.get()) g->set_enabled(true);
  sk.set_up(*this, true);
}

void Gauntlet::tint_both(Color c) {
  LegacySkeleton::tint(imageGant.get(), c);
  LegacySkeleton::tint(autreImageGant.get(), c);
}

void Gauntlet::show_gloves(bool on) {
  show_glove(game_object(), imageGant.get(), on);
  show_glove(AutreGloves.get(), autreImageGant.get(), on);
}

void Gauntlet::fixed_update() {
  ++sk.timeFirsAtt;
  const PlayerDirection* d = Directionplayer.get();
  // This comes before read_input, so the other hand moves by the direction left from the step
  // before.
  if (d && d->ColTime > 0 && AutreMain)
    LegacySkeleton::shift(AutreMain->get_component<Rigidbody2D>(),
                          sk.direction * (speedMain / kHandFollow * LegacySkeleton::kStep));

  sk.read_input();
  sk.normalise();
  // After a release the aim stays locked until the count is below 120, so the jets at 119 leave
  // along the line of the flight.
  if (UltTime < kLockedFrom) sk.remember_aim();
  sk.arm(Cooldown <= 1);
  // The release needs no gate; its flag stays set until the reload has run down.
  const bool was_ready = sk.PowerhitReady;
  sk.release(true, !sk.aiming());
  if (was_ready && !sk.PowerhitReady) {
    tint_both(Color::white());
    sk.play(PowerAbility);
    UltTime = kUltTime;
    Cooldown = kReload;
  } else if (Cooldown > 0 && --Cooldown == 1) {
    // Reached 238 steps after the release (239 down to 1); arm runs before this countdown, so it
    // sees the 1 on the next step.
    sk.directionChosen = false;
    tint_both(Color::white());
    show_gloves(true);
  }
  if (UltTime > 0) rocket();
}

void Gauntlet::rocket() {
  const int old = UltTime--;
  const int u = UltTime;
  // Starting from 150 this holds for old values 150 to 122, so the gloves fly for 29 steps, the
  // release step included.
  if (old > kFlightAbove) {
    if (AutreGloves) LegacySkeleton::shift(AutreGloves->get_component<Rigidbody2D>(), sk.Power * (speed * LegacySkeleton::kStep));
    LegacySkeleton::shift(sk.rb.get(), sk.Power * (speed / kBodyFlight * LegacySkeleton::kStep));
    LegacySkeleton::show(Propulse1.get(), true);
    LegacySkeleton::show(Propulse2.get(), true);
  }
  if (u == kGreyAt) tint_both(kGrey);
  if (u == kJetsAt) {
    show_gloves(false);
    for (GameObject* o : {Propulse1.get(), Propulse2.get(), PunchJet1.get(), PunchJet2.get()}) LegacySkeleton::show(o, false);
    const float turned = LegacySkeleton::angle_of(sk.Power) + 90;
    if (GameObject* j = PunchJet1.get()) LegacySkeleton::launch_at(*j, transform().position2(), turned, sk.Power * kJetImpulse);
    if (GameObject* j = PunchJet2.get(); j && AutreGloves)
      LegacySkeleton::launch_at(*j, AutreGloves->transform().position2(), turned, sk.Power * kJetImpulse);
  }
  if (u == kBackAt) {
    tint_both(kGrey);
    show_gloves(true);
  }
}

}  // namespace hf
