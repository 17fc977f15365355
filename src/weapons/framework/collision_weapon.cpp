/*
 * Turns a contact into damage, a push, a sound and an impact burst. Contacts enter through
 * on_collision_enter, and hit filters them by layer, derives a strength from the speed of Membre
 * and branches on the struck part's tag. The two counters that fixed_update lowers decide
 * separately whether a contact may damage and whether it may push. The burst shown by hit is the
 * one ChangeExplosMask has bound, so without that call, or a collision object set beforehand,
 * contacts still damage and push but show nothing.
 */
#include "weapons/framework/collision_weapon.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "weapons/framework/authored_mask.h"
#include "weapons/framework/body_parts.h"
#include "weapons/framework/team.h"

namespace hf {

// The last test works on the result of the first two lines. q = 10 gives 46, which is below 49, so
// 30; q = 100 gives 91; q = 300 gives 191, which is above 160, so 170. The pieces do not meet
// exactly: 238 gives 160 but 240 gives 152.
float hit_strength(float q) {
  float d = 0.5f * q + 41;
  if (d > 160) d = 0.3f * q + 80;
  if (d < 49) d = 3 * q;
  return d;
}

void CollisionWeapon::awake() {
  if (GameObject* cam = engine().find(strings::kCameraObject)) source = cam->get_component<AudioSource>();
  // Looked up only when not already set. Without a body the squared speed is 0 and so is the
  // strength, but damage does not depend on strength.
  if (!Membre) Membre = get_component_in_parent<Rigidbody2D>();
  cti = GameManager::get();
  Manager = cti ? cti->game_object() : nullptr;
}

void CollisionWeapon::on_enable() {
  // Below 0 means ready, so the first contact after switching on both damages and pushes.
  TimeReCollision = -1;
  TimeCollision = -1;
}

void CollisionWeapon::fixed_update() {
  TimeReCollision -= 1;
  TimeCollision -= 1;
}

void CollisionWeapon::on_collision_enter(const Collision2D& c) {
  if (!c.game_object) return;
  // A contact without points falls back to the struck object's position.
  Vec2 point = c.contact_count > 0 ? c.contacts[0].point : c.game_object->transform().position2();
  hit(*c.game_object, c.rigidbody, point);
}

bool CollisionWeapon::passes_filter(int layer) const {
  if (!AttackOnlyEnnemy) return true;
  return (BlueContact && layer == team::kBody[0]) || (RedContact && layer == team::kBody[1]) ||
         (GreenContact && layer == team::kBody[2]) || (PurpleContact && layer == team::kBody[3]);
}

void CollisionWeapon::hit(GameObject& other, Rigidbody2D* other_body, Vec2 point) {
  // 1. Filter by the struck object's layer.
  if (!passes_filter(other.layer())) return;
  // 2. Strength from the speed of the striking body.
  const float q = Membre ? Membre->velocity().sqr_length() : 0;
  const float d = hit_strength(q);
  const PartTag tag = part_tag(other);
  // 3. Damage by body part.
  if (TimeCollision < 0) {
    // This runs before the push check, so once TimeCollision has run out and TimeReCollision has
    // not, a contact damages without sound, push or burst.
    CharHP* hp = fighter_health(&other);
    AuJoueurHp = hp;
    const float f = part_damage_factor(other);
    const float mult = cti ? cti->damageMult : 1.0f;
    if (hp && f > 0) hp->ApplyDamage(DAMAGE * f * mult);
  }
  // 4. Inside the no-push window the counters are left as they are.
  if (TimeReCollision >= 0) return;
  // 5.
  float e = std::min(d, kMaxStrength);
  const Vec2 here = transform().position2();
  const Vec2 reach = point - here;  // not normalised: a deeper contact pushes harder
  switch (tag) {
    case PartTag::Weapon: {  // 6. Clash.
      e += kClashBonus;
      // The stun is half the strength before the bonus, and is not limited by kMaxClash: a
      // strength of 91 becomes 121, stuns for 45.5 and then pushes with 80.
      if (PlayerBout2) PlayerBout2->stunBras = (e - kClashBonus) * 0.5f;
      e = std::min(e, kMaxClash);
      if (e > 15 && !(collision && collision->active_self())) show_impact(e, point);
      // Only the direction of reach counts in a clash; the body-part cases below use its length
      // too.
      push(other_body, reach.normalized() * (e * chocpowerWeapon));
      play(Arme_Data ? &Arme_Data->soundClash : nullptr, 1);
      break;
    }
    case PartTag::SmallLimb: {  // 7.
      play(Arme_Data ? &Arme_Data->soundHit : nullptr, 0.7f);
      // A strength of 91 gives 72 here and about 80 for a head, while a limb reaches its cap of 40
      // from a strength of 90.
      const float s = (e + 125) / 3;
      if (s > 5) show_impact(s, point);
      push(other_body, reach * (s * chocpowerSmallMember));
      break;
    }
    case PartTag::Limb: {  // 8. A limb hit also shoves the struck fighter's torso.
      play(Arme_Data ? &Arme_Data->soundHit : nullptr, 0.7f);
      const float s = std::min((e + 30) / 3, kMaxLimb);
      if (s > 5 && !(collision && collision->active_self())) show_impact(s, point);
      push(other_body, reach * (s * chocpowerMember));
      CharHP* hp = fighter_health(&other);
      CorpsDeAutreStick = hp ? hp->corps.get() : nullptr;
      // The torso gets one and a half times the push of the limb, along the same reach.
      if (CorpsDeAutreStick) CorpsDeAutreStick->add_force(reach * (s * chocpowerMember * 1.5f));
      break;
    }
    case PartTag::Head: {  // 9.
      play(Arme_Data ? &Arme_Data->soundHit : nullptr, 0.7f);
      const float s = (e + 150) / 3;
      if (s > 5 && !(collision && collision->active_self())) show_impact(s, point);
      push(other_body, reach * (s * chocpowerTete));
      break;
    }
    // An object without a known tag gets no push, sound or burst, yet still starts both counters
    // below.
    case PartTag::None:
      break;
  }
  // 10.
  TimeReCollision = kNoPushSteps;
  TimeCollision = kNoDamageSteps;
}

void CollisionWeapon::push(Rigidbody2D* body, Vec2 force) {
  rbAutreCollider = body;
  if (body) body->add_force(force);
}

void CollisionWeapon::play(const std::vector<ClipRef>* clips, float volume) {
  if (clips) play_clip(source.get(), pick_clip(*clips), volume);
}

void CollisionWeapon::show_impact(float s, Vec2 point) {
  if (!collision) return;
  scaleImpactParticles(s);
  GameObject* o = collision.get();
  o->transform().set_position(Vec3{point, 0});
  // Switching off first makes the next line a fresh activation even when the burst is still
  // showing. The particle values are set before it, so the new burst starts with them.
  o->set_active(false);
  o->set_active(true);
}

void CollisionWeapon::scaleImpactParticles(float s) {
  if (!ls) return;
  ParticleConfig& cfg = ls->config;
  // Minimum and maximum get the same drawn value, so one burst is uniform while bursts differ. A
  // strength of 60 gives a size from 0.5 to 1, a lifetime of 1.2 and a speed from 24 to 60.
  const float size = rng().range(s / 120, s / 60);
  cfg.start_size_min = cfg.start_size_max = size;
  cfg.start_lifetime_min = cfg.start_lifetime_max = s / 50;
  const float speed = rng().range(s / 2.5f, s);
  cfg.start_speed_min = cfg.start_speed_max = speed;
}

void CollisionWeapon::ChangeExplosMask(PlayerDirection* playdirPl) {
  // 1. The owner's own impact object, or a new one.
  if (hineriteExplPlayer)
    collision = playdirPl ? playdirPl->ImpactDedic.get() : nullptr;
  else
    collision = ColPartPrefab.empty() ? nullptr : engine().instantiate(ColPartPrefab);
  if (!collision) {
    log::debug("CollisionWeapon ", game_object()->name(), ": no impact object");
    return;
  }
  // 2.
  collision->set_active(false);
  // Must be set before the MaskEffect calls below, which colour this particle system. teamEffect
  // must likewise be set before this method is called.
  ls = collision->get_component<ParticleSystem>();
  Transform* first = collision->transform().child_count() > 0 ? collision->transform().child(0) : nullptr;
  impact = first ? first->game_object()->get_component<PointEffector2D>() : nullptr;
  // 3. Every family of the authored mask, for this owner's team.
  unsigned mask = impact ? authored_mask(*impact) : 0;
  // Each pass takes the previous result, so the three layer families add up in one mask.
  for (const int* f : {team::kBody, team::kWeapon, team::kWallWeapon}) mask = MaskEffect(mask, f[0], f[1], f[2], f[3]);
  if (impact) {
    impact->set_collider_mask(mask);
    // 4.
    GameObject* io = impact->game_object();
    io->set_layer(team::weapon_layer(teamEffect, io->layer()));
  }
}

// Rewrites the mask even without a particle system; a team without an impact colour leaves the
// burst's colour alone.
unsigned CollisionWeapon::MaskEffect(unsigned maskCopie, int pl1, int pl2, int pl3, int pl4) {
  if (ls)
    if (auto c = team::impact_colour(teamEffect)) ls->config.start_color = *c;
  return team::mask_effect(maskCopie, teamEffect, pl1, pl2, pl3, pl4);
}

int CollisionWeapon::impact_layer() const { return impact ? impact->game_object()->layer() : -1; }

}  // namespace hf
