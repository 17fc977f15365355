// The main page's side panel of settings and link buttons: it slides in from the right edge
// while its eight buttons pop in one after the other, and slides out again.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class SettingsMenu : public Behaviour<SettingsMenu> {
 public:
  Ref<GameObject> settingsPanel;
  Ref<GameObject> settingsButton, croixButton;  // open and close: exactly one is shown
  Ref<GameObject> audioButton, discordButton, tiktokButton, youtubeButton, instagramButton, twitterButton, gdprButton,
      exitButton;
  Ref<GameObject> gdprPopup;  // the consent pop-up, closed whenever the panel opens

  void ShowSettingsPanel();
  void HideSettingsPanel();

  void BounceFirstButton();
  void BounceDiscordButton();
  void BounceTiktokButton();
  void BounceYoutubeButton();
  void BounceInstagramButton();
  void BounceTwitterButton();
  void BounceGdprButton();
  void BounceExitButton();

 private:
  void bounce(const Ref<GameObject>& button, float delay);
  void show_close_button(bool close);
};

}  // namespace hf
