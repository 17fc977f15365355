// The advert providers: the desktop placeholder, the scriptable fake and the one that is off.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/ads.h"

namespace hf::ads {

// Behaves as a real SDK does, with a full-screen placeholder instead of a video: starts and
// loads after short waits (always with an advert), shows the placeholder with its close
// button after a few seconds; a rewarded one pays its reward when that time is up.
class DesktopAdsProvider final : public AdsProvider {
 public:
  // Seconds of real time.
  static constexpr float kStartSeconds = 0.2f;
  static constexpr float kLoadSeconds = 0.5f;
  static constexpr float kInterstitialSeconds = 2.0f;
  static constexpr float kRewardedSeconds = 3.0f;
  static constexpr float kAutoCloseSeconds = 0.5f;  // after the close button, with nobody to press it

  const char* name() const override { return "desktop"; }
  void initialize(const std::string& key, bool personalised, AdsSink& sink) override;
  void load(AdFormat f) override;
  void show(AdFormat f) override;
  void tick(float real_dt) override;
  std::optional<Placeholder> placeholder() const override;
  void press_close() override;
  void press_ad() override;
  void set_interactive(bool interactive) override { interactive_ = interactive; }

 private:
  struct Pending {
    AdFormat format;
    float left;
  };
  struct Showing {
    AdFormat format;
    float elapsed = 0;
    bool paid = false;
  };
  float show_length(AdFormat f) const { return f == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds; }
  AdsSink* sink_ = nullptr;
  bool personalised_ = true, interactive_ = false;
  float start_left_ = -1;
  std::vector<Pending> loads_;
  std::optional<Showing> showing_;
};

// Scripted by tests: loads resolve at once by the fill set per format, a show reports
// displayed, revenue, the reward (rewarded, when set to pay) and hidden, unless held open.
class FakeAdsProvider final : public AdsProvider {
 public:
  const char* name() const override { return "fake"; }
  void initialize(const std::string& key, bool personalised, AdsSink& sink) override;
  void load(AdFormat f) override;
  void show(AdFormat f) override;

  void set_fill(AdFormat f, bool fill) { fill_[static_cast<int>(f)] = fill; }
  void set_display_fails(AdFormat f, bool fails) { display_fails_[static_cast<int>(f)] = fails; }
  void set_pays_reward(bool pays) { pays_reward_ = pays; }
  // A shown advert stays until close(): time scale tests and the like.
  void set_hold_open(bool hold) { hold_open_ = hold; }
  void close();
  void click();

  bool started() const { return started_; }
  bool personalised() const { return personalised_; }
  const std::string& key() const { return key_; }
  int load_requests(AdFormat f) const { return loads_[static_cast<int>(f)]; }
  int shows(AdFormat f) const { return shows_[static_cast<int>(f)]; }

 private:
  void finish(AdFormat f);
  AdsSink* sink_ = nullptr;
  bool started_ = false, personalised_ = true, pays_reward_ = true, hold_open_ = false;
  std::string key_;
  bool fill_[2] = {true, true}, display_fails_[2] = {false, false};
  int loads_[2] = {0, 0}, shows_[2] = {0, 0};
  std::optional<AdFormat> open_;
};

// Starts, and never has an advert: loads stay pending without a word.
class OffAdsProvider final : public AdsProvider {
 public:
  const char* name() const override { return "off"; }
  void initialize(const std::string&, bool, AdsSink& sink) override { sink.sdk_initialized(); }
  void load(AdFormat) override {}
  void show(AdFormat) override {}  // never reached: nothing is ever ready
};

}  // namespace hf::ads
