/*
 * Moves a hammer by forces on its head and handles its dash and its power hit. aim_and_arm runs
 * first, then RecupHit times the dash; once that has run out and no hit is in effect, the stick
 * steers the head. power_hit opens a window of effectDur steps in which on_collision_enter may
 * note a struck fighter. The note waits in frappe, type and corpAutre for the next fixed_update,
 * where pull moves that fighter's torso.
 */
#include "weapons/legacy/hammer.h"

#include <algorithm>
#include <cmath>

#include "fighter/char_hp.h"
#include "core/names.h"
#include "fighter/player_direction.h"
#include "platform/engine/math.h"
#include "weapons/framework/teleportable.h"

namespace hf {

namespace {
constexpr float kLeastLengths = 1e-15f;
constexpr Color kRedHit{0.8f, 0, 0, 1}, kBlueHit{0, 0, 0.8f, 1};
constexpr float kWeaponPull = 0.5f, kWeaponCarry = 5;

Vec2 unit(Vec2 v) {
  const float l = v.length();
  return l > LegacySkeleton::kZeroLength ? v * (1 / l) : Vec2{};
}
}  // namespace

float Hammer::angle_between(Vec2 a, Vec2 b) {
  const float d = a.length() * b.length();
  // A near-zero vector has no direction and gives 0; the clamp below keeps a rounded cosine such
  // as 1.0000001 from making acos return NaN.
  if (d < kLeastLengths) return 0;
  return std::acos(std::clamp(dot(a, b) / d, -1.0f, 1.0f)) * 57.29578f;
}

void Hammer::start() {
  set_up(*this, kStep);
  if (LineRenderer* line = SwordCharge.get()) {
    Base = line->start_color;
    line->sorting_order = chargeSorting;
  }
}

void Hammer::freeze_torso(bool on) {
  for (Rigidbody2D* b : {corps.get(), corps_sec.get()})
    LegacySkeleton::constrain(b, on ? Constraints::FreezeRotation : Constraints::None);
}

void Hammer::fixed_update() {
  aim_and_arm();
  if (Propulsion <= kFull && zeroAtteintGaz) {
    zeroAtteintGaz = false;
    colour_line(Base, Base);
  }
  if (zeroAtteintGaz) Powerhit = {};
  if (RecupHit > 0) {
    --RecupHit;
    dash_step();
  }
  Rigidbody2D* head = rbSword.get();
  if (RecupHit <= 0 && effectDur <= 0 && head) {
    const Vec2 handle = manche ? manche->position() : head->position();
    // The push depends on how far the head is turned from the stick: a head straight above the
    // handle with the stick to the right gives 90, times kAngleForce, plus maniment.
    compense = angle_between(head->position() - handle, sk.direction);
    head->add_force(sk.direction * ((compense * kAngleForce + sk.maniment) * LegacySkeleton::kStep));
  }
  // Runs down to -1 and stops there, so the freeze and the handle's hit size are undone once, on
  // the step that reaches 0.
  if (effectDur >= 0) {
    if (--effectDur == 0) {
      freeze_torso(false);
      if (BoxCollider2D* box = handleBox.get()) box->set_size(kHandleRest);
    }
  }
  if (released()) power_hit();
  // veloce is refreshed only with no hit pending, so pull gets the head's velocity from before the
  // contact, not after the bounce.
  if (frappe) pull();
  else if (head) veloce = head->velocity();
}

void Hammer::dash_step() {
  if (Propulsion > 0) {
    spent(0);
    return;
  }
  Propulsion += kDrain;
  draw_charge();
  Rigidbody2D* body = corps.get();
  Rigidbody2D* head = rbSword.get();
  const Vec2 carried = body ? body->velocity() : Vec2{};
  if (head) head->add_force(carried);
  if (Rigidbody2D* h = manche.get()) h->add_force(carried);
  if (Rigidbody2D* hand = main.get()) {
    for (Rigidbody2D* b : {manche.get(), bras.get()})
      if (b) b->move_rotation(hand->rotation());
  }
  const PlayerDirection* d = playDir.get();
  if (d && d->DirectionHaut == 0 && body && body->velocity().y < 0)
    body->add_force(Vec2{0, body->velocity().y * kFallHold});
  if (head && Powerhit.x != 0) {
    const float spin = (Powerhit.x < 0 ? speed2 : -speed2) * LegacySkeleton::kStep;
    head->add_force(rotate(Vec2{0, spin}, head->rotation()));
  }
}

void Hammer::power_hit() {
  effectDur = kEffect;
  const PlayerDirection* d = playDir.get();
  if (Rigidbody2D* body = corps.get(); body && d) {
    // The lunge needs DirectionHaut at 1 or a falling torso; otherwise the hit gives the torso no
    // impulse.
    if (d->DirectionHaut == 1) {
      body->add_force(Powerhit * kLunge, ForceMode::Impulse);
    } else if (body->velocity().y < 0) {
      body->add_force(Vec2{0, body->velocity().y * kFallBrake}, ForceMode::Impulse);
      body->add_force(Powerhit * kLunge, ForceMode::Impulse);
    }
  }
  const Color c = sk.PlayerOneOrTwo ? kRedHit : kBlueHit;
  colour_line(c, c);
  if (BoxCollider2D* box = handleBox.get()) box->set_size(kHandleHit);
  freeze_torso(true);
}

void Hammer::on_collision_enter(const Collision2D& c) {
  if (effectDur <= 0 || !c.game_object) return;
  GameObject* o = c.game_object;
  CharHP* struck = o->get_component_in_parent<CharHP>();
  const PlayerDirection* own = playDir.get();
  if (!struck || (own && own->CharData.get() == struck)) return;
  if (LegacySkeleton::on_fighter_body(o->layer())) {
    frappe = true;
    type = true;
  } else if (o->compare_tag(strings::kTagWeapon)) {
    const teleportable* marker = o->get_component<teleportable>();
    if (marker && marker->enabled()) return;
    frappe = true;
    type = false;
  } else {
    return;
  }
  corpAutre = struck;
}

void Hammer::pull() {
  // Cleared before the checks, so a hit with no torso to move is dropped rather than tried again.
  frappe = false;
  CharHP* other = corpAutre.get();
  Rigidbody2D* torso = other ? other->corps.get() : nullptr;
  Rigidbody2D* head = rbSword.get();
  if (!torso || !head) return;
  const Vec2 f = unit(torso->position() - (corps ? corps->position() : head->position()));
  const Vec2 o = head->position() - (manche ? manche->position() : head->position());
  const Vec2 t = unit(veloce);
  const Vec2 r = torso->position();
  // f points away from the striker. With o (2, 0), f (1, 0) and t (0, -1), a body hit moves the
  // torso by (3, -1) and a weapon hit by (1.5, -5).
  torso->move_position(type ? r + o + f + t : r + o * kWeaponPull + f * kWeaponPull + t * kWeaponCarry);
}

}  // namespace hf
