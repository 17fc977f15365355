/*
 * Plays out the life of an advert locally and reports each step to the sink given at initialize,
 * so initialize comes before the rest. The desktop provider counts time in tick, so its start,
 * loads and rewards arrive some frames later. The fake one reports inside the call itself, by the
 * flags a test has set.
 */
#include "platform/ads/providers.h"

namespace hf::ads {

// ---- desktop ---------------------------------------------------------------------------

void DesktopAdsProvider::initialize(const std::string&, bool personalised, AdsSink& sink) {
  sink_ = &sink;
  personalised_ = personalised;
  start_left_ = kStartSeconds;
}

void DesktopAdsProvider::load(AdFormat f) { loads_.push_back({f, kLoadSeconds}); }

void DesktopAdsProvider::show(AdFormat f) {
  if (showing_) {
    sink_->display_failed(f, kErrorDisplay);  // one full-screen advert at a time
    return;
  }
  showing_ = Showing{f};
  sink_->displayed(f);
  sink_->revenue_paid(f, 0.0);
}

void DesktopAdsProvider::tick(float dt) {
  if (!sink_) return;
  // Below zero means that no start is pending, so the report goes out once: with steps of 0.15,
  // 0.2 falls to 0.05, then to -0.1 and reports, and after that the first test fails.
  if (start_left_ >= 0 && (start_left_ -= dt) < 0) sink_->sdk_initialized();
  // loaded must not lead back into load here, since a push_back would invalidate the loop; AdsSdk
  // only queues the report.
  for (auto& l : loads_)
    if ((l.left -= dt) < 0) sink_->loaded(l.format);
  std::erase_if(loads_, [](const Pending& l) { return l.left < 0; });
  if (!showing_) return;
  showing_->elapsed += dt;
  const float length = show_length(showing_->format);
  if (showing_->format == AdFormat::Rewarded && !showing_->paid && showing_->elapsed >= length) {
    showing_->paid = true;
    sink_->reward_received({"reward", 1});
  }
  // The reward goes out above first, so even one long step reports it before hidden. Unattended, a
  // rewarded advert closes at 3.5 seconds and an interstitial at 2.5.
  if (!interactive_ && showing_->elapsed >= length + kAutoCloseSeconds) press_close();
}

std::optional<Placeholder> DesktopAdsProvider::placeholder() const {
  if (!showing_) return std::nullopt;
  float left = show_length(showing_->format) - showing_->elapsed;
  return Placeholder{showing_->format, left > 0 ? left : 0, left <= 0, personalised_};
}

void DesktopAdsProvider::press_close() {
  if (!showing_ || showing_->elapsed < show_length(showing_->format)) return;  // no close button yet
  AdFormat f = showing_->format;
  showing_.reset();
  sink_->hidden(f);
}

void DesktopAdsProvider::press_ad() {
  if (showing_) sink_->clicked(showing_->format);
}

// ---- fake ------------------------------------------------------------------------------

void FakeAdsProvider::initialize(const std::string& key, bool personalised, AdsSink& sink) {
  sink_ = &sink;
  key_ = key;
  personalised_ = personalised;
  started_ = true;
  sink.sdk_initialized();
}

void FakeAdsProvider::load(AdFormat f) {
  int i = static_cast<int>(f);
  ++loads_[i];
  if (fill_[i])
    sink_->loaded(f);
  else
    sink_->load_failed(f, kErrorNoFill);
}

void FakeAdsProvider::show(AdFormat f) {
  int i = static_cast<int>(f);
  ++shows_[i];
  if (display_fails_[i]) {
    sink_->display_failed(f, kErrorDisplay);
    return;
  }
  sink_->displayed(f);
  sink_->revenue_paid(f, 0.01);
  open_ = f;
  if (!hold_open_) finish(f);
}

void FakeAdsProvider::close() {
  if (open_) finish(*open_);
}

void FakeAdsProvider::click() {
  if (open_) sink_->clicked(*open_);
}

void FakeAdsProvider::finish(AdFormat f) {
  // f is a copy, so clearing open_ first does not lose the format, and a second close or click
  // finds nothing open.
  open_.reset();
  if (f == AdFormat::Rewarded && pays_reward_) sink_->reward_received({"reward", 1});
  sink_->hidden(f);
}

}  // namespace hf::ads
