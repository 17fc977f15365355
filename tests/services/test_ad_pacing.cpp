/*
 * Drives the after-match hook, adAff, and checks which reloads ask for an interstitial. The show
 * callback given to AdGateway only raises a tally, so a rise across one adAff call means that this
 * reload asked. The pacing rests on a counter kept in Prefs, which carries on from one series to
 * the next within a test and is set by hand where a known start is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ad_gateway.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "modes/ads_show_game.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/store/prefs.h"
#include "support/temp_dir.h"

using namespace hf;

namespace {
// The after-match pacing with the shows it asks for counted.
struct Pacing : ::testing::Test {
  hf::testing::TempDir dir;
  std::unique_ptr<Engine> eng;
  GameManager* gm = nullptr;
  AdsShowGame* pacing = nullptr;
  GameObject* transi = nullptr;
  int shows = 0;

  void SetUp() override {
    files::set_data_dir(dir.path());
    Prefs::reload();
    eng = std::make_unique<Engine>();
    gm = eng->create_object(strings::kGameStateObject)->add_component<GameManager>();
    pacing = eng->create_object("AdsShowGame")->add_component<AdsShowGame>();
    transi = eng->create_object("Transi");
    pacing->transi = transi;
    AdGateway::register_manager([] {}, [this] { ++shows; }, [](int) {});
  }
  // GameManager::instance is static and outlives the engine, so it is cleared by hand before the
  // next test makes its own manager.
  void TearDown() override {
    eng.reset();
    GameManager::instance.reset();
  }
  // The reloads (1-based) of a series that ask for an interstitial.
  std::vector<int> reloads_with_advert(int count) {
    std::vector<int> out;
    for (int i = 1; i <= count; ++i) {
      const int before = shows;
      pacing->adAff();
      if (shows != before) out.push_back(i);
    }
    return out;
  }
};
}  // namespace

TEST_F(Pacing, AnInterstitialComesEverySixthReloadAndEveryFourthInTheMiniGames) {
  EXPECT_EQ(reloads_with_advert(19), (std::vector<int>{6, 12, 18}));
  // Every reload adds one to the stored counter, whether or not it asked for a show.
  EXPECT_EQ(Prefs::get_int(strings::kKeyInterstitialCounter, 0), 19);
  EXPECT_FALSE(transi->active_self()) << "a counted interstitial hides the transition";
  Prefs::set_int(strings::kKeyInterstitialCounter, 0);
  gm->Mode = 7;
  EXPECT_EQ(reloads_with_advert(13), (std::vector<int>{4, 8, 12}));
  // The counter is shared: switching modes keeps counting (13 so far, so 16 and 20 in mode 7,
  // then 18 and 24 in a duel).
  EXPECT_EQ(reloads_with_advert(3), (std::vector<int>{3}));
  // The counter stands at 16 here, so the 2nd reload reaches 18 and the 8th reaches 24, both
  // multiples of six.
  gm->Mode = 2;
  EXPECT_EQ(reloads_with_advert(8), (std::vector<int>{2, 8}));
}

TEST_F(Pacing, ARewardedAdvertSetsTheCounterToOneSoTheNextComesFiveReloadsLater) {
  Prefs::set_int(strings::kKeyInterstitialCounter, 1);  // what the reward dispatcher stores
  // From 1, the 5th reload brings the counter to 6 and the 11th to 12.
  EXPECT_EQ(reloads_with_advert(11), (std::vector<int>{5, 11}));
  gm->Mode = 7;
  Prefs::set_int(strings::kKeyInterstitialCounter, 1);
  EXPECT_EQ(reloads_with_advert(7), (std::vector<int>{3, 7}));
}

TEST_F(Pacing, AChanceOfOneOutsideSurvivalAsksAtEveryReloadAndTwiceWhenCounted) {
  pacing->chanceAds = 1;
  std::vector<int> per_reload;
  for (int i = 1; i <= 6; ++i) {
    const int before = shows;
    pacing->adAff();
    per_reload.push_back(shows - before);
  }
  // On the sixth reload the chance and the counter each ask, hence two shows.
  EXPECT_EQ(per_reload, (std::vector<int>{1, 1, 1, 1, 1, 2}));
  pacing->chanceAds = 0;
  // The counter stands at 6 after the first series, so the sixth reload from here reaches 12.
  EXPECT_EQ(reloads_with_advert(6), (std::vector<int>{6}));
}
