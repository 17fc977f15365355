/*
 * Carries fighters and marked objects across by moving their rigid bodies straight to a target
 * point, with step counters deciding when. Seizing a fighter records what it changes in a
 * SeizedFighter, and restoring undoes exactly that; Portal runs this pair around its move, while
 * electricity only seizes. Linked portals write each other's TimeRecup, so an arrival is not sent
 * straight back. The two owner teleports count steps from activation, move the bodies at one step,
 * then set an exit velocity and switch themselves off at a later one.
 */
#include "weapons/effects/portals.h"

#include "arena/destroy_in_time.h"
#include "core/layers.h"
#include "fighter/balance.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/effect_support.h"
#include "weapons/framework/teleportable.h"

namespace hf {

// ---- seizing ---------------------------------------------------------------------------

void SeizedFighter::restore() {
  for (auto& c : colliders)
    if (c) c->set_enabled(true);
  for (auto& [rb, saved] : constraints)
    if (rb) rb->set_constraints(saved);
  // Emptied after use, so a second restore does nothing and cannot overwrite constraints set
  // since.
  clear();
}

void SeizedFighter::clear() {
  colliders.clear();
  constraints.clear();
}

GameObject* fighter_root_of(const Collider2D& part) {
  GameObject* o = part.game_object();
  if (auto* pd = o->get_component_in_parent<PlayerDirection>()) return pd->game_object();
  return o->parent_object() ? o->parent_object() : o;
}

// Appends to `out` and saves constraints as it finds them, so a fighter still held in `out` must
// be restored first; otherwise its frozen rotation would be saved as the state to return to.
void seize_fighter(const Collider2D& part, SeizedFighter& out, const std::function<void(Rigidbody2D&)>& on_body) {
  GameObject* root = fighter_root_of(part);
  out.root = root;
  if (!carries_teleportable(part.game_object()))
    for (auto* c : root->get_components_in_children<Collider2D>(true))
      if (c->enabled()) {
        // Only colliders that were on are switched off and listed, so one that was already off
        // stays off after the restore.
        c->set_enabled(false);
        out.colliders.emplace_back(c);
      }
  for (auto* rb : root->get_components_in_children<Rigidbody2D>(true)) {
    if (carries_teleportable(rb->game_object())) continue;
    if (auto* foot = rb->get_component<Pied>()) foot->haut = false;
    out.constraints.emplace_back(rb, rb->constraints());
    rb->set_constraints(rb->constraints() | Constraints::FreezeRotation);
    if (on_body) on_body(*rb);
  }
}

// ---- Portal ----------------------------------------------------------------------------

Portal* Portal::other() const { return AutrePortal ? AutrePortal->get_component<Portal>() : nullptr; }

void Portal::start() {
  if (!source) source = shared_sound_source();
}

void Portal::on_enable() {
  if (!source) source = shared_sound_source();
  TimeRecup = 0;
  time = 0;
  poralState = other_active();
}

void Portal::on_disable() { TimeRecup = 0; }

void Portal::on_trigger_enter(Collider2D& c) {
  // Entry needs an open partner, no cooldown running and no fighter still waiting for its restore.
  if (TimeRecup != 0 || TimeUndoRotation != 0 || !other_active()) return;
  GameObject* o = c.game_object();
  const Vec3 here = transform().position();
  if (carries_teleportable(o)) {
    if (!teleportable_on(o)) return;
    DistanceToTeleport = AutrePortal->transform().position() - here;
    Rigidbody2D* rb = c.attached_rigidbody();
    if (!rb) return;
    ContraitePortail = rb->constraints();
    // Rotation is frozen just for the move call; the object's own constraints go back right after
    // it.
    rb->set_constraints(ContraitePortail | Constraints::FreezeRotation);
    rb->move_position((here + DistanceToTeleport).xy());
    rb->set_constraints(ContraitePortail);
    if (Portal* p = other()) p->TimeRecup = kObjectCooldown;
    return;
  }
  if (!layers::is_body_layer(o->layer())) return;
  TimeRecup = kFighterCooldown;
  // Both ends are blocked at once, because the fighter's other parts may touch either portal
  // during the pass.
  if (Portal* p = other()) p->TimeRecup = kFighterCooldown;
  DistanceToTeleport = AutrePortal->transform().position() - here;
  seized_.restore();  // a fighter still held from an earlier pass (none while restoring)
  seize_fighter(c, seized_);
  ParentStick = seized_.root;
  ColidMem = seized_.colliders;
  std::vector<Rigidbody2D*> bodies;
  for (auto* rb : ParentStick->get_components_in_children<Rigidbody2D>(true))
    if (!carries_teleportable(rb->game_object())) bodies.push_back(rb);
  if (bodies.empty()) return;
  auto all = ParentStick->get_components_in_children<Rigidbody2D>(true);
  // One body picked at random speaks for the whole fighter: at a vertical speed of -20 all
  // unmarked bodies are stopped, at exactly -15 they keep their motion. `all` cannot be empty
  // here, since `bodies` was filtered from the same query.
  const Rigidbody2D* sample = all[static_cast<size_t>(engine().random().range(0, static_cast<int>(all.size())))];
  if (sample->velocity().y < kFallSpeed)
    for (auto* rb : bodies) {
      rb->set_velocity({});
      rb->set_angular_velocity(0);
    }
  const Vec2 exit = AutrePortal->transform().position2();
  // Every body goes to the same exit point, and the clip is started once per body, hence the low
  // volume.
  for (auto* rb : bodies) {
    rb->move_position(exit);
    play_clip(source.get(), PowerAbility1, kPassVolume);
  }
  TimeUndoRotation = kRestoreSteps;
}

void Portal::fixed_update() {
  const bool open = other_active();
  // poralState holds the partner's state from the previous step, so the sound plays once, on the
  // step the partner opens.
  if (!poralState && open) play_clip(source.get(), openSound);
  if (PortalFermer) PortalFermer->set_active(!open);
  if (DegatZone) DegatZone->DAMAGE = open ? kDamage : 0;
  if (TimeRecup > 0) --TimeRecup;
  // Closing waits for a pending restore, since a switched-off portal no longer counts steps and
  // would leave the fighter seized. The count may pass the limit meanwhile, which is why the test
  // is >= and not ==.
  if (++time >= timeToDesactive && TimeUndoRotation == 0) {
    time = 0;
    game_object()->set_active(false);
    return;
  }
  // Starting from 10, the count reaches 1 on the ninth step, where the fighter is restored, and 0
  // on the tenth, when the portal may take entries or close again.
  if (TimeUndoRotation > 0 && --TimeUndoRotation == 1) {
    if (ParentStick)
      for (auto* rb : ParentStick->get_components_in_children<Rigidbody2D>(true))
        if (auto* foot = rb->get_component<Pied>()) foot->haut = false;
    seized_.restore();
    ColidMem.clear();
  }
  poralState = other_active();
}

// ---- electricity -----------------------------------------------------------------------

void electricity::on_trigger_enter(Collider2D& c) {
  // Only a fighter's part seizes a fighter: the floor the trap lies on is left alone.
  if (!layers::is_body_layer(c.game_object()->layer())) return;
  // There is no start here, so the shared source is fetched at the first seizure.
  if (!source) source = shared_sound_source();
  ParentStick = fighter_root_of(c);
  seize_fighter(c, seized_, [this](Rigidbody2D&) { play_clip(source.get(), PowerAbility1); });
}

// ---- teleport --------------------------------------------------------------------------

void teleport::awake() {
  // Detached so that the burst can still show after this object switches itself off.
  if (exp) exp->transform().set_parent(nullptr);
}

std::vector<Rigidbody2D*> teleport::moved_bodies() const { return own_parts<Rigidbody2D>(PointToChange.get()); }
std::vector<Collider2D*> teleport::moved_colliders() const { return own_parts<Collider2D>(PointToChange.get()); }

void teleport::fixed_update() {
  const int t = ++time;
  // The owner is looked up on the first step of the first activation; later activations reuse
  // Corps and PointToChange.
  if (t == 1 && !FirstTime) {
    if (data && data->playDir) {
      if (data->playDir->rb) Corps = data->playDir->rb->game_object();
      PointToChange = data->playDir->game_object();
    }
    FirstTime = true;
  }
  const bool owner = Corps && PointToChange;  // without one there is nothing to move
  // Colliders are off for the step of the jump and come back on at kEnd, so the bodies do not
  // collide on the way.
  if (t == kCollidersOff && owner)
    for (auto* c : moved_colliders()) c->set_enabled(false);
  if (t == kMove && owner) {
    DistanceToTeleport = transform().position() - Corps->transform().position();
    // With the effect at x = 10 and Corps at x = 0, the way is 10 and the target is 10 + 10 * 0.1
    // = 11.
    const Vec2 to = transform().position2() + DistanceToTeleport.xy() * kOvershoot;
    for (auto* rb : moved_bodies()) rb->move_position(to);
  }
  if (t >= kEnd) {
    for (auto* c : moved_colliders()) c->set_enabled(true);
    for (auto* rb : moved_bodies()) rb->set_velocity({xVeloce / kExitDivisor, yVeloce / kExitDivisor});
    game_object()->set_active(false);
    if (exp && owner) {
      exp->config.start_color = kBurstColour;
      exp->transform().set_local_scale(Vec3::one());
      exp->transform().set_position(Corps->transform().position());
      // Off and on again restarts a burst that is still active from an earlier jump.
      exp->game_object()->set_active(false);
      exp->game_object()->set_active(true);
    }
  }
}

// ---- teleportKnife ---------------------------------------------------------------------

void teleportKnife::fixed_update() {
  const int t = ++time;
  std::vector<Rigidbody2D*> bodies;
  // Takes every body below PointToChange, with no filter for spawned parts. When it is unset the
  // list stays empty, and the knife still switches off at kEnd.
  if (PointToChange) bodies = PointToChange->get_components_in_children<Rigidbody2D>(true);
  if (t == kMove && Corps) {
    DistanceToTeleport = transform().position() - Corps->transform().position();
    // With the knife at x = 10 and Corps at x = 0, the target is 10 + 10 * 0.5 = 15. Colliders
    // stay as they are during this jump.
    const Vec2 to = transform().position2() + DistanceToTeleport.xy() * kOvershoot;
    for (auto* rb : bodies) rb->move_position(to);
  }
  if (t >= kEnd) {
    for (auto* rb : bodies) rb->set_velocity({xVeloce / teleport::kExitDivisor, yVeloce / teleport::kExitDivisor});
    game_object()->set_active(false);
  }
}

}  // namespace hf
