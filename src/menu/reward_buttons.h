// The menu's timed reward buttons: each locks itself for a wait after use and counts down on the
// device's wall clock until it opens again with an hourglass drop and a burst of stars. The
// wait survives restarts through the preference store. The clock is read here, in the menu's
// frame, never by game logic.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

struct UiButton;
struct UiText;

// One star of an opening burst: scale to peak after delay, then back to rest.
struct RewardStar {
  float peak, delay, rest;
  bool circ = false;  // the return eases out-circ instead of out-cubic
};

class TimedReward : public Component {
 public:
  Ref<UiButton> ClickButton;
  Ref<UiText> Time;
  float msToWait = 0;
  uint64_t lastPressTicks = 0;
  Ref<GameObject> sablier;
  std::vector<Ref<GameObject>> stars;  // starOne, starTwo ...
  std::string storeKey;                // where lastPressTicks is stored

  bool IsReady() const;
  // Seconds left of the wait, in single precision (negative once it is over).
  float remaining() const;
  std::string countdown_text() const;
  void pressedAfterReward();
  void SmashSablier();
  void RestoreTailleSablier();
  void StarReseizeNormal(int k);

  void start() override;
  void update() override;

  // The wall clock in ticks of 100 ns since year 1 (the device's local clock unless a test
  // sets another for the life of the engine).
  static uint64_t now();
  static void set_clock(std::function<uint64_t()> clock);

  virtual const std::vector<RewardStar>& star_table() const = 0;

 protected:
  virtual void set_open(bool open);
  virtual void on_opening() {}
  void load_time();
  void opening_animation();
};

template <class Derived>
class TimedRewardOf : public TimedReward {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

class TwentyFiveReward final : public TimedRewardOf<TwentyFiveReward> {
 public:
  void Click();
  const std::vector<RewardStar>& star_table() const override;
};

class FiftyReward final : public TimedRewardOf<FiftyReward> {
 public:
  void Click();
  const std::vector<RewardStar>& star_table() const override;
};

class SeventyFiveReward final : public TimedRewardOf<SeventyFiveReward> {
 public:
  void Click();
  const std::vector<RewardStar>& star_table() const override;
};

// Five rewarded adverts of 50 gold a period, then the wait.
class HundredReward final : public TimedRewardOf<HundredReward> {
 public:
  Ref<UiButton> ClickButtonMainMenu;
  Ref<UiText> buttonText;
  int maxClicks = 5;
  int clickCount = 0;

  void start() override;
  void on_destroy() override;
  void ButtonClicked();
  void UpdateButtonText();
  const std::vector<RewardStar>& star_table() const override;

 protected:
  void set_open(bool open) override;
  void on_opening() override;
  void store_counts() const;
};

// The same wait without an advert.
class TokenSwapTimer final : public TimedRewardOf<TokenSwapTimer> {
 public:
  const std::vector<RewardStar>& star_table() const override;
};

// The reward-button step of a paid reward code in the menu: 25 and 75 restart their button's
// wait, 50 counts towards the multi-click button. A missing button is skipped.
void reward_button_step(int code);

// What the reward buttons of the scene show, for the run's report: by member, open or not, the
// seconds left of the wait and, for the multi-click button, the paid clicks of the period.
struct RewardButtonState {
  std::string name;
  bool open = false;
  float remaining = 0;
  int clicks = -1;
};
std::vector<RewardButtonState> reward_button_states();

}  // namespace hf
