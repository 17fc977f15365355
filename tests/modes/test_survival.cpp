#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/scenes.h"
#include "core/game_modes.h"
#include "core/layers.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "fighter/match_list.h"
#include "modes/game_begin.h"
#include "modes/survival.h"
#include "modes/weapon_choose.h"
#include "platform/ads/ads.h"
#include "platform/ads/providers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "services/ad_manager.h"
#include "support/match_fixture.h"

using namespace hf;
using survival::Piece;

namespace {
constexpr float kEps = 1e-3f;
}  // namespace

// The stairs climb, run flat and come down in steps of 17.66 m with a gap of 30 to 59 whole
// metres before the next climb; the pass ends on an up-stair once the next place is at 240.
TEST(SurvivalCourse, StairsFollowTheirSpacingAndEndAfterAnUpStairAt240) {
  std::set<int> gaps;
  int flats = 0, flat_boosters = 0;
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    Random rng(seed);
    survival::Course c = survival::generate_course(rng);
    std::vector<Piece> stairs;
    for (const Piece& p : c.pieces)
      if (p.kind <= Piece::DownStair) stairs.push_back(p);
    ASSERT_FALSE(stairs.empty());
    EXPECT_EQ(stairs.front().kind, Piece::UpStair);
    EXPECT_NEAR(stairs.front().at.x, 17.66f, kEps);
    for (size_t i = 0; i < stairs.size(); ++i) {
      EXPECT_EQ(stairs[i].kind, static_cast<Piece::Kind>(i % 3));
      EXPECT_NEAR(stairs[i].at.y, 1.5f, kEps);
      EXPECT_EQ(stairs[i].degrees, 0);
      if (i + 1 == stairs.size()) break;
      const float dx = stairs[i + 1].at.x - stairs[i].at.x;
      if (stairs[i].kind == Piece::DownStair) {
        EXPECT_NEAR(dx, std::round(dx), kEps);
        gaps.insert(static_cast<int>(std::lround(dx)));
      } else {
        EXPECT_NEAR(dx, 17.66f, kEps);
      }
      if (stairs[i].kind == Piece::UpStair) EXPECT_LT(stairs[i].at.x + 17.66f, 240) << "seed " << seed;
    }
    EXPECT_EQ(stairs.back().kind, Piece::UpStair);
    EXPECT_GE(stairs.back().at.x + 17.66f, 240);
    EXPECT_NEAR(c.next_stair, stairs.back().at.x + 17.66f, kEps);
    // A flat stair has a booster 5 times in 6, within 10 m of it, on its height, upright.
    for (size_t i = 0; i + 1 < c.pieces.size(); ++i) {
      if (c.pieces[i].kind != Piece::FlatStair) continue;
      ++flats;
      const Piece& b = c.pieces[i + 1];
      if (b.kind != Piece::Booster) continue;
      ++flat_boosters;
      EXPECT_LE(std::fabs(b.at.x - c.pieces[i].at.x), 10 + kEps);
      EXPECT_NEAR(b.at.y, 1.5f, kEps);
      EXPECT_EQ(b.degrees, 90);
    }
  }
  std::set<int> all_gaps;
  for (int g = 30; g <= 59; ++g) all_gaps.insert(g);
  EXPECT_EQ(gaps, all_gaps);
  EXPECT_NEAR(static_cast<double>(flat_boosters) / flats, 5.0 / 6, 0.06);
}

// Platforms stand on rows 1 and 2 only, at 15 and 30 m, 30 to 69 whole metres apart, every one
// short of 240; row 3 holds none. Row 1 starts in [-10, 17.66].
TEST(SurvivalCourse, PlatformsOnTwoRowsWithTheirSpacing) {
  std::set<int> steps;
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    Random rng(seed);
    survival::Course c = survival::generate_course(rng);
    std::vector<float> rows[2];
    bool platform_pass = false;
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      const Piece& p = c.pieces[i];
      if (p.kind == Piece::Platform) {
        platform_pass = true;
        ASSERT_TRUE(std::fabs(p.at.y - 15) < kEps || std::fabs(p.at.y - 30) < kEps) << p.at.y;
        EXPECT_LT(p.at.x, 240);
        rows[p.at.y > 20 ? 1 : 0].push_back(p.at.x);
        if (i + 1 < c.pieces.size() && c.pieces[i + 1].kind == Piece::Booster) {
          EXPECT_NEAR(c.pieces[i + 1].at.y, p.at.y, kEps);
          EXPECT_LE(std::fabs(c.pieces[i + 1].at.x - p.at.x), 10 + kEps);
          EXPECT_EQ(c.pieces[i + 1].degrees, 90);
        }
      } else if (platform_pass) {
        EXPECT_EQ(p.kind, Piece::Booster);
      }
    }
    ASSERT_FALSE(rows[0].empty());
    EXPECT_GE(rows[0].front(), -10);
    EXPECT_LE(rows[0].front(), 17.66f);
    for (auto& r : rows)
      for (size_t i = 1; i < r.size(); ++i) steps.insert(static_cast<int>(std::lround(r[i] - r[i - 1])));
    for (float x : c.rows) EXPECT_GE(x, 240);
  }
  EXPECT_EQ(*steps.begin(), 30);
  EXPECT_EQ(*steps.rbegin(), 69);
}

