#include "weapons/framework/kit_ability.h"

#include "core/names.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"

namespace hf {

void KitAbility::awake() {
  if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
}

void KitAbility::start() {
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

bool KitAbility::count_step() {
  --time;
  if (time <= 0) {
    set_enabled(false);
    return false;
  }
  return true;
}

}  // namespace hf
