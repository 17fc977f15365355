/*
 * Checks the fixed table of weapon numbers against the bots' classes, and the gathered kit records
 * against that table. A record counts only if its number lies in the table, its name is the
 * table's name for that number and no earlier record holds the number. index_kits is tested on
 * this rule with made-up records, while kit_of, has_kit and the weapon list are compared with the
 * real ones. The last test mounts each number on a fighter of its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/weapon_table.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/gathered.h"
#include "weapons/weapon_fixture.h"

using namespace hf;
using namespace hf::assets;

TEST(WeaponTable, FortyEightFixedNumbersThatAgreeWithTheBotsWeaponClasses) {
  // How the bots treat each weapon number.
  const std::set<int> range_only = {4, 8, 15, 16, 20, 21, 23, 25, 26, 28, 30, 32, 34, 35, 36, 38, 39, 40};
  const std::set<int> range_escape = {3, 5, 7, 9, 12, 29, 31};
  const std::set<int> close_only = {2, 10, 17, 18, 22, 24, 27, 33};
  const std::set<int> close_escape = {1, 6, 11, 13, 14, 19, 37};
  std::set<std::string> names;
  for (int n = 1; n <= kWeaponCount; ++n) {
    const WeaponEntry* e = weapon_entry(n);
    ASSERT_TRUE(e) << n;
    EXPECT_EQ(e->number, n);
    EXPECT_TRUE(names.insert(e->name).second) << "two weapons named " << e->name;
    // A number in none of the four sets, such as 41, must have range, close and escape all false.
    const bool range = range_only.count(n) || range_escape.count(n);
    const bool close = close_only.count(n) || close_escape.count(n);
    EXPECT_EQ(e->range, range) << n << " " << e->name;
    EXPECT_EQ(e->close, close) << n << " " << e->name;
    EXPECT_EQ(e->escape, range_escape.count(n) + close_escape.count(n) > 0) << n << " " << e->name;
  }
  EXPECT_EQ(weapon_entry(0), nullptr);
  EXPECT_EQ(weapon_entry(kWeaponCount + 1), nullptr);
  EXPECT_STREQ(weapon_entry(kBootsWeapon)->name, "Boots");
}

TEST(WeaponTable, EveryKitFolderFillsItsOwnNumberAndTheListShowsThemAscending) {
  // A sorted set, so the lines built below come out ascending whatever order gathered() gives.
  std::set<int> numbers;
  for (const KitRecord* k : kits::gathered()) {
    EXPECT_TRUE(numbers.insert(k->number).second) << "two kits on number " << k->number;
    EXPECT_EQ(kit_of(k->number), k) << k->name;
    ASSERT_TRUE(weapon_entry(k->number)) << k->name;
    EXPECT_STREQ(weapon_entry(k->number)->name, k->name);
  }
  // With no kits gathered, the comparisons below would only match empty against empty.
  ASSERT_FALSE(numbers.empty());
  std::string lines;
  for (int n : numbers) lines += std::to_string(n) + " " + weapon_entry(n)->name + "\n";
  EXPECT_EQ(weapons_with_kits(), std::vector<int>(numbers.begin(), numbers.end()));
  EXPECT_EQ(weapon_list_text(), lines);
  for (int n : {-1, 0, kWeaponCount + 1}) EXPECT_FALSE(has_kit(n)) << n;
}

TEST(WeaponTable, ARecordOnAnotherNumberOrATakenOneOrOutsideTheTableIsLeftOut) {
  const KitRecord axe{2, "Axe", {}, {}};
  const KitRecord wrong_name{3, "Axe", {}, {}};  // 3 is the bazooka
  const KitRecord second_axe{2, "Axe", {}, {}};
  const KitRecord outside{kWeaponCount + 1, "Axe", {}, {}};
  const KitRecord zero{0, "Axe", {}, {}};
  const KitRecord last{kWeaponCount, "Hoverboard", {}, {}};
  // The order matters: axe stands before second_axe and so keeps number 2. The record last shows
  // that the top number itself is still inside the table.
  const KitRecord* records[] = {&axe, &wrong_name, &second_axe, &outside, &zero, &last};
  const auto by_number = index_kits(records);
  for (int n = 1; n <= kWeaponCount; ++n) {
    // Compared by address, since axe and second_axe hold the same values. Number n sits at index n
    // - 1.
    const KitRecord* want = n == 2 ? &axe : n == kWeaponCount ? &last : nullptr;
    EXPECT_EQ(by_number[static_cast<size_t>(n - 1)], want) << n;
  }
}

namespace {
struct MountTest : hf::testing::WeaponFixture {};
}  // namespace

TEST_F(MountTest, EveryKitOfTheTableMountsAndANumberWithoutAKitMountsNothing) {
  float x = -20;
  std::vector<std::pair<int, Ref<GameObject>>> mounted;
  for (int n = 1; n <= kWeaponCount; ++n) {
    // x moves on by 2 for each number, with or without a kit: weapon 1 is at -18, weapon 2 at -16.
    PlayerDirection* pd = still_fighter(x += 2, 0);
    GameObject* kit = mount_weapon(n, pd->game_object(), slot_limb(pd, 0), pd, 0, 0);
    EXPECT_EQ(kit != nullptr, has_kit(n)) << n;
    if (!kit) continue;
    EXPECT_TRUE(kit->get_component<WEAPON_CLASS>());
    EXPECT_EQ(kit->transform().parent(), &pd->transform());
    mounted.emplace_back(n, kit);
  }
  // The kits are looked at again after five steps, since a kit that mounted could still be taken
  // away while they run.
  steps(5);
  // A kit on a bare fighter is never refused (foot kits mark no slot, so the slot flags cannot say).
  for (auto& [n, kit] : mounted) EXPECT_TRUE(kit) << n;
}
