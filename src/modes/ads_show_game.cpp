/*
 * Decides on each adAff call whether an advert is due: survival draws at random, while other modes
 * raise a counter kept in Prefs, so the pacing carries over between runs.
 */
#include "modes/ads_show_game.h"

#include "core/counters.h"
#include "core/ad_gateway.h"
#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/store_keys.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"

namespace hf {

void AdsShowGame::adAff() {
  gameManager = GameManager::get();
  Manager = gameManager ? gameManager->game_object() : nullptr;
  GameManager* gm = gameManager.get();
  match = Prefs::get_int(strings::kKeyInterstitialCounter, 0);
  if (gm && gm->Survival) {
    chanceAds = rng().range(0, 2);
  } else {
    match = saturating_add(match, 1);
    Prefs::set_int(strings::kKeyInterstitialCounter, match);
    Prefs::save();
    // With 6 the advert falls on counts 6, 12 and 18; with 4, on 4, 8 and 12.
    const int every = gm && gm->Mode == modes::kFootball ? 4 : 6;
    if (match % every == 0) {
      if (transi) transi->set_active(false);
      AdGateway::ShowVideo();
    }
  }
  if (chanceAds == 1) AdGateway::ShowVideo();
}

}  // namespace hf
