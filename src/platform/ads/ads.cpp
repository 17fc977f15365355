/*
 * Keeps one load-and-show state per advert format and stands between the game and a replaceable
 * provider. Requests pass through load and show, which check the state before they call the
 * provider. The provider answers through the private AdsSink methods, and each of them posts a
 * closure to events_. tick lets the provider's time pass and then pumps that queue; the closures
 * fire the public events, after changing the state where needed. Loads are accepted only once the
 * provider's start report has been pumped.
 */
#include "platform/ads/ads.h"

#include "platform/ads/providers.h"
#include "platform/engine/log.h"

namespace hf::ads {

namespace {
const char* format_name(AdFormat f) { return f == AdFormat::Rewarded ? "rewarded" : "interstitial"; }
}  // namespace

AdsSdk::AdsSdk(std::unique_ptr<AdsProvider> provider)
    : provider_(provider ? std::move(provider) : std::make_unique<DesktopAdsProvider>()) {}

// Ends the provider while the queue and the events still exist, as the provider reports to this
// object.
AdsSdk::~AdsSdk() { provider_.reset(); }

AdsSdk& AdsSdk::instance() { return engine().service<AdsSdk>(); }

void AdsSdk::set_provider(std::unique_ptr<AdsProvider> provider) {
  if (started_) {
    log::error("adverts: the provider cannot change once the SDK has started");
    return;
  }
  if (!provider) return;
  provider_ = std::move(provider);
  // The drawer may have been set before this provider came, so the provider is told now whether
  // anyone can press its close button.
  provider_->set_interactive(static_cast<bool>(drawer_));
}

const char* AdsSdk::provider_name() const { return provider_->name(); }

void AdsSdk::initialize(std::string key, bool personalised) {
  if (started_) return;
  // started_ only blocks a second start; initialized_ follows when the provider's report is
  // pumped, so a load asked in between is refused.
  started_ = true;
  personalised_ = personalised;
  // The key is a secret of the publisher account: it goes to the provider only.
  log::info("adverts: starting the ", provider_->name(), " provider, ",
            personalised ? "personalised" : "non-personalised (no consent)");
  provider_->initialize(key, personalised, *this);
}

void AdsSdk::load(AdFormat f) {
  if (!initialized_) {
    log::warn("adverts: ", format_name(f), " load asked before the SDK has started; ignored");
    return;
  }
  if (state(f) != State::Idle) return;  // already loading, ready or on screen
  // The off provider never answers, so with it the format stays Loading and later loads return
  // above.
  state_ref(f) = State::Loading;
  provider_->load(f);
}

void AdsSdk::show(AdFormat f) {
  if (state(f) != State::Ready) {
    display_failed(f, kErrorNotReady);
    return;
  }
  state_ref(f) = State::Showing;
  provider_->show(f);
}

void AdsSdk::tick(float real_dt) {
  provider_->tick(real_dt);
  events_.pump();
}

void AdsSdk::set_placeholder_drawer(std::function<void(const Placeholder&)> drawer) {
  drawer_ = std::move(drawer);
  provider_->set_interactive(static_cast<bool>(drawer_));
}

void AdsSdk::draw_placeholder() const {
  if (!drawer_) return;
  if (auto p = placeholder()) drawer_(*p);
}

// ---- provider reports: state changes and events, delivered at the next pump --------------

void AdsSdk::sdk_initialized() {
  events_.post([this] {
    // Set before the event fires, so that a handler can call load at once.
    initialized_ = true;
    on_initialized.fire();
  });
}

void AdsSdk::loaded(AdFormat f) {
  events_.post([this, f] {
    // Only a pending load becomes Ready, and it does so before the event, so a handler can show
    // the advert straight away.
    if (state(f) == State::Loading) state_ref(f) = State::Ready;
    (f == AdFormat::Rewarded ? on_rewarded_loaded : on_interstitial_loaded).fire();
  });
}

void AdsSdk::load_failed(AdFormat f, int code) {
  events_.post([this, f, code] {
    if (state(f) == State::Loading) state_ref(f) = State::Idle;
    (f == AdFormat::Rewarded ? on_rewarded_load_failed : on_interstitial_load_failed).fire(code);
  });
}

void AdsSdk::displayed(AdFormat f) {
  events_.post([this, f] { (f == AdFormat::Rewarded ? on_rewarded_displayed : on_interstitial_displayed).fire(); });
}

void AdsSdk::display_failed(AdFormat f, int code) {
  events_.post([this, f, code] {
    if (state(f) == State::Showing) state_ref(f) = State::Idle;
    (f == AdFormat::Rewarded ? on_rewarded_display_failed : on_interstitial_display_failed).fire(code);
  });
}

void AdsSdk::clicked(AdFormat f) {
  events_.post([this, f] { (f == AdFormat::Rewarded ? on_rewarded_clicked : on_interstitial_clicked).fire(); });
}

void AdsSdk::revenue_paid(AdFormat f, double revenue) {
  events_.post([this, f, revenue] { on_revenue_paid.fire(f, revenue); });
}

void AdsSdk::reward_received(Reward r) {
  events_.post([this, r = std::move(r)] { on_rewarded_reward_received.fire(r); });
}

void AdsSdk::hidden(AdFormat f) {
  events_.post([this, f] {
    // Idle before the event lets a handler load the next advert from inside it.
    if (state(f) == State::Showing) state_ref(f) = State::Idle;
    (f == AdFormat::Rewarded ? on_rewarded_hidden : on_interstitial_hidden).fire();
  });
}

std::unique_ptr<AdsProvider> make_provider(std::string_view setting) {
  if (setting == "fake") return std::make_unique<FakeAdsProvider>();
  if (setting == "off") return std::make_unique<OffAdsProvider>();
  if (setting != "desktop") log::warn("adverts: unknown provider '", setting, "'; using the desktop one");
  return std::make_unique<DesktopAdsProvider>();
}

namespace {
struct AdsService final : System {
  // Real time: while an interstitial shows, game time stands still.
  void update(float) override { AdsSdk::instance().tick(engine().time().unscaled_delta_time); }
  void late_update(float) override { AdsSdk::instance().draw_placeholder(); }
};
}  // namespace

void ensure_installed() { ensure_engine_system<AdsService>(); }

}  // namespace hf::ads
