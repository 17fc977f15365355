#include "menu/param_gdpr.h"

#include "menu/popup_tween.h"

namespace hf {

namespace {
// The panel's open scale: its own rectangle is drawn that many times larger.
constexpr float kOpenScale = 67.2f;
}

void ParamGDPR::ShowGDPRMenu() {
  show_popup({gdprBackImage, gdprMenu, gdprSecurity}, Vec3{kOpenScale, kOpenScale, kOpenScale}, 0.62f,
             tween::Ease::OutCubic);
}

void ParamGDPR::HideGDPRMenu() {
  hide_popup(*this, "HideBack", {gdprBackImage, gdprMenu, gdprSecurity}, 0.4f, tween::Ease::InBack, 0.4f);
}

}  // namespace hf
