/*
 * Shows and hides a pop-up by scaling it, while its backdrop and guard are switched on and off
 * around it.
 */
#include "menu/popup_tween.h"

namespace hf {

void show_popup(const PopupParts& p, Vec3 scale, float seconds, tween::Ease ease) {
  if (GameObject* b = p.back.get()) b->set_active(true);
  if (GameObject* o = p.popup.get()) tween::scale(o, scale, seconds).set_ease(ease);
  if (GameObject* g = p.guard.get()) g->set_active(false);
}

void hide_popup(Component& owner, const std::string& routine, const PopupParts& p, float seconds, tween::Ease ease,
                float back_seconds) {
  if (GameObject* o = p.popup.get()) tween::scale(o, Vec3{0, 0, 0}, seconds).set_ease(ease);
  if (GameObject* g = p.guard.get()) g->set_active(true);
  // The routine runs later, when p, a temporary at the callers, is gone, so it holds its own Ref.
  Ref<GameObject> back = p.back;
  owner.invoke(routine, back_seconds, [back] {
    if (GameObject* b = back.get()) b->set_active(false);
  });
}

}  // namespace hf
