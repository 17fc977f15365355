/*
 * Drives a hammer made of two bodies, head and handle, and the spin it performs on release. In
 * each step the controller pushes the head towards the aim, unless the spin is enabled and moves
 * the head itself. A contact during the spin only records who was struck and how; the controller's
 * next step turns that record into a jump. The spin also holds the owner's bodies from turning and
 * must hand their constraints back when it ends.
 */
#include "weapons/kits/hammer/hammer_cont.h"

#include <algorithm>
#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/framework/body_parts.h"
#include "weapons/framework/teleportable.h"

namespace hf {

namespace {
constexpr float kTiny = 0.00001f;  // vectors this short count as zero
// A vector too short to have a direction gives zero, so it adds nothing to a knock instead of
// dividing by zero.
Vec2 unit(Vec2 v) { return v.length() <= kTiny ? Vec2{} : v.normalized(); }
bool grounded(const PlayerDirection& pd) { return pd.DirectionHaut == 1; }
}  // namespace

HammerCont::HammerCont() {
  cooldownTint = kUsedTint;
  handling = Handling::None;  // its own swing, below
}

void HammerCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  // The kit is placed by its head; the hand holds the end of the handle, this far from it.
  const Vec3 grip = rbManche ? rbManche->transform().local_position() : Vec3{};
  HandledKit::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  // Grip points from the head to the hand's end of the handle, down in the template, so
  // subtracting it raises a part by the handle's length.
  for (Rigidbody2D* part : {Rb.get(), rbManche.get()})
    if (part) part->transform().set_position(part->transform().position() - grip);
  set_impact_push(kImpactForce, kImpactRadius);
  // The template holds the head's rotation until the hammer is mounted; from here it may turn.
  if (Rb) Rb->set_constraints(Constraints::None);
  show_ready();
}

void HammerCont::fixed_update() {
  if (count_down()) show_ready();
  show_cooldown();
  take_direction();
  if (!RotationAttack || !RotationAttack->enabled()) swing();
  arm_and_fire(0);
  // The collision itself changes the head's speed, so veloce is left alone while a strike waits
  // and still holds the speed from before the impact.
  if (frappe)
    strike();
  else if (Rb)
    veloce = Rb->velocity();
}

void HammerCont::show_cooldown() {
  if (TimeAbilityActive < 0 || TimeAbilityActiveMax <= 0) return;
  const float f = static_cast<float>(TimeAbilityActiveMax - TimeAbilityActive) / static_cast<float>(TimeAbilityActiveMax);
  for (auto& s : sp) {
    if (!s) continue;
    Transform& t = s->transform();
    const Vec3 scale = t.local_scale();
    t.set_local_scale(Vec3{scale.x, f * kBarHeight, scale.z});
    t.set_local_position(Vec3{0, kBarTop - f * kBarTop, kBarDepth});
  }
}

void HammerCont::swing() {
  if (!Rb || !rbManche) return;
  const Vec2 h = Rb->position() - rbManche->position();
  const float lengths = h.length() * direction.length();
  // A zero length has no angle and would divide by zero. Rounding can also push the quotient just
  // past 1, where acos returns NaN, hence the clamp.
  compense = lengths < 1e-15f ? 0 : std::acos(std::clamp(dot(h, direction) / lengths, -1.0f, 1.0f)) * kRad2Deg;
  // The further the hammer is from the aim, the harder the push: at 90 degrees a full stick adds
  // 90 * 20 = 1800 to maniement, and when aligned only maniement remains. A centred stick gives no
  // force.
  Rb->add_force(direction * (compense * kSwingPerDegree + maniement) * game_time().fixed_delta_time);
}

void HammerCont::strike() {
  // Cleared before the checks, so a strike whose target has gone is dropped and not retried.
  frappe = false;
  CharHP* other = corpAutre.get();
  Rigidbody2D* g = other ? other->corps.get() : nullptr;
  if (!g || !Rb || !rbManche) return;
  const Vec2 from = playDir && playDir->AvanceCorps ? playDir->AvanceCorps->position() : Rb->position();
  const Vec2 b = unit(g->position() - from);
  const Vec2 h = Rb->position() - rbManche->position();
  const Vec2 m = unit(veloce);
  // The three parts point away from the owner, along the hammer and along the swing. If each were
  // (1, 0), a struck body would jump 2.7 metres and a struck weapon's fighter 5.5, mostly along
  // the swing.
  if (type == 1)
    g->move_position(g->position() + (b + h + m) * 0.9f);
  else
    g->move_position(g->position() + b * 0.5f + h * 0.5f + m * 4.5f);
}

