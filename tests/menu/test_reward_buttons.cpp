/*
 * Tests the buttons that pay for watching an advert and then lock for a wait. A click asks
 * AdManager for a rewarded advert, the fake provider plays it within a few steps, and the reward
 * code decides what is paid and which button starts waiting. The time of the last press is kept in
 * the store as clock ticks, so a wait carries on when the menu scene is loaded again. The tests
 * move the clock by hand, then run a few steps so that the buttons notice.
 */
#include <tuple>

#include "core/service_texts.h"
#include "core/store_keys.h"
#include "menu/reward_buttons.h"
#include "menu_fixture.h"
#include "platform/ads/ads.h"
#include "platform/ads/providers.h"
#include "platform/system/system.h"
#include "platform/ui/button.h"
#include "services/ad_manager.h"

using namespace hf;
using hf::testing::MenuFixture;

namespace {
constexpr uint64_t kMs = 10'000;  // clock ticks in a millisecond
// Far above zero, so the unsigned clock can go back an hour without wrapping round.
constexpr uint64_t kStart = 638'000'000'000'000'000ull;

// The menu with scripted adverts and a clock the test moves.
class RewardMenu : public MenuFixture {
 protected:
  // Not owned: the SDK holds the provider, and this pointer only serves to read its counts.
  ads::FakeAdsProvider* fake = nullptr;
  uint64_t clock = kStart;

  void SetUp() override {
    MenuFixture::SetUp();
    set_language_override("English");
    auto owner = std::make_unique<ads::FakeAdsProvider>();
    fake = owner.get();
    ads::AdsSdk::instance().set_provider(std::move(owner));
    ads::ensure_installed();
    // The lambda reads the member at each call, so changing clock in a test takes effect at once.
    TimedReward::set_clock([this] { return clock; });
  }
  void TearDown() override {
    MenuFixture::TearDown();
    AdManager::Instance.reset();
    set_language_override(std::nullopt);
  }
  // A reward without a button counts as closed.
  bool open(const TimedReward* r) const { return r->ClickButton && r->ClickButton->interactable; }
};
}  // namespace

TEST(RewardWait, ReadyOnlyOnceTheWholeWaitHasPassedOnTheClock) {
  Engine eng;
  uint64_t now = kStart;
  TimedReward::set_clock([&now] { return now; });
  auto* r = eng.create_object("Reward")->add_component<TwentyFiveReward>();
  r->msToWait = 1000;
  r->lastPressTicks = kStart;
  // (clock offset in ticks, ready, seconds left)
  const std::tuple<int64_t, bool, float> cases[] = {
      {999 * kMs, false, 0.001f},      {1000 * kMs, false, 0},     {1000 * kMs + kMs - 1, false, 0},
      {1001 * kMs, true, -0.001f},     {-1, false, 1.0f},          {-3'600'000 * int64_t(kMs), false, 1.0f},
  };
  for (auto [offset, ready, left] : cases) {
    // Signed arithmetic lets the negative offsets put the clock before the press.
    now = static_cast<uint64_t>(static_cast<int64_t>(kStart) + offset);
    EXPECT_EQ(r->IsReady(), ready) << offset;
    EXPECT_NEAR(r->remaining(), left, 1e-6f) << offset;
  }
}

