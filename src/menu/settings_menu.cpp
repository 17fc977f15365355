#include "menu/settings_menu.h"

#include "platform/tween/tween.h"

namespace hf {

namespace {
// The panel's local x when open and when slid out past the right edge, in canvas units.
constexpr float kOpenX = 88.1f, kClosedX = 300;
constexpr float kSlideSeconds = 0.16f;
// The open and close buttons swap this long after the slide starts.
constexpr float kSwapSeconds = 0.05f;
constexpr float kConsentCloseSeconds = 0.1f;
constexpr float kBounceScale = 40, kBounceSeconds = 0.33f;
}  // namespace

void SettingsMenu::ShowSettingsPanel() {
  BounceFirstButton();
  BounceDiscordButton();
  BounceTiktokButton();
  BounceYoutubeButton();
  BounceInstagramButton();
  BounceTwitterButton();
  BounceGdprButton();
  BounceExitButton();
  if (GameObject* p = settingsPanel.get()) {
    p->set_active(true);
    tween::move_local_x(p, kOpenX, kSlideSeconds);
  }
  invoke("ShowCross", kSwapSeconds, [this] { show_close_button(true); });
  if (GameObject* g = gdprPopup.get()) tween::scale(g, Vec3{0, 0, 0}, kConsentCloseSeconds);
}

void SettingsMenu::HideSettingsPanel() {
  // The panel stays on, out of sight; its buttons keep their scale.
  if (GameObject* p = settingsPanel.get()) tween::move_local_x(p, kClosedX, kSlideSeconds);
  invoke("ShowSettings", kSwapSeconds, [this] { show_close_button(false); });
}

void SettingsMenu::show_close_button(bool close) {
  if (GameObject* s = settingsButton.get()) s->set_active(!close);
  if (GameObject* c = croixButton.get()) c->set_active(close);
}

void SettingsMenu::bounce(const Ref<GameObject>& button, float delay) {
  if (GameObject* b = button.get())
    tween::scale(b, Vec3{kBounceScale, kBounceScale, 0}, kBounceSeconds).set_ease(tween::Ease::OutBack).set_delay(delay);
}

// The names follow the panel's button order, not always the button each one pops.
void SettingsMenu::BounceFirstButton() { bounce(audioButton, 0.1f); }
void SettingsMenu::BounceDiscordButton() { bounce(tiktokButton, 0.2f); }
void SettingsMenu::BounceTiktokButton() { bounce(youtubeButton, 0.3f); }
void SettingsMenu::BounceYoutubeButton() { bounce(discordButton, 0.4f); }
void SettingsMenu::BounceInstagramButton() { bounce(instagramButton, 0.5f); }
void SettingsMenu::BounceTwitterButton() { bounce(twitterButton, 0.6f); }
void SettingsMenu::BounceGdprButton() { bounce(gdprButton, 0.7f); }
void SettingsMenu::BounceExitButton() { bounce(exitButton, 0.8f); }

}  // namespace hf
