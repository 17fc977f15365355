/*
 * Runs two thrown projectiles from physics callbacks and fixed steps. The card reads its variant
 * from its thrower whenever it is enabled; a contact then sets a flag (Lien or interchangeable)
 * that fixed_update works off step by step, while a red card explodes at once. Explosion, tie and
 * swap end in a delayed desactivateCard, which switches the object off and resets it for another
 * throw. The star also notes a body contact in the callback and acts on it in its next fixed step.
 */
#include "weapons/effects/cards.h"

#include "arena/destroy_in_time.h"
#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/effect_support.h"
#include "weapons/framework/body_parts.h"

namespace hf {

namespace {

bool fighter_or_weapon(const GameObject& o) {
  return layers::is_body_layer(o.layer()) || o.compare_tag(strings::kTagWeapon);
}


}  // namespace

void carteTrow::awake() {
  rb = get_component<Rigidbody2D>();
  sp = get_component<SpriteRenderer>();
  source = shared_sound_source();
}

void carteTrow::on_enable() {
  // Without a CardThrower behind cardAb the cast gives null and the card is red.
  auto* thrower = dynamic_cast<CardThrower*>(cardAb.get());
  CartType = thrower ? thrower->numAb : kRed;
  if (explose) explose->set_active(false);
  if (Trace) Trace->set_active(false);
  Color face{1, 0, 0, 1};
  if (CartType == kRed) {
    if (Trace) Trace->set_active(true);
  } else if (CartType == kGreen) {
    face = {0, 1, 0, 1};
  } else if (CartType == kPurple) {
    face = {1, 0, 1, 1};
  }
  if (cardl) cardl->color = face;
  // As a trigger the purple card passes through bodies and reports to on_trigger_enter; the other
  // variants stay solid and report to on_collision_enter.
  if (bx) bx->set_trigger(CartType == kPurple);
  // Undoes stop_card and the hidden sprite left by the previous throw's ending.
  if (card) card->set_simulated(true);
  if (rb) rb->set_simulated(true);
  if (sp) sp->set_enabled(true);
  if (lienO) lienO->set_enabled(false);
  if (colArea) colArea->DAMAGE = kFlightDamage;
}

void carteTrow::reset() {
  Lien = false;
  if (lienO) lienO->set_enabled(false);
  TimeExplose = 0;
  if (explose) explose->set_active(false);
  for (auto& s : telepSignal)
    if (s) s->set_active(false);
  if (cardl) cardl->set_enabled(true);
}

void carteTrow::on_disable() { reset(); }

void carteTrow::desactivateCard() {
  game_object()->set_active(false);
  reset();
  interchangeable = false;
}

void carteTrow::stop_card() {
  if (card) card->set_simulated(false);
}

// The object stays active for kExplodeDelay so the blast can show; only the card's own body,
// sprite and trace go at once.
void carteTrow::explode(float volume, float scale, float damage) {
  play_clip(source.get(), PowerAbilityAttack, volume);
  invoke("desactivateCard", kExplodeDelay, [this] { desactivateCard(); }, true);
  stop_card();
  if (sp) sp->set_enabled(false);
  if (explose) {
    explose->transform().set_position(transform().position());
    explose->transform().set_local_scale(Vec3{scale, scale, 1.47f});
    explose->set_active(true);
  }
  if (Trace) Trace->set_active(false);
  if (colArea) colArea->DAMAGE = damage;
}

void carteTrow::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  if (o->layer() == layers::kLava) game_object()->set_active(false);
  if (!fighter_or_weapon(*o)) return;
  if (CartType == kRed) {
    // A hit after 60 steps gives volume 60/150 = 0.4, scale 60/6 + 5 = 15 and damage 60/2400 +
    // 0.017 = 0.042. The cast matters: integer division would give volume 0 for every flight under
    // 150 steps.
    explode(TimeExplose / static_cast<float>(kFullFlight), blast_scale(TimeExplose), contact_damage(TimeExplose));
  } else if (CartType == kGreen && !Lien) {
    play_clip(source.get(), PowerAbilityLien, kTieVolume);
    Lien = true;
    perso_2 = o;
    // With its body out of the simulation the card stays where it struck and serves as the anchor
    // of the pull.
    stop_card();
    attracBody = c.rigidbody ? c.rigidbody : o->get_component<Rigidbody2D>();
    invoke("desactivateCard", kTieDelay, [this] { desactivateCard(); }, true);
    if (lienO) {
      lienO->set_position_count(2);
      lienO->set_position(0, Vec3{transform().position2(), 0});
      lienO->set_position(1, Vec3{perso_2->transform().position2(), 0});
      lienO->set_enabled(true);
    }
  }
}

void carteTrow::on_trigger_enter(Collider2D& other) {
  if (CartType != kPurple || interchangeable) return;
  if (!layers::is_body_layer(other.game_object()->layer())) return;
  CharHP* hp = fighter_health(other.game_object());
  if (!hp || !hp->corps) return;
  play_clip(source.get(), PowerAbilityTeleport);
  perso_2 = hp->corps->game_object();
  interchangeable = true;
  teleportPhase = 0;
  if (telepSignal[0] && perso_1) {
    telepSignal[0]->transform().set_position(perso_1->transform().position());
    telepSignal[0]->set_active(true);
  }
  if (telepSignal[1]) {
    telepSignal[1]->transform().set_position(perso_2->transform().position());
    telepSignal[1]->set_active(true);
  }
}

