/*
 * Presses the buttons of the match overlay and steps the engine to see what follows in the scene,
 * the stored values and the advert hook. Most buttons start a countdown in timeToReset, which
 * darkens the screen, counts the match for the adverts and then reloads the scene; HomeG leaves
 * without it. One fixture registers a scene builder and counts reloads, while the other has bare
 * objects and checks the state right after a press. A round-ending button works once per scene, so
 * tables of such presses need a fresh fixture for each row. The progress slider is timed on an
 * engine of its own.
 */
#include <gtest/gtest.h>

#include "core/ad_gateway.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "modes/ads_show_game.h"
#include "modes/after_game_upgrade.h"
#include "modes/in_game_manag.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "platform/system/links.h"
#include "support/match_fixture.h"

using namespace hf;

namespace {

// A match scene with only the overlay, its black screen and the advert pacing; counts how
// often it is built and how many interstitials are asked for.
struct OverlayTest : hf::testing::MatchFixture {
  int builds = 0;
  int interstitials = 0;
  inGameManag* overlay = nullptr;
  GameObject* black = nullptr;

  void SetUp() override {
    MatchFixture::SetUp();
    AdGateway::register_manager([] {}, [this] { ++interstitials; }, [](int) {});
    // Runs again on each load, so overlay and black point into the newest scene. The load in SetUp
    // makes builds 1, and a reload then shows as 2.
    eng->register_scene(1, strings::kSceneMatch, [this] {
      ++builds;
      GameObject* o = engine().create_object("InGameManager");
      overlay = o->add_component<inGameManag>();
      black = engine().create_object(strings::kBlackTransitionObject);
      black->set_active(false);
      overlay->blackTransVar = black;
      engine().create_object("AdsShowGame")->add_component<AdsShowGame>();
    });
    eng->load_scene_now(1);
    steps(1);
  }
};

}  // namespace

TEST_F(OverlayTest, ReplayDarkensCountsTheMatchAndReloadsFortyEightStepsLater) {
  overlay->Replay();
  EXPECT_EQ(overlay->timeToReset, 50);
  // 50 - 43 = 7, one step before the screen goes dark at 6.
  steps(43);
  EXPECT_FALSE(black->active_self());
  steps(1);  // 7 -> 6
  EXPECT_TRUE(black->active_self());
  EXPECT_EQ(Prefs::get_int(strings::kKeyInterstitialCounter, 0), 0);
  steps(1);  // 6 -> 5: the advert pacing counts the match
  EXPECT_EQ(Prefs::get_int(strings::kKeyInterstitialCounter, 0), 1);
  steps(2);
  EXPECT_EQ(builds, 1);
  steps(1);  // 3 -> 2: the scene loads again at the end of this frame
  EXPECT_EQ(builds, 2);
}

TEST_F(OverlayTest, AContinueWaitsNinetyEightSteps) {
  gm->coins = 10;
  overlay->PayToContinue(4);
  EXPECT_EQ(gm->coins, 6);
  EXPECT_EQ(Prefs::get_int(strings::kKeyGold, 0), 6);
  // One step short of the reload. The gold was taken and stored at the press, so it does not
  // depend on the reload being reached.
  steps(97);
  EXPECT_EQ(builds, 1);
  steps(1);
  EXPECT_EQ(builds, 2);
}

TEST_F(OverlayTest, AContinueWithoutEnoughGoldDoesNothing) {
  gm->coins = 3;
  overlay->PayToContinue(4);
  EXPECT_EQ(gm->coins, 3);
  // Longer than the 98 steps of a paid continue, so a countdown started in spite of the missing
  // gold would show as a second build.
  steps(120);
  EXPECT_EQ(builds, 1);
}

TEST_F(OverlayTest, HomeLeavesAtOnceWithoutCountingAMatch) {
  int menus = 0;
  // The fixture registers scene 1 alone, so the menu that HomeG loads has to be supplied here.
  eng->register_scene(0, strings::kSceneMenu, [&] { ++menus; });
  overlay->HomeG();
  steps(1);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(Prefs::get_int(strings::kKeyInterstitialCounter, 0), 0);
}