namespace {

// The real match scene in survival on field -1, the player alone in slot 1, with the fake
// advert provider.
struct SurvivalTest : hf::testing::MatchFixture {
  ads::FakeAdsProvider* fake = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    auto fake_owner = std::make_unique<ads::FakeAdsProvider>();
    fake = fake_owner.get();
    ads::AdsSdk::instance().set_provider(std::move(fake_owner));
    ads::ensure_installed();
    gm->ActiveAd = true;
    gm->activateAd();  // the match's advert manager starts the SDK when it comes up
    assets::register_scenes(*eng);
    weaponChoose::hooks().enable_bot = [](PlayerDirection&, int) {};
    gm->Mode = modes::kSurvival;
    gm->Survival = true;
    gm->mapSurvival = -1;
    gm->TypePl = {0, -1, -1, -1};
    eng->load_scene_now(1);
    seconds(0.6f);  // past Init
  }
  void TearDown() override {
    AdManager::Instance.reset();
    ads::AdsSdk::instance().set_provider(ads::make_provider("off"));
    MatchFixture::TearDown();
  }
  SurvivorMapGeneration* run() { return eng->find_object_of_type<SurvivorMapGeneration>(true); }
  CharHP* player() { return eng->find_including_inactive("Fighter1")->get_component<PlayerDirection>()->CharData.get(); }
  UnitLife* unit(size_t i) { return run()->units[i].get(); }
  std::vector<SpriteRenderer*> body_sprites(UnitLife* u) {
    std::vector<SpriteRenderer*> out;
    for (SpriteRenderer* s : u->game_object()->get_components_in_children<SpriteRenderer>(true))
      if (s->game_object()->tag() != strings::kTagWeapon) out.push_back(s);
    return out;
  }
  void kill(UnitLife* u) {
    u->Life->Hp = 0;
    steps(1);
  }
  bool frozen() {
    for (skinad* s : eng->find_objects_of_type<skinad>(true))
      if (s->get_component<Rigidbody2D>()->constraints() != Constraints::FreezeAll) return false;
    return true;
  }
};

}  // namespace

TEST_F(SurvivalTest, TheFieldIsBuiltAndTheUnitsJoinTheMatch) {
  ASSERT_TRUE(run());
  EXPECT_NE(eng->find("SurvivalMap"), nullptr);
  EXPECT_EQ(run()->units.size(), 3u);
  EXPECT_FALSE(eng->find_objects_of_type<Createrrain>(true).empty());
  // The player first, then the units: bots and the camera see them as fighters.
  std::vector<std::string> in_match;
  for (auto& t : MatchList::find()->targets)
    if (t) in_match.push_back(t->game_object()->name());
  EXPECT_EQ(in_match, (std::vector<std::string>{"Fighter1", "Unit1", "Unit2", "Unit3"}));
  for (CharHP* hp : eng->find_objects_of_type<CharHP>(true)) EXPECT_TRUE(hp->Survival);
  EXPECT_EQ(run()->NumberReset, 1);
}

