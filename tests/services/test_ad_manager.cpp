#include <gtest/gtest.h>

#include "core/ad_gateway.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "menu/menu_manager.h"
#include "platform/ads/ads.h"
#include "platform/ads/providers.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/store/prefs.h"
#include "platform/system/system.h"
#include "services/ad_manager.h"
#include "support/temp_dir.h"

using namespace hf;

TEST(AdManagerTest, RetryDelayDoublesUpToSixtyFourSeconds) {
  std::vector<float> want = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(AdManager::retry_delay(i + 1), want[i]);
}

TEST(AdManagerTest, RefusedConsentStartsTheSdkOnceWithoutPersonalisedAdverts) {
  hf::testing::TempDir dir;
  files::set_data_dir(dir.path());
  Prefs::reload();
  set_language_override("German");
  auto fake_owner = std::make_unique<ads::FakeAdsProvider>();
  ads::FakeAdsProvider* fake = fake_owner.get();
  {
    Engine eng;
    ads::AdsSdk::instance().set_provider(std::move(fake_owner));
    ads::ensure_installed();
    GameObject* panel = eng.create_object(strings::kConsentObject);
    panel->set_active(false);
    auto* menu = eng.create_object("Menu")->add_component<MenuManager>();
    menu->gdprAff = panel;
    auto* ads_object = eng.create_object(strings::kAdManagerObject);
    AdManager* manager = ads_object->add_component<AdManager>();
    eng.create_object(strings::kGameStateObject)->add_component<GameManager>();
    eng.run_step_frame();  // the manager registers at its start
    EXPECT_TRUE(panel->active_self()) << "the consent question is asked";
    EXPECT_FALSE(fake->started());
    menu->RefuseGDPR();
    EXPECT_FALSE(panel->active_self());
    EXPECT_EQ(Prefs::get_int(strings::kKeyConsentDecided, 0), 1);
    EXPECT_EQ(Prefs::get_int(strings::kKeyConsentAnswer, 1), 0);
    EXPECT_TRUE(fake->started());
    EXPECT_FALSE(fake->personalised());
    EXPECT_TRUE(manager->InitMobilAd);
    manager->InitAd();  // a second start does nothing
    for (int i = 0; i < 5; ++i) eng.run_step_frame();
    EXPECT_EQ(fake->load_requests(ads::AdFormat::Interstitial), 1);
    EXPECT_EQ(fake->load_requests(ads::AdFormat::Rewarded), 1);
    // A reward outside the menu only resets the interstitial counter.
    Prefs::set_int(strings::kKeyInterstitialCounter, 5);
    manager->OnRewardReceived();
    EXPECT_EQ(Prefs::get_int(strings::kKeyInterstitialCounter, 0), 1);
  }
  GameManager::instance.reset();
  AdManager::Instance.reset();
  set_language_override(std::nullopt);
}
