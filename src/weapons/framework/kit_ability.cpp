/*
 * Carries an ability from activation to its end and manages its effect objects. begin() stores the
 * owner's values and switches the ability on; count_step() spends its time and switches it off.
 * begin() must come before make_effect(), whose binding uses the owner and team stored there.
 * Effects are made switched off and shown later by the place and launch helpers.
 */
#include "weapons/framework/kit_ability.h"

#include "core/names.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"

namespace hf {

void KitAbility::awake() {
  if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
}

void KitAbility::start() {
  // An ability activated before its start() has begun_ set and stays on; without this test its
  // first activation would be cut short here.
  if (!begun_) set_enabled(false);
}

void KitAbility::begin(int timeAb, PlayerDirection* owner, int numAbility, int TeamAb) {
  begun_ = true;
  playDir = owner;
  time = timeAb;
  PowerHit = owner ? owner->dirPower : Vec2{};
  numAb = numAbility;
  TeamAbi = TeamAb;
  set_enabled(true);
}

GameObject* KitAbility::make_effect(int index, GameObject* parent, Rigidbody2D* linked) {
  if (!ListPrefabEffect || index < 0 || index >= static_cast<int>(ListPrefabEffect->PartEclat.size())) return nullptr;
  GameObject* o = engine().instantiate(ListPrefabEffect->PartEclat[static_cast<size_t>(index)], {}, 0, parent);
  if (!o) return nullptr;
  if (auto* e = o->get_component<EFFECT_CLASS>()) e->Init(linked, playDir.get(), TeamAbi);
  o->set_active(false);
  return o;
}

void KitAbility::place_here(GameObject* o, float turn) {
  place_at(o, transform().position(), transform().rotation() + turn);
}

void KitAbility::place_at(GameObject* o, Vec3 at, float rotation) {
  if (!o) return;
  o->set_active(false);
  o->transform().set_position(at);
  o->transform().set_rotation(rotation);
  o->set_active(true);
}

void KitAbility::launch_here(Rigidbody2D* shot, Vec2 impulse, float turn) {
  launch_at(shot, transform().position(), transform().rotation() + turn, impulse);
}

void KitAbility::launch_at(Rigidbody2D* shot, Vec3 at, float rotation, Vec2 impulse) {
  if (!shot) return;
  place_at(shot->game_object(), at, rotation);
  shot->set_velocity({});
  shot->set_angular_velocity(0);
  shot->add_force(impulse, ForceMode::Impulse);
}

bool KitAbility::count_step() {
  // A time of 3 gives true, true, false, so the third call switches the ability off; a time of 1
  // or 0 ends on the first call.
  --time;
  if (time <= 0) {
    set_enabled(false);
    return false;
  }
  return true;
}

}  // namespace hf
