/*
 * Runs the pickaxe in play: the controller shows which throw is loaded and fires it, and each
 * throw launches pieces from its own pool. The ready look shows a white head, the glint and one
 * sign; firing starts the cooldown, launches the piece and then puts the head in its cooldown
 * colour. A throw creates its pieces on first use and afterwards recycles them in turn.
 */
#include "weapons/kits/pickaxe/pickaxe_cont.h"

#include "platform/engine/engine.h"

namespace hf {

PickaxeCont::PickaxeCont() {
  handling = Handling::PerStep;
  drawnAbilities = kAbilities;
  firesLoaded = true;
}

void PickaxeCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                             int equipedPart) {
  HandledKit::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  set_impact_push(kImpactForce, kImpactRadius);
  // The head starts below the hand; the handle's joint pulls it into place.
  transform().set_position(transform().position() - Vec3{0, kDropped, 0});
  if (rbManche) rbManche->set_constraints(Constraints::None);
  if (Rb) Rb->set_constraints(Constraints::None);
  // The sign leaves the weapon's hierarchy so that it no longer swings with the pickaxe. It is
  // given the owner's head object to follow, or null when there is no owner or head.
  if (suiv) {
    suiv->Joueur = playdirPl && playdirPl->tete ? playdirPl->tete->game_object() : nullptr;
    suiv->transform().set_parent(nullptr);
  }
}

void PickaxeCont::show_ready() {
  if (!sp.empty() && sp[0]) sp[0]->color = Color::white();
  if (sp.size() > 1 && sp[1]) sp[1]->game_object()->set_active(true);
  // All signs go off before one goes on, so at most one shows. An index outside the list leaves
  // them all off.
  for (auto& o : indic)
    if (o) o->set_active(false);
  if (AbilityActive >= 0 && AbilityActive < static_cast<int>(indic.size()) && indic[static_cast<size_t>(AbilityActive)])
    indic[static_cast<size_t>(AbilityActive)]->set_active(true);
}

void PickaxeCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  fire(ability(numAbility), numAbility);
  // The cooldown colour is the first entry's, whichever throw it was.
  if (!sp.empty() && sp[0] && weapData) sp[0]->color = weapData->colour(0);
  if (sp.size() > 1 && sp[1]) sp[1]->game_object()->set_active(false);
}

void InstantReUsed::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), shot, vol);
  // The pool is filled on the first throw. A piece that could not be made, or has no rigid body,
  // leaves its slot null.
  if (!FirstTime) {
    FirstTime = true;
    for (auto& b : bullets) {
      GameObject* o = make_effect(numAb, arme.get(), rb.get());
      b = o ? o->get_component<Rigidbody2D>() : nullptr;
    }
  }
  // This check must precede the modulo, which would otherwise divide by zero.
  if (bullets.empty()) return;
  numObj %= static_cast<int>(bullets.size());
  Rigidbody2D* p = bullets[static_cast<size_t>(numObj)].get();
  // The index moves on before the null check, so an empty slot costs one throw and does not block
  // the rest. A pool of 3 fires slots 0, 1, 2, 0.
  numObj = (numObj + 1) % static_cast<int>(bullets.size());
  if (!p) return;
  p->game_object()->set_active(false);
  place(p->transform());
  // Leftover motion from the previous flight is cleared before the impulse; done afterwards, it
  // would cancel the launch.
  p->set_velocity({});
  p->set_angular_velocity(0);
  p->game_object()->set_active(true);
  p->add_force(PowerHit * SpeedBullet, ForceMode::Impulse);
}

void InstantReUsed::place(Transform& p) const {
  const Transform& spawn = SpawnPoint ? SpawnPoint->transform() : transform();
  p.set_position(spawn.position());
  p.set_rotation(0);
  const Vec3 back{-kBack, 0, 0};
  switch (num) {
    case 2:
      // The rotation is borrowed only to turn the offset into world space, then reset. With the
      // pickaxe turned by 90 degrees, the offset (-2, 0) becomes (0, -2).
      p.set_rotation(transform().rotation());
      p.set_position(p.position() + Vec3{p.transform_direction(Vec2{back.x, back.y}), 0});
      p.set_rotation(0);
      break;
    case 1:
      p.set_rotation(spawn.rotation());
      p.set_position(p.position() + Vec3{p.transform_direction(Vec2{back.x, back.y}), 0});
      p.rotate(180);
      break;
    default: p.set_position(p.position() + back); break;
  }
}

}  // namespace hf
