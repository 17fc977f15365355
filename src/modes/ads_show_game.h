// The after-match advert pacing: counts the matches played and shows an interstitial every
// sixth reload (every fourth in the mini-games), or on one survival reload in two.
#pragma once

#include "core/game_manager.h"
#include "platform/engine/component.h"

namespace hf {

class AdsShowGame : public Behaviour<AdsShowGame> {
 public:
  int chanceAds = 0;
  Ref<GameObject> Manager;
  Ref<GameManager> gameManager;
  int match = 0;
  Ref<GameObject> transi;

  void adAff();
};

}  // namespace hf
