/*
 * Grows the shield or throws it, and undoes both at the end. Each ability's activated() records
 * its step count in TotalTime, and its fixed_update() compares that with the falling time to
 * switch phase. Both reach the hand through the ShieldCont they share. A growth must end in
 * shrink() and a throw in catch_shield(), which put back what the start changed.
 */
#include "weapons/kits/shield/shield_cont.h"

#include "platform/engine/engine.h"
#include "weapons/framework/team.h"

namespace hf {

ShieldCont::ShieldCont() {
  drawnAbilities = kAbilities;
  firesLoaded = true;
  cooldownTint = Color::white();
}

void ShieldGrow::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = time;
  play_clip(source.get(), grow);
  FirstTime = true;
  // A second save would take the enlarged shield for the original: a scale of 1 grown to 1.8 would
  // be stored as 1.8, and shrink() would leave it there.
  if (!rbshield || grown_) return;  // a growth restarted while running keeps what it saved
  grown_ = true;
  Transform& t = rbshield->transform();
  scale_ = t.local_scale();
  const Vec3 own = transform().local_scale();
  t.set_local_scale(Vec3{own.x * ExpandRatio, own.y * ExpandRatio, own.z * ExpandRatio});
  drag_ = rbshield->linear_drag();
  rbshield->set_linear_drag(kGrownDrag);
  Rigidbody2D* hand = shield ? shield->rbAttached.get() : nullptr;
  Bras = nullptr;
  if (playDir) Bras = hand == playDir->mainsR[0].get() ? playDir->BrasR[0] : playDir->BrasR[1];
  constraints_.clear();
  for (Rigidbody2D* b : {rbshield.get(), hand, Bras.get(), playDir ? playDir->AvanceCorps.get() : nullptr})
    if (b) {
      // The old bits are saved before FreezeRotation is added, so a body that was already locked
      // stays locked after shrink().
      constraints_.emplace_back(b, b->constraints());
      b->set_constraints(b->constraints() | Constraints::FreezeRotation);
    }
}

void ShieldGrow::fixed_update() {
  if (!count_step()) shrink();
  if (TotalTime - kShieldFreeSteps < time && rbshield)
    rbshield->move_position(rbshield->position() + PowerHit * speedDash * game_time().fixed_delta_time);
}

void ShieldGrow::shrink() {
  if (!grown_) return;
  grown_ = false;
  if (rbshield) {
    rbshield->set_linear_drag(drag_);
    rbshield->transform().set_local_scale(scale_);
  }
  for (auto& [b, c] : constraints_)
    if (b) b->set_constraints(c);
  constraints_.clear();
}

void ShieldLaunch::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = time;
  play_clip(source.get(), Launch);
  FirstTime = true;
  if (shield && shield->hj) shield->hj->set_enabled(false);
  if (rbshield) {
    rbshield->set_velocity({});
    rbshield->add_force(PowerHit * speedLaunch, ForceMode::Impulse);
    rbshield->set_mass(newMass);
  }
  game_object()->set_layer(team::to_wall_layer(game_object()->layer()));
  if (telep) telep->set_enabled(true);
}

void ShieldLaunch::fixed_update() {
  --time;
  Rigidbody2D* hand = shield ? shield->rbAttached.get() : nullptr;
  // With a TotalTime of 90 the pull begins when time has fallen to 40, on the 50th step. Without a
  // hand this block is skipped and the throw ends by time alone.
  if (TotalTime - kShieldFreeSteps >= time && hand) {
    const Vec3 gap = Vec3{hand->position(), 0} - transform().position();
    distance = gap.x * gap.x + gap.y * gap.y + gap.z * gap.z;
    if (rbshield) rbshield->add_force(Vec2{gap.x, gap.y} * kPull);
    // The distance stays squared: 3 m across and 2 m up give 13 and are caught, 4 m straight give
    // 16 and are not.
    if (distance < kCatchSquared) {
      catch_shield();
      return;
    }
  }
  if (time <= 0) catch_shield();
}

void ShieldLaunch::catch_shield() {
  set_enabled(false);
  if (shield && shield->hj) shield->hj->set_enabled(true);
  if (telep) telep->set_enabled(false);
  game_object()->set_layer(team::from_wall_layer(game_object()->layer()));
  if (rbshield) {
    rbshield->set_mass(kCaughtMass);
    if (Rigidbody2D* hand = shield ? shield->rbAttached.get() : nullptr) rbshield->set_position(hand->position());
  }
}

}  // namespace hf