TEST(RewardWait, TheCountdownReadsHoursMinutesAndSeconds) {
  Engine eng;
  uint64_t now = kStart;
  TimedReward::set_clock([&now] { return now; });
  auto* r = eng.create_object("Reward")->add_component<SeventyFiveReward>();
  r->lastPressTicks = kStart;
  // The clock stands at the press, so the whole wait is shown, with part seconds dropped: 3,725.5
  // s is 1 h, 2 min and 5 s, and 59.9 s reads 0:00:59.
  const std::pair<float, const char*> cases[] = {
      {3'725'500, "1:02:05"}, {59'900, "0:00:59"}, {7'200'000, "2:00:00"}, {3'599'000, "0:59:59"}};
  for (auto [wait, text] : cases) {
    r->msToWait = wait;
    EXPECT_EQ(r->countdown_text(), text) << wait;
  }
}

TEST_F(RewardMenu, EachRewardCodePaysItsEffectOncePerAdvert) {
  open_menu();
  AdManager* ads = AdManager::Instance.get();
  ASSERT_TRUE(ads);
  auto* r25 = eng->find_object_of_type<TwentyFiveReward>(true);
  auto* r75 = eng->find_object_of_type<SeventyFiveReward>(true);
  auto* r50 = eng->find_object_of_type<FiftyReward>(true);
  auto* hundred = eng->find_object_of_type<HundredReward>(true);
  ASSERT_TRUE(r25 && r75 && r50 && hundred);
  // (code, gold paid, gold bonus, experience bonus)
  const std::tuple<int, int, int, int> cases[] = {
      {25, 25, 0, 0}, {50, 50, 0, 0}, {75, 75, 0, 0}, {-1, 0, 13, 0}, {-2, 0, 0, 21}, {-4, 0, 0, 0}};
  for (auto [code, gold, gold_bonus, exp_bonus] : cases) {
    // Earlier codes have already paid into these totals, so each case compares differences.
    const int coins = gm->coins, bonus = gm->bonusCoinsMatch, exp = gm->bonusExpMatch, clicks = hundred->clickCount;
    // Starts at 4 so that the value 1 after the advert proves it was reset.
    Prefs::set_int(strings::kKeyInterstitialCounter, 4);
    ads->ShowRewardVideo(code);
    steps(2);
    EXPECT_EQ(gm->coins - coins, gold) << code;
    EXPECT_EQ(Prefs::get_int(strings::kKeyGold, -1), gm->coins) << code;
    EXPECT_EQ(gm->bonusCoinsMatch - bonus, gold_bonus) << code;
    EXPECT_EQ(gm->bonusExpMatch - exp, exp_bonus) << code;
    // Code 50 belongs to the multi-click button, so it also uses up one of its clicks.
    EXPECT_EQ(hundred->clickCount - clicks, code == 50 ? 1 : 0) << code;
    EXPECT_EQ(Prefs::get_int(strings::kKeyInterstitialCounter, 0), 1) << code;
    if (code == -4) EXPECT_TRUE(unlocks->miniGame[0]);
    // The same advert reporting its reward again pays nothing more.
    ads->OnRewardReceived();
    EXPECT_EQ(gm->coins - coins, gold) << code;
    EXPECT_EQ(gm->bonusCoinsMatch - bonus, gold_bonus) << code;
    EXPECT_EQ(hundred->clickCount - clicks, code == 50 ? 1 : 0) << code;
  }
  // 25 and 75 restart their own button's wait; 50 leaves the fifty button open.
  EXPECT_FALSE(open(r25));
  EXPECT_FALSE(open(r75));
  EXPECT_TRUE(open(r50));
  EXPECT_EQ(Prefs::get_string(strings::kKeyRewardTime25, ""), std::to_string(kStart));
  EXPECT_EQ(Prefs::get_string(strings::kKeyRewardTime75, ""), std::to_string(kStart));
  EXPECT_FALSE(Prefs::has_key(strings::kKeyRewardTime50));
}

TEST_F(RewardMenu, AButtonCountsDownThroughARestartAndABackwardClockNeverOpensIt) {
  open_menu();
  auto* r25 = eng->find_object_of_type<TwentyFiveReward>(true);
  ASSERT_TRUE(r25);
  // Taken now, because loading the scene again replaces the component.
  const float wait_s = r25->msToWait / 1000;
  r25->Click();
  steps(2);
  EXPECT_EQ(gm->coins, 25);
  EXPECT_FALSE(open(r25));
  clock += 60'000 * kMs;
  eng->load_scene_now(0);  // the menu again, as after a restart
  seconds(0.2f);
  r25 = eng->find_object_of_type<TwentyFiveReward>(true);
  EXPECT_FALSE(open(r25));
  // Only the stored press time can account for the missing 60 s, as this component is new.
  EXPECT_NEAR(r25->remaining(), wait_s - 60, 0.01f);
  // The clock put back an hour: still locked, the whole wait ahead.
  clock -= 3'600'000 * kMs;
  steps(3);
  EXPECT_FALSE(open(r25));
  EXPECT_EQ(r25->Time->text, r25->countdown_text());
  // Back on time, the wait goes on from the real restart and ends when it is over.
  clock += 3'600'000 * kMs;
  // The clock already stands 60 s after the press, so adding the wait less 60 s lands exactly on
  // its end.
  clock += static_cast<uint64_t>(r25->msToWait) * kMs - 60'000 * kMs;
  steps(2);
  EXPECT_FALSE(open(r25)) << "remaining exactly 0 is not ready";
  clock += kMs;
  steps(2);
  EXPECT_TRUE(open(r25));
  EXPECT_EQ(r25->Time->text, strings::kTextRewardReady);
  // The end of the wait only opens the button; gold comes from an advert alone.
  EXPECT_EQ(gm->coins, 25);
}

TEST_F(RewardMenu, TheMultiClickButtonPaysFiveTimesThenLocksBothButtonsUntilItsWaitEnds) {
  open_menu();
  auto* hundred = eng->find_object_of_type<HundredReward>(true);
  ASSERT_TRUE(hundred && hundred->ClickButtonMainMenu);
  EXPECT_EQ(hundred->buttonText->text, "5");
  for (const char* left : {"4", "3", "2"}) {
    hundred->ButtonClicked();
    steps(2);
    EXPECT_EQ(hundred->buttonText->text, left);
  }
  // Stopped mid-period and started again, it keeps its count.
  eng->load_scene_now(0);
  seconds(0.2f);
  hundred = eng->find_object_of_type<HundredReward>(true);
  // The label counts what is left of five, so three stored clicks show as 2.
  EXPECT_EQ(hundred->clickCount, 3);
  EXPECT_EQ(hundred->buttonText->text, "2");
  for (const char* left : {"1", "0"}) {
    hundred->ButtonClicked();
    steps(2);
    EXPECT_EQ(hundred->buttonText->text, left);
  }
  // Five adverts at 50 gold each.
  EXPECT_EQ(gm->coins, 250);
  EXPECT_FALSE(hundred->ClickButton->interactable);
  EXPECT_FALSE(hundred->ClickButtonMainMenu->interactable);
  EXPECT_EQ(Prefs::get_int(strings::kKeyRewardClicks, 0), 5);
  hundred->ButtonClicked();  // a sixth click asks for no advert
  steps(2);
  EXPECT_EQ(gm->coins, 250);
  EXPECT_EQ(fake->shows(ads::AdFormat::Rewarded), 5);
  eng->load_scene_now(0);
  seconds(0.2f);
  hundred = eng->find_object_of_type<HundredReward>(true);
  EXPECT_EQ(hundred->buttonText->text, strings::kTextRewardLocked);
  EXPECT_FALSE(hundred->ClickButtonMainMenu->interactable);
  // The clock has not moved since the fifth click, so the whole wait is added, plus 1 ms because
  // exactly 0 left is still locked.
  clock += static_cast<uint64_t>(hundred->msToWait) * kMs + kMs;
  steps(2);
  EXPECT_TRUE(hundred->ClickButton->interactable);
  EXPECT_TRUE(hundred->ClickButtonMainMenu->interactable);
  // The count starts again at zero, so the next click shows 4.
  EXPECT_EQ(hundred->clickCount, 0);
  hundred->ButtonClicked();
  steps(2);
  EXPECT_EQ(hundred->buttonText->text, "4");
}

TEST_F(RewardMenu, AStoredTimeThatIsNoNumberOpensTheButton) {
  // Trailing letters, a minus sign and a number too big for 64 bits are all refused and read as 0,
  // a press so long ago that its wait is over.
  for (const char* stored : {"", "12x", "-5", "99999999999999999999999"}) {
    // Stored before the menu opens, as the button reads its time when it starts.
    Prefs::set_string(strings::kKeyRewardTime75, stored);
    open_menu();
    auto* r75 = eng->find_object_of_type<SeventyFiveReward>(true);
    EXPECT_EQ(r75->lastPressTicks, 0u) << stored;
    EXPECT_TRUE(open(r75)) << stored;
    TearDown();
    SetUp();
  }
}
