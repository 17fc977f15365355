#include <gtest/gtest.h>

#include "core/ad_gateway.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "menu/menu_manager.h"
#include "platform/ads/ads.h"
#include "platform/ads/providers.h"
#include "platform/audio/audio_source.h"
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

namespace {
// An advert manager started on scripted adverts, as the menu brings it up.
struct AdFlow : ::testing::Test {
  hf::testing::TempDir dir;
  std::unique_ptr<Engine> eng;
  ads::FakeAdsProvider* fake = nullptr;
  AdManager* manager = nullptr;

  void SetUp() override {
    files::set_data_dir(dir.path());
    Prefs::reload();
    eng = std::make_unique<Engine>();
    auto owner = std::make_unique<ads::FakeAdsProvider>();
    fake = owner.get();
    ads::AdsSdk::instance().set_provider(std::move(owner));
    ads::ensure_installed();
    manager = eng->create_object(strings::kAdManagerObject)->add_component<AdManager>();
    eng->run_step_frame();
  }
  void TearDown() override {
    eng.reset();
    AdManager::Instance.reset();
  }
};
}  // namespace

// The delay after each failed load doubles from 2 s up to 64 s; a load of either format that
// succeeds brings the next failure back to 2 s.
TEST_F(AdFlow, FailedLoadsRetryAfterTwoFourEightUpToSixtyFourSecondsAndASuccessResetsTheDelay) {
  fake->set_fill(ads::AdFormat::Interstitial, false);
  manager->InitAd();
  std::vector<double> at;
  int seen = 0;
  bool reset_done = false;
  while (at.size() < 11 && eng->time().time < 500) {
    eng->run_step_frame();
    const int n = fake->load_requests(ads::AdFormat::Interstitial);
    if (n == seen) continue;
    seen = n;
    at.push_back(eng->time().time);
    if (at.size() == 9 && !reset_done) {
      // A rewarded advert watched now reloads its format, which succeeds.
      manager->ShowRewardVideo(25);
      reset_done = true;
    }
  }
  ASSERT_EQ(at.size(), 11u);
  // The first rewarded load succeeds just after the first interstitial failure, so the second
  // failure waits 2 s again; then the series doubles. The request after the reset was already
  // due 64 s after its failure; the next comes 2 s after that one fails.
  const double want[] = {2, 2, 4, 8, 16, 32, 64, 64, 64, 2};
  for (size_t i = 0; i + 1 < at.size(); ++i) EXPECT_NEAR(at[i + 1] - at[i], want[i], 0.05) << "gap " << i;
  EXPECT_EQ(fake->load_requests(ads::AdFormat::Rewarded), 2);
}

// While an interstitial is on screen game time stands still; when it closes time runs at
// full speed again, even if the game was paused before, and muted sounds play again.
TEST_F(AdFlow, AnInterstitialFreezesTimeUntilItIsHiddenAndAFailedDisplayReloadsAtOnce) {
  fake->set_hold_open(true);
  manager->InitAd();
  for (int i = 0; i < 3; ++i) eng->run_step_frame();
  GameObject* transition = eng->create_object(strings::kTransitionObject);
  auto* sound = eng->create_object("Sound")->add_component<AudioSource>();
  sound->mute = true;
  eng->time().time_scale = 0.5f;
  manager->ShowVideo();
  eng->run_step_frame();
  EXPECT_EQ(eng->time().time_scale, 0);
  EXPECT_FALSE(transition->active_self());
  const double frozen = eng->time().time;
  for (int i = 0; i < 5; ++i) eng->run_step_frame();
  EXPECT_EQ(eng->time().time, frozen);
  fake->close();
  eng->run_step_frame();
  EXPECT_EQ(eng->time().time_scale, 1);
  EXPECT_FALSE(sound->mute);
  EXPECT_EQ(fake->load_requests(ads::AdFormat::Interstitial), 2);
  fake->set_hold_open(false);
  fake->set_display_fails(ads::AdFormat::Interstitial, true);
  eng->run_step_frame();
  manager->ShowVideo();
  eng->run_step_frame();
  EXPECT_EQ(fake->load_requests(ads::AdFormat::Interstitial), 3);
  EXPECT_EQ(eng->time().time_scale, 1);
}
