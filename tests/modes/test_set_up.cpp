/*
 * Checks how a match is set up, mostly by loading the real match scene: which fighters remain, who
 * controls them, and which weapons, map, outlines and score texts they get. A test fills the game
 * state first, then load() brings up the scene and runs two steps, and the results are looked up
 * by object name or type. Hooks stand in for the bot start and the level builder and record what
 * they are given. Tests that must act between the load and the first steps call load_scene_now
 * themselves.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "assets/scenes.h"
#include "core/game_modes.h"
#include "platform/ads/ads.h"
#include "platform/ads/providers.h"
#include "services/ad_manager.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "fighter/articulation.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "fighter/player_direction.h"
#include "modes/game_begin.h"
#include "modes/weapon_choose.h"
#include "platform/render/text_renderer.h"
#include "weapons/framework/weapon_controller.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "support/match_fixture.h"

using namespace hf;

TEST(ReleaseCount, TheBodiesGoOnTheStepFromTwoToOne) {
  struct Case {
    // release_step lowers the count it is handed and reports the step on which it goes from 2 to
    // 1. From 45 that is step 44, from 2 the first step; a count starting at 1 or 0 never passes
    // there.
    int count, release_step;  // 0: never
  } cases[] = {{2, 1}, {45, 44}, {1, 0}, {0, 0}};
  for (auto c : cases) {
    int count = c.count, released = 0;
    // Runs well past the longest count, so a second release would be noticed by the check inside.
    for (int step = 1; step <= 60; ++step)
      if (GameBegin::release_step(count)) {
        EXPECT_EQ(released, 0);
        released = step;
      }
    EXPECT_EQ(released, c.release_step) << "count " << c.count;
  }
}

namespace {

// The real match scene on a fresh data directory; the fixture's game state survives the load.
struct MatchSceneTest : hf::testing::MatchFixture {
  std::vector<std::pair<std::string, int>> bots;

  void SetUp() override {
    // Has to come first, because the scenes are registered on the engine of this set-up.
    MatchFixture::SetUp();
    assets::register_scenes(*eng);
    // Replaces the bot's start with a record of who was started and at which level.
    weaponChoose::hooks().enable_bot = [this](PlayerDirection& p, int level) {
      bots.emplace_back(p.game_object()->name(), level);
    };
  }
  void load() {
    eng->load_scene_now(1);
    steps(2);
  }
  // Slots count from 1 here, so Fighter1 is entry 0 of TypePl. Inactive objects are searched too,
  // which means that null stands for a removed fighter and not for a hidden one.
  PlayerDirection* fighter(int slot) {
    GameObject* o = eng->find_including_inactive("Fighter" + std::to_string(slot));
    return o ? o->get_component<PlayerDirection>() : nullptr;
  }
  weaponChoose* handout() { return eng->find_object_of_type<weaponChoose>(true); }
  GameBegin* begin() { return eng->find_object_of_type<GameBegin>(true); }
};

}  // namespace

TEST_F(MatchSceneTest, AbsentSlotsLoseTheirFighterAndEachSlotGetsItsInput) {
  gm->Mode = 2;
  // A human, an absent slot, a bot of type 3 and another absent slot.
  gm->TypePl = {0, -1, 3, -1};
  gm->TeamPl = {0, 1, 2, 3};
  load();
  EXPECT_EQ(fighter(2), nullptr);
  EXPECT_EQ(fighter(4), nullptr);
  ASSERT_NE(fighter(1), nullptr);
  ASSERT_NE(fighter(3), nullptr);
  EXPECT_TRUE(fighter(1)->get_component<humCont>()->enabled());
  EXPECT_FALSE(fighter(3)->get_component<humCont>()->enabled());
  // Only the bot reaches the hook, type 3 arriving as level 2; the human and the absent slots do
  // not.
  EXPECT_EQ(bots, (std::vector<std::pair<std::string, int>>{{"Fighter3", 2}}));
  EXPECT_EQ(fighter(3)->Team, 2);
  EXPECT_EQ(fighter(3)->Type, 3);
  EXPECT_EQ(handout()->numPlayer, 1);
  EXPECT_TRUE(eng->find_including_inactive("Joysticks")->active_self());
}

TEST_F(MatchSceneTest, BotsOnlyPutTheSticksAway) {
  // No slot has type 0, so nobody needs a stick.
  gm->TypePl = {1, 2, -1, -1};
  load();
  EXPECT_FALSE(eng->find_including_inactive("Joysticks")->active_self());
}

TEST_F(MatchSceneTest, ChosenWeaponsAndTheSameWeaponForAll) {
  gm->TypePl = {0, 1, 1, -1};
  // Stored weapons count from 1 because 0 asks for a random one, while the hand-out counts from 0:
  // 5 becomes 4 and 12 becomes 11.
  gm->weaponB = 5;
  gm->weaponR = 12;
  gm->weaponG = 0;  // random, from a pool that has no kit yet
  load();
  EXPECT_EQ(handout()->Choose1, 4);
  EXPECT_EQ(handout()->Choose2, 11);
  TearDown();
  SetUp();
  gm->TypePl = {0, 1, 1, -1};
  gm->weaponB = 5;
  gm->RandomSameWeapon = true;
  load();
  // All four choices follow the first slot's weapon, even that of the absent fourth slot.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(handout()->choice(k), 4);
}

TEST_F(MatchSceneTest, ABuiltInMapPlacesTheFightersAndHoldsThemUntilGo) {
  gm->TypePl = {0, 1, -1, -1};
  gm->map = 4;  // the high stage
  load();
  EXPECT_EQ(begin()->RandomMap, 4);
  EXPECT_NE(eng->find("Map5"), nullptr);
  PlayerDirection* p1 = fighter(1);
  // A static body does not fall, so the fighter is still at its starting place when the position
  // is read.
  EXPECT_EQ(p1->corpsR->body_type(), BodyType::Static);
  EXPECT_NEAR(p1->transform().position().x, -10, 1e-4);
  // Together with the two steps of load() this outlasts the hold. GameBegin has then done its work
  // and switches itself off.
  steps(45);
  EXPECT_EQ(p1->corpsR->body_type(), BodyType::Dynamic);
  EXPECT_FALSE(begin()->enabled());
  // The backdrop and the camera take the map's colours.
  auto* line = eng->find(strings::kBackgroundObject)->get_component<LineRenderer>();
  EXPECT_EQ(line->start_color, (Color{0.235f, 0.235f, 0.98f}));
}

TEST_F(MatchSceneTest, TheRandomMapComesFromThePool) {
  gm->TypePl = {0, 1, -1, -1};
  // Map 21 is the request for a random draw, not a map of its own.
  gm->map = 21;
  // Entry i stands for map i + 1, so entry 30 is map 31. With only one entry set, the draw can
  // have just one result.
  std::vector<bool> pool(41, false);
  pool[30] = true;  // map 31
  SaveStore::save(strings::kRecordMapPool, pool);
  load();
  EXPECT_EQ(begin()->RandomMap, 31);
  EXPECT_NE(eng->find("Map30"), nullptr);
  EXPECT_TRUE(begin()->FULLMOON->active_self());
}

TEST_F(MatchSceneTest, AStoredMapNumberOutOfRangeDrawsARandomMap) {
  gm->TypePl = {0, 1, -1, -1};
  // Numbers from 42 up name level files, counted from 0, so 97 would be file 55.
  gm->map = 97;  // no level file 55
  load();
  EXPECT_GE(begin()->RandomMap, 0);
  EXPECT_LE(begin()->RandomMap, 41);
  // The draw must not return 21, which would only ask for another draw.
  EXPECT_NE(begin()->RandomMap, 21);
}

TEST_F(MatchSceneTest, ARandomDrawCanNameALevelFileAndHandsItToTheLevelBuilder) {
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // scene looks for it. Its content does not matter here, as the hook takes the builder's place.
  std::ofstream(files::level_dir() / (std::string("Dunes") + std::string(files::kLevelExtension))) << "x";
  // An empty pool leaves the level file as the only candidate.
  SaveStore::save(strings::kRecordMapPool, std::vector<bool>(41, false));
  int built = -1;
  GameBegin::hooks().level_editor = [&](GameBegin&, int index) { built = index; };
  gm->TypePl = {0, 1, -1, -1};
  gm->map = 21;
  load();
  // The first level file is map 42 and reaches the builder as index 0.
  EXPECT_EQ(begin()->RandomMap, 42);
  EXPECT_EQ(built, 0);
  EXPECT_EQ(begin()->saveMaps, (std::vector<std::string>{"Dunes"}));
  EXPECT_EQ(begin()->ManpNum->text, "Dunes");
  for (auto& l : begin()->LimiteDeLaMap) EXPECT_FALSE(l->active_self());
}

// A match started straight into the match scene brings up the advert manager, whose start the
// game state asked for; a rewarded advert watched in a tournament match grants the continue,
// and nothing in an ordinary match.
TEST_F(MatchSceneTest, TheMatchBringsUpTheAdvertManagerAndARewardContinuesATournament) {
  auto fake_owner = std::make_unique<ads::FakeAdsProvider>();
  // Keeps a plain pointer before ownership moves to the SDK; it is valid until another provider is
  // set at the end.
  ads::FakeAdsProvider* fake = fake_owner.get();
  ads::AdsSdk::instance().set_provider(std::move(fake_owner));
  ads::ensure_installed();
  gm->ActiveAd = true;
  // Asked for before the load, because the manager only comes up with the match.
  gm->activateAd();
  for (int mode : {2, modes::kTournament}) {
    gm->Mode = mode;
    load();
    AdManager* manager = AdManager::Instance.get();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(fake->started());
    // Stops the clock as if the game were paused, so the continue can be seen by the scale
    // returning to 1. The pending request is the same in both modes, which leaves the mode as the
    // only difference.
    eng->time().time_scale = 0;
    manager->rewardPending = true;  // the continue button's request
    manager->OnRewardReceived();
    EXPECT_EQ(eng->time().time_scale, mode == modes::kTournament ? 1.0f : 0.0f) << "mode " << mode;
    // The ordinary match leaves the clock stopped, so it is started again before the next scene
    // runs its steps.
    eng->time().time_scale = 1;
  }
  // The manager and the provider are reached through statics, so both are put back for the tests
  // that follow.
  AdManager::Instance.reset();
  ads::AdsSdk::instance().set_provider(ads::make_provider("off"));
}

// A tournament fight ends on its stage panel, with the stage's progress bar and no replay
// button; any other mode ends with the replay button.
TEST_F(MatchSceneTest, ATournamentFightEndsOnItsStagePanelAndOtherModesWithReplay) {
  for (int mode : {modes::kTournament, 2}) {
    gm->Mode = mode;
    gm->TypePl = {0, -1, -1, -1};
    load();
    StickmanManag* ref = eng->find_object_of_type<StickmanManag>(true);
    ASSERT_TRUE(ref && ref->ReplayButton);
    // Sets the winner by hand and calls the panel directly, so no fight has to be played out.
    ref->WinningTeam = 0;
    ref->ShowEndPanel();
    const bool tournament = mode == modes::kTournament;
    EXPECT_EQ(ref->ReplayButton->active_self(), !tournament) << mode;
    EXPECT_EQ(eng->find_including_inactive("RoundWon")->active_self(), tournament) << mode;
    EXPECT_EQ(eng->find_including_inactive("StageProgress")->active_self(), tournament) << mode;
  }
}

// Outline style 0 takes the skin's outline away, 1 keeps the template's dark rim, 2 whitens it.
TEST_F(MatchSceneTest, EachOutlineStyleShowsOnItsSlot) {
  gm->TypePl = {0, 1, 1, -1};
  // outline() counts slots from 0 while rims() counts fighters from 1, so style 0 is checked on
  // fighter 1.
  gm->outline(0) = 0;
  gm->outline(1) = 1;
  gm->outline(2) = 2;
  load();
  auto rims = [&](int slot) { return fighter(slot)->game_object()->get_components_in_children<Articulation>(true); };
  EXPECT_TRUE(rims(1).empty());
  // One rim for each of the 11 body parts; the exact count also keeps the colour loops below from
  // passing on an empty list.
  ASSERT_EQ(rims(2).size(), 11u);
  ASSERT_EQ(rims(3).size(), 11u);
  for (Articulation* a : rims(2)) EXPECT_LT(a->get_component<SpriteRenderer>()->color.r, 0.2f);
  for (Articulation* a : rims(3)) EXPECT_EQ(a->get_component<SpriteRenderer>()->color, Color::white());
}

TEST_F(MatchSceneTest, EachScoreTextShowsItsSlotsPointsInItsTeamsColourAboveTheHead) {
  gm->Mode = 3;
  gm->TypePl = {0, 1, 1, 1};
  // No slot has the team of its own index, so a colour picked by slot instead of by team would
  // fail. The points differ as well, which would reveal swapped texts.
  gm->TeamPl = {1, 3, 0, 2};
  gm->VictoryPl = {4, 0, 7, 2};
  eng->load_scene_now(1);
  steps(1);  // the hand-out places the texts by the heads, which are held until Go
  std::array<Vec2, 4> heads;
  for (int k = 0; k < 4; ++k) heads[static_cast<size_t>(k)] = fighter(k + 1)->tete->transform().position2();
  // Indexed by team, whereas the offsets below go by slot; the third slot's text hangs below and
  // to the left of its head.
  const Color colours[4] = {Color{0, 0.8f, 1}, Color{1, 0.8f, 0}, Color{0.3f, 1, 0.3f}, Color{1, 0.3f, 1}};
  const Vec2 offsets[4] = {{0, 2}, {0, 2}, {-2, -5}, {0, 2}};
  for (int k = 0; k < 4; ++k) {
    TextRenderer* t = handout()->score[static_cast<size_t>(k)].get();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->game_object()->active_self()) << k;
    EXPECT_EQ(t->text, std::to_string(gm->VictoryPl[static_cast<size_t>(k)])) << k;
    EXPECT_EQ(t->color, colours[gm->TeamPl[static_cast<size_t>(k)]]) << k;
    const Vec2 at = t->transform().position2(), want = heads[static_cast<size_t>(k)] + offsets[k];
    EXPECT_NEAR(at.x, want.x, 0.05f) << k;
    EXPECT_NEAR(at.y, want.y, 0.05f) << k;
  }
}

TEST_F(MatchSceneTest, AKitKeepsItsTemplateSizeOnAScaledFighter) {
  gm->TypePl = {0, 1, -1, -1};
  gm->weaponB = gm->weaponR = 2;  // the axe on both
  eng->load_scene_now(1);
  // Must happen before the first steps, since the weapon is handed out during them and takes the
  // fighter's scale into account at that moment.
  fighter(1)->game_object()->transform().set_local_scale(Vec3{1.5f, 1.5f, 1.5f});
  steps(2);
  auto kit_of = [&](int slot) {
    auto kits = fighter(slot)->game_object()->get_components_in_children<WeaponController>(true);
    return kits.empty() ? nullptr : kits[0];
  };
  ASSERT_NE(kit_of(1), nullptr);
  ASSERT_NE(kit_of(2), nullptr);
  const Vec3 scaled = kit_of(1)->transform().local_scale(), plain = kit_of(2)->transform().local_scale();
  // The kit inherits the fighter's scale, so its own is divided by it: a template size of 3
  // becomes 2, and 2 times 1.5 is 3 again. The last check confirms that both kits have the same
  // size in the world.
  EXPECT_NEAR(scaled.x, plain.x / 1.5f, 1e-5f);
  EXPECT_NEAR(scaled.y, plain.y / 1.5f, 1e-5f);
  EXPECT_NEAR(scaled.z, plain.z / 1.5f, 1e-5f);
  EXPECT_NEAR(kit_of(1)->transform().lossy_scale().x, kit_of(2)->transform().lossy_scale().x, 1e-5f);
}
