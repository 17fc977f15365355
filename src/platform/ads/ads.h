// The advertising SDK of the process: interstitial and rewarded adverts, loaded, tested for
// readiness and shown, with the events a real SDK raises. Events always arrive on the main
// thread, in the engine frame (the ads service pumps them), never inside the call that caused
// them. The provider behind it is chosen by a setting: "desktop" shows a short full-screen
// placeholder, "fake" is scripted by tests, "off" never has an advert ready.
//
// The SDK key goes to the provider and nowhere else: it is never logged. Consent is
// honoured: initialize(key, false) starts the provider in its non-personalised mode.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/event.h"
#include "platform/system/main_thread.h"

namespace hf::ads {

enum class AdFormat { Interstitial, Rewarded };

struct Reward {
  std::string label;
  int amount = 0;
};

// A placeholder advert on screen, as the drawing hook sees it.
struct Placeholder {
  AdFormat format = AdFormat::Interstitial;
  float seconds_left = 0;  // until the close button appears (and, rewarded, the reward is paid)
  bool can_close = false;
  bool personalised = true;
};

// What a provider reports to the SDK (from any thread for a real SDK).
class AdsSink {
 public:
  virtual ~AdsSink() = default;
  virtual void sdk_initialized() = 0;
  virtual void loaded(AdFormat f) = 0;
  virtual void load_failed(AdFormat f, int code) = 0;
  virtual void displayed(AdFormat f) = 0;
  virtual void display_failed(AdFormat f, int code) = 0;
  virtual void clicked(AdFormat f) = 0;
  virtual void revenue_paid(AdFormat f, double revenue) = 0;
  virtual void reward_received(Reward r) = 0;
  virtual void hidden(AdFormat f) = 0;
};

class AdsProvider {
 public:
  virtual ~AdsProvider() = default;
  virtual const char* name() const = 0;
  virtual void initialize(const std::string& key, bool personalised, AdsSink& sink) = 0;
  virtual void load(AdFormat f) = 0;
  virtual void show(AdFormat f) = 0;
  // Main thread, each frame, in seconds of real time (an interstitial stops game time).
  virtual void tick(float /*real_dt*/) {}
  virtual std::optional<Placeholder> placeholder() const { return std::nullopt; }
  virtual void press_close() {}
  virtual void press_ad() {}
  // Someone draws the placeholder and can press its close button.
  virtual void set_interactive(bool /*interactive*/) {}
};

// Error codes of the events.
inline constexpr int kErrorNoFill = 204;
inline constexpr int kErrorNotReady = -24;
inline constexpr int kErrorDisplay = -23;

class AdsSdk final : private AdsSink {
 public:
  // With no provider, the desktop one.
  explicit AdsSdk(std::unique_ptr<AdsProvider> provider = nullptr);
  ~AdsSdk() override;
  AdsSdk(const AdsSdk&) = delete;
  // The one SDK of the current engine, made at first use and gone with it.
  static AdsSdk& instance();

  // Before initialize; later calls are refused (logged).
  void set_provider(std::unique_ptr<AdsProvider> provider);
  const char* provider_name() const;

  // Starts the provider once; a second call does nothing.
  void initialize(std::string key, bool personalised);
  bool is_initialized() const { return initialized_; }
  bool is_personalised() const { return personalised_; }

  void load_interstitial() { load(AdFormat::Interstitial); }
  bool is_interstitial_ready() const { return state(AdFormat::Interstitial) == State::Ready; }
  void show_interstitial() { show(AdFormat::Interstitial); }
  void load_rewarded() { load(AdFormat::Rewarded); }
  bool is_rewarded_ready() const { return state(AdFormat::Rewarded) == State::Ready; }
  void show_rewarded() { show(AdFormat::Rewarded); }

  Event<> on_initialized;
  Event<> on_interstitial_loaded;
  Event<int> on_interstitial_load_failed;
  Event<> on_interstitial_displayed;
  Event<int> on_interstitial_display_failed;
  Event<> on_interstitial_clicked;
  Event<> on_interstitial_hidden;
  Event<> on_rewarded_loaded;
  Event<int> on_rewarded_load_failed;
  Event<> on_rewarded_displayed;
  Event<int> on_rewarded_display_failed;
  Event<> on_rewarded_clicked;
  Event<> on_rewarded_hidden;
  Event<const Reward&> on_rewarded_reward_received;
  Event<AdFormat, double> on_revenue_paid;

  // Main thread, each frame: the provider's time, then the events due.
  void tick(float real_dt);

  // The placeholder advert on screen, if any; the UI's buttons come back through these.
  std::optional<Placeholder> placeholder() const { return provider_->placeholder(); }
  void close_placeholder() { provider_->press_close(); }
  void click_placeholder() { provider_->press_ad(); }
  // Called each frame while a placeholder shows. Without one, the placeholder closes by itself
  // shortly after its close button would appear (headless runs).
  void set_placeholder_drawer(std::function<void(const Placeholder&)> drawer);
  void draw_placeholder() const;

 private:
  enum class State { Idle, Loading, Ready, Showing };
  State state(AdFormat f) const { return states_[static_cast<int>(f)]; }
  State& state_ref(AdFormat f) { return states_[static_cast<int>(f)]; }
  void load(AdFormat f);
  void show(AdFormat f);

  void sdk_initialized() override;
  void loaded(AdFormat f) override;
  void load_failed(AdFormat f, int code) override;
  void displayed(AdFormat f) override;
  void display_failed(AdFormat f, int code) override;
  void clicked(AdFormat f) override;
  void revenue_paid(AdFormat f, double revenue) override;
  void reward_received(Reward r) override;
  void hidden(AdFormat f) override;

  MainThreadQueue events_;  // before the provider: the provider goes first
  std::unique_ptr<AdsProvider> provider_;
  bool started_ = false, initialized_ = false, personalised_ = true;
  State states_[2] = {State::Idle, State::Idle};
  std::function<void(const Placeholder&)> drawer_;
};

// "desktop", "fake" or "off"; anything else is logged and gives the desktop provider.
std::unique_ptr<AdsProvider> make_provider(std::string_view setting);

// Adds the service that ticks AdsSdk::instance() and draws its placeholder.
void ensure_installed();

}  // namespace hf::ads
