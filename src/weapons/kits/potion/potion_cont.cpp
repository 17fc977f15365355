/*
 * Runs the potion: the controller shows the loaded ability, turns the pictures with the facing and
 * fires, while the giant ability enlarges both owner and potion and then punches in a repeating
 * cycle. The punch count drives the movement and the owner's balance, whereas the return to normal
 * size runs on a timer of its own.
 */
#include "weapons/kits/potion/potion_cont.h"

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/framework/balance_scripts.h"

namespace hf {

PotionCont::PotionCont() {
  handling = Handling::None;
  drawnAbilities = kAbilities;
  firesLoaded = true;
  cooldownTint = kUsedTint;
}

void PotionCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  draw_ability();
  show_ready();
  // Records the upright height that face_by_last_aim mirrors; reading it later could pick up a
  // value already flipped.
  if (spIndic) posSpIndic = spIndic->transform().local_position().y;
}

void PotionCont::fixed_update() {
  const bool ends = count_down();
  // This runs before take_direction, so the pictures follow the aim of the step before.
  face_by_last_aim();
  if (ends) show_ready();
  take_direction();
  arm_and_fire(loaded());
}

void PotionCont::face_by_last_aim() {
  const bool right = direction.x > kFacingDeadZone;
  if (spSkin) spSkin->flip_y = !right;
  if (spIndic) {
    spIndic->flip_y = !right;
    Transform& t = spIndic->transform();
    // The height is taken from the stored value, not the current one, so repeated calls do not
    // flip it back and forth. A stored 0.2 gives 0.2 facing right and -0.2 otherwise.
    t.set_local_position(Vec3{t.local_position().x, right ? posSpIndic : -posSpIndic, 0});
  }
}

void PotionGeant::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    FirstTime = true;
    Flow = make_effect(numAbility, rbPotion ? rbPotion->game_object() : nullptr, rbPotion.get());
    if (Flow) Flow->transform().set_local_position(kShockAt);
    CharData = playDir && playDir->game_object() ? playDir->game_object()->get_component<CharHP>() : nullptr;
  }
  if (Flow) Flow->set_active(false);
  punchTime = 0;
  if (potion && potion->fluidEffect) potion->fluidEffect->set_active(true);
  if (rbPotion && playDir && playDir->tete) rbPotion->move_position(playDir->tete->position());
  if (CharData) {
    CharData->Bigger();
    CharData->BiggerReverseTimer(kGrowSeconds);
  }
  if (rbPotion) {
    Transform& t = rbPotion->transform();
    // Scaling is relative, so each growth by 1.5 needs exactly one call of small(), which
    // multiplies by 1 / 1.5.
    t.set_local_scale(t.local_scale() * kBigScale);
  }
  BIG = true;
  invoke("small", kGrowSeconds, [this] { small(); });
  play_clip(source.get(), Grow);
}

void PotionGeant::fixed_update() {
  --time;
  ++punchTime;
  const Vec2 step = PowerHit * speedDash * game_time().fixed_delta_time;
  if (rbPotion) {
    const Vec2 p = rbPotion->position();
    // Steps 1 to 4 pull back and steps 5 to 20 push forward, each by the same distance, so a full
    // cycle gains 16 - 4 = 12 steps along the aim.
    if (punchTime > kWindUp) {
      rbPotion->move_position(p + step);
      if (punchTime == kCycle) {
        punchTime = 0;
        punch = false;
        give_balance_back();
        rbPotion->set_velocity({});
      }
    } else {
      rbPotion->move_position(p - step);
    }
  }
  // Balance goes off on step 5, the first forward step, and comes back on step 20.
  if (punchTime == kWindUp + 1 && owner_alive(playDir.get())) {
    set_feet_and_torso(playDir.get(), false);
    balanceOff_ = true;
  }
  // This comes last, so a balance switched off on the final step is given back at once.
  if (time <= 0) {
    set_enabled(false);
    if (Flow) Flow->set_active(false);
    punchTime = 0;
    punch = false;
    give_balance_back();
  }
}

// The flag is cleared even when the owner is dead, so a later call does nothing.
void PotionGeant::give_balance_back() {
  if (balanceOff_ && owner_alive(playDir.get())) set_feet_and_torso(playDir.get(), true);
  balanceOff_ = false;
}

void PotionGeant::on_collision_enter(const Collision2D& c) {
  // While the shock is still showing, further contacts are ignored and do not restart it.
  if (!enabled() || !c.game_object || !Flow || Flow->active_in_hierarchy()) return;
  if (!c.game_object->compare_tag(strings::kTagWeapon) && !layers::is_body_layer(c.game_object->layer())) return;
  Flow->set_active(false);
  Flow->transform().set_position(transform().position());
  Flow->set_active(true);
}

void PotionGeant::small() {
  BIG = false;
  if (rbPotion) {
    Transform& t = rbPotion->transform();
    t.set_local_scale(t.local_scale() * (1 / kBigScale));
  }
  play_clip(source.get(), Small);
}

}  // namespace hf
