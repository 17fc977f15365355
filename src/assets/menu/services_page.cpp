// The menu's service objects: the version check with its new-version popup, and the two
// components of the notification glue.
#include "assets/menu/menu_parts.h"
#include "core/service_texts.h"
#include "assets/sounds/clips.h"
#include "menu/menu_manager.h"
#include "menu/small_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/graphics.h"
#include "services/check_update.h"
#include "services/push_glue.h"

namespace hf::assets::menu {

namespace {
GameObject* lobby_track(GameObject* parent, const char* name) {
  GameObject* o = engine().create_object(name, parent);
  auto* track = o->add_component<AudioSource>();
  track->clip = clip(ClipRole::MusicMatch);
  track->loop = true;
  return o;
}

// Runs fn as well when the main page's button of that name is clicked.
void on_main_button(MenuManager& mm, const char* name, std::function<void()> fn) {
  for (auto& page : mm.MainPage)
    if (Transform* t = page ? page->transform().find(name) : nullptr)
      if (auto* b = t->game_object()->get_component<UiButton>()) b->add_listener(fn);
}
}  // namespace

void build_service_objects(GameObject* canvas, MenuManager& mm) {
  // A dim cover over the whole menu that takes the taps, with the popup's panel on it.
  GameObject* popup = ui::make_image(canvas, "NewVersionPopup", UiRect::stretch(), Color{0, 0, 0, 0.6f});
  popup->get_component<UiRect>()->draw_on_top = true;
  GameObject* box = ui::make_panel(popup, "Box", at({0.5f, 0.5f}, {0, 0}, {900, 460}), Color{0.1f, 0.12f, 0.2f, 1});
  label(box, "Message", strings::kTextNewVersion, at({0.5f, 1}, {0, -120}, {820, 100}), 56, kGoldColour);
  popup->set_active(false);

  // Switched on by the menu at its start; the check begins there.
  GameObject* holder = engine().create_object("CheckUpdate", canvas);
  holder->set_active(false);
  auto* check = holder->add_component<CheckUpdate>();
  check->newVersionAvailable = popup;
  mm.updateCheck = holder;
  Ref<CheckUpdate> c(check);
  Ref<GameObject> p(popup);
  button(box, "Update", strings::kTextUpdate, at({0.5f, 0}, {-200, 100}, {320, 110}), [c] {
    if (c) c->OpenURL();
  });
  button(box, "Close", strings::kTextClose, at({0.5f, 0}, {200, 100}, {320, 110}), [c, p] {
    if (c)
      c->ClosePopUp(p.get());
    else if (p)
      p->set_active(false);
  });

  GameObject* push = engine().create_object("Notifications", canvas);
  push->add_component<PushClientSetup>();
  push->add_component<PushNotifications>();

  // The lobby tracks that the survival and mini-games buttons swap in for the menu music.
  auto* survival = lobby_track(canvas, "SurvivalLobby")->add_component<SurvivalLobbyMusic>();
  Ref<SurvivalLobbyMusic> sv(survival);
  on_main_button(mm, "Mode5", [sv] {
    if (sv) sv->SurvivalClicked();
  });
  auto* mini = lobby_track(canvas, "MiniGameLobby")->add_component<MusicManager>();
  Ref<MusicManager> mg(mini);
  on_main_button(mm, "Mode6", [mg] {
    if (mg) mg->MiniGamesClicked();
  });
}

}  // namespace hf::assets::menu