// Each survival field has its own template and backdrop; the arena's limits are off, and the
// player starts at the course's start.
TEST_F(SurvivalTest, EachFieldBuildsItsTemplateAndBackdrop) {
  struct Case {
    int field;
    const char* name;
    Color start;
  } cases[] = {{-1, "SurvivalMap", {0.333f, 0.333f, 0.333f}},
               {-2, "SurvivalMap2", {0.051f, 0.2f, 0.121f}},
               {-3, "SurvivalMap3", {0.051f, 0.2f, 0.121f}}};
  for (const Case& c : cases) {
    gm->mapSurvival = c.field;
    eng->load_scene_now(1);
    steps(1);
    EXPECT_NE(eng->find(c.name), nullptr) << c.field;
    GameBegin* b = eng->find_object_of_type<GameBegin>(true);
    EXPECT_EQ(b->RandomMap, -1);
    EXPECT_EQ(b->SwordCharge->start_color, c.start) << c.field;
    for (auto& l : b->LimiteDeLaMap) EXPECT_FALSE(l->active_self()) << c.field;
    const Vec2 feet = eng->find("Fighter1")->transform().position2();
    EXPECT_NEAR(feet.x, 0, 1e-4f);
    EXPECT_EQ(eng->find_objects_of_type<SurvivorMapGeneration>(true).size(), 1u);
  }
}

// Kills score 1, 2, 2, 3, 3, 4, 4 points.
TEST_F(SurvivalTest, EachKillScoresTheNextPointOfTheSeries) {
  const int totals[] = {1, 3, 5, 8, 11, 15, 19};
  UnitLife* u = unit(0);
  for (int total : totals) {
    u->set_enabled(true);  // as the revival does
    kill(u);
    EXPECT_EQ(run()->TimeRecord, total);
    EXPECT_EQ(run()->score->text, std::to_string(total));
    u->cancel_invoke();
  }
}

// A dead unit fades to 0.3 and leaves play; 2 s later it revives with 0.005 more health, new
// shades near the old ones, team 1's layers, and goes off the field until the run brings it back.
TEST_F(SurvivalTest, AUnitFadesRevivesStrongerAndGrowsEverySecondRevival) {
  UnitLife* u = unit(1);
  u->MaxHp = 0.5f;
  std::vector<Color> before;
  for (SpriteRenderer* s : body_sprites(u)) before.push_back(s->color);
  const Vec3 torso_scale = u->AiDir->corpsR->transform().local_scale();
  const Vec3 head_scale = u->AiDir->tete->transform().local_scale();
  kill(u);
  for (SpriteRenderer* s : body_sprites(u)) EXPECT_NEAR(s->color.a, 0.3f, 1e-6f);
  for (Rigidbody2D* rb : u->game_object()->get_components_in_children<Rigidbody2D>(true))
    EXPECT_EQ(rb->game_object()->layer(), layers::kUntouchable);
  EXPECT_FALSE(u->AiDir->enabled());
  EXPECT_FALSE(u->corps[0]->enabled());
  seconds(1.9f);
  EXPECT_TRUE(u->game_object()->active_self());
  seconds(0.2f);
  EXPECT_FALSE(u->game_object()->active_self());
  EXPECT_NEAR(u->Life->Hp, 0.505f, 1e-6f);
  EXPECT_TRUE(u->enabled());
  EXPECT_TRUE(u->AiDir->enabled());
  auto sprites = body_sprites(u);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Color ref = i == 0 ? before[0] : sprites[i - 1]->color;
    const float d = i == 0 ? 0.2f : 0.1f;
    EXPECT_LE(std::fabs(sprites[i]->color.r - ref.r), d + 1e-5f) << i;
    EXPECT_LE(std::fabs(sprites[i]->color.g - ref.g), d + 1e-5f) << i;
    EXPECT_EQ(sprites[i]->color.a, 1) << i;
  }
  for (Rigidbody2D* rb : u->game_object()->get_components_in_children<Rigidbody2D>(true))
    EXPECT_EQ(rb->game_object()->layer(), rb->game_object()->tag() == strings::kTagWeapon ? 12 : 11);
  // The first revival follows death 2 (even): the torso stretches by b across and a along,
  // the head (the special part) by a on every axis, both in [0.95, 1.2].
  const Vec3 t = u->AiDir->corpsR->transform().local_scale(), h = u->AiDir->tete->transform().local_scale();
  const float a = h.x / head_scale.x, b = t.x / torso_scale.x;
  EXPECT_GE(a, 0.95f);
  EXPECT_LE(a, 1.2f);
  EXPECT_GE(b, 0.95f);
  EXPECT_LE(b, 1.2f);
  EXPECT_NEAR(h.y / head_scale.y, a, 1e-5f);
  EXPECT_NEAR(t.y / torso_scale.y, a, 1e-5f);
  EXPECT_EQ(t.z, torso_scale.z);
  // The next revival (death 3) keeps the size.
  u->game_object()->set_active(true);
  kill(u);
  seconds(2.1f);
  EXPECT_EQ(u->AiDir->corpsR->transform().local_scale(), t);
}

