// How game code reaches the advert manager without depending on it: the manager registers its
// operations with the engine when it becomes the one surviving instance. A start request made before that is
// kept and honoured at registration; the show calls do nothing while unset.
#pragma once

#include <functional>

namespace hf {

struct AdGateway {
  static void register_manager(std::function<void()> init_ad, std::function<void()> show_video,
                               std::function<void(int)> show_reward_video);
  static void clear();
  static void InitAd();
  static void ShowVideo();
  static void ShowRewardVideo(int amount);
};

}  // namespace hf
