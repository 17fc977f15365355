/*
 * Runs the magnet's three abilities, which work on one shared magnet body. Each activated() starts
 * the countdown through begin, builds its field object on the first use and reuses it afterwards,
 * and fixed_update then does the per-step work. The throw switches the controller's hinge off,
 * which makes in_hand() false until regrab() switches it back on. The other two leave the hinge
 * alone and steer by rotating the bodies.
 */
#include "weapons/kits/magnet/magnet_abilities.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "weapons/framework/team.h"
#include "weapons/framework/thrown_part.h"

namespace hf {

namespace {
float angle_of(Vec2 v) { return std::atan2(v.y, v.x) * kRad2Deg; }
}  // namespace

// ---- the throw -------------------------------------------------------------------------

void LaunchMagnet::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), launch);
  if (!FirstTime) {
    FirstTime = true;
    Flow = make_effect(numAbility, rbMagn ? rbMagn->game_object() : nullptr, rbMagn.get());
    if (Flow) Flow->transform().set_local_position(Vec3{});
  }
  // A field left on from an earlier throw would hold off the return in fixed_update, so it goes
  // dark until the first contact.
  if (Flow) Flow->set_active(false);
  if (magn && magn->hj) magn->hj->set_enabled(false);
  // Clearing the velocity leaves the impulse alone to set the speed: with the template's 9
  // newton-seconds and 0.4 kg, a unit aim gives 22.5 m/s.
  if (rbMagn) {
    rbMagn->set_velocity({});
    rbMagn->add_force(PowerHit * LaunchSpeed, ForceMode::Impulse);
  }
  thrown::mark_flying(telep.get(), true);
  Contact = false;
  game_object()->set_layer(team::to_wall_layer(game_object()->layer()));
}

void LaunchMagnet::on_collision_enter(const Collision2D&) {
  if ((magn && magn->in_hand()) || Contact) return;
  Contact = true;
  if (rbMagn) {
    // The originals are saved once per sticking; a second contact before regrab() would otherwise
    // save the stuck drag and constraints as the normal ones.
    if (!stuck_) {
      savedConstraints_ = rbMagn->constraints();
      savedDrag_ = rbMagn->linear_drag();
      stuck_ = true;
    }
    rbMagn->set_constraints(savedConstraints_ | Constraints::FreezeRotation);
    rbMagn->set_linear_drag(kStuckDrag);
  }
  if (Flow) Flow->set_active(true);
}

void LaunchMagnet::fixed_update() {
  --time;
  // With 120 steps of throw and a 150-step field, a contact at step 30 brings the magnet back near
  // step 180; a throw that touches nothing never lights the field and returns at step 120.
  if (time <= 0 && (!Flow || !Flow->active_in_hierarchy())) regrab();
}

void LaunchMagnet::regrab() {
  // Without a contact nothing was saved, and writing the saved fields back would put stale or zero
  // values on the body.
  if (rbMagn && stuck_) {
    rbMagn->set_linear_drag(savedDrag_);
    rbMagn->set_constraints(savedConstraints_);
  }
  stuck_ = false;
  set_enabled(false);
  Rigidbody2D* hand = magn ? magn->rbAttached.get() : nullptr;
  // The magnet is moved onto the hand and stopped before the hinge comes back on, so the joint
  // does not have to drag it across the gap. Its own z is kept.
  if (rbMagn && hand) {
    rbMagn->transform().set_position(Vec3{hand->position(), rbMagn->transform().position().z});
    rbMagn->transform().set_rotation(hand->rotation());
    rbMagn->set_velocity({});
  }
  if (magn && magn->hj) magn->hj->set_enabled(true);
  thrown::mark_flying(telep.get(), false);
  game_object()->set_layer(team::from_wall_layer(game_object()->layer()));
}

// ---- the guided field ------------------------------------------------------------------

void magnetGrab::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), champ, kVolume);
  if (!FirstTime) {
    FirstTime = true;
    Grab = make_effect(numAbility + 1, nullptr, rbMagn.get());
    if (magn) {
      bras = magn->arm();
      main = magn->hand();
    }
  }
  if (Grab && rbMagn) {
    Grab->transform().set_position(Vec3{rbMagn->position(), 0});
    Grab->set_active(false);  // a field still out starts over from the magnet
    Grab->set_active(true);
  }
  grab = false;
}

void magnetGrab::fixed_update() {
  count_step();
  if (Grab && PosGrab) {
    Transform& g = Grab->transform();
    // At ratio 8 a gap of 6 m shrinks to 5.25 m, then to about 4.59 m. The target is read anew
    // each step, so the field follows when the magnet turns.
    g.set_position(g.position() + (PosGrab->transform().position() - g.position()) * (1 / ratio));
  }
  if (playDir && playDir->direction == Vec2{}) {
    const float a = angle_of(PowerHit) + kPointing;
    for (Rigidbody2D* b : {main.get(), bras.get(), rbMagn.get()})
      if (b) b->move_rotation(a);
  }
}

// ---- the polarised field ---------------------------------------------------------------

void polariseMagnet::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), magnAttire, kVolume);
  if (!FirstTime) {
    FirstTime = true;
    Flow = make_effect(numAbility, rbMagn ? rbMagn->game_object() : nullptr, rbMagn.get());
    if (Flow) {
      Flow->transform().set_local_position(kFieldAt);
      aef = Flow->get_component_in_children<AreaEffector2D>(true);
      spChamp = Flow->get_component_in_children<SpriteRenderer>(true);
      Transform& f = Flow->transform();
      if (f.child_count() > 2) {
        attract = f.child(1)->game_object();
        reject = f.child(2)->game_object();
      }
    }
  }
  ++uses_;
  if (Flow) Flow->set_active(true);
  if (attract) attract->set_active(true);
  if (reject) reject->set_active(false);
  if (spChamp) spChamp->color = colCh[0];
  if (aef) aef->set_force_magnitude(-powerMagn);
  contact = false;
}

void polariseMagnet::fixed_update() {
  if (--time <= 0) {
    set_enabled(false);
    if (Flow) Flow->set_active(false);
  }
  if (!playDir) return;
  const float a = angle_of(playDir->dirPower) + rotCor;
  // The aim is read live here, whereas the guided field holds the aim of its throw.
  for (Rigidbody2D* b : {rbMagn.get(), magn ? magn->arm() : nullptr})
    if (b) b->move_rotation(a);
  if (Rigidbody2D* body = playDir->AvanceCorps.get()) {
    const Vec2 v = body->velocity();
    // Halving is applied every step: a fall of 8 m/s becomes 4, then 2, apart from what gravity
    // adds between. Rising and sideways motion are untouched.
    if (v.y < 0) body->set_velocity({v.x, v.y * kFallDamping});
  }
}

void polariseMagnet::on_collision_enter(const Collision2D&) {
  if (!enabled() || contact) return;
  contact = true;
  play_clip(source.get(), magnEloigne, kVolume);
  // The number is captured by value: if use 3 schedules a turn and use 4 starts within the delay,
  // 3 no longer equals uses_ and the new use keeps pulling.
  const int use = uses_;
  invoke("chPolEff", kTurnDelay, [this, use] {
    if (use == uses_) chPolEff();
  });
}

void polariseMagnet::chPolEff() {
  if (aef) aef->set_force_magnitude(powerMagn);
  if (spChamp) spChamp->color = colCh[1];
  if (attract) attract->set_active(false);
  if (reject) reject->set_active(true);
}

}  // namespace hf