std::vector<Rigidbody2D*> carteTrow::partner_bodies() const {
  return own_parts<Rigidbody2D>(perso_2 ? perso_2->parent_object() : nullptr);
}

// Spreads the swap over three fixed steps: phase 0 saves constraints and freezes rotation, phase 1
// moves both fighters, phase 2 restores the constraints and ends the card.
void carteTrow::swap_step() {
  if (!FirstTime) {
    // The owner's bodies are gathered once and reset() keeps them, so the list relies on the card
    // object staying with one owner. The partner's are looked up on every step.
    FirstTime = true;
    const auto own = own_parts<Rigidbody2D>(perso_1 ? perso_1->parent_object() : nullptr);
    Rigid.assign(own.begin(), own.end());
  }
  std::vector<Rigidbody2D*> owner;
  for (auto& r : Rigid)
    if (r) owner.push_back(r.get());
  const std::vector<Rigidbody2D*> partner = partner_bodies();
  if (teleportPhase == 0) {
    saved_.clear();
    std::vector<Rigidbody2D*> both = owner;
    both.insert(both.end(), partner.begin(), partner.end());
    for (auto* b : both) {
      saved_.emplace_back(b, b->constraints());
      b->set_constraints(b->constraints() | Constraints::FreezeRotation);
    }
  } else if (teleportPhase == 1) {
    const Vec2 o1 = perso_1 ? perso_1->transform().position2() : Vec2{};
    const Vec2 o2 = perso_2 ? perso_2->transform().position2() : Vec2{};
    const Vec2 here = transform().position2();
    for (auto* b : owner) b->move_position(here);
    // The partner lands near the owner's old place, off by the card's distance from the partner:
    // with the card at x = 10, owner at 2 and partner at 9, the owner goes to 10 and the partner
    // to 10 + (2 - 9) = 3.
    for (auto* b : partner) b->move_position(here + (o1 - o2));
  } else {
    // Each body gets back exactly the constraints it had before the swap.
    for (auto& [b, c] : saved_)
      if (b) b->set_constraints(c);
    saved_.clear();
    invoke("desactivateCard", kSwapDelay, [this] { desactivateCard(); }, true);
    stop_card();
    if (sp) sp->set_enabled(false);
    interchangeable = false;
    teleportPhase = 0;
    return;
  }
  ++teleportPhase;
}

void carteTrow::fixed_update() {
  if (eff && eff->rbLink) perso_1 = eff->rbLink->game_object();
  if (perso_1 && (perso_1->transform().position2() - transform().position2()).sqr_length() > kStraySqr) {
    game_object()->set_active(false);
  }
  // Counts flight steps for red cards only. The equality test keeps a count that runs past 150
  // from setting off another blast.
  if (CartType == kRed && ++TimeExplose == kFullFlight)
    explode(1, blast_scale(kFullFlight), full_flight_damage());
  if (Lien) {
    if (perso_2 && perso_2->active_in_hierarchy()) {
      const Vec2 d = transform().position2() - perso_2->transform().position2();
      if (lienO) {
        lienO->set_position(0, Vec3{transform().position2(), 0});
        lienO->set_position(1, Vec3{perso_2->transform().position2(), 0});
      }
      // Pulls towards the card, growing with the cube of the distance up to about 7 m and linearly
      // beyond: 3 * 9 = 27 at 3 m, 10 * 50 = 500 at 10 m.
      if (attracBody) attracBody->add_force(d * std::min(d.sqr_length(), kPullCap));
    } else {
      // A partner that is gone or switched off ends the tie, and the pull with it.
      if (lienO) lienO->set_enabled(false);
      Lien = false;
    }
  }
  if (interchangeable) swap_step();
}

// ---- ColPerfect ------------------------------------------------------------------------

void ColPerfect::on_enable() {
  contact = false;
  auto* star = dynamic_cast<ShurikenPower*>(shuriken.get());
  const int p = star ? star->powerLevel : 0;
  // Power level 2 gives knockBack 8, DAMAGE 8 * 0.03 + 0.04 = 0.28 and Health 6; a missing
  // ShurikenPower counts as level 0.
  knockBack = 4.0f * p;
  if (colData) colData->DAMAGE = knockBack * kDamagePerPush + kBaseDamage;
  Health = p + kBaseHits;
}

void ColPerfect::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  const PartTag tag = part_tag(*o);
  if (tag == PartTag::Head || tag == PartTag::Limb || tag == PartTag::SmallLimb) {
    // The next fixed step ends the star after a body contact whatever Health is left, so in effect
    // Health counts the weapon hits it survives.
    contact = true;
    collBody = c.rigidbody ? c.rigidbody : o->get_component<Rigidbody2D>();
    --Health;
  } else if (tag == PartTag::Weapon && !contact) {
    if (rb) rb->add_force((o->transform().position2() - transform().position2()) * (4 * knockBack + 5), ForceMode::Impulse);
    if (--Health <= 0) game_object()->set_active(false);
  } else if (o->compare_tag(strings::kTagGround)) {
    game_object()->set_active(false);
  }
}

void ColPerfect::fixed_update() {
  if (contact) {
    contact = false;
    // Uses the velocity stored in the last step without a contact, because the impact has already
    // changed the star's own. Only its direction counts; at knockBack 8 the speed is 64 * 2.3 =
    // 147.2.
    if (collBody) collBody->set_velocity(vel.normalized() * (knockBack * knockBack * kFlingGain));
    game_object()->set_active(false);
  } else if (rb) {
    vel = rb->velocity();
  }
  if (Health <= 0) game_object()->set_active(false);
}

}  // namespace hf