TEST_F(OverlayTest, PauseStopsTimeAndAnAppPauseDuringItResumesOnReturn) {
  overlay->PauseG();
  EXPECT_EQ(eng->time().time_scale, 0);
  overlay->on_application_pause(true);
  // typePause notes whether time was already stopped when the app went to the background; the
  // return then starts time again without a press on the overlay.
  EXPECT_TRUE(overlay->typePause);
  overlay->on_application_pause(false);
  EXPECT_EQ(eng->time().time_scale, 1);
  // Sent to the background while playing: nothing changes.
  overlay->on_application_pause(true);
  EXPECT_FALSE(overlay->typePause);
  EXPECT_EQ(eng->time().time_scale, 1);
}

TEST_F(OverlayTest, AnInterstitialEverySixthCountedReload) {
  auto* ads = eng->find_object_of_type<AdsShowGame>();
  for (int i = 1; i <= 12; ++i) ads->adAff();
  EXPECT_EQ(interstitials, 2);
  gm->Mode = 7;
  // Mode 7 has a shorter interval: from a cleared counter, 8 calls raise the total from 2 to 4,
  // one advert in four calls, against 2 in the 12 calls above.
  Prefs::set_int(strings::kKeyInterstitialCounter, 0);
  for (int i = 1; i <= 8; ++i) ads->adAff();
  EXPECT_EQ(interstitials, 4);
}

TEST_F(OverlayTest, InSurvivalAnInterstitialComesOnADrawOfOneInTwoAndNoMatchIsCounted) {
  auto* ads = eng->find_object_of_type<AdsShowGame>();
  gm->Survival = true;
  int expected = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    eng->random().set_seed(seed);
    // A copy taken after seeding foretells the draw without using it up. This works as long as
    // adAff takes range(0, 2) from the engine's generator before any other draw.
    Random copy = eng->random();
    const bool shows = copy.range(0, 2) == 1;
    const int before = interstitials;
    ads->adAff();
    EXPECT_EQ(interstitials - before, shows ? 1 : 0) << "seed " << seed;
    expected += shows;
  }
  EXPECT_GT(expected, 15);  // both kinds of seed are in the table
  EXPECT_LT(expected, 45);
  EXPECT_EQ(Prefs::get_int(strings::kKeyInterstitialCounter, 0), 0);
}

TEST_F(OverlayTest, TheTournamentPositionWrapsAndKeepsTheBestStored) {
  Prefs::set_int(strings::kKeyTournament, 204);
  gm->b1 = 204;
  overlay->NextRound();
  // 204 is the last position, so the next one is 0; the stored best must not follow it down.
  EXPECT_EQ(gm->b1, 0);
  EXPECT_EQ(Prefs::get_int(strings::kKeyTournament, 0), 204);
  overlay->RestartStage();  // one round-ending button per scene
  EXPECT_EQ(gm->b1, 0);
}

TEST(ProgressSlider, GlidesGeometricallyAndShowsTheNewRound) {
  Engine eng;
  auto* s = eng.create_object("Slider")->add_component<essergorp>();
  s->set_enabled(false);
  struct Case {
    float from, to;
    int steps;
  } cases[] = {{0, 1, 68}, {0, 2, 89}, {2, 0, 89}};
  // Doubling the distance from 1 to 2 adds 21 steps to the 68 instead of doubling them, as when a
  // fixed share of the remaining gap closes in each step. Going down takes as long as going up.
  for (auto c : cases) {
    s->application = false;
    s->activate(c.from, c.to);
    s->activate(4, 4);  // ignored while the first runs
    int n = 0;
    // The limit of 500 turns a slider that fails to switch itself off into a failed count instead
    // of an endless loop.
    while (s->enabled() && n < 500) {
      eng.run_step_frame();
      ++n;
    }
    EXPECT_EQ(n, c.steps) << c.from << " -> " << c.to;
  }
}

// ---- the tournament and rate buttons --------------------------------------------------

