/*
 * Exercises the shop on the real menu: buying the second background, restoring a stored choice, a
 * purchase whose save fails, and the panel's slide and tabs. What a test needs beforehand, such as
 * gold and stored records, is put in place before open_shop_menu(), because the shop loads its
 * state while the menu opens. Gold is checked in Prefs, choice and ownership in SaveStore.
 */
#include <filesystem>
#include <tuple>

#include "core/service_texts.h"
#include "core/store_keys.h"
#include "menu/shop_menu.h"
#include "menu_fixture.h"
#include "platform/ui/button.h"

using namespace hf;
using hf::testing::MenuFixture;

namespace {
class Shop : public MenuFixture {
 protected:
  ShopMenu* shop = nullptr;
  void open_shop_menu() {
    open_menu();
    shop = eng->find_object_of_type<ShopMenu>(true);
    ASSERT_TRUE(shop);
  }
  // Demands that the default background is off as well, so both showing together does not pass as
  // a switch.
  bool second_shown() const { return shown(shop->backgroundTwo) && !shown(shop->backgroundDefault); }
};
}  // namespace

TEST_F(Shop, TheSecondBackgroundCostsFiveHundredGoldOnceAndIsStoredBeforeTheGoldIsTaken) {
  // (gold, bought, gold after)
  for (auto [gold, bought, after] : {std::tuple{500, true, 0}, std::tuple{499, false, 499}, std::tuple{501, true, 1}}) {
    // Restarts the fixture for each case, so a purchase made in one does not leave the background
    // owned in the next.
    TearDown();
    SetUp();
    gm->coins = gold;
    open_shop_menu();
    EXPECT_TRUE(shown(shop->buy2)) << gold;
    // Read before the attempt, because a refused purchase must leave the stored gold as it was.
    const int stored = Prefs::get_int(strings::kKeyGold, -1);
    shop->BackgroundTwoSelected();
    EXPECT_EQ(gm->coins, after) << gold;
    EXPECT_EQ(Prefs::get_int(strings::kKeyGold, -1), bought ? after : stored) << gold;
    EXPECT_EQ(second_shown(), bought) << gold;
    EXPECT_EQ(shown(shop->stixLeft), !bought) << gold;
    EXPECT_EQ(shown(shop->buy2), !bought) << gold;
    // A refusal writes no ownership record, so loading gives back the empty default.
    const std::vector<bool> owned = bought ? std::vector<bool>{true, true} : std::vector<bool>{};
    EXPECT_EQ(SaveStore::load_bool_array(strings::kRecordBackgroundsOwned, {}), owned) << gold;
    EXPECT_EQ(SaveStore::load_int(strings::kRecordBackground, -1), bought ? 1 : -1) << gold;
    if (!bought) continue;
    EXPECT_FALSE(shop->backTwoButton->interactable);
    EXPECT_TRUE(shop->defaultBackgroundButton->interactable);
    EXPECT_FLOAT_EQ(shop->back2I->color.a, 0.5f);
    // Back to the default, and the owned second one again for nothing.
    shop->BackgroundDefaultSelected();
    EXPECT_FALSE(second_shown());
    EXPECT_EQ(SaveStore::load_int(strings::kRecordBackground, -1), 0);
    EXPECT_FLOAT_EQ(shop->back2I->color.a, 1);
    shop->BackgroundTwoSelected();
    EXPECT_TRUE(second_shown());
    EXPECT_EQ(gm->coins, after);
    EXPECT_EQ(SaveStore::load_int(strings::kRecordBackground, -1), 1);
  }
}

TEST_F(Shop, LoadingRestoresTheChoiceOnlyForAnOwnedBackgroundAndNeverBuys) {
  // (stored choice, stored ownership, second shown, buy marker, ownership after load)
  using Flags = std::vector<bool>;
  // Only a choice of 1 together with ownership of the second background shows it. The buy marker
  // follows ownership alone: in the fourth row the default is chosen, yet the marker is off.
  // Without a record only the default counts as owned.
  const std::tuple<int, std::optional<Flags>, bool, bool, Flags> cases[] = {
      {1, Flags{true, true}, true, false, {true, true}},
      {1, Flags{true, false}, false, true, {true, false}},
      {1, std::nullopt, false, true, {true, false}},
      {0, Flags{true, true}, false, false, {true, true}},
      {1, Flags{true}, false, true, {true, false}},  // a short record is padded
  };
  for (const auto& [choice, owned, second, marker, after] : cases) {
    TearDown();
    SetUp();
    gm->coins = 900;
    SaveStore::save(strings::kRecordBackground, choice);
    if (owned) SaveStore::save(strings::kRecordBackgroundsOwned, *owned);
    open_shop_menu();
    EXPECT_EQ(second_shown(), second) << choice;
    EXPECT_EQ(shown(shop->buy2), marker) << choice;
    EXPECT_EQ(shop->Backs, after) << choice;
    // 900 would cover the price of 500, so a purchase made while loading would show up as 400.
    EXPECT_EQ(gm->coins, 900) << choice;
  }
}

TEST_F(Shop, AFailedWriteOfTheOwnershipChargesNothing) {
  gm->coins = 800;
  open_shop_menu();
  // The save record cannot be replaced: a folder stands where its file goes.
  std::filesystem::remove(SaveStore::file_path());
  // The file has to go first, as a folder cannot be created over it. The inner folder keeps the
  // outer one from being empty, so it cannot simply be replaced or removed like an empty one.
  std::filesystem::create_directories(SaveStore::file_path() / "blocked");
  shop->BackgroundTwoSelected();
  EXPECT_EQ(gm->coins, 800);
  EXPECT_FALSE(second_shown());
  EXPECT_TRUE(shown(shop->buy2));
  EXPECT_FALSE(shop->Backs[1]);
  std::filesystem::remove_all(SaveStore::file_path());
}

TEST_F(Shop, ThePanelSlidesInAndIsOffHalfASecondAfterItsCloseStartsAndTabsSwitchPages) {
  open_shop_menu();
  GameObject* panel = shop->shopMenu.get();
  EXPECT_FALSE(panel->active_self());
  shop->ShowShopMenu();
  EXPECT_TRUE(panel->active_self());
  seconds(0.7f);
  EXPECT_NEAR(panel->transform().local_position().y, 0, 0.01f);
  shop->ShowBackgroundsMenu();
  seconds(0.6f);
  EXPECT_TRUE(shown(shop->backgroundsMenu));
  EXPECT_FALSE(shown(shop->coinsMenu));
  EXPECT_EQ(shop->shopText->text, strings::kTextShopTitles[1]);
  // The chosen tab sits at 0 and the other one at 25.
  EXPECT_NEAR(shop->backsButton->transform().local_position().y, 0, 0.01f);
  EXPECT_NEAR(shop->coinsButton->transform().local_position().y, 25, 0.01f);
  shop->HideShopMenu();
  seconds(0.48f);
  EXPECT_TRUE(panel->active_self());
  const float y = panel->transform().local_position().y;
  // Between 300 and 800 the panel is caught in mid-slide, so it is the wait and not the end of the
  // movement that switches it off.
  EXPECT_GT(y, 300);
  EXPECT_LT(y, 800);
  seconds(0.04f);
  EXPECT_FALSE(panel->active_self()) << "off at 0.5 s, before the 0.62 s slide ends";
}