TEST_F(SurvivalTest, HealthStopsGrowingAtOneAndTheHundredthRevivalNeverRescales) {
  UnitLife* u = unit(0);
  u->MaxHp = 0.998f;
  u->NumDeath = 99;
  const Vec3 scale = u->AiDir->corpsR->transform().local_scale();
  for (float want : {1.003f, 1.003f}) {
    u->game_object()->set_active(true);
    kill(u);
    seconds(2.1f);
    EXPECT_NEAR(u->MaxHp, want, 1e-5f);
    EXPECT_EQ(u->AiDir->corpsR->transform().local_scale(), scale);
  }
}

// The run ends with the player's death: the best score is stored when higher, the run stops,
// and the one continue of the run comes through the rewarded advert; the next death offers
// only the replay.
TEST_F(SurvivalTest, TheRunEndsStoresTheBestAndContinuesOnceThroughTheAdvert) {
  Prefs::set_float(strings::kKeySurvivalBest, 2);
  SurvivorMapGeneration* r = run();
  r->TimeRecord = 3;
  player()->ApplyDamage(20);
  EXPECT_TRUE(r->run_over());
  EXPECT_EQ(Prefs::get_float(strings::kKeySurvivalBest, 0), 3);
  EXPECT_EQ(r->scoreText->text, "SCORE 3");
  EXPECT_EQ(r->bestScoreText->text, "BEST 3");
  EXPECT_TRUE(r->replayButton->active_self());
  EXPECT_TRUE(r->continueButton->active_self());
  EXPECT_EQ(r->NumberReset, 0);
  EXPECT_TRUE(frozen());
  for (Createrrain* c : eng->find_objects_of_type<Createrrain>(true)) EXPECT_FALSE(c->active);

  r->continueButton->get_component<UiButton>()->click();
  EXPECT_EQ(fake->shows(ads::AdFormat::Rewarded), 1);
  steps(2);  // the reward arrives in a frame, the run continues in the next
  EXPECT_FALSE(r->run_over());
  EXPECT_FALSE(r->continueButton->active_self());
  EXPECT_FALSE(r->replayButton->active_self());
  EXPECT_EQ(r->scoreText->text, "");
  EXPECT_EQ(player()->Hp, 1);
  EXPECT_FALSE(player()->death);
  EXPECT_FALSE(frozen());
  for (Createrrain* c : eng->find_objects_of_type<Createrrain>(true)) EXPECT_TRUE(c->active);

  // A lower score leaves the best; only the replay is offered now.
  r->TimeRecord = 1;
  Prefs::set_float(strings::kKeySurvivalBest, 3);
  player()->ApplyDamage(20);
  EXPECT_EQ(Prefs::get_float(strings::kKeySurvivalBest, 0), 3);
  EXPECT_TRUE(r->replayButton->active_self());
  EXPECT_FALSE(r->continueButton->active_self());
}

// With every copy of the pool on the field, no block spawns; otherwise the first free one
// drops in the spawner's ranges.
TEST_F(SurvivalTest, BlocksSpawnFromThePoolInTheirRangesUntilAllAreOut) {
  Createrrain* c = eng->find_objects_of_type<Createrrain>(true)[0];
  ASSERT_EQ(c->pool.size(), 3u);
  for (auto& b : c->pool) EXPECT_FALSE(b->active_self());
  for (int i = 0; i < 3; ++i) {
    c->CreaBlocs();
    const Vec2 p = c->pool[static_cast<size_t>(i)]->transform().position2();
    EXPECT_TRUE(c->pool[static_cast<size_t>(i)]->active_self());
    EXPECT_GE(p.x, c->MinPosition);
    EXPECT_LE(p.x, c->MaxPosition);
    EXPECT_GE(p.y, c->hauteurObjectmin);
    EXPECT_LE(p.y, c->hauteurObjectmax);
  }
  const Vec2 last = c->blocPoolPosition;
  c->CreaBlocs();
  EXPECT_EQ(c->blocPoolPosition, last);
  c->active = false;
  c->pool[0]->set_active(false);
  c->CreaBlocs();
  EXPECT_FALSE(c->pool[0]->active_self());
}
