// The menu's link buttons, its privacy and quit buttons, the settings side panel and the social
// pop-ups.
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "platform/engine/log.h"
#include "platform/system/links.h"
#include "platform/system/quit.h"
#include "platform/tween/tween.h"

namespace hf {

namespace {
// A missing object counts as not shown, and only the object's own switch is read, not its
// parents'.
bool shown(const Ref<GameObject>& o) { return o && o->active_self(); }
void set_on(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->set_active(on);
}
// The menu's own side panel: local x when in and when out, in canvas units.
constexpr float kPannelInX = 88.2f, kPannelOutX = 252.35f, kPannelSeconds = 0.16f;
constexpr float kPopupShowSeconds = 0.62f, kPopupHideSeconds = 0.4f;
}  // namespace

// ---- links ------------------------------------------------------------------------------------
// Only the fixed addresses of the string table are ever opened.

void MenuManager::open_link_with_sound(const char* url) {
  // Shared by the link buttons that click; the privacy and terms buttons call open_link directly
  // and stay silent.
  open_link(url);
  play(ButtonPress1);
}

void MenuManager::Discord() { open_link_with_sound(strings::kLinkDiscord); }
void MenuManager::Tiktok() { open_link_with_sound(strings::kLinkTiktok); }
void MenuManager::Insta() { open_link_with_sound(strings::kLinkInstagram); }
void MenuManager::Twitter() { open_link_with_sound(strings::kLinkTwitter); }
void MenuManager::Youtube() { open_link_with_sound(strings::kLinkYoutube); }
void MenuManager::ZV() { open_link_with_sound(strings::kLinkPromotion); }
void MenuManager::ZV2019() { open_link_with_sound(strings::kLinkPromotion2019); }
void MenuManager::ZVR() { open_link_with_sound(strings::kLinkPromotionR); }
void MenuManager::PrivacyPolicies() { open_link(strings::kLinkPrivacy); }
void MenuManager::Terms() { open_link(strings::kLinkTerms); }

// ---- privacy and quit --------------------------------------------------------------------------

void MenuManager::show_option_states() {
  // The button states are derived from the panel itself, so callers must switch the panel first
  // and call this after; called earlier, it would show the state before the tap.
  const bool open = shown(OptionPannel);
  set_on(optionButton[0], open);
  set_on(optionButton[1], !open);
}

void MenuManager::PrivacyButton() {
  log::debug("consent panel opened from the menu");
  // The consent panel stays up until one of its two answers switches it off, and the side panel is
  // closed to make room for it.
  set_on(gdprAff, true);
  set_on(OptionPannel, false);
  show_option_states();
}

void MenuManager::quitButton() {
  // Not over the audio page: one panel at a time.
  if (!shown(ParamMusic)) set_on(QuitWindow, true);
  // The side panel closes even when the audio page kept the quit window from opening.
  set_on(OptionPannel, false);
  show_option_states();
}

void MenuManager::CancelQuit() { set_on(QuitWindow, false); }

void MenuManager::AcceptQuit() { request_quit(); }

void MenuManager::ShowQuitWindow() {
  // This only scales the window and does not switch it on; quitButton does that.
  if (GameObject* w = QuitWindow.get()) tween::scale(w, Vec3{1, 1, 0}, kPopupShowSeconds).set_ease(tween::Ease::OutCirc);
}

// ---- the side panel ------------------------------------------------------------------------------

void MenuManager::ShowSettingsPannel() {
  // The target is a fixed position rather than a distance, so repeated calls end at the same
  // place. Sliding leaves the panel's active switch alone, which is what Option toggles and the
  // button states follow.
  if (GameObject* p = OptionPannel.get()) tween::move_local_x(p, kPannelInX, kPannelSeconds);
}

void MenuManager::HideSettingsPannel() {
  if (GameObject* p = OptionPannel.get()) tween::move_local_x(p, kPannelOutX, kPannelSeconds);
}

void MenuManager::Option() {
  set_on(OptionPannel, !shown(OptionPannel));
  show_option_states();
}

// ---- social pop-ups ----------------------------------------------------------------------------

void MenuManager::show_social(Popup p) {
  show_popup(popups[static_cast<size_t>(p)], Vec3{1, 1, 1}, kPopupShowSeconds, tween::Ease::OutCubic);
}

void MenuManager::hide_social(Popup p) {
  // Indexed by Popup, so the names must keep the order of that enum. A value added there without a
  // name here would leave a null entry at its index.
  static const char* const kRoutines[kPopupCount] = {"HideTiktok", "HideDiscord", "HideYoutube",
                                                     "HideInstagram", "HideTweeter", "HideAnnouncement"};
  // The announcement leaves with a plain slowing curve, while the other pop-ups pull back slightly
  // before they go.
  const tween::Ease ease = p == kAnnouncement ? tween::Ease::OutCubic : tween::Ease::InBack;
  hide_popup(*this, kRoutines[p], popups[static_cast<size_t>(p)], kPopupHideSeconds, ease, kPopupHideSeconds);
}

}  // namespace hf
