// The main page's settings corner (the side panel and its open and close buttons), the audio
// page, the consent panel, the quit window and the set-up page's link badges.
#include "assets/menu/menu_parts.h"
#include "assets/sounds/clips.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "menu/param_gdpr.h"
#include "menu/quit_menu_tweening.h"
#include "menu/settings_menu.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/slider.h"

namespace hf::assets::menu {

namespace {
// The side panel's place when its local x is 0: open (local x 88.1) its right edge is 10
// canvas units from the screen's, closed (local x 300) it lies just past it.
constexpr float kPanelAnchorX = -198.1f;
constexpr Vec2 kPanelSize{200, 800};
// The panel's buttons are drawn at scale 40: their own rectangles are in 40ths of a canvas unit.
constexpr Vec2 kPanelButton{4.5f, 2.2f};
constexpr float kPanelButtonFont = 0.68f, kPanelButtonStep = 100;
// The consent panel is drawn at scale 67.2: its own units are 67.2 canvas units.
constexpr float kConsentScale = 67.2f;
const Color kBackdrop{0, 0, 0, 0.7f};
const Color kWindowColour{0.1f, 0.12f, 0.2f, 1};
constexpr float kTallBadgeX[4] = {-445, -285, 285, 445};
// The open and close buttons share the main page's top-left corner, free in both window shapes.
const UiRect kSettingsButton = UiRect::at({0, 1}, {170, -60}, {300, 90});

// A button whose label size suits its own (scaled) rectangle.
GameObject* scaled_button(GameObject* parent, const std::string& name, const std::string& text, const UiRect& r,
                          float font, std::function<void()> fn) {
  GameObject* b = button(parent, name, text, r, std::move(fn));
  b->get_component<UiImage>()->corner_radius = r.size_delta.y * 0.25f;
  GameObject* t = b->transform().find("Text")->game_object();
  t->get_component<UiRect>()->place(UiRect::stretch(0));
  t->get_component<UiText>()->font_size = font;
  return b;
}

GameObject* backdrop(GameObject* parent, const char* name) {
  return ui::make_image(parent, name, UiRect::stretch(), kBackdrop);
}

void build_settings_corner(GameObject* canvas, MenuManager& mm, SettingsMenu& sm) {
  Ref<MenuManager> m(&mm);
  Ref<SettingsMenu> s(&sm);
  GameObject* corner = group(canvas, "SettingsCorner", UiRect::stretch());
  mm.MainPage.push_back(corner);
  GameObject* panel = ui::make_panel(corner, "OptionPannel", at({1, 0.5f}, {kPanelAnchorX, 20}, kPanelSize), kPanelColour);
  panel->transform().set_local_position(Vec3{300, 0, 0});
  panel->set_active(false);
  mm.OptionPannel = sm.settingsPanel = panel;
  struct Row {
    const char* name;
    const char* text;
    Ref<GameObject> SettingsMenu::*field;
    std::function<void()> fn;
  };
  const Row rows[8] = {
      {"AudioButton", strings::kTextAudio, &SettingsMenu::audioButton, [m] { if (m) m->audioSettings(); }},
      {"DiscordButton", strings::kTextDiscord, &SettingsMenu::discordButton, [m] { if (m) m->Discord(); }},
      {"TiktokButton", strings::kTextTiktok, &SettingsMenu::tiktokButton, [m] { if (m) m->Tiktok(); }},
      {"YoutubeButton", strings::kTextYoutube, &SettingsMenu::youtubeButton, [m] { if (m) m->Youtube(); }},
      {"InstagramButton", strings::kTextInstagram, &SettingsMenu::instagramButton, [m] { if (m) m->Insta(); }},
      {"TwitterButton", strings::kTextTwitter, &SettingsMenu::twitterButton, [m] { if (m) m->Twitter(); }},
      {"GdprButton", strings::kTextPrivacy, &SettingsMenu::gdprButton, [] {}},
      {"ExitButton", strings::kTextQuit, &SettingsMenu::exitButton, [m] {
         if (!m) return;
         m->quitButton();
         m->ShowQuitWindow();
       }},
  };
  for (int k = 0; k < 8; ++k) {
    const Row& row = rows[k];
    GameObject* b = scaled_button(panel, row.name, row.text,
                                  at({0.5f, 1}, {0, -60 - kPanelButtonStep * static_cast<float>(k)}, kPanelButton),
                                  kPanelButtonFont, row.fn);
    // They pop in the first time the panel opens.
    b->transform().set_local_scale(Vec3{0, 0, 0});
    sm.*row.field = b;
  }
  mm.Sound = sm.audioButton;
  GameObject* open = button(corner, "SettingsButton", strings::kTextSettingsOpen, kSettingsButton, [s] {
    if (s) s->ShowSettingsPanel();
  });
  GameObject* close = button(corner, "CroixButton", strings::kTextSettingsClose, kSettingsButton, [s] {
    if (s) s->HideSettingsPanel();
  });
  close->set_active(false);
  sm.settingsButton = open;
  sm.croixButton = close;
  mm.optionButton = {close, open};
}

void build_audio_page(GameObject* canvas, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  GameObject* page = ui::make_image(canvas, "ParamMusic", UiRect::stretch(), Color{0.07f, 0.08f, 0.14f, 0.98f});
  mm.ParamMusic = page;
  page->set_active(false);
  label(page, "Title", strings::kTextAudio, at({0.5f, 1}, {0, -70}, {800, 100}).set_portrait(at({0.5f, 1}, {0, -180}, {800, 100})),
        70, kGoldColour);
  auto row = [&](const char* name, const char* title, float y, Ref<UiSlider>& bar, Ref<UiImage>& gauge) {
    label(page, std::string(name) + "Title", title, at({0.5f, 0.5f}, {0, y + 80}, {800, 60}), 44);
    bar = ui::make_slider(page, name, at({0.5f, 0.5f}, {0, y}, {800, 56}), 0.5f)->get_component<UiSlider>();
    // The volume as a gauge under the bar.
    GameObject* back = ui::make_image(page, std::string(name) + "Gauge", at({0.5f, 0.5f}, {0, y - 60}, {800, 14}),
                                      Color{0.2f, 0.2f, 0.3f, 1});
    back->get_component<UiImage>()->raycast_target = false;
    GameObject* level = ui::make_image(back, "Level", UiRect::stretch(), kGoldColour);
    level->get_component<UiImage>()->raycast_target = false;
    gauge = level->get_component<UiImage>();
  };
  row("MusicBar", strings::kTextMusic, 140, mm.musicBar, mm.MusicImage);
  row("EffectsBar", strings::kTextEffects, -160, mm.seBar, mm.SFImage);
  button(page, "ReturnAudio", strings::kTextBack, at({0, 1}, {140, -60}, {240, 90}), [m] {
    if (m) m->removeAudioSettings();
  });
}

void build_consent_panel(GameObject* canvas, MenuManager& mm, ParamGDPR& pg, const Ref<GameObject>& guard) {
  Ref<MenuManager> m(&mm);
  Ref<ParamGDPR> p(&pg);
  GameObject* root = group(canvas, strings::kConsentObject, UiRect::stretch());
  root->set_active(false);
  mm.gdprAff = root;
  pg.gdprBackImage = backdrop(root, "GdprBack");
  GameObject* panel = ui::make_panel(root, "GdprMenu", at({0.5f, 0.5f}, {0, 0}, {15, 9}), kWindowColour);
  panel->get_component<UiImage>()->corner_radius = 0.3f;
  panel->transform().set_local_scale(Vec3{kConsentScale, kConsentScale, kConsentScale});
  pg.gdprMenu = panel;
  pg.gdprSecurity = guard;
  ui::make_text(panel, "Title", strings::kTextConsentTitle, at({0.5f, 1}, {0, -0.9f}, {14, 1.1f}), 0.8f, kGoldColour);
  for (int k = 0; k < 3; ++k)
    ui::make_text(panel, "Body" + std::to_string(k), strings::kTextConsentBody[k],
                  at({0.5f, 0.5f}, {0, 2.0f - 0.7f * static_cast<float>(k)}, {14, 0.7f}), 0.46f);
  auto answer = [p](void (MenuManager::*fn)(), Ref<MenuManager> mm) {
    return [p, fn, mm] {
      if (p) p->HideGDPRMenu();
      if (mm) (mm.get()->*fn)();
    };
  };
  scaled_button(panel, "AcceptGdpr", strings::kTextConsentAccept, at({0.5f, 0.5f}, {-3.6f, -1.3f}, {6.6f, 1.4f}), 0.48f,
                answer(&MenuManager::AcceptGDPR, m));
  scaled_button(panel, "RefuseGdpr", strings::kTextConsentRefuse, at({0.5f, 0.5f}, {3.6f, -1.3f}, {6.6f, 1.4f}), 0.48f,
                answer(&MenuManager::RefuseGDPR, m));
  scaled_button(panel, "PrivacyPolicies", strings::kTextPrivacyPolicy, at({0.5f, 0.5f}, {-3.6f, -3.3f}, {6.6f, 0.9f}), 0.38f,
                [m] { if (m) m->PrivacyPolicies(); });
  scaled_button(panel, "Terms", strings::kTextTerms, at({0.5f, 0.5f}, {3.6f, -3.3f}, {6.6f, 0.9f}), 0.38f,
                [m] { if (m) m->Terms(); });
}

void build_quit_window(GameObject* canvas, MenuManager& mm, quitMenuTweening& qt, const Ref<GameObject>& guard) {
  Ref<MenuManager> m(&mm);
  Ref<quitMenuTweening> q(&qt);
  GameObject* root = group(canvas, "QuitWindow", UiRect::stretch());
  root->set_active(false);
  mm.QuitWindow = root;
  GameObject* back = backdrop(root, "QuitBack");
  back->set_active(false);
  qt.quitMenuImageBack = back;
  GameObject* panel = ui::make_panel(root, "QuitMenu", at({0.5f, 0.5f}, {0, 0}, {820, 420}), kWindowColour);
  panel->transform().set_local_scale(Vec3{0, 0, 0});
  qt.quitMenu = panel;
  qt.quitMenuSecurity = guard;
  label(panel, "Question", strings::kTextQuitQuestion, at({0.5f, 1}, {0, -100}, {760, 100}), 64, kGoldColour);
  button(panel, "CancelQuit", strings::kTextQuitCancel, at({0.5f, 0}, {-190, 100}, {320, 110}), [m, q] {
    if (q) q->HideQuitMenu();
    if (m) m->CancelQuit();
  });
  button(panel, "AcceptQuit", strings::kTextQuitAccept, at({0.5f, 0}, {190, 100}, {320, 110}), [m] {
    if (m) m->AcceptQuit();
  });
}
}  // namespace

void build_link_badges(GameObject* page) {
  const char* const texts[4] = {strings::kTextYoutube, strings::kTextTwitter, strings::kTextInstagram, strings::kTextTiktok};
  for (int k = 0; k < 4; ++k) {
    const float x = -105 - 162 * static_cast<float>(3 - k);
    // Under the right column; in a portrait window two on each side of Go.
    GameObject* b = sprite_switch(page, strings::kMenuLinkBadges[k],
                                  at({1, 0}, {x, 60}, {150, 70}).set_portrait(at({0.5f, 0}, {kTallBadgeX[k], 125}, {150, 70})));
    label(b, "Label", texts[k], UiRect::stretch(4), 24);
  }
}

void build_settings_panels(GameObject* canvas, MenuManager& mm) {
  auto* sm = canvas->add_component<SettingsMenu>();
  auto* pg = canvas->add_component<ParamGDPR>();
  auto* qt = canvas->add_component<quitMenuTweening>();
  build_settings_corner(canvas, mm, *sm);
  Ref<GameObject> corner = mm.MainPage.back();
  // The privacy button opens the consent panel with its pop-up.
  Ref<MenuManager> m(&mm);
  Ref<ParamGDPR> p(pg);
  sm->gdprButton->get_component<UiButton>()->add_listener([m, p] {
    if (m) m->PrivacyButton();
    if (p) p->ShowGDPRMenu();
  });
  Ref<quitMenuTweening> q(qt);
  sm->exitButton->get_component<UiButton>()->add_listener([q] {
    if (q) q->ShowQuitMenu();
  });
  build_audio_page(canvas, mm);
  build_consent_panel(canvas, mm, *pg, corner);
  sm->gdprPopup = pg->gdprMenu;
  build_quit_window(canvas, mm, *qt, corner);
  mm.Bip2 = clip(ClipRole::Countdown);
  // The game state asks its consent question when it is made, before this scene's panel
  // exists: asked again now, the panel shows for an undecided player (the adverts wait for the
  // answer) and a decided one starts the adverts as before (they start once).
  if (GameManager* gm = GameManager::get()) gm->CheckConsent();
}

}  // namespace hf::assets::menu
