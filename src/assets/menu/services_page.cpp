// The menu's service objects: the version check with its new-version popup, and the two
// components of the notification glue.
#include "assets/menu/menu_parts.h"
#include "core/service_texts.h"
#include "menu/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/graphics.h"
#include "services/check_update.h"
#include "services/push_glue.h"

namespace hf::assets::menu {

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
}

}  // namespace hf::assets::menu
