#include "menu/menu_manager.h"

#include "core/game_manager.h"
#include "core/store_keys.h"
#include "platform/store/prefs.h"

namespace hf {

void MenuManager::answer(int accepted) {
  Prefs::set_int(strings::kKeyConsentAnswer, accepted);
  Prefs::set_int(strings::kKeyConsentDecided, 1);
  GameManager* gm = GameManager::get();
  if (gm) gm->ActiveAd = true;
  Prefs::save();
  if (gm) gm->activateAd();
  if (gdprAff) gdprAff->set_active(false);
}

void MenuManager::AcceptGDPR() { answer(1); }
void MenuManager::RefuseGDPR() { answer(0); }

}  // namespace hf
