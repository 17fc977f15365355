// Opens and closes the quit confirmation panel over its backdrop.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class quitMenuTweening : public Behaviour<quitMenuTweening> {
 public:
  Ref<GameObject> quitMenu, quitMenuImageBack;
  Ref<GameObject> quitMenuSecurity;  // shown while the panel is closed

  void ShowQuitMenu();
  void HideQuitMenu();
};

}  // namespace hf
