/*
 * Keeps switches and blocks in step by pushing one boolean from the pressed switch to the lists it
 * gathered shortly after creation. A switch's enabled flag is its lock: a press is taken only
 * while the component is disabled, enables it, and fixed_update disables it again after 50 steps.
 */
#include "arena/switch_blocks.h"

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"

namespace hf {

void cmdBlocRB::awake() {
  if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
  Ref<cmdBlocRB> self(this);
  invoke("searchOther", kSearchDelay, [self] {
    if (self) self->searchOther();
  });
}

void cmdBlocRB::on_collision_enter(const Collision2D& c) {
  if (enabled() || !c.game_object) return;
  float d2 = kFighterPress;
  if (!layers::is_body_layer(c.game_object->layer())) {
    GameObject* s = engine().find(strings::kSharedSoundObject);
    // Without a sound object the offset gives 2e8, far past the audible limit of 3000.
    const Vec2 d = s ? s->transform().position2() - transform().position2() : Vec2{1e4f, 1e4f};
    d2 = d.x * d.x + d.y * d.y;
  }
  playSwitchSound(d2);
  set_enabled(true);
  time = kLockSteps;
  // The own state must flip first, because setAllCmd passes on OnOff as it then stands.
  setCMD(!OnOff);
  setAllCmd();
}

void cmdBlocRB::fixed_update() {
  --time;
  // The curve's input runs from 0.02 on the first locked step (time 49) to 1 on the last.
  const float x = (blocAnim ? blocAnim(1 - time / static_cast<float>(kLockSteps)) : 1) * 0.1f;
  if (sp) sp->transform().set_local_scale(Vec3{x, x, 0.1f});
  if (time <= 0) {
    if (sp) sp->transform().set_local_scale(Vec3{0.1f, 0.1f, 1});
    set_enabled(false);
  }
}

void cmdBlocRB::setCMD(bool state) {
  const size_t i = state ? 0 : 1;
  if (sp) sp->color = stateCol[i];
  if (text) text->text = stateTxt[i];
  OnOff = state;
}

void cmdBlocRB::searchOther() {
  // Clearing first keeps a repeated search from listing anything twice.
  cmdBlocs.clear();
  Blocs.clear();
  for (cmdBlocRB* c : engine().find_objects_of_type<cmdBlocRB>()) cmdBlocs.emplace_back(c);
  for (BlocRB* b : engine().find_objects_of_type<BlocRB>()) Blocs.emplace_back(b);
}

void cmdBlocRB::setAllCmd() {
  for (auto& c : cmdBlocs)
    if (c) c->setCMD(OnOff);
  for (auto& b : Blocs)
    if (b) b->setCMD(OnOff);
}

void cmdBlocRB::playSwitchSound(float d2) {
  AudioSource* s = source.get();
  if (!s || !snd) return;
  if (d2 < 500)
    s->play_one_shot(snd, 0.2f);
  else if (d2 < 3000)
    s->play_one_shot(snd, 0.1f);
}

void BlocRB::setCMD(bool state) {
  // A block with defaultState false gets solid = false for state true, so it takes the second
  // colours and loses its collider.
  const bool solid = state == defaultState;
  const size_t i = solid ? 0 : 1;
  if (sp) sp->color = stateCol[i];
  if (bc) bc->set_enabled(solid);
  if (spInt) spInt->color = stateCol2[i];
  OnOff = state;
}

void BlocRB::init() {
  Ref<BlocRB> self(this);
  invoke("secInit", kInitDelay, [self] {
    if (self) self->secInit();
  });
}

}  // namespace hf
