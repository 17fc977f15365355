/*
 * Opens the quit panel to scale 1 and shrinks it to 0, its backdrop going off as the 0.4 s shrink
 * ends.
 */
#include "menu/quit_menu_tweening.h"

#include "menu/popup_tween.h"

namespace hf {

void quitMenuTweening::ShowQuitMenu() {
  show_popup({quitMenuImageBack, quitMenu, quitMenuSecurity}, Vec3{1, 1, 1}, 0.62f, tween::Ease::OutCubic);
}

void quitMenuTweening::HideQuitMenu() {
  hide_popup(*this, "HideBack", {quitMenuImageBack, quitMenu, quitMenuSecurity}, 0.4f, tween::Ease::InBack, 0.4f);
}

}  // namespace hf
