/*
 * Changes a fighter's state for a moment when something touches these parts. The blade, the trap
 * and the bubble set a busy flag on a hit, ignore further hits while it is set, and clear it
 * through a timed invoke. The bubble works in two stages: its trigger stores the collider and
 * enables the component, then fixed_update applies the change and disables the component again.
 * The axe's blade has no timer and goes by the state of its axe.
 */
#include "weapons/effects/electric.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "weapons/effects/effect_support.h"
#include "weapons/effects/part_damage.h"
#include "weapons/framework/body_parts.h"

namespace hf {

// ---- elecBlade -------------------------------------------------------------------------

void elecBlade::take_sources() {
  if (Sound && !source) source = shared_sound_source();
}

void elecBlade::start() {
  if (!GameManag) GameManag = GameManager::get();
  take_sources();
  if (!detached_ && elec) {
    detached_ = true;
    // Without a parent the spark stays where a hit puts it instead of moving with the blade.
    elec->transform().set_parent(nullptr);
  }
}

void elecBlade::on_enable() {
  if (!getData) {
    GameManag = GameManager::get();
    getData = true;
  }
  take_sources();
}

void elecBlade::on_trigger_enter(Collider2D& c) {
  GameObject* o = c.game_object();
  if (layers::is_body_layer(o->layer()) && !active) {
    if (CharHP* hp = fighter_health(o)) {
      apply_part_damage(*o, DAMAGE, GameManag.get());
      hp->ParalyseReverseTimer(kParalyse, false);
      // Also keeps the weapon branch below from running for the same contact.
      active = true;
      invoke("rearm", kBodyRest, [this] { rearm(); });
      if (elec && !elec->active_self()) {
        Transform& t = elec->transform();
        t.set_position(c.transform().position());
        // Copies the y scale into x, which drops any mirroring: (-2, 2, 1) becomes (2, 2, 1).
        t.set_local_scale(Vec3{t.local_scale().y, t.local_scale().y, 1});
        elec->set_active(true);
      }
      play_clip(source.get(), ColSound1, kVolume);
    }
  }
  if (o->compare_tag(strings::kTagWeapon) && !active) {
    // Sends the weapon back the way it came: a velocity of (5, -1) becomes (-5, 1).
    if (Rigidbody2D* rb = c.attached_rigidbody()) rb->set_velocity(-rb->velocity());
    active = true;
    invoke("rearm", kWeaponRest, [this] { rearm(); });
  }
}

// ---- disemblr --------------------------------------------------------------------------

void disemblr::start() {
  if (!source) source = shared_sound_source();
}

void disemblr::on_enable() {
  if (!source) source = shared_sound_source();
}

void disemblr::on_trigger_enter(Collider2D& c) {
  GameObject* o = c.game_object();
  if (Eletric || !layers::is_body_layer(o->layer())) return;
  ParentStick = o->parent_object();
  if (effetLier && EffetLier) EffetLier->set_active(true);
  if (CharHP* hp = fighter_health(o)) hp->ParalyseReverseTimer(TimeParalyse, StopVelocity);
  Eletric = true;
  invoke("ElectricChange", kRest, [this] { ElectricChange(); });
  play_clip(source.get(), PowerAbility);
}

// ---- dividBullet -----------------------------------------------------------------------

void dividBullet::on_enable() {
  if (cc) cc->set_enabled(true);
}

void dividBullet::on_trigger_enter(Collider2D& c) {
  const int team = eff ? eff->teamEffect : 0;
  // A missing effect or an invalid team number falls back to team 0.
  const int own_body = layers::valid_team(team) ? layers::kTeamBody[team] : layers::kTeamBody[0];
  if (c.game_object()->layer() != own_body || contact || fcont) return;
  fcont = true;
  collid = &c;
  set_enabled(true);
  // Must follow set_enabled(true), because on_enable switches this collider on.
  if (cc) cc->set_enabled(false);
}

void dividBullet::fixed_update() {
  if (collid) player = collid->game_object()->parent_object();
  if (!contact && player) {
    contact = true;
    invoke("removeInvis", kInvisible, [this] { removeInvis(); });
    saved_.clear();
    sp.clear();
    for (auto* s : player->get_components_in_children<SpriteRenderer>(true)) {
      GameObject* o = s->game_object();
      if (o->compare_tag(strings::kTagWeapon)) continue;
      sp.emplace_back(s);
      // Saved before the two changes below, since removeInvis restores from these values.
      saved_.push_back({Ref<SpriteRenderer>(s), s->color.a, o->layer()});
      s->color = s->color.with_alpha(kAlpha);
      // Off its team's layer, the part is passed over by a ColisionAera with team flags, unless
      // that area has perceInvicible set.
      o->set_layer(layers::kUntouchable);
    }
  }
  set_enabled(false);
}

void dividBullet::removeInvis() {
  // Exactly what the bubble changed goes back: each sprite's alpha and its object's layer.
  for (auto& s : saved_)
    if (s.sprite) {
      // Only the alpha goes back, so a colour change made in the meantime survives.
      s.sprite->color = s.sprite->color.with_alpha(s.alpha);
      s.sprite->game_object()->set_layer(s.layer);
    }
  saved_.clear();
  contact = false;
  fcont = false;
  if (cc) cc->set_enabled(true);
}

// ---- macheElec -------------------------------------------------------------------------

void macheElec::on_collision_enter(const Collision2D&) {
  auto* a = dynamic_cast<ShockWaveAxe*>(axe.get());
  // The wave starts only on the way out, while the axe is thrown and not yet returning.
  if (!a || !a->Throw || a->Return) return;
  // This test and the next leave a wave that is still running alone, so repeated contacts do not
  // restart or move it.
  if (!a->electricChocWave || a->electricChocWave->enabled()) return;
  if (!a->ElectricWaveEffect || a->ElectricWaveEffect->active_self()) return;
  a->electricChocWave->set_enabled(true);
  a->ElectricWaveEffect->transform().set_position(transform().position());
  a->ElectricWaveEffect->set_active(true);
}

}  // namespace hf
