/*
 * Plays whole bot duels through the game binary, one parameterised test for each of the 48 kits. A
 * test runs five seeds on each of two maps, so the suite plays 480 matches. It reads each match's
 * JSON result for finite positions and a winner.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/run_binary.h"

using namespace hf::testing;

namespace {

// The number goes to the --weapons option for both fighters; the name only labels the test.
struct KitDuel {
  int number;
  const char* name;
};

// Every mounted kit, on both fighters of a bot duel.
constexpr KitDuel kKits[] = {
    {1, "dagger"},       {2, "axe"},         {3, "bazooka"},      {4, "bow"},          {5, "boomerang"},
    {6, "bomb"},         {7, "shuriken"},    {8, "arm_cannon"},   {9, "twin_blades"},  {10, "battle_axe"},
    {11, "boots"},       {12, "portal_gun"}, {13, "katana"},      {14, "lollipop"},    {15, "gun"},
    {16, "flashlight"},  {17, "hammer"},  {18, "claw"},       {19, "scythe"},      {20, "shell"},       {21, "cards"},
    {22, "mace"},        {23, "crossbow"},   {24, "flail"},       {25, "paintbrush"},  {26, "harp"},
    {27, "laser_sword"},
    {28, "guitar"},      {29, "grappling"},  {30, "pickaxe"},     {31, "sniper"},      {32, "ice_cream"},
    {33, "spear"},       {34, "lamp"},       {35, "sceptre"},     {36, "iron_hand"},   {37, "sword"},
    {38, "gauntlet"},    {39, "potion"},     {40, "boxing"},      {41, "magnet"},      {42, "circular_saw"},
    {43, "saber"},       {44, "lance"},      {45, "shield"},      {46, "staff"},      {47, "wheel"},
    {48, "hoverboard"},
};

// A bot can win with the kit: two level-2 bots, 5 seeds on the flat map and 5 on the towers'
// bridge, each match within 3 minutes; a fighter whose position went non-finite prints null.
class KitBotDuel : public ::testing::TestWithParam<KitDuel> {};

TEST_P(KitBotDuel, MostDuelsEndWithAWinnerOnEachMap) {
  const std::string w = std::to_string(GetParam().number);
  for (int map : {0, 5}) {
    int ended = 0;
    for (int seed = 1; seed <= 5; ++seed) {
      auto r = run_game("--map " + std::to_string(map) + " --types 3,3,-1,-1 --health-bars on --weapons " + w + "," +
                        w + ",0,0 --seconds 180 --seed " + std::to_string(seed) + " --json");
      // A failed run ends this kit's test here, before its JSON is read.
      ASSERT_EQ(r.exit_code, 0) << r.out;
      for (int slot = 0; slot < 2; ++slot)
        EXPECT_TRUE(r.json["slots"][slot]["x"].is_number() && r.json["slots"][slot]["y"].is_number())
            << "map " << map << " seed " << seed << " slot " << slot << ": " << r.json.dump();
      // A win by either team counts; a null winner means the match reached its time limit
      // undecided.
      ended += !r.json["winner_team"].is_null();
    }
    // One undecided match in five is tolerated per map, and the count starts afresh for the second
    // map.
    EXPECT_GE(ended, 4) << "map " << map;
  }
}

// The names become test name suffixes, so they must be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Kits, KitBotDuel, ::testing::ValuesIn(kKits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
