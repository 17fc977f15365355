/*
 * Moves a held sword along the aim during a dash and shows its state on one bar. The controller
 * sets the team colours, then on its physics steps counts down, redraws the bar and lets the aim
 * arm the weapon. The dash draws its remaining time on that same bar and switches a trail on and
 * off.
 */
#include "weapons/kits/sword/sword_cont.h"

#include "platform/engine/engine.h"

namespace hf {

// At f = 1 the bar is 1.259 high at y -0.589; at f = 0 it has no height and sits at y 0.538.
void draw_sword_bar(SpriteRenderer* bar, float f) {
  if (!bar) return;
  Transform& t = bar->game_object()->transform();
  const Vec3 s = t.local_scale();
  t.set_local_scale(Vec3{s.x, f * 1.259323f, s.z});
  t.set_local_position(Vec3{0, f * -1.1267f + 0.5378f, -4.165527f});
}

SwordCont::SwordCont() {
  handling = Handling::None;
  cooldownTint = kUsedTint;
}

void SwordCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                           int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  if (colTeamIndic) tint(colTeamIndic->at(numTeam));
  if (spTeam && colTeam) spTeam->color = colTeam->at(numTeam);
}

void SwordCont::fixed_update() {
  const bool ends = count_down();
  if (TimeAbilityActive >= 0 && TimeAbilityActiveMax > 0 && !sp.empty())
    draw_sword_bar(sp[0].get(), static_cast<float>(TimeAbilityActiveMax - TimeAbilityActive) /
                                    static_cast<float>(TimeAbilityActiveMax));
  if (ends) show_ready();
  take_direction();
  arm_and_fire(0);
}

void SwordDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), dashSound);
  // The trail is made on the first dash; later dashes only switch it on again.
  if (!FirstTime) {
    FirstTime = true;
    Flow = make_effect(numAbility, rbSword ? rbSword->game_object() : nullptr, rbSword.get());
    if (Flow) Flow->transform().set_local_position(Vec3{kTrailAt, 0});
  }
  if (Flow) Flow->set_active(true);
}

void SwordDash::fixed_update() {
  // Drawn before count_step, so the first step shows time / TotalTime = 1.
  if (TotalTime > 0) draw_sword_bar(sp.get(), static_cast<float>(time) / TotalTime);
  if (rbSword) rbSword->move_position(rbSword->position() + PowerHit * speedDash * game_time().fixed_delta_time);
  if (!count_step() && Flow) Flow->set_active(false);
}

}  // namespace hf