namespace {
struct ButtonTest : hf::testing::MatchFixture {
  inGameManag* overlay = nullptr;
  GameObject* replay = nullptr;
  GameObject* rate = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    overlay = eng->create_object("InGameManager")->add_component<inGameManag>();
    replay = eng->create_object("Replay");
    rate = eng->create_object("Rate");
    overlay->ReplayButton = replay;
    overlay->RateButton = rate;
    steps(1);
  }
  // The store as it is on disk.
  int stored(const char* key) {
    // Reloading first drops a value that was set but not saved, so a button that skips the save
    // fails the test; -1 stands for a missing key.
    Prefs::reload();
    return Prefs::get_int(key, -1);
  }
};
}  // namespace

TEST_F(ButtonTest, NextRoundAdvancesAndStoresOnlyANewBest) {
  struct Case {
    int b1, best, b1_after, best_after;
    // The best changes only when the new position passes it: 203 moves to 204 and replaces 150,
    // while 204 wraps to 0 and leaves 150. rescusit stays false just in the row that starts from
    // 0.
    bool rescue;
  } cases[] = {{0, 0, 1, 1, false}, {3, 7, 4, 7, true}, {7, 7, 8, 8, true}, {203, 150, 204, 204, true},
               {204, 150, 0, 150, true}};
  for (auto c : cases) {
    // The first TearDown closes the SetUp that the test framework ran, and the last SetUp is
    // closed by the framework, so the calls stay paired.
    TearDown();
    SetUp();
    Prefs::set_int(strings::kKeyTournament, c.best);
    Prefs::save();
    gm->b1 = c.b1;
    gm->rescusit = false;
    overlay->NextRound();
    EXPECT_EQ(gm->b1, c.b1_after) << c.b1;
    EXPECT_EQ(stored(strings::kKeyTournament), c.best_after) << c.b1;
    EXPECT_EQ(gm->rescusit, c.rescue) << c.b1;
    EXPECT_EQ(overlay->timeToReset, 50) << c.b1;
    EXPECT_FALSE(replay->active_self()) << c.b1;
  }
}

TEST_F(ButtonTest, RestartStageGoesBackToTheStagesFirstRound) {
  // A stage is five rounds long and its first round is b1 - b1 % 5: 13 - 3 = 10, and 5 stays 5.
  struct Case {
    int b1, first;
  } cases[] = {{0, 0}, {4, 0}, {5, 5}, {9, 5}, {13, 10}};
  for (auto c : cases) {
    TearDown();
    SetUp();
    Prefs::set_int(strings::kKeyTournament, 3);
    Prefs::save();
    gm->b1 = c.b1;
    gm->rescusit = false;
    overlay->RestartStage();
    EXPECT_EQ(gm->b1, c.first) << c.b1;
    EXPECT_TRUE(gm->rescusit) << c.b1;
    EXPECT_EQ(overlay->timeToReset, 50) << c.b1;
    EXPECT_FALSE(replay->active_self()) << c.b1;
    EXPECT_EQ(stored(strings::kKeyTournament), 3) << c.b1;  // the best is left alone
    // RestartStage has already used up this scene's one press; if NextRound still worked, b1 would
    // be one past the first round.
    overlay->NextRound();  // one round-ending button per scene
    EXPECT_EQ(gm->b1, c.first) << c.b1;
  }
}

TEST_F(ButtonTest, RateStoresTheAnswerAndReplays) {
  for (bool accept : {false, true}) {
    TearDown();
    SetUp();
    std::vector<std::string> opened;
    // Collects the links in place of opening them. Only accepting may open one, but both answers
    // are stored as 1 and both go on to the replay countdown.
    set_link_hook([&](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
    overlay->Rate(accept);
    EXPECT_EQ(opened, accept ? std::vector<std::string>{strings::kStoreLink} : std::vector<std::string>{}) << accept;
    EXPECT_EQ(stored(strings::kKeyRated), 1) << accept;
    EXPECT_FALSE(rate->active_self()) << accept;
    EXPECT_EQ(overlay->timeToReset, 50) << accept;
    EXPECT_EQ(eng->time().time_scale, 1) << accept;
  }
}
