// The audio page's bars and beep, the links, privacy and quit buttons, the settings side panel
// with its bouncing buttons, and the consent and quit panels' tweens, on the real menu scene.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "menu/param_gdpr.h"
#include "menu/quit_menu_tweening.h"
#include "menu/settings_menu.h"
#include "menu_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/system/links.h"
#include "platform/system/quit.h"
#include "platform/system/system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"

namespace hf::testing {

namespace {
// Expected opening curve of the consent and quit panels, for t from 0 to 1. It starts fast: t =
// 0.5 already gives 0.875.
float out_cubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

// Maps the frame's centre through its matrix to the point handed to TouchButton. The check is
// EXPECT and not ASSERT because GoogleTest's fatal assertions compile only in functions that
// return void.
Vec2 centre(GameObject* o) {
  UiFrame f;
  EXPECT_TRUE(ui_frame_of(o, f));
  return f.m.apply(f.centre());
}
}  // namespace

// Opens the menu before each test and looks up three of its components once. The tests that call
// open_menu() again go on with mm and gm, as the pointers kept here are not looked up a second
// time.
class SettingsPanels : public MenuFixture {
 protected:
  SettingsMenu* sm = nullptr;
  ParamGDPR* pg = nullptr;
  quitMenuTweening* qt = nullptr;
  void SetUp() override {
    MenuFixture::SetUp();
    // Links are recorded, never handed to a browser.
    set_link_hook([](std::string_view) { return true; });
    open_menu();
    sm = eng->find_object_of_type<SettingsMenu>(true);
    pg = eng->find_object_of_type<ParamGDPR>(true);
    qt = eng->find_object_of_type<quitMenuTweening>(true);
    // A fatal failure here makes GoogleTest skip the test body, so the tests use the three
    // pointers without checking them.
    ASSERT_TRUE(sm && pg && qt);
  }
  // Steps until done() holds: the count, or -1 past the limit.
  int steps_until(const std::function<bool()>& done, int limit = 100) {
    // The step comes before the check, so a condition that already holds is reported as 1, not 0.
    // Callers add the steps they took earlier to get the whole duration.
    for (int n = 1; n <= limit; ++n) {
      steps(1);
      if (done()) return n;
    }
    return -1;
  }
  // Frames of 5 ms until the backdrop goes off (a finer clock than the physics step).
  int backdrop_frames(const Ref<GameObject>& back) {
    int n = 0;
    // The cap of 400 frames is 2 s: a backdrop that stays on yields 400 and fails the comparison
    // instead of looping for ever.
    while (shown(back) && n < 400) {
      eng->run_frame(0.005f);
      ++n;
    }
    return n;
  }
  // The clip is compared as well, so another sound playing through the same source does not count
  // as the beep.
  bool beeping() const { return mm->soundEffect->is_playing() && mm->soundEffect->clip == mm->Bip2; }
  // Lets the last beep run out with 0.1 s to spare; otherwise is_playing() could still be true
  // from it and hide that a later change made no sound.
  void wait_out_beep() { seconds(mm->Bip2->length() + 0.1f); }
};

TEST_F(SettingsPanels, TheVolumeBarsMapToTheVolumesAndStartAtHalf) {
  // Music volume 0.1 and effects volume 0.125 are both bars at one half.
  EXPECT_FLOAT_EQ(mm->musicBar->value(), 0.5f);
  EXPECT_FLOAT_EQ(mm->seBar->value(), 0.5f);
  struct Case {
    float bar, music, effects;
  };
  // Music is the bar times 0.2 and effects the bar times 0.25, so a bar at 0.25 gives 0.05 and
  // 0.0625. Each value differs from the one before it, starting from 0.5, so each set_value is a
  // real change.
  for (const Case c : {Case{0, 0, 0}, Case{0.5f, 0.1f, 0.125f}, Case{1, 0.2f, 0.25f}, Case{0.25f, 0.05f, 0.0625f}}) {
    mm->musicBar->set_value(c.bar);
    mm->seBar->set_value(c.bar);
    EXPECT_FLOAT_EQ(gm->VolumeMusic, c.music) << c.bar;
    EXPECT_FLOAT_EQ(mm->VolumeMusic, c.music) << c.bar;
    EXPECT_FLOAT_EQ(mm->source->volume, c.music) << c.bar;
    EXPECT_FLOAT_EQ(gm->VolumeSoundEffect, c.effects) << c.bar;
    EXPECT_FLOAT_EQ(mm->soundEffect->volume, c.effects) << c.bar;
    EXPECT_FLOAT_EQ(mm->MusicImage->fill_amount, c.bar) << c.bar;
    EXPECT_FLOAT_EQ(mm->SFImage->fill_amount, c.bar) << c.bar;
  }
}

TEST_F(SettingsPanels, StoredVolumesSetTheBarsAtTakeOver) {
  // Set before the menu is opened again, because opening is when the bars take the volumes over.
  // The mapping runs backwards here: 0.04 / 0.2 = 0.2 and 0.2 / 0.25 = 0.8.
  gm->VolumeMusic = 0.04f;
  gm->VolumeSoundEffect = 0.2f;
  open_menu();
  EXPECT_FLOAT_EQ(mm->musicBar->value(), 0.2f);
  EXPECT_FLOAT_EQ(mm->seBar->value(), 0.8f);
  mm->audioSettings();
  EXPECT_TRUE(shown(mm->ParamMusic));
  EXPECT_FLOAT_EQ(mm->MusicImage->fill_amount, 0.2f);
  EXPECT_FLOAT_EQ(mm->SFImage->fill_amount, 0.8f);
}

TEST_F(SettingsPanels, TheEffectsBarBeepsOnAChangeOnlyWhileTheAudioPageIsShown) {
  mm->seBar->set_value(0.8f);
  EXPECT_FALSE(beeping()) << "page closed";
  mm->audioSettings();
  mm->seBar->set_value(0.6f);
  EXPECT_TRUE(beeping());
  wait_out_beep();
  // The bar already stands at 0.6, so this call changes nothing; only a changed value may beep.
  mm->seBar->set_value(0.6f);
  EXPECT_FALSE(beeping()) << "the same value again";
  mm->musicBar->set_value(0.9f);
  EXPECT_FALSE(beeping()) << "the music bar has no beep";
  // A move of 0.04 is enough for a beep, and it also shows that the silence just before came from
  // the music bar and not from a closed page.
  mm->seBar->set_value(0.64f);
  EXPECT_TRUE(beeping());
  mm->removeAudioSettings();
  EXPECT_FALSE(shown(mm->ParamMusic));
  EXPECT_TRUE(shown(mm->Sound));
}

TEST_F(SettingsPanels, TheQuitWindowAndTheAudioPageNeverOpenOverEachOther) {
  mm->OptionPannel->set_active(true);
  mm->audioSettings();
  mm->quitButton();
  EXPECT_FALSE(shown(mm->QuitWindow)) << "not over the audio page";
  // The side panel was switched on by hand at the start. It must be off after the two calls, even
  // though the second one opened no window.
  EXPECT_FALSE(shown(mm->OptionPannel));
  mm->removeAudioSettings();
  mm->quitButton();
  EXPECT_TRUE(shown(mm->QuitWindow));
  mm->audioSettings();
  EXPECT_FALSE(shown(mm->ParamMusic)) << "not over the quit window";
  mm->CancelQuit();
  EXPECT_FALSE(shown(mm->QuitWindow));
  EXPECT_FALSE(quit_requested());
  // The window is already closed at this point: the request to quit comes from the answer itself
  // and does not depend on the window being shown.
  mm->AcceptQuit();
  EXPECT_TRUE(quit_requested());
}

TEST_F(SettingsPanels, EachLinkButtonOpensItsFixedAddress) {
  struct Case {
    void (MenuManager::*button)();
    const char* url;
  };
  const Case cases[] = {
      {&MenuManager::Discord, "https://discord.gg/hingefight"},
      {&MenuManager::Tiktok, "https://www.tiktok.com/@hingefight"},
      {&MenuManager::Insta, "https://www.instagram.com/hingefight"},
      {&MenuManager::Twitter, "https://twitter.com/hingefight"},
      {&MenuManager::Youtube, "https://www.youtube.com/@hingefight"},
      {&MenuManager::ZV, "https://www.hingefight.com/more"},
      {&MenuManager::ZV2019, "https://www.hingefight.com/more/2019"},
      {&MenuManager::ZVR, "https://www.hingefight.com/more/r"},
      {&MenuManager::PrivacyPolicies, "https://www.hingefight.com/privacy"},
      {&MenuManager::Terms, "https://www.hingefight.com/terms"},
  };
  for (const Case& c : cases) {
    std::invoke(c.button, mm);
    // Fatal, because back() on an empty container is undefined.
    ASSERT_FALSE(opened_links().empty());
    EXPECT_EQ(opened_links().back(), c.url);
  }
  // One entry per button in total, so a button that opened its link twice would fail here even
  // though the last entry was right.
  EXPECT_EQ(opened_links().size(), std::size(cases));
}

TEST_F(SettingsPanels, TheSetUpPageBadgesOpenTheSocialLinks) {
  mode(&MenuManager::Player2Button);
  const char* const badges[4] = {"LinkBadgeYoutube", "LinkBadgeTwitter", "LinkBadgeInstagram", "LinkBadgeTiktok"};
  const char* const urls[4] = {"https://www.youtube.com/@hingefight", "https://twitter.com/hingefight",
                               "https://www.instagram.com/hingefight", "https://www.tiktok.com/@hingefight"};
  for (int k = 0; k < 4; ++k) {
    GameObject* badge = eng->find(badges[k]);
    ASSERT_NE(badge, nullptr) << badges[k];
    // Goes through the touch position instead of calling the link method, so the badge's place on
    // the page is tested along with its action.
    mm->TouchButton(centre(badge));
    // The count must grow by exactly one per tap. It also protects the back() below when a tap
    // hits nothing.
    ASSERT_EQ(opened_links().size(), static_cast<size_t>(k + 1)) << badges[k];
    EXPECT_EQ(opened_links().back(), urls[k]);
  }
}

TEST_F(SettingsPanels, PrivacyAndQuitCloseTheSidePanelAndShowTheOpenButton) {
  for (void (MenuManager::*button)() : {&MenuManager::PrivacyButton, &MenuManager::quitButton}) {
    // Reopened on each pass, since the button under test closes it. optionButton[0] belongs to the
    // open panel and optionButton[1] to the closed one, so exactly one of them is shown at a time.
    mm->Option();
    EXPECT_TRUE(shown(mm->OptionPannel));
    EXPECT_TRUE(shown(mm->optionButton[0]));
    EXPECT_FALSE(shown(mm->optionButton[1]));
    std::invoke(button, mm);
    EXPECT_FALSE(shown(mm->OptionPannel));
    EXPECT_FALSE(shown(mm->optionButton[0]));
    EXPECT_TRUE(shown(mm->optionButton[1]));
  }
  // The consent panel from the first pass is still up when the second opens the quit window: these
  // two may be shown together, unlike the quit window and the audio page.
  EXPECT_TRUE(shown(mm->gdprAff));
  EXPECT_TRUE(shown(mm->QuitWindow));
}

TEST_F(SettingsPanels, TheSidePanelSlidesToItsPlacesAndSwapsItsButtons) {
  GameObject* panel = sm->settingsPanel.get();
  EXPECT_EQ(panel, mm->OptionPannel.get());
  // Reads the position afresh on each call, because the panel moves between the checks.
  auto x = [&] { return panel->transform().local_position().x; };
  EXPECT_FLOAT_EQ(x(), 300);
  sm->ShowSettingsPanel();
  EXPECT_TRUE(panel->active_self());
  // The buttons swap after 0.04 s and by 0.06 s, well before the slide is over. The two single
  // checks around that moment pin the delay to one step of 0.02 s.
  steps(2);  // 0.04 s
  EXPECT_TRUE(shown(sm->settingsButton));
  EXPECT_FALSE(shown(sm->croixButton));
  steps(1);  // 0.06 s
  EXPECT_FALSE(shown(sm->settingsButton));
  EXPECT_TRUE(shown(sm->croixButton));
  steps(1);  // 0.08 s: halfway, no easing curve
  // The middle is (300 + 88.1) / 2 = 194.05. Being there at 0.08 s means a straight-line slide of
  // 0.16 s, which is why the panel is still moving at 0.14 s and at rest at 0.18 s.
  EXPECT_NEAR(x(), (300 + 88.1f) / 2, 1e-3);
  steps(3);  // 0.14 s
  EXPECT_GT(x(), 88.2f);
  steps(2);  // 0.18 s
  EXPECT_FLOAT_EQ(x(), 88.1f);
  sm->HideSettingsPanel();
  steps(2);
  EXPECT_TRUE(shown(sm->croixButton));
  steps(1);
  EXPECT_TRUE(shown(sm->settingsButton));
  EXPECT_FALSE(shown(sm->croixButton));
  // With the three steps above this makes ten, or 0.2 s, enough for the way back to finish.
  steps(7);  // 0.2 s
  EXPECT_FLOAT_EQ(x(), 300);
  EXPECT_TRUE(panel->active_self()) << "out of sight, still on";
}

TEST_F(SettingsPanels, TheEightButtonsPopInOneAfterAnotherAndKeepTheirScale) {
  struct Case {
    Ref<GameObject> SettingsMenu::*button;
    float delay;  // seconds
  };
  // The order the player sees: audio, TikTok, YouTube, Discord, Instagram, Twitter, consent, quit.
  const Case cases[8] = {{&SettingsMenu::audioButton, 0.1f},     {&SettingsMenu::tiktokButton, 0.2f},
                         {&SettingsMenu::youtubeButton, 0.3f},   {&SettingsMenu::discordButton, 0.4f},
                         {&SettingsMenu::instagramButton, 0.5f}, {&SettingsMenu::twitterButton, 0.6f},
                         {&SettingsMenu::gdprButton, 0.7f},      {&SettingsMenu::exitButton, 0.8f}};
  // The first round starts from scale 0 and shows the pops; the second starts from the 40 that the
  // first one left and must show no movement at all.
  for (int round = 0; round < 2; ++round) {
    std::vector<int> first_step(8, -1);
    std::vector<float> largest(8, 0);
    sm->ShowSettingsPanel();
    // Sixty steps are 1.2 s. The last button starts at 0.8 s and needs 0.33 s, so it is finished
    // at 1.13 s.
    for (int step = 1; step <= 60; ++step) {
      steps(1);
      for (int k = 0; k < 8; ++k) {
        const Vec3 s = ((*sm).*cases[k].button)->transform().local_scale();
        // Catches the first step on which the scale has left 0 without resting at 40. For a delay
        // of 0.1 s that is step 6: five steps of waiting, then one of movement. A button that
        // stays at 40 keeps its -1.
        if (first_step[k] < 0 && s.x > 0 && s.x != 40) first_step[k] = step;
        // The peak is kept because the overshoot lies between start and end, where the final scale
        // cannot show it.
        largest[k] = std::max(largest[k], s.x);
      }
    }
    for (int k = 0; k < 8; ++k) {
      const Vec3 s = ((*sm).*cases[k].button)->transform().local_scale();
      EXPECT_FLOAT_EQ(s.x, 40) << k;
      EXPECT_FLOAT_EQ(s.y, 40) << k;
      // The pop scales x and y only; z stays 0.
      EXPECT_FLOAT_EQ(s.z, 0) << k;
      if (round == 1) {
        // A second opening tweens them from 40 to 40.
        EXPECT_EQ(first_step[k], -1) << k;
        EXPECT_FLOAT_EQ(largest[k], 40) << k;
        continue;
      }
      // Its delay in 0.02 s steps, then the first step of its 0.33 s pop, which overshoots.
      EXPECT_EQ(first_step[k], static_cast<int>(cases[k].delay / 0.02f + 0.5f) + 1) << k;
      EXPECT_GT(largest[k], 40) << k;
    }
    sm->HideSettingsPanel();
    // Longer than the closing slide, so the next round does not begin in the middle of it.
    seconds(0.3f);
  }
}

TEST_F(SettingsPanels, AButtonPopTakesAThirdOfASecond) {
  sm->ShowSettingsPanel();
  GameObject* audio = sm->audioButton.get();
  // The audio button waits 0.1 s before its pop, so this stops 0.01 s short of the end at 0.43 s.
  // The 0.02 s that follow carry it past.
  seconds(0.1f + 0.32f);
  EXPECT_NE(audio->transform().local_scale().x, 40) << "still moving at 0.32 s";
  seconds(0.02f);
  EXPECT_FLOAT_EQ(audio->transform().local_scale().x, 40);
}

TEST_F(SettingsPanels, OpeningTheSidePanelClosesTheConsentPopUpInATenthOfASecond) {
  GameObject* popup = pg->gdprMenu.get();
  // Both components refer to the same object, so what the side panel scales down is the very
  // pop-up that ParamGDPR opens. Its full scale is 67.2, not 1.
  EXPECT_EQ(popup, sm->gdprPopup.get());
  EXPECT_FLOAT_EQ(popup->transform().local_scale().x, 67.2f);
  sm->ShowSettingsPanel();
  steps(4);
  EXPECT_GT(popup->transform().local_scale().x, 0);
  steps(1);
  EXPECT_FLOAT_EQ(popup->transform().local_scale().x, 0);
}

TEST_F(SettingsPanels, TheMenusOwnSidePanelMovesToItsTwoPlaces) {
  GameObject* panel = mm->OptionPannel.get();
  mm->ShowSettingsPannel();
  steps(4);
  // MenuManager's slide has the same 0.16 s as the one in SettingsMenu but other ends: it stops at
  // 88.2 instead of 88.1 and goes back to 252.35 instead of 300. Halfway from 300 is 194.1.
  EXPECT_NEAR(panel->transform().local_position().x, (300 + 88.2f) / 2, 1e-3);
  steps(4);
  EXPECT_FLOAT_EQ(panel->transform().local_position().x, 88.2f);
  mm->HideSettingsPannel();
  steps(8);
  EXPECT_FLOAT_EQ(panel->transform().local_position().x, 252.35f);
}

TEST_F(SettingsPanels, TheQuitWindowPopsUpOnAnEaseOutCirc) {
  GameObject* w = mm->QuitWindow.get();
  // Gives the tween a known start, since the expected value below assumes a rise from 0.
  w->transform().set_local_scale(Vec3{0, 0, 0});
  mm->ShowQuitWindow();
  steps(10);  // 0.2 s of 0.62 s
  const float t = 0.2f / 0.62f;
  // At t = 0.2 / 0.62, about 0.323, the curve gives roughly 0.736.
  EXPECT_NEAR(w->transform().local_scale().x, std::sqrt(1 - (t - 1) * (t - 1)), 1e-3f);
  // 21 more steps after the first 10 make 31, which is 0.62 s. The exact comparison with 1 works
  // only because the tween ends on its target value and not merely near it.
  EXPECT_EQ(steps_until([&] { return w->transform().local_scale().x == 1; }), 21);
  EXPECT_FLOAT_EQ(w->transform().local_scale().y, 1);
  EXPECT_FLOAT_EQ(w->transform().local_scale().z, 0);
}

// The consent and quit panels open at once over their backdrop, scale up in 0.62 s and close
// in 0.4 s, the backdrop going off when the scale-down is over.
TEST_F(SettingsPanels, TheConsentAndQuitPanelsOpenAndCloseWithTheirTimings) {
  struct Case {
    const char* name;
    std::function<void()> show, hide;
    Ref<GameObject> panel, back, guard;
    // The consent panel is full size at 67.2 and the quit panel at 1, so expected values and
    // tolerance are multiplied by this.
    float open_scale;
  };
  const Case cases[] = {
      {"consent", [&] { pg->ShowGDPRMenu(); }, [&] { pg->HideGDPRMenu(); }, pg->gdprMenu, pg->gdprBackImage,
       pg->gdprSecurity, 67.2f},
      {"quit", [&] { qt->ShowQuitMenu(); }, [&] { qt->HideQuitMenu(); }, qt->quitMenu, qt->quitMenuImageBack,
       qt->quitMenuSecurity, 1},
  };
  for (const Case& c : cases) {
    auto scale = [&] { return c.panel->transform().local_scale(); };
    c.panel->transform().set_local_scale(Vec3{0, 0, 0});
    c.back->set_active(false);
    c.show();
    EXPECT_TRUE(shown(c.back)) << c.name;
    // The guard is the opposite of an open panel: off from the moment of show, on again from the
    // moment of hide, without waiting for either tween.
    EXPECT_FALSE(shown(c.guard)) << c.name;
    steps(10);  // 0.2 s of 0.62 s, on the ease-out-cubic curve
    // out_cubic gives about 0.689 here, so the consent panel should be near 46.3 and the quit
    // panel near 0.689.
    EXPECT_NEAR(scale().x, c.open_scale * out_cubic(0.2f / 0.62f), 1e-3f * c.open_scale) << c.name;
    EXPECT_EQ(steps_until([&] { return scale().x == c.open_scale; }), 21) << c.name << ": done at 0.62 s";
    EXPECT_FLOAT_EQ(scale().y, c.open_scale) << c.name;
    EXPECT_FLOAT_EQ(scale().z, c.open_scale) << c.name;
    c.hide();
    EXPECT_TRUE(shown(c.guard)) << c.name;
    steps(2);  // ease-in-back first grows a little
    EXPECT_GT(scale().x, c.open_scale) << c.name;
    // The two steps already taken are added back: 20 steps of 0.02 s are 0.4 s.
    EXPECT_EQ(2 + steps_until([&] { return scale().x == 0; }), 20) << c.name << ": gone at 0.4 s";
    // Opened and closed with no frame in between, so the closing wait starts with the first
    // counted frame, and 80 frames of 5 ms make 0.4 s.
    c.show();
    c.hide();
    EXPECT_EQ(backdrop_frames(c.back), 80) << c.name << ": backdrop off after 0.4 s";
  }
}

TEST_F(SettingsPanels, AnAnswerStoresItsKeysAndClosesTheConsentPanel) {
  struct Case {
    void (MenuManager::*answer)();
    int stored;
  };
  // Accept, refuse, accept: the stored answer has to change in both directions, so an earlier
  // decision does not block a later one. The decided key is 1 whichever answer was given.
  for (const Case c : {Case{&MenuManager::AcceptGDPR, 1}, Case{&MenuManager::RefuseGDPR, 0}, Case{&MenuManager::AcceptGDPR, 1}}) {
    mm->PrivacyButton();
    EXPECT_TRUE(shown(mm->gdprAff));
    std::invoke(c.answer, mm);
    EXPECT_FALSE(shown(mm->gdprAff));
    EXPECT_EQ(Prefs::get_int("consentAnswer", -1), c.stored);
    EXPECT_EQ(Prefs::get_int("consentDecided", -1), 1);
    EXPECT_FALSE(gm->ActiveAd) << "handed to the advertising layer";
  }
}

TEST_F(SettingsPanels, AnUndecidedPlayerOfAConsentLanguageIsAskedWhenTheMenuOpens) {
  EXPECT_FALSE(shown(mm->gdprAff)) << "not a consent language";
  // The destructor clears the override when the test ends, even after a failed check, so tests
  // that run later do not find the language still set.
  struct Language {
    Language() { set_language_override("German"); }
    ~Language() { set_language_override(std::nullopt); }
  } german;
  // The question is put while the menu opens, so the language has to be in force before this call.
  open_menu();
  EXPECT_TRUE(shown(mm->gdprAff));
  mm->AcceptGDPR();
  open_menu();
  EXPECT_FALSE(shown(mm->gdprAff)) << "decided";
}

TEST_F(SettingsPanels, TheConsentButtonsOfThePanelAnswerAndGiveTheSettingsBack) {
  sm->gdprButton->get_component<UiButton>()->click();
  EXPECT_TRUE(shown(mm->gdprAff));
  EXPECT_FALSE(shown(pg->gdprSecurity));
  // The panel takes 0.62 s to open, so its button has come to full size when it is clicked.
  seconds(0.7f);
  ASSERT_TRUE(ui::click(eng->find("RefuseGdpr")));
  EXPECT_EQ(Prefs::get_int("consentAnswer", -1), 0);
  EXPECT_FALSE(shown(mm->gdprAff));
  EXPECT_TRUE(shown(pg->gdprSecurity));
}

// A pop-up hidden and shown again within 0.4 s still loses its backdrop when the first hide's
// wait is over.
TEST_F(SettingsPanels, SocialPopUpsScaleInAndOutAndTheirBackdropGoesOffAfterTheHide) {
  using P = MenuManager::Popup;
  for (P p : {MenuManager::kTiktok, MenuManager::kDiscord, MenuManager::kYoutube, MenuManager::kInstagram,
              MenuManager::kTweeter, MenuManager::kAnnouncement}) {
    PopupParts& parts = mm->popups[static_cast<size_t>(p)];
    GameObject* root = eng->create_object("Popup" + std::to_string(p));
    parts.back = eng->create_object("Back", root);
    parts.popup = eng->create_object("Window", root);
    parts.guard = eng->create_object("Guard", root);
    parts.back->set_active(false);
    parts.popup->transform().set_local_scale(Vec3{0, 0, 0});
  }
  struct Case {
    void (MenuManager::*show)();
    void (MenuManager::*hide)();
    P popup;
  };
  const Case cases[] = {
      {&MenuManager::ShowTiktokPopup, &MenuManager::HideTiktokPopup, MenuManager::kTiktok},
      {&MenuManager::ShowDiscordPopup, &MenuManager::HideDiscordPopup, MenuManager::kDiscord},
      {&MenuManager::ShowYoutubePopup, &MenuManager::HideYoutubePopup, MenuManager::kYoutube},
      {&MenuManager::ShowInstagramPopup, &MenuManager::HideInstagramPopup, MenuManager::kInstagram},
      {&MenuManager::ShowTweeterPopup, &MenuManager::HideTweeterPopup, MenuManager::kTweeter},
      {&MenuManager::ShowAnnouncementPopup, &MenuManager::HideAnnouncementPopup, MenuManager::kAnnouncement},
  };
  for (const Case& c : cases) {
    const PopupParts& parts = mm->popups[static_cast<size_t>(c.popup)];
    auto scale = [&] { return parts.popup->transform().local_scale().x; };
    std::invoke(c.show, mm);
    EXPECT_TRUE(parts.back->active_self());
    EXPECT_FALSE(parts.guard->active_self());
    // 30 steps are 0.6 s, just short of the 0.62 s opening; the next two pass its end.
    steps(30);
    EXPECT_LT(scale(), 1);
    steps(2);
    EXPECT_FLOAT_EQ(scale(), 1);
    std::invoke(c.hide, mm);
    EXPECT_TRUE(parts.guard->active_self());
    steps(2);
    // The announcement eases out, the others first grow a little.
    if (c.popup == MenuManager::kAnnouncement)
      EXPECT_LT(scale(), 1);
    else
      EXPECT_GT(scale(), 1);
    // Ten steps since the hide, so 0.2 s of its 0.4 s wait are gone. The new show does not cancel
    // that wait, which leaves 40 frames of 5 ms.
    steps(8);  // 0.2 s
    std::invoke(c.show, mm);
    EXPECT_EQ(backdrop_frames(parts.back), 40) << "the pending wait still ends at 0.4 s";
  }
}

}  // namespace hf::testing
