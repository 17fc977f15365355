/*
 * Fires one of three powers per release and draws the next at once. StatePower holds the power to
 * come: tint_ready shows its colour on the symbol when the guitar is ready, and power uses it,
 * whitens the symbol and replaces it through next_power. fixed_update also keeps the laser and the
 * blast on the guitar and counts down the laser's rotation lock.
 */
#include "weapons/legacy/guitarre.h"

#include "platform/engine/random.h"
#include "weapons/legacy/ult_tints.h"

namespace hf {

namespace {
constexpr int kUnfreezeAt = 1;
}  // namespace

// The upper bound is excluded. With even draws, any power follows the laser one time in three, the
// laser follows the up-blast two times in three, and the note gives way to the laser or the
// up-blast equally.
int Guitarre::next_power(int last) {
  if (last == kLaser) return rng().range(0, 3);
  if (last == kUpBlast) {
    const int p = rng().range(0, 3);
    return p == kUpBlast ? kLaser : p;
  }
  return rng().range(0, 2);
}

void Guitarre::start() {
  sk.set_up(*this, true);
  StatePower = rng().range(0, 3);
  tint_ready();
}

void Guitarre::tint_ready() { LegacySkeleton::tint(symboleUlt.get(), ult_tints::kThree[StatePower % 3]); }

void Guitarre::fixed_update() {
  begin_step();
  if (Cooldown > kRideAbove) {
    if (GameObject* blast = UpSouffle.get())
      LegacySkeleton::place(*blast, transform().position2(), blast->transform().rotation());
    place(Laser.get(), transform(), kTurn);
  }
  if (ready()) tint_ready();
  if (released()) power();
  // Counting starts on the laser's own step, so 80 reaches 1 on the 79th; only the rotation bit is
  // cleared and other constraints stay.
  if (CountLaserBlock > 0 && --CountLaserBlock == kUnfreezeAt)
    if (Rigidbody2D* body = sk.rb.get()) body->set_constraints(body->constraints() & ~Constraints::FreezeRotation);
}

void Guitarre::power() {
  Cooldown = kReload;
  switch (StatePower) {
    case kLaser:
      place(Laser.get(), transform(), kTurn);
      LegacySkeleton::show(Laser.get(), true);
      if (Rigidbody2D* body = sk.rb.get()) body->set_constraints(body->constraints() | Constraints::FreezeRotation);
      CountLaserBlock = kLaserHold;
      sk.play(PowerAbilityATTACK);
      break;
    case kUpBlast:
      if (GameObject* blast = UpSouffle.get()) {
        LegacySkeleton::place(*blast, transform().position2(), blast->transform().rotation());
        blast->set_active(true);
      }
      sk.play(PowerAbilityMONTE);
      break;
    default:
      if (GameObject* note = RandomAttackNote.get()) {
        LegacySkeleton::place(*note, transform().position2(), note->transform().rotation());
        note->set_active(true);
      }
      sk.play(PowerAbilitySTAGNE);
      break;
  }
  LegacySkeleton::tint(symboleUlt.get(), Color::white());
  StatePower = next_power(StatePower);
}

}  // namespace hf
