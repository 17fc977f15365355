/*
 * Keeps a fighter's health and runs what follows from it. ApplyDamage changes Hp, passes it to the
 * bar and, on the first drop to zero or below, starts either the match death or the survival
 * callback. A match death disables the listed scripts, takes the fighter off the match list and
 * shuts its body down in two delayed steps. The timed effects switch scripts or change bodies,
 * then leave the undoing to a delayed call or a step countdown. Ending a stun or freeze checks
 * health, death and match end first, so a fighter that died meanwhile stays down.
 */
#include "fighter/char_hp.h"

#include <algorithm>
#include <cmath>

#include "core/counters.h"
#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/layers.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "fighter/balance.h"
#include "fighter/match_list.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"

namespace hf {

namespace {
constexpr float kKnockOut = 15;  // a hit above this kills whatever the damage factor
}  // namespace

// ---- CharHP -----------------------------------------------------------------------

GameObject* CharHP::fighter_root() const {
  // The linked PlayerDirection's object comes first, so the child searches below start from there
  // and not from the object that holds this component.
  if (playerData) return playerData->game_object();
  return game_object();
}

bool CharHP::match_over() const {
  MatchList* list = MatchList::find();
  return list && list->match_ended();
}

void CharHP::start() {
  gManag = GameManager::get();
  GameManager* gm = gManag.get();
  // Without the health bar rule, outside survival, a factor of 0 makes ordinary hits cost nothing;
  // a hit above kKnockOut still kills.
  if (gm && !gm->HealthBar && gm->Mode != modes::kSurvival) damRedu = 0;
  if (!gm || gm->Mode != modes::kEditor)
    if (MatchList* list = MatchList::find())
      if (playerData) list->add(playerData.get());
}

void CharHP::InitPlayer(int Team, int Type) {
  TeamP = Team;
  // TeamP is stored even for an invalid team, but the return keeps that team from indexing the
  // layer tables.
  if (!layers::valid_team(Team)) return;
  if (bout) bout->set_layer(layers::kTeamWeapon[Team]);
  for (auto& b : allRb)
    if (b) b->game_object()->set_layer(layers::kTeamBody[Team]);
  if (colWeap) {
    GameObject* o = colWeap->game_object();
    o->set_active(true);
    if (auto* contact = dynamic_cast<OwnContact*>(colWeap.get())) {
      contact->set_team_effect(Team);
      contact->ChangeExplosMask(playerData.get());
      o->set_active(false);
      // A negative impact layer leaves the weapon object on the layer it has.
      if (int l = contact->impact_layer(); l >= 0) o->set_layer(l);
    } else {
      o->set_active(false);
    }
  }
  if (playerData) {
    playerData->Team = TeamP;
    playerData->Type = Type;
  }
}

void CharHP::ApplyDamage(float damage) {
  const float before = Hp;
  // With Hp 1 and damRedu 0.8, a hit of 0.5 leaves 0.6, while a hit of 16 gives -1 whatever the
  // factor.
  float next = damage > kKnockOut ? -1.0f : Hp - damRedu * damage;
  // In the map editor a fighter about to run out goes back to full health, so it never reaches the
  // death branches.
  if (next < 0.01f && mapEditor) next = 1;
  Hp = next;
  if (!bot && barreHp) barreHp->ChangeHP(Hp);
  // Only losses are added up; a negative damage that raises Hp leaves the total alone.
  if (Hp < before) damage_taken += before - Hp;
  if (Hp > 1) {
    Hp = 1;
    return;
  }
  GameManager* gm = gManag.get();
  const bool editor = gm && gm->Mode == modes::kEditor;
  // The death flag lets this run once, so later hits on the body don't count another game or leave
  // the list again.
  if (Hp <= 0 && !death && !bot && !Survival && !editor) {
    for (auto& c : scriptRemove)
      if (c) c->set_enabled(false);
    death = true;
    if (!(gm && gm->Survival)) {
      int played = saturating_add(Prefs::get_int(strings::kKeyGamesPlayed, 0), 1);
      Prefs::set_int(strings::kKeyGamesPlayed, played);
      Prefs::save();
      if (gm) gm->nombreParty = played;
      MatchList* list = MatchList::find();
      if (list) {
        list->remove(playerData.get());
        list->StickmanRemoved();
      }
      for (auto* c : fighter_root()->get_components_in_children<Component>(true))
        if (component_cast<WeaponControllerMark>(c)) {
          c->set_enabled(false);
          // Only the first matching weapon controller is switched off.
          break;
        }
      // The fighter has already left the list here. With no targets remaining neither step is
      // scheduled, and the body keeps its colliders and simulation.
      if (list && !list->targets.empty()) {
        invoke("DeathStep1", 3.0f, [this] { DeathStep1(); });
        invoke("DeathStep2", 6.0f, [this] { DeathStep2(); });
      }
    }
  } else if (Hp <= 0 && !death && !bot && Survival) {
    death = true;
    if (on_survival_death) on_survival_death();
  }
}

void CharHP::DeathStep1() {
  // Colliders go three seconds after death and simulation stops at six, so in between the body
  // still moves but hits nothing.
  for (auto* c : fighter_root()->get_components_in_children<Collider2D>(true)) c->set_enabled(false);
}

void CharHP::DeathStep2() {
  GameObject* root = fighter_root();
  for (auto* b : root->get_components_in_children<Rigidbody2D>(true)) b->set_simulated(false);
  for (auto* s : root->get_components_in_children<SpriteRenderer>(true)) {
    // Objects on a body layer only lose their picture and stay active; other sprite objects are
    // switched off whole.
    if (layers::is_body_layer(s->game_object()->layer()))
      s->set_enabled(false);
    else
      s->game_object()->set_active(false);
  }
}

void CharHP::stunAct(float time) {
  for (auto& c : scriptRemove)
    if (c) c->set_enabled(false);
  invoke("RemoveStun", time, [this] { RemoveStun(); });
  stun = true;
}

void CharHP::RemoveStun() {
  // The scripts come back only for a living fighter in a running match, but the stun flag is
  // cleared in every case.
  if (Hp > 0 && !death && !match_over())
    for (auto& c : scriptRemove)
      if (c) c->set_enabled(true);
  stun = false;
}

void CharHP::StunTurnante(float time) {
  if (stunTurn) stunTurn->ActivStun(time);
}

void CharHP::ParalyseReverseTimer(float times, bool stopVel) {
  invoke("ParalyseReverse", times, [this] { ParalyseReverse(); });
  // The constraints each body had before the first of overlapping paralyses are what the end
  // gives back.
  const bool first = paralysed_.empty();
  for (auto* b : fighter_root()->get_components_in_children<Rigidbody2D>(true)) {
    if (first) paralysed_.emplace_back(b, b->constraints());
    // The rotation freeze is added to the constraints already set, so a body with a frozen
    // position keeps it.
    b->set_constraints(b->constraints() | Constraints::FreezeRotation);
    if (stopVel) {
      b->set_velocity({});
      b->set_angular_velocity(0);
    }
  }
}

void CharHP::ParalyseReverse() {
  for (auto& [b, saved] : paralysed_)
    if (b) b->set_constraints(saved);
  // An empty list marks the next paralysis as the first, which then saves fresh constraints. A
  // call that finds it empty changes nothing.
  paralysed_.clear();
}

void CharHP::congelat(int time) {
  if (congel) congel->ActivCongel(time);
}

void CharHP::Bigger() {
  // The test keeps a factor of 0 at 0, so growth doesn't bring damage back where it is turned off.
  // Speed and scale are multiplied, so each Bigger needs one BiggerReverse: speed 10 becomes 7.5,
  // then 10 again.
  if (damRedu > 0.1f) damRedu = 0.8f;
  if (playerData) playerData->speed *= 0.75f;
  for (auto* b : fighter_root()->get_components_in_children<Rigidbody2D>(true)) {
    if (b->game_object()->compare_tag(strings::kTagWeapon)) continue;
    Transform& t = b->transform();
    t.set_local_scale(t.local_scale() * 1.5f);
  }
}

void CharHP::BiggerReverse() {
  if (damRedu > 0.1f) damRedu = 1;
  if (playerData) playerData->speed /= 0.75f;
  for (auto* b : fighter_root()->get_components_in_children<Rigidbody2D>(true)) {
    if (b->game_object()->compare_tag(strings::kTagWeapon)) continue;
    Transform& t = b->transform();
    t.set_local_scale(t.local_scale() * (1 / 1.5f));
  }
}

void CharHP::BiggerReverseTimer(float time) {
  invoke("BiggerReverse", time, [this] { BiggerReverse(); });
}

// ---- TournateState ------------------------------------------------------------------

void TournateState::ActivStun(float time) {
  log::debug("spinning stun");
  // A second stun during the first is ignored and doesn't lengthen it.
  if (Active) return;
  // The high drag holds the two bodies almost in place while fixed_update spins them, and the
  // disabled Equilibre parts don't work against the torque.
  for (Rigidbody2D* b : {Corps1.get(), Corps2.get()})
    if (b) b->set_linear_drag(100);
  for (Equilibre* e : {Equil1.get(), Equil2.get()})
    if (e) e->set_enabled(false);
  rotSide = rng().range(0, 2) == 0 ? 500.0f : -500.0f;
  invoke("RemoveStun", time, [this] { RemoveStun(); });
  Active = true;
  set_enabled(true);
}

void TournateState::RemoveStun() {
  log::debug("spinning stun over");
  Active = false;
  for (Rigidbody2D* b : {Corps1.get(), Corps2.get()})
    if (b) b->set_linear_drag(0);
  CharHP* hp = owner.get();
  MatchList* list = MatchList::find();
  // Without an owner there is no health to check, so the Equilibre parts are always switched back
  // on.
  const bool may_wake = !hp || (hp->Hp > 0 && !hp->death && !(list && list->match_ended()));
  if (may_wake)
    for (Equilibre* e : {Equil1.get(), Equil2.get()})
      if (e) e->set_enabled(true);
  set_enabled(false);
}

void TournateState::fixed_update() {
  const float dt = game_time().fixed_delta_time;
  for (Rigidbody2D* b : {Corps1.get(), Corps2.get()})
    if (b) b->add_torque(rotSide * dt, ForceMode::Impulse);
}

// ---- congelation --------------------------------------------------------------------

void congelation::ActivCongel(int time) {
  set_enabled(true);
  TimeCongel = time;
  CharHP* hp = charData.get();
  if (!hp) return;
  // One entry per body, with 0 for a missing one, keeps the indexes in line with allRb. Rotations
  // of 10 and 40 store 0 and 30; if the first body turns to 25, the second is driven to 55.
  relativeRot.assign(hp->allRb.size(), 0);
  Rigidbody2D* first = hp->allRb.empty() ? nullptr : hp->allRb[0].get();
  for (size_t i = 0; i < hp->allRb.size(); ++i)
    if (first && hp->allRb[i]) relativeRot[i] = hp->allRb[i]->rotation() - first->rotation();
  set_scripts(false);
}

void congelation::set_scripts(bool on) {
  CharHP* hp = charData.get();
  PlayerDirection* pd = hp ? hp->playerData.get() : nullptr;
  if (!pd) return;
  if (on) {
    MatchList* list = MatchList::find();
    // Only switching on is refused for a dead fighter or an ended match; switching off always goes
    // through.
    if (hp->Hp <= 0 || hp->death || (list && list->match_ended())) return;
  }
  for (auto& e : pd->corps)
    if (e) e->set_enabled(on);
  for (auto& p : pd->pieds)
    if (p) p->set_enabled(on);
  for (auto& j : pd->jambes)
    if (j) j->set_enabled(on);
  pd->set_enabled(on);
}

void congelation::fixed_update() {
  CharHP* hp = charData.get();
  // The size check skips the pose if allRb has changed length since the freeze began; the
  // countdown below runs on regardless.
  if (hp && !hp->allRb.empty() && hp->allRb[0] && relativeRot.size() == hp->allRb.size()) {
    float base = hp->allRb[0]->rotation();
    for (size_t i = 0; i < hp->allRb.size(); ++i)
      if (hp->allRb[i]) hp->allRb[i]->move_rotation(base + relativeRot[i]);
  }
  if (--TimeCongel <= 0) {
    set_enabled(false);
    set_scripts(true);
  }
}

// ---- barre --------------------------------------------------------------------------

void barre::start() {
  gManag = GameManager::get();
  GameManager* gm = gManag.get();
  // The pictures are made transparent because ChangeHP enables their renderers at each change,
  // which would undo a plain disable.
  if (!gm || !gm->HealthBar || gm->Mode == modes::kFootball)
    for (auto& s : bar)
      if (s) s->color = Color{0, 0, 0, 0};
  // The maximum is read 0.1 seconds later, so health set during that time counts as full.
  invoke("calcMaxHP", 0.1f, [this] { calcMaxHP(); });
}

void barre::calcMaxHP() {
  if (hp) MaxHp = hp->Hp;
}

void barre::ChangeHP(float value) {
  // Every change restarts the count, and the bar hides once 150 further steps have passed.
  num = 150;
  set_enabled(true);
  for (auto& s : bar)
    if (s) s->set_enabled(true);
  float h = std::clamp(value, 0.0f, 10.0f);
  // With MaxHp 1 and a value of 0.5, the x scale is 0.5 and the x position 1.23; full health sits
  // at 0 and none at 2.46. A zero MaxHp gives an empty bar instead of a division by zero.
  float f = MaxHp != 0 ? h / MaxHp : 0;
  Transform& t = transform();
  Vec3 sc = t.local_scale();
  t.set_local_scale(Vec3{f, sc.y, sc.z});
  Vec3 p = t.local_position();
  t.set_local_position(Vec3{2.46f - f * 2.46f, p.y, p.z});
}

void barre::fixed_update() {
  if (--num < 0) {
    for (auto& s : bar)
      if (s) s->set_enabled(false);
    set_enabled(false);
  }
}

// ---- ColorShield --------------------------------------------------------------------

void ColorShield::on_enable() {
  if (!sp) return;
  // The layer is read only on enabling, so it must be set before the object is switched on. Other
  // layers leave the colour unchanged.
  switch (game_object()->layer()) {
    case 9: sp->color = colTeam[0]; break;
    case 12: sp->color = colTeam[1]; break;
    case 24: sp->color = colTeam[2]; break;
    case 25: sp->color = colTeam[3]; break;
    default: break;
  }
}

}  // namespace hf
