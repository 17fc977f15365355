// The game's one gateway to the advertising SDK: starts it once consent allows, keeps one
// interstitial and one rewarded advert loaded (retrying with a growing delay), shows them on
// request and hands out the reward.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace hf {

class AdManager : public Behaviour<AdManager> {
 public:
  static Ref<AdManager> Instance;

  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
  int coins = 0;  // reward code of the rewarded advert last requested
  // A request waits for its reward; the reward pays once per request, so a second reward
  // event of the same advert pays nothing.
  bool rewardPending = false;
  bool InitMobilAd = false;
  int retryAttempt = 0;

  // Menu actions of the negative reward codes and the reward-button steps, set by the menu.
  std::function<void(int code)> menu_reward_action;
  // Refreshes the menu's gold texts after a reward; set by the menu.
  std::function<void()> show_gold;
  // The match's effect of a reward (a tournament continue, a survival revive), by mode; set by
  // the modes for the life of the engine.
  static std::function<void(int mode)>& match_reward_action();

  AdManager();
  void start() override;
  void on_destroy() override;

  void InitAd();
  void ShowVideo();
  void ShowRewardVideo(int amount);
  void LoadInterstitial();
  void LoadRewardedAd();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();

  void OnSdkInitialized();
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed();
  void OnInterstitialDisplayed();
  void OnInterstitialHidden();
  void OnInterstitialDisplayFailed();
  void OnRewardedLoaded();
  void OnRewardedLoadFailed();
  void OnRewardedHidden();
  void OnRewardedDisplayFailed();
  void OnRewardReceived();

  // Seconds before the next load after a failure: 2, 4, 8 ... 64.
  static float retry_delay(int attempt);

 private:
  void become_instance();
  bool handlers_registered_ = false;
};

}  // namespace hf
