// A pop-up panel over a backdrop, as the menu's pop-ups, consent and quit panels share it: shown
// at once over its backdrop, scaled away when hidden, the backdrop switched off once the
// scale-down is over. The guard is an object shown only while the pop-up is closed.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween.h"

namespace hf {

struct PopupParts {
  Ref<GameObject> back, popup, guard;
};

void show_popup(const PopupParts& p, Vec3 scale, float seconds, tween::Ease ease);
// The backdrop goes off after back_seconds through a timed routine of owner named routine; a
// pop-up shown again meanwhile does not stop it.
void hide_popup(Component& owner, const std::string& routine, const PopupParts& p, float seconds, tween::Ease ease,
                float back_seconds);

}  // namespace hf
