/*
 * Drives AdsSdk through a scripted fake provider, the desktop placeholder and the provider that is
 * off. A Recorder turns the SDK's events into a list of strings, and the tests compare that list
 * after calls and ticks. Calls only queue their outcome and tick delivers it, so a test has to
 * tick between loading and showing. The last two tests use the shared instance that belongs to the
 * running Engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/ads/providers.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

using namespace hf;
using namespace hf::ads;

namespace {

// Records every event of an SDK in order.
struct Recorder {
  std::vector<std::string> events;
  // The handlers keep a pointer to this recorder, so it must stay at its address for as long as
  // the SDK can raise events.
  explicit Recorder(AdsSdk& sdk) {
    // Builds a handler that takes no arguments. It stores the bare pointer, so the text must live
    // as long as the handler, as a string literal does.
    auto note = [this](const char* what) { return [this, what] { events.push_back(what); }; };
    sdk.on_initialized += note("initialized");
    sdk.on_interstitial_loaded += note("i.loaded");
    // The code becomes part of the entry, as in "i.load_failed 204", so comparing lists checks the
    // reason too.
    sdk.on_interstitial_load_failed += [this](int c) { events.push_back("i.load_failed " + std::to_string(c)); };
    sdk.on_interstitial_displayed += note("i.displayed");
    sdk.on_interstitial_display_failed += [this](int c) { events.push_back("i.display_failed " + std::to_string(c)); };
    sdk.on_interstitial_clicked += note("i.clicked");
    sdk.on_interstitial_hidden += note("i.hidden");
    sdk.on_rewarded_loaded += note("r.loaded");
    sdk.on_rewarded_load_failed += [this](int c) { events.push_back("r.load_failed " + std::to_string(c)); };
    sdk.on_rewarded_displayed += note("r.displayed");
    sdk.on_rewarded_display_failed += [this](int c) { events.push_back("r.display_failed " + std::to_string(c)); };
    sdk.on_rewarded_clicked += note("r.clicked");
    sdk.on_rewarded_hidden += note("r.hidden");
    sdk.on_rewarded_reward_received += [this](const Reward&) { events.push_back("r.reward"); };
    // Format and amount are dropped; the entry reads the same for both formats.
    sdk.on_revenue_paid += [this](AdFormat, double) { events.push_back("revenue"); };
  }
  // Hands over the entries and leaves the list empty, so each check sees only what came since the
  // previous one.
  std::vector<std::string> take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

struct FakeAdsTest : ::testing::Test {
  // Not owned: the SDK holds the provider. The initialiser of sdk fills this in, so the pointer is
  // declared first and has no initialiser of its own.
  FakeAdsProvider* fake;
  // The lambda runs at once and notes the raw pointer before ownership passes to the SDK.
  AdsSdk sdk{[this] {
    auto p = std::make_unique<FakeAdsProvider>();
    fake = p.get();
    return p;
  }()};
  Recorder rec{sdk};
  // The tick delivers the initialised event and take drops it, so tests begin with a started SDK
  // and an empty list.
  void start() {
    sdk.initialize("publisher-key", true);
    sdk.tick(0.02f);
    rec.take();
  }
};

struct DesktopAdsTest : ::testing::Test {
  AdsSdk sdk{std::make_unique<DesktopAdsProvider>()};
  Recorder rec{sdk};
  // Frames of 0.02 s of real time.
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.3 / 0.02 gives 15 frames even when the float
    // quotient lands just under 15.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) sdk.tick(0.02f);
  }
};

}  // namespace

TEST_F(FakeAdsTest, ARewardedAdvertPaysAndEventsArriveAtTheNextPump) {
  start();
  sdk.load_rewarded();
  EXPECT_FALSE(sdk.is_rewarded_ready());
  EXPECT_TRUE(rec.events.empty()) << "never inside the call";
  sdk.tick(0.02f);
  EXPECT_EQ(rec.take(), Events{"r.loaded"});
  ASSERT_TRUE(sdk.is_rewarded_ready());
  sdk.show_rewarded();
  sdk.tick(0.02f);
  // Without set_hold_open the fake runs the whole showing within one tick, and the reward comes
  // before the advert is hidden.
  EXPECT_EQ(rec.take(), (Events{"r.displayed", "revenue", "r.reward", "r.hidden"}));
  EXPECT_FALSE(sdk.is_rewarded_ready()) << "shown once";
  EXPECT_EQ(fake->shows(AdFormat::Rewarded), 1);
}

TEST_F(FakeAdsTest, FailuresAreReportedAndLeaveNothingReady) {
  start();
  fake->set_fill(AdFormat::Interstitial, false);
  // Two refusals with different codes: the load finds no advert (204), and the show has nothing
  // ready (-24). Both wait for the same tick and arrive in the order of the calls.
  sdk.load_interstitial();
  sdk.show_interstitial();  // nothing ready
  sdk.tick(0.02f);
  EXPECT_EQ(rec.take(), (Events{"i.load_failed 204", "i.display_failed -24"}));
  EXPECT_FALSE(sdk.is_interstitial_ready());

  fake->set_fill(AdFormat::Interstitial, true);
  fake->set_display_fails(AdFormat::Interstitial, true);
  sdk.load_interstitial();
  sdk.tick(0.02f);
  sdk.show_interstitial();
  sdk.tick(0.02f);
  // Here an advert was ready and its display failed, which gives -23 instead of -24.
  EXPECT_EQ(rec.take(), (Events{"i.loaded", "i.display_failed -23"}));
  sdk.load_interstitial();  // a failed display leaves the format free to load again
  // Counts the load without fill, the one whose display failed and the one just made.
  EXPECT_EQ(fake->load_requests(AdFormat::Interstitial), 3);

  fake->set_pays_reward(false);
  sdk.load_rewarded();
  sdk.tick(0.02f);
  sdk.show_rewarded();
  sdk.tick(0.02f);
  // The leading "i.loaded" belongs to the interstitial load made before the rewarded one. There is
  // no "r.reward", although the advert was displayed and revenue reported.
  EXPECT_EQ(rec.take(), (Events{"i.loaded", "r.loaded", "r.displayed", "revenue", "r.hidden"})) << "closed early";
}

TEST_F(FakeAdsTest, StartsOnceHonoursConsentAndNeverLogsTheKey) {
  // Empties the captured log, so the search at the end covers only this test's lines.
  log::take_captured();
  sdk.load_rewarded();  // before the start: ignored
  sdk.initialize("secret-publisher-key", false);
  // A second start changes nothing: key and consent stay those of the first call, as the checks
  // below show.
  sdk.initialize("other", true);
  EXPECT_FALSE(sdk.is_initialized()) << "the initialised event comes at the pump";
  sdk.tick(0.02f);
  EXPECT_EQ(rec.take(), Events{"initialized"});
  EXPECT_TRUE(sdk.is_initialized());
  EXPECT_FALSE(sdk.is_personalised());
  EXPECT_FALSE(fake->personalised());
  EXPECT_EQ(fake->key(), "secret-publisher-key");
  EXPECT_EQ(fake->load_requests(AdFormat::Rewarded), 0);
  EXPECT_EQ(log::take_captured().find("secret"), std::string::npos);
}

TEST_F(FakeAdsTest, AHeldAdvertStaysOnScreenUntilClosed) {
  start();
  // Keeps the advert from hiding in the tick that displays it, which leaves time to click it and
  // to try another load.
  fake->set_hold_open(true);
  sdk.load_interstitial();
  sdk.tick(0.02f);
  sdk.show_interstitial();
  sdk.load_interstitial();  // on screen: not loaded again
  fake->click();
  sdk.tick(0.02f);
  EXPECT_EQ(rec.take(), (Events{"i.loaded", "i.displayed", "revenue", "i.clicked"}));
  fake->close();
  sdk.tick(0.02f);
  EXPECT_EQ(rec.take(), Events{"i.hidden"});
  // Only the first load reached the provider; the one made while the advert was on screen did not.
  EXPECT_EQ(fake->load_requests(AdFormat::Interstitial), 1);
}

TEST_F(DesktopAdsTest, WithoutAWindowThePlaceholderPaysAndClosesByItself) {
  sdk.initialize("key", true);
  run(0.3f);
  EXPECT_EQ(rec.take(), Events{"initialized"});
  sdk.load_rewarded();
  // Loading also takes time on the desktop, so one tick would not be enough before the check.
  run(0.6f);
  ASSERT_TRUE(sdk.is_rewarded_ready());
  rec.take();
  sdk.show_rewarded();
  run(1);
  ASSERT_TRUE(sdk.placeholder());
  // One second in, the placeholder is up but may not be closed. The reward arrives by 3.1 s and
  // the hiding by 3.6 s.
  EXPECT_FALSE(sdk.placeholder()->can_close);
  EXPECT_EQ(rec.take(), (Events{"r.displayed", "revenue"}));
  run(2.1f);
  EXPECT_EQ(rec.take(), Events{"r.reward"});
  run(0.5f);
  EXPECT_EQ(rec.take(), Events{"r.hidden"});
  EXPECT_FALSE(sdk.placeholder());
}

TEST_F(DesktopAdsTest, WithADrawerThePlayerClosesIt) {
  int drawn = 0;
  sdk.set_placeholder_drawer([&](const Placeholder& p) {
    ++drawn;
    EXPECT_EQ(p.format, AdFormat::Interstitial);
  });
  sdk.initialize("key", true);
  run(0.3f);
  sdk.load_interstitial();
  run(0.6f);
  sdk.show_interstitial();
  sdk.close_placeholder();  // no close button yet
  // A click counts even before the close button is there; the close just above it is dropped.
  sdk.click_placeholder();
  run(1);
  sdk.draw_placeholder();
  // Eleven seconds after the show, far past the point where a placeholder without a drawer has
  // closed by itself.
  run(10);
  ASSERT_TRUE(sdk.placeholder()) << "waits for the player";
  EXPECT_TRUE(sdk.placeholder()->can_close);
  sdk.close_placeholder();
  // One frame, enough to deliver the close.
  run(0.02f);
  EXPECT_EQ(rec.take(), (Events{"initialized", "i.loaded", "i.displayed", "revenue", "i.clicked", "i.hidden"}));
  // Ticking does not draw: the single call came from draw_placeholder.
  EXPECT_EQ(drawn, 1);
}

TEST(AdsOff, StartsButNeverHasAnAdvert) {
  AdsSdk sdk(make_provider("off"));
  EXPECT_STREQ(sdk.provider_name(), "off");
  sdk.initialize("key", true);
  sdk.tick(0.02f);
  sdk.load_interstitial();
  // Ten seconds of ticks, much longer than the desktop provider needs to load.
  for (int i = 0; i < 500; ++i) sdk.tick(0.02f);
  EXPECT_TRUE(sdk.is_initialized());
  EXPECT_FALSE(sdk.is_interstitial_ready());
}

TEST(AdsService, TheProcessSdkRunsInRealTimeInTheEngineFrame) {
  Engine eng;
  ensure_installed();
  AdsSdk& sdk = AdsSdk::instance();
  sdk.set_provider(make_provider("desktop"));
  bool hidden = false;
  // Stops game time once the advert is up, so the hidden event can only come if the SDK counts
  // real time.
  sdk.on_interstitial_displayed += [&] { eng.time().time_scale = 0; };
  sdk.on_interstitial_hidden += [&] { hidden = true; };
  sdk.initialize("key", true);
  // Subscribing after initialize still works, because the event is raised by a later frame and not
  // inside the call.
  sdk.on_initialized += [&] { sdk.load_interstitial(); };
  sdk.on_interstitial_loaded += [&] { sdk.show_interstitial(); };
  // At most 200 frames, so the test ends even if the advert never hides. No tick is called here:
  // the engine's frame has to do it.
  for (int i = 0; i < 200 && !hidden; ++i) eng.run_step_frame();
  EXPECT_TRUE(hidden) << "closes in real time while game time stands still";
  EXPECT_EQ(eng.time().time_scale, 0.0f);
}

TEST(AdsService, EachEngineHasAFreshSdk) {
  // A started SDK refuses a new provider: each engine's SDK takes one, so none has started.
  for (const char* name : {"off", "fake"}) {
    Engine eng;
    AdsSdk& sdk = AdsSdk::instance();
    sdk.set_provider(make_provider(name));
    EXPECT_STREQ(sdk.provider_name(), name);
    // Starting the SDK in the first pass is what gives the second its meaning: a shared one would
    // refuse the provider "fake".
    sdk.initialize("key", true);
  }
}