// Nothing moves here; the contact is kept for the next controller step. If several arrive before
// it, the last one wins.
void HammerCont::head_contact(GameObject* other) {
  if (!other || !RotationAttack || !RotationAttack->enabled()) return;
  CharHP* hp = fighter_health(other);
  if (!hp) return;
  int kind = -1;
  if (layers::is_body_layer(other->layer()))
    kind = 1;
  else if (other->compare_tag(strings::kTagWeapon) && !teleportable_on(other))
    kind = 0;
  if (kind < 0) return;
  frappe = true;
  corpAutre = hp;
  type = kind;
}

void HammerRotation::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = time;
  freeze_owner(true);
  play_clip(source.get(), rotSound);
  if (!FirstTime) {
    FirstTime = true;
    Flow = make_effect(numAbility, rbhammer ? rbhammer->game_object() : nullptr, rbhammer.get());
    if (Flow) Flow->transform().set_local_position(kFlowAt);
  }
  if (Flow) Flow->set_active(true);
  Rigidbody2D* body = playDir ? playDir->AvanceCorps.get() : nullptr;
  if (!body) return;
  // From the ground the launch is applied alone. In a fall, an upward impulse comes first: at 6
  // metres per second down it is 5 * 6 = 30. An owner who is rising gets neither.
  if (grounded(*playDir)) {
    body->add_force(PowerHit * kLaunch, ForceMode::Impulse);
  } else if (body->velocity().y < 0) {
    body->add_force({0, -kFallBrake * body->velocity().y}, ForceMode::Impulse);
    body->add_force(PowerHit * kLaunch, ForceMode::Impulse);
  }
}

void HammerRotation::fixed_update() {
  PlayerDirection* pd = playDir.get();
  Rigidbody2D* body = pd ? pd->AvanceCorps.get() : nullptr;
  if (pd) pd->stunBras = kStun;
  if (body) {
    for (Rigidbody2D* part : {rbhammer.get(), rbmanche.get()})
      if (part) part->add_force(body->velocity());
  }
  // Only 0 and 1 are valid arm indices; without a hammer the side is -1 and the arm is left alone.
  const int side = hammer ? hammer->PartEquipped : -1;
  if (pd && (side == 0 || side == 1)) {
    const auto k = static_cast<size_t>(side);
    if (Rigidbody2D* hand = pd->mainsR[k].get()) {
      if (rbmanche) rbmanche->set_rotation(hand->rotation());
      if (pd->BrasR[k]) pd->BrasR[k]->set_rotation(hand->rotation());
    }
  }
  if (pd && body && !grounded(*pd) && body->velocity().y < 0)
    body->add_force({0, -kFallPull * body->velocity().y});
  if (rbhammer) {
    // Only the sign of the aim's x counts, not its size; a purely vertical aim gives no push.
    const float f = PowerHit.x > 0 ? RotationSpeed : PowerHit.x < 0 ? -RotationSpeed : 0;
    rbhammer->add_force(rotate(Vec2{0, f * game_time().fixed_delta_time}, rbhammer->rotation()));
  }
  // The last step hides the effect for reuse and releases the owner.
  if (!count_step()) {
    if (Flow) Flow->set_active(false);
    freeze_owner(false);
  }
}

void HammerRotation::freeze_owner(bool on) {
  // A second freeze in a row must not get through: it would save the frozen constraints as the
  // originals, and the owner could not turn again after the spin.
  if (!playDir || on == frozen_) return;
  frozen_ = on;
  Rigidbody2D* bodies[2] = {playDir->rb2.get(), playDir->AvanceCorps.get()};
  if (bodies[1] == bodies[0]) bodies[1] = nullptr;  // one body in both roles
  // Back to exactly what the spin found.
  for (size_t i = 0; i < 2; ++i)
    if (on && bodies[i]) saved_[i] = bodies[i]->constraints();
  // FreezeRotation is added to the saved flags, so other constraints hold during the spin, and a
  // body that was already frozen stays so afterwards.
  for (size_t i = 0; i < 2; ++i)
    if (bodies[i]) bodies[i]->set_constraints(on ? saved_[i] | Constraints::FreezeRotation : saved_[i]);
}

}  // namespace hf
