/*
 * Runs two advert kinds through the same cycle: load, show on request, then load again once the
 * advert is hidden or fails to display. A failed load is retried after a timed delay. One manager
 * survives scene changes and registers with AdGateway the calls that start the SDK and show
 * adverts. A rewarded request leaves its code in coins and sets rewardPending; the reward event
 * arrives later and acts on them according to the active scene.
 */
#include "services/ad_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/counters.h"
#include "core/ad_gateway.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"

namespace hf {

Ref<AdManager> AdManager::Instance;

namespace {
// The SDK key is a setting of the installation, not a constant of the program.
std::string ad_sdk_key() {
  // A variable that is set but empty counts as unset.
  if (const char* k = std::getenv("HINGEFIGHT_AD_SDK_KEY"); k && *k) return k;
  return strings::kAdSdkKey;
}
}  // namespace

namespace {
struct MatchRewardAction {
  std::function<void(int)> fn;
};
}  // namespace

// Held by the engine rather than by a manager, so it can be set before one exists and outlives one
// that is destroyed.
std::function<void(int)>& AdManager::match_reward_action() { return engine().service<MatchRewardAction>().fn; }

AdManager::AdManager() : interstitialAdUnit(strings::kInterstitialAdUnit), rewardedAdUnit(strings::kRewardedAdUnit) {}

// Attempt 1 waits 2 seconds and attempt 3 waits 8; from attempt 6 on the exponent stays at 6, so
// the wait stays at 64.
float AdManager::retry_delay(int attempt) { return std::pow(2.0f, static_cast<float>(std::min(6, attempt))); }

void AdManager::start() { become_instance(); }

void AdManager::become_instance() {
  AdManager* current = Instance.get();
  // An instance already marked for destruction counts as gone, so its successor can take over.
  // Otherwise a second manager destroys its own whole game object and leaves the first in place.
  if (!current || current->destroy_pending()) {
    Instance = this;
    engine().dont_destroy_on_load(game_object());
    // The gateway keeps these callbacks, so they hold a Ref and do nothing once the manager is
    // gone.
    Ref<AdManager> self(this);
    AdGateway::register_manager([self] { if (self) self->InitAd(); },
                                [self] { if (self) self->ShowVideo(); },
                                [self](int a) { if (self) self->ShowRewardVideo(a); });
  } else if (current != this) {
    destroy(game_object());
  }
}

void AdManager::on_destroy() {
  // A duplicate being destroyed must not clear the callbacks of the manager in use.
  if (Instance.get() == this) AdGateway::clear();
}

void AdManager::InitAd() {
  // A second call would add another on_initialized handler and start everything twice.
  if (InitMobilAd) return;
  ads::AdsSdk& sdk = ads::AdsSdk::instance();
  Ref<AdManager> self(this);
  // Added before initialize, so the event is not missed even if it is raised during that call.
  sdk.on_initialized.push_back([self] { if (self) self->OnSdkInitialized(); });
  // A refused consent starts the SDK without personalised adverts.
  bool personalised = Prefs::get_int(strings::kKeyConsentDecided, 0) == 0 ||
                      Prefs::get_int(strings::kKeyConsentAnswer, 1) != 0;
  sdk.initialize(ad_sdk_key(), personalised);
  InitMobilAd = true;
}

void AdManager::OnSdkInitialized() {
  log::info("advertising SDK initialised");
  // Interstitials must come first: InitializeRewardedAds sets the flag that guards both groups of
  // handlers, so in the reverse order the interstitial ones would not be registered.
  InitializeInterstitialAds();
  InitializeRewardedAds();
}

void AdManager::InitializeInterstitialAds() {
  ads::AdsSdk& sdk = ads::AdsSdk::instance();
  if (!handlers_registered_) {
    Ref<AdManager> self(this);
    sdk.on_interstitial_loaded.push_back([self] { if (self) self->OnInterstitialLoaded(); });
    sdk.on_interstitial_load_failed.push_back([self](int) { if (self) self->OnInterstitialLoadFailed(); });
    sdk.on_interstitial_displayed.push_back([self] { if (self) self->OnInterstitialDisplayed(); });
    sdk.on_interstitial_hidden.push_back([self] { if (self) self->OnInterstitialHidden(); });
    sdk.on_interstitial_display_failed.push_back([self](int) { if (self) self->OnInterstitialDisplayFailed(); });
  }
  LoadInterstitial();
}

void AdManager::InitializeRewardedAds() {
  ads::AdsSdk& sdk = ads::AdsSdk::instance();
  if (!handlers_registered_) {
    Ref<AdManager> self(this);
    sdk.on_rewarded_loaded.push_back([self] { if (self) self->OnRewardedLoaded(); });
    sdk.on_rewarded_load_failed.push_back([self](int) { if (self) self->OnRewardedLoadFailed(); });
    sdk.on_rewarded_hidden.push_back([self] { if (self) self->OnRewardedHidden(); });
    sdk.on_rewarded_display_failed.push_back([self](int) { if (self) self->OnRewardedDisplayFailed(); });
    sdk.on_rewarded_reward_received.push_back([self](const ads::Reward&) { if (self) self->OnRewardReceived(); });
    handlers_registered_ = true;
  }
  LoadRewardedAd();
}

void AdManager::LoadInterstitial() { ads::AdsSdk::instance().load_interstitial(); }
void AdManager::LoadRewardedAd() { ads::AdsSdk::instance().load_rewarded(); }

void AdManager::ShowVideo() {
  ads::AdsSdk& sdk = ads::AdsSdk::instance();
  // Without a loaded advert the request is dropped, not queued.
  if (sdk.is_interstitial_ready()) sdk.show_interstitial();
}

void AdManager::ShowRewardVideo(int amount) {
  coins = amount;
  ads::AdsSdk& sdk = ads::AdsSdk::instance();
  if (!sdk.is_rewarded_ready()) return;
  // Set before the advert is shown, so a reward raised during the call is still paid.
  rewardPending = true;
  sdk.show_rewarded();
}

void AdManager::OnInterstitialLoaded() { retryAttempt = 0; }
void AdManager::OnRewardedLoaded() { retryAttempt = 0; }

void AdManager::OnInterstitialLoadFailed() {
  // Counted before the delay is worked out, so the first failure waits 2 seconds and not 1.
  ++retryAttempt;
  invoke("LoadInterstitial", retry_delay(retryAttempt), [this] { LoadInterstitial(); });
}

void AdManager::OnRewardedLoadFailed() {
  ++retryAttempt;
  invoke("LoadRewardedAd", retry_delay(retryAttempt), [this] { LoadRewardedAd(); });
}

void AdManager::OnInterstitialDisplayFailed() { LoadInterstitial(); }
void AdManager::OnRewardedDisplayFailed() { LoadRewardedAd(); }

void AdManager::OnInterstitialDisplayed() {
  if (GameObject* t = engine().find(strings::kTransitionObject)) t->set_active(false);
  // Game time stands still until OnInterstitialHidden sets the scale back to 1.
  engine().time().time_scale = 0;
}

void AdManager::OnInterstitialHidden() {
  engine().time().time_scale = 1;
  for (AudioSource* a : engine().find_objects_of_type<AudioSource>()) a->mute = false;
  LoadInterstitial();
}

void AdManager::OnRewardedHidden() { LoadRewardedAd(); }

void AdManager::OnRewardReceived() {
  // Written for every reward event, even one that finds no request pending and pays nothing.
  Prefs::set_int(strings::kKeyInterstitialCounter, 1);
  Prefs::save();
  log::info("reward received");
  if (!rewardPending) return;
  // Cleared before anything is paid, so a reward event raised by one of the actions below finds
  // nothing pending.
  rewardPending = false;
  const std::string& scene = engine().active_scene().name();
  if (scene == strings::kSceneMenu) {
    // A negative code selects a menu action and adds no gold: -1 goes to menu_reward_action and
    // ends here.
    if (coins < 0) {
      if (menu_reward_action) menu_reward_action(coins);
      return;
    }
    if (GameManager* gm = GameManager::get()) {
      gm->coins = saturating_add(gm->coins, coins);
      Prefs::set_int(strings::kKeyGold, gm->coins);
      Prefs::save();
    }
    // Runs after the balance has changed, so the refreshed texts can show the new amount.
    if (show_gold) show_gold();
    log::info("reward code ", coins);
    if (menu_reward_action) menu_reward_action(coins);
  } else if (scene == strings::kSceneMatch) {
    // In a match the reward code is not used; the action receives only the mode and decides the
    // effect from that.
    if (GameManager* gm = GameManager::get())
      if (auto& f = match_reward_action()) f(gm->Mode);
  }
}

}  // namespace hf
