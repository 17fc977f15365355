/*
 * Forwards advert calls to callables kept in an engine service, so the registering side and the
 * callers share one set. Registration replaces all three at once, then settles a start request
 * that came early.
 */
#include "core/ad_gateway.h"

#include "platform/engine/engine.h"

namespace hf {

namespace {
struct Gateway {
  std::function<void()> init_ad, show_video;
  std::function<void(int)> show_reward_video;
  bool init_pending = false;
};
Gateway& g() { return engine().service<Gateway>(); }
}  // namespace

void AdGateway::register_manager(std::function<void()> init_ad, std::function<void()> show_video,
                                 std::function<void(int)> show_reward_video) {
  g().init_ad = std::move(init_ad);
  g().show_video = std::move(show_video);
  g().show_reward_video = std::move(show_reward_video);
  // An empty init_ad leaves the request pending for a later registration.
  if (g().init_pending && g().init_ad) {
    g().init_pending = false;
    g().init_ad();
  }
}

// Drops a pending start request along with the callables.
void AdGateway::clear() { g() = Gateway{}; }

void AdGateway::InitAd() {
  if (g().init_ad)
    g().init_ad();
  else
    g().init_pending = true;
}
void AdGateway::ShowVideo() {
  if (g().show_video) g().show_video();
}
void AdGateway::ShowRewardVideo(int amount) {
  if (g().show_reward_video) g().show_reward_video(amount);
}

}  // namespace hf
