#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/run_binary.h"
#include "assets/weapon_table.h"

using namespace hf::testing;

namespace {

struct KitPlay {
  int number;
  const char* name;
  const char* file;    // picture names under build/kits/
  const char* script;  // slot 1's stick: the ability is fired at the standing opponent
  double in_use;       // seconds: a moment the ability is under way
  double least;        // damage the opponent takes at least, beyond what an idle run gives
};

// Slot 1 stands at x = -2 and slot 2 at x = 2; the kits wait 2 s. Pulling the stick away from
// the opponent and letting go fires towards it.
constexpr KitPlay kKits[] = {
    // Thrown at the opponent the way the stick points, 11 steps after the release.
    {1, "Dagger", "dagger", "2.2 0 1 0\n2.5 0 release\n", 2.76, 0.05},
    // A star thrown the way the stick points (the first three releases throw, the fourth dashes).
    {7, "Shuriken", "shuriken", "2.2 0 1 0\n2.5 0 release\n", 2.6, 0.02},
    // Swung up at the opponent and let go: the scythe dashes the fighter in, blade first.
    {19, "Scythe", "scythe", "2.2 0 1 0.3\n2.6 0 release\n", 2.75, 0.05},
    // Hurled at the opponent, exploding 5 steps after the release.
    {24, "Flail", "flail", "2.2 0 1 0\n2.5 0 release\n", 2.62, 0.05},
    // Walked up to the opponent, then let go: the power loaded at seed 7 goes off at the fist.
    // Pointed at the opponent and let go: the weak thrust slides the spear out of the hand.
    {33, "Spear", "spear", "2.2 0 1 0\n2.8 0 release\n", 2.9, 0.05},
    // Let go toward the opponent: the sword dashes at it with its trail.
    {37, "Sword", "sword", "2.2 0 1 0\n2.5 0 release\n", 2.62, 0.02},
    {38, "Gauntlet", "gauntlet", "2.2 0 1 0.3\n2.8 0 release\n", 2.88, 0.05},
    // Shot at the opponent along the aim: the hook grips and hauls its owner in.
    {29, "Grappling hook", "grappling_hook", "2.2 0 1 0\n2.5 0 release\n", 2.7, 0.05},
    // Pulled away from the opponent and let go: the bullet flies against the pull into it.
    {31, "Sniper", "sniper", "2.2 0 -1 0.05\n2.3 0 release\n", 2.36, 0.05},
    // Pointed at the opponent and let go: the spell loaded at seed 7 flies at it.
    {35, "Sceptre", "sceptre", "2.2 0 1 0\n2.5 0 release\n", 2.6, 0.02},
    // Walked up to the opponent, then let go: the blade charges along the aim and catches fire.
    {13, "Katana", "katana", "2.2 0 1 0.1\n3.0 0 release\n", 3.1, 0.05},
    // Pointed at the opponent and let go: seed 7 loads the beam.
    {16, "Flashlight", "flashlight", "2.2 0 1 0\n2.5 0 release\n", 2.8, 0.05},
    // Walked up to the opponent and let go: whichever of its shots or its throw is loaded.
    {27, "Laser sword", "laser_sword", "2.2 0 1 0.3\n2.8 0 release\n", 2.9, 0.05},
    // Pointed at the opponent and let go: the loaded fire shot, glow or laser.
    {34, "Lamp", "lamp", "2.2 0 1 0\n2.5 0 release\n", 2.65, 0.03},
    // Pointed at the opponent and let go: the loaded flame, thrust or laser.
    {36, "Iron hand", "iron_hand", "2.2 0 1 0\n2.5 0 release\n", 2.7, 0.03},
    // Let go toward the opponent: the loaded charge or the spinning orb.
    {44, "Lance", "lance", "2.2 0 1 0\n2.5 0 release\n", 2.7, 0.05},
    {8, "Arm cannon", "arm_cannon", "2.2 0 -1 0\n2.5 0 release\n", 2.56, 0.05},
    {3, "Bazooka", "bazooka", "2.2 0 -1 0\n2.5 0 release\n", 2.56, 0.05},
    // Thrown the way the stick points.
    {5, "Boomerang", "boomerang", "2.2 0 1 0.1\n2.5 0 release\n", 2.7, 0.05},
    // A blade thrown once the charge is full: the electric line joins the two blades.
    // Swung at the opponent and let go: whichever of its three abilities is loaded.
    {10, "Battle axe", "battle_axe", "2.2 0 1 0.2\n2.4 0 release\n", 2.8, 0.02},
    {9, "Twin blades", "twin_blades", "4.0 0 1 0.3\n4.2 0 release\n", 4.5, 0.02},
    // Walked up to the opponent, then let go: the boots kick forward.
    {11, "Boots", "boots", "2.2 0 1 0.3\n3.0 0 release\n", 3.16, 0.02},
    // A card thrown the way the stick points (seed 7 draws a red one, which explodes on the hit).
    {21, "Cards", "card", "2.2 0 1 0.1\n2.4 0 release\n", 2.5, 0.01},
    // Let go toward the opponent: the fighter jumps, slams the mace down and the ice path slides
    // along the ground into it, leaving spikes.
    {22, "Mace", "mace", "2.2 0 1 0\n2.5 0 release\n", 3.4, 0.05},
    // Let go toward the opponent: both gloves punch and send a wave each.
    {40, "Boxing gloves", "boxing", "2.2 0 1 0.1\n2.5 0 release\n", 2.76, 0.05},
    // Walked up to the opponent, then let go: the claws take turns flying at it.
    {18, "Claw", "claw", "2.2 0 1 0\n2.8 0 release\n", 2.92, 0.02},
    // Swung at the opponent and let go: the blade grows and rolls along the ground into it.
    {42, "Circular saw", "circular_saw", "2.2 0 1 0.2\n2.5 0 release\n", 2.7, 0.02},
    // Swung at the opponent and let go: the staff stretches into it.
    {46, "Staff", "staff", "2.2 0 1 0.2\n2.8 0 release\n", 3.6, 0.02},
    // Let go toward the opponent: the rider's turbo rolls it into the opponent on one wheel.
    {47, "Wheel", "wheel", "2.2 0 1 0\n2.5 0 release\n", 2.8, 0.05},
    // Let go toward the opponent: the board goes under the feet and its jet rides into it.
    {48, "Hoverboard", "hoverboard", "2.2 0 1 0.2\n2.5 0 release\n", 3.3, 0.05},
    // Thrown the way the stick points; a blue shell is steered on along the aim.
    {20, "Shell", "shell", "2.2 0 1 0\n2.5 0 release\n", 2.7, 0.02},
    // Held: arrows every 50 steps against the pull; let go: the burst of the power.
    {4, "Bow", "bow", "2.2 0 -1 0.1\n3.4 0 release\n", 3.7, 0.02},
    // Held: bolts while the counter draws the string; let go: one of its two powers.
    {23, "Crossbow", "crossbow", "2.2 0 -1 0.1\n3.4 0 release\n", 3.7, 0.02},
    // Pulled up and let go: a portal rises; pulled back and let go: the other crosses the
    // opponent, who comes out of the first with the portal's sting.
    // Dived at the opponent along the aim: the lollipop grabs it and carries it along.
    {14, "Lollipop", "lollipop", "2.2 0 1 0\n2.5 0 release\n", 2.8, 0.05},
    {12, "Portal gun", "portal_gun", "2.2 0 -0.3 -1\n2.3 0 release\n3.7 0 -1 0\n3.75 0 release\n", 3.8, 0.05},
    // Flicked up at the opponent: the ink blob flies free, turns into a crate and drops on it.
    {25, "Paintbrush", "paintbrush", "2.2 0 1 0.6\n2.4 0 release\n", 2.7, 0.05},
    // Pointed a little below the opponent's chest and let go: seed 7 loads the quick note.
    {26, "Harp", "harp", "2.2 0 1 -0.1\n2.5 0 release\n", 2.56, 0.02},
    // Walked up to the opponent, then let go: the loaded sound bursts from the guitar's body.
    {28, "Guitar", "guitar", "2.2 0 1 0.3\n2.8 0 release\n", 2.86, 0.05},
    // Swung at the opponent and let go: the loaded piece is thrown at it.
    {30, "Pickaxe", "pickaxe", "2.2 0 1 0.2\n2.5 0 release\n", 2.6, 0.05},
    // Pointed at the opponent and let go: the scoop flies along the cone and freezes it.
    {32, "Ice cream", "ice_cream", "2.2 0 1 0\n2.5 0 release\n", 2.62, 0.02},
    // Pulled away from the opponent and let go: the burst fans out of the muzzle at it.
    {15, "Gun", "gun", "2.2 0 -1 0\n2.5 0 release\n", 2.56, 0.05},
    // Swung up toward the opponent and let go at once: the owner is launched and the spinning
    // head knocks the opponent away.
    {17, "Hammer", "hammer", "2.2 0 1 0.6\n2.3 0 release\n", 2.5, 0.05},
    // Walked up to the opponent, then let go: the stance switches and the charged power goes off.
    {43, "Saber", "saber", "2.2 0 1 0.3\n2.9 0 release\n", 3.0, 0.05},
    // Let go toward the opponent: seed 7 loads the giant potion, which grows its owner and
    // punches along the aim.
    {39, "Potion", "potion", "2.2 0 1 0\n2.5 0 release\n", 2.9, 0.05},
    // Thrown at the opponent: seed 7 loads the throw; the magnet sticks and its field pulls.
    {41, "Magnet", "magnet", "2.2 0 1 0\n2.5 0 release\n", 3.0, 0.05},
    // Swung up at the opponent and let go: seed 7 loads the growth, and the grown shield bashes it.
    {45, "Shield", "shield", "2.2 0 1 0.2\n2.6 0 release\n", 2.8, 0.05},
};

RunResult duel(const TempDir& dir, const KitPlay& k, const std::string& script, double seconds,
               const std::string& extra = "") {
  const std::string path = write_script(dir, "sticks.txt", script);
  const std::string w = std::to_string(k.number);
  return run_game("--data-dir " + dir.path().string() + " --map 0 --types 0,0,-1,-1 --teams 0,1,2,3 --seed 7" +
                  " --health-bars on --weapons " + w + "," + w + ",0,0 --seconds " + std::to_string(seconds) +
                  " --json --input " + path + extra);
}

double taken(const RunResult& r, int slot) { return r.json["slots"][slot]["damage_taken"].get<double>(); }

}  // namespace

TEST(KitsPlayed, EachKitIsListedUnderItsNumber) {
  auto list = run_game("--list-weapons");
  ASSERT_EQ(list.exit_code, 0);
  list.out = "\n" + list.out;  // every line, the first too, starts after a line break
  for (const KitPlay& k : kKits) {
    EXPECT_NE(list.out.find("\n" + std::to_string(k.number) + " " + k.name + "\n"), std::string::npos) << list.out;
    EXPECT_TRUE(hf::assets::has_kit(k.number)) << k.name;
  }
}

TEST(KitsPlayed, EachKitFiredByTheStickHurtsTheStandingOpponent) {
  for (const KitPlay& k : kKits) {
    SCOPED_TRACE(k.name);
    TempDir dir;
    auto idle = duel(dir, k, "", 5);
    auto r = duel(dir, k, k.script, 5);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(r.json["slots"][0]["weapon"], k.number);
    EXPECT_EQ(taken(idle, 1), 0) << "nobody is hurt while nobody moves";
    EXPECT_GT(taken(r, 1), k.least) << r.out;
    // Its own shots spare the user; only the opponent's standing weapon may touch it.
    EXPECT_LT(taken(r, 0), taken(r, 1));
  }
}

TEST(KitsPlayed, EachKitIsPicturedInHandAndInUse) {
  std::filesystem::create_directories(HF_KITS_DIR);
  for (const KitPlay& k : kKits) {
    SCOPED_TRACE(k.name);
    TempDir dir;
    const std::string base = std::string(HF_KITS_DIR) + "/" + k.file;
    // Each run writes its own pictures and then puts them in place, so that runs of this test
    // side by side (the suite and its repeat) never write one file at once.
    const std::string own = base + "." + std::to_string(::getpid());
    auto hand = duel(dir, k, "", 2.1, " --screenshot '" + own + "_hand.png'");
    auto use = duel(dir, k, k.script, k.in_use, " --screenshot '" + own + "_use.png'");
    ASSERT_EQ(hand.exit_code, 0) << hand.out;
    ASSERT_EQ(use.exit_code, 0) << use.out;
    for (const char* shot : {"_hand.png", "_use.png"}) {
      EXPECT_GT(std::filesystem::file_size(own + shot), 1000u);
      std::filesystem::rename(own + shot, base + shot);
    }
  }
}
