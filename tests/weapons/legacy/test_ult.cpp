/*
 * Checks seven weapons whose released stick launches a special power chosen by StatePower. A
 * parameter table first runs all seven through one common cycle of tint, release, reload count and
 * re-arming; the fixtures after it cover what is particular to each weapon. A typical test rests
 * at least 101 steps before the first release, sets StatePower, fires, then steps the simulation
 * to an exact Cooldown value, because effects switch on and off at fixed counts. Cooldown falls by
 * one a step, so loops stop one count early and a single further step shows the change.
 */
#include <gtest/gtest.h>

#include <set>

#include "arena/meteore_apparition.h"
#include "weapons/legacy/guitarre.h"
#include "weapons/legacy/ice_cream.h"
#include "weapons/legacy/infinity_gauntlet.h"
#include "weapons/legacy/iron_hand.h"
#include "weapons/legacy/katana.h"
#include "weapons/legacy/lamp.h"
#include "weapons/legacy/legacy_fixture.h"
#include "weapons/legacy/pioche.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

// Masks out the rotation bit, so a body whose position is frozen as well still counts as frozen.
bool frozen(const Ref<Rigidbody2D>& rb) { return (rb->constraints() & Constraints::FreezeRotation) != 0; }

// ---- what the seven share: reload counts and indicator tints, by power ----

UltLauncher* launcher_of(GameObject& root) {
  // Probes for each concrete script in turn, since the table knows a weapon only by its name. The
  // last lookup doubles as the failure result: a root with none of the seven gives null, which the
  // fixture asserts against. A new weapon in the table needs a branch here and, if it has a tinted
  // indicator, in indicator_of.
  if (auto* s = root.get_component<Guitarre>()) return s;
  if (auto* s = root.get_component<IronHand>()) return s;
  if (auto* s = root.get_component<Lamp>()) return s;
  if (auto* s = root.get_component<InfinityGauntlet>()) return s;
  if (auto* s = root.get_component<IceCream>()) return s;
  if (auto* s = root.get_component<katana>()) return s;
  return root.get_component<Pioche>();
}
// Finds the sprite whose colour tells whether the power is ready; each script keeps it under its
// own field name. Null means there is no tint to compare, as for the pickaxe, which shows and
// hides objects instead.
SpriteRenderer* indicator_of(GameObject& root) {
  if (auto* s = root.get_component<Guitarre>()) return s->symboleUlt.get();
  if (auto* s = root.get_component<IronHand>()) return s->Indic.get();
  if (auto* s = root.get_component<Lamp>()) return s->Indic.get();
  if (auto* s = root.get_component<InfinityGauntlet>()) return s->ImageCrystale.get();
  if (auto* s = root.get_component<IceCream>()) return s->symboleUlt.get();
  if (auto* s = root.get_component<katana>()) return s->symboleUlt.get();
  return nullptr;
}

// One row of the common cycle: the weapon to mount, the power to force, the Cooldown expected
// right after the release, and the indicator's tint before and after that release.
struct UltCase {
  const char* name;
  int power;
  int reload;
  Color ready;
  Color reloading;
};
constexpr Color kWhite{1, 1, 1, 1}, kFaint{1, 1, 1, 0.5f};
// The reload can depend on the power as well as the weapon: power 1 of the iron hand and of the
// lamp takes 100 steps where their other two take 140. The pickaxe's empty colours are
// placeholders that are not compared, because indicator_of returns null for it.
constexpr UltCase kUlts[] = {
    {"guitar", 0, 150, {1, 0, 0, 1}, kWhite},
    {"guitar", 1, 150, {0, 1, 0, 1}, kWhite},
    {"guitar", 2, 150, {1, 0, 1, 1}, kWhite},
    {"iron-hand", 0, 140, {1, 0, 0, 0.9f}, kFaint},
    {"iron-hand", 1, 100, {0, 1, 0, 0.9f}, kFaint},
    {"iron-hand", 2, 140, {1, 0, 1, 0.9f}, kFaint},
    {"lamp", 0, 140, {1, 0, 0, 0.9f}, kFaint},
    {"lamp", 1, 100, {0, 1, 0, 0.9f}, kFaint},
    {"lamp", 2, 140, {1, 0, 1, 0.9f}, kFaint},
    {"infinity-gauntlet", 0, 200, {1, 0, 0, 1}, kWhite},
    {"infinity-gauntlet", 1, 200, {0, 1, 1, 1}, kWhite},
    {"infinity-gauntlet", 2, 200, {1, 0, 1, 1}, kWhite},
    {"infinity-gauntlet", 3, 200, {0, 1, 0, 1}, kWhite},
    {"infinity-gauntlet", 4, 200, {1, 0.5f, 0, 1}, kWhite},
    {"ice-cream", 0, 180, {0, 1, 1, 1}, kWhite},  // team 0: the blue side
    {"katana", 0, 375, {0, 1, 1, 1}, {1, 1, 1, 0.3f}},
    {"pickaxe", 0, 170, {}, {}},
};

// The weapon type is known only at run time, so the fixture is instantiated on the base Component
// and its SetUp calls WeaponFixture::SetUp directly, then mounts by name and keeps the launcher
// through its common base.
class UltTable : public LegacyFixture<Component>, public ::testing::WithParamInterface<UltCase> {
 protected:
  GameObject* root = nullptr;
  UltLauncher* ult = nullptr;
  void SetUp() override {
    WeaponFixture::SetUp();
    root = mount_root(GetParam().name, 0);
    ASSERT_TRUE(root);
    ult = launcher_of(*root);
    // A fatal assertion in SetUp makes googletest skip the test body, so the body may use root and
    // ult without checking them.
    ASSERT_TRUE(ult);
  }
};

TEST_P(UltTable, TheReloadAndTheTintsOfEachPower) {
  const UltCase c = GetParam();
  SpriteRenderer* ind = indicator_of(*root);
  rest(101);
  // The power is forced after the long rest, and one more step runs so that the script can repaint
  // the indicator for it before the tint is read.
  ult->StatePower = c.power;
  rest(1);
  if (ind) EXPECT_EQ(ind->color, c.ready);
  fire({1, 0.2f});
  EXPECT_EQ(ult->Cooldown, c.reload);
  if (ind) EXPECT_EQ(ind->color, c.reloading);
  // Held through the reload: it arms as the reload runs out, not a step before.
  stick({1, 0}, true, c.reload - 1);
  // For the katana, 374 held steps bring the count from 375 to 1 with the hit still unarmed; the
  // 375th brings it to 0 and arms it.
  EXPECT_EQ(ult->Cooldown, 1);
  EXPECT_FALSE(ult->sk.PowerhitReady);
  stick({1, 0}, true);
  EXPECT_TRUE(ult->sk.PowerhitReady);
}
// Test names may hold only letters, digits and underscores, so the hyphens are replaced:
// "iron-hand" with power 1 becomes iron_hand_1. The power suffix keeps rows of the same weapon
// distinct.
INSTANTIATE_TEST_SUITE_P(Scripts, UltTable, ::testing::ValuesIn(kUlts), [](const auto& info) {
  std::string n = std::string(info.param.name) + "_" + std::to_string(info.param.power);
  for (char& ch : n)
    if (ch == '-') ch = '_';
  return n;
});

// ---- guitar ----

struct GuitarTest : LegacyFixture<Guitarre> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("guitar", 0);
    rest(101);
  }
};

// Comparing whole sets checks both directions: a forbidden value must not turn up, and each
// allowed one must turn up at least once, hence the 300 draws for each previous power. Power 0 may
// follow itself; 1 and 2 may not.
TEST_F(GuitarTest, NeverDrawsTheUpBlastNorTheNoteTwiceInARow) {
  std::set<int> after[3];
  for (int i = 0; i < 300; ++i)
    for (int last = 0; last < 3; ++last) after[last].insert(Guitarre::next_power(last));
  EXPECT_EQ(after[0], (std::set<int>{0, 1, 2}));
  EXPECT_EQ(after[1], (std::set<int>{0, 2}));
  EXPECT_EQ(after[2], (std::set<int>{0, 1}));
}

TEST_F(GuitarTest, TheLaserHoldsTheGuitarsTurnFor78Steps) {
  script->StatePower = Guitarre::kLaser;
  fire({1, 0});
  EXPECT_TRUE(script->Laser->active_self());
  EXPECT_TRUE(frozen(script->sk.rb));
  EXPECT_EQ(script->CountLaserBlock, 79);  // 80, and the release step counts
  // The release step and these 77 make 78 steps with the rotation frozen; the next step must
  // already find it free.
  rest(77);
  EXPECT_TRUE(frozen(script->sk.rb));
  rest(1);
  EXPECT_FALSE(frozen(script->sk.rb));
}

TEST_F(GuitarTest, TheLaserRidesWithTheGuitarWhileTheReloadIsAbove60) {
  script->StatePower = Guitarre::kLaser;
  fire({1, 0});
  // The guitar swings all along; the laser, at rest in between, is put back on it each step.
  const Vec2 swing[] = {{-1, 0.5f}, {1, -0.5f}};
  // Alternating between two opposite aims keeps the guitar moving, so a laser that follows it has
  // to change position from one step to the next.
  int k = 0;
  while (script->Cooldown > 62) stick(swing[k++ % 2], true);
  const Vec2 at62 = script->Laser->transform().position2();
  stick(swing[k++ % 2], true);  // runs at 61: still placed
  const Vec2 at61 = script->Laser->transform().position2();
  EXPECT_GT(distance(at61, at62), 0.001f);
  stick(swing[k++ % 2], true);  // runs at 60: left where it is
  EXPECT_EQ(script->Cooldown, 60);
  // Exact equality is intended: from count 60 the laser is no longer placed at all. The distance
  // check after it proves that the guitar did move on, so the match is not just both standing
  // still.
  EXPECT_EQ(script->Laser->transform().position2(), at61);
  EXPECT_GT(distance(at61, script->transform().position2()), 0.01f);
}

TEST_F(GuitarTest, TheBlastAndTheNoteGoOffAtTheGuitar) {
  // The second power can be launched only after the first one's reload, so each pass begins by
  // waiting for the count to run out.
  for (int p : {Guitarre::kUpBlast, Guitarre::kNote}) {
    while (script->Cooldown > 0) rest(1);
    script->StatePower = p;
    fire({1, 0});
    GameObject* o = (p == Guitarre::kUpBlast ? script->UpSouffle : script->RandomAttackNote).get();
    EXPECT_TRUE(o->active_self()) << p;
    EXPECT_LT(distance(o->transform().position2(), script->transform().position2()), 0.5f) << p;
  }
}

// ---- iron hand ----

struct IronHandTest : LegacyFixture<IronHand> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("iron-hand", 0);
    rest(101);
  }
};

// Records the count at which each puff appears at the hand. The effect object is reused, so a puff
// is recognised by the object coming back to the hand rather than by a new object being created.
TEST_F(IronHandTest, TheFlamePuffsEveryFifteenStepsFrom135To45) {
  script->StatePower = IronHand::kFlame;
  fire({1, 0});
  EXPECT_TRUE(script->Flamme->active_self());
  EXPECT_TRUE(script->flametrow);
  EXPECT_TRUE(frozen(script->sk.rb));
  std::vector<int> puffs;
  bool near_before = false;
  while (script->Cooldown > 0) {
    const int at = script->Cooldown - 1;  // the count this step runs at
    rest(1);
    // The hand's rotation is held through count 126 and released at 125, well before the flame
    // itself stops at 30.
    if (at == 125) EXPECT_FALSE(frozen(script->sk.rb));
    if (at == 126) EXPECT_TRUE(frozen(script->sk.rb));
    const bool near = script->FlammeEffect->active_self() &&
                      distance(script->FlammeEffect->transform().position2(), script->transform().position2()) < 0.6f;
    // Only the change from away to near is recorded, so a puff that lingers by the hand for
    // several steps counts once.
    if (near && !near_before) puffs.push_back(at);
    near_before = near;
    if (at == 30) {
      EXPECT_FALSE(script->flametrow);
      EXPECT_FALSE(script->FlammeEffect->active_self());
    }
  }
  EXPECT_EQ(puffs, (std::vector<int>{135, 120, 105, 90, 75, 60, 45}));
}

// The flight ends when the count reaches 20: from a reload of 100 that is 80 steps. At 21 it must
// still be on.
TEST_F(IronHandTest, TheFlightLastsEightyStepsFromTheRelease) {
  script->StatePower = IronHand::kFlight;
  fire({0, -1});
  EXPECT_TRUE(script->Flight);
  EXPECT_TRUE(script->Propulsion->active_self());
  while (script->Cooldown > 21) rest(1);
  EXPECT_TRUE(script->Flight);
  rest(1);
  EXPECT_FALSE(script->Flight);
  EXPECT_FALSE(script->Propulsion->active_self());
}

TEST_F(IronHandTest, TheLaserFliesAlongTheAim) {
  script->StatePower = IronHand::kLaser;
  fire({0, 1});
  EXPECT_TRUE(script->Laser->active_self());
  EXPECT_GT(script->Laser->get_component<Rigidbody2D>()->velocity().y, 10);
}

// ---- lamp ----

struct LampTest : LegacyFixture<Lamp> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("lamp", 0);
  }
};

// The power held before the draw, which of the three objects are still active, and every result
// the draw may then give. Powers 0, 1 and 2 go with the red, green and violet objects.
struct LampDraw {
  int power;
  bool red_out, green_out, violet_out;
  std::set<int> can_be;
};
class LampNext : public LampTest, public ::testing::WithParamInterface<LampDraw> {};
TEST_P(LampNext, KeepsThePowerUnlessItsObjectIsStillOut) {
  const LampDraw c = GetParam();
  script->red->set_active(c.red_out);
  script->green->set_active(c.green_out);
  script->violet->set_active(c.violet_out);
  // Repeated draws from the same state collect all outcomes; the set must equal can_be, so a
  // result that is missing fails just as an extra one does.
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(script->next_power(c.power));
  EXPECT_EQ(seen, c.can_be);
}
// With all three out the order of the tests matters. From 0, red is out, so the value becomes 1 or
// 2; a 1 is then moved on by the green test to 0 or 2; a 2 is finally moved by the violet test to
// 0 or 1. So 2 can never be the end result.
INSTANTIATE_TEST_SUITE_P(Cases, LampNext,
                         ::testing::Values(LampDraw{0, false, true, true, {0}}, LampDraw{1, true, false, true, {1}},
                                           LampDraw{2, true, true, false, {2}}, LampDraw{0, true, false, false, {1, 2}},
                                           LampDraw{1, false, true, false, {0, 2}},
                                           LampDraw{2, false, false, true, {0, 1}},
                                           // each test once, on the value the test before left
                                           LampDraw{0, true, true, true, {0, 1}}));

TEST_F(LampTest, TheOrbsFlyAlongTheAimAndTheJetStaysOnTheLamp) {
  rest(101);
  script->StatePower = Lamp::kRed;
  fire({1, 0});
  EXPECT_TRUE(script->red->active_self());
  EXPECT_GT(script->red->get_component<Rigidbody2D>()->velocity().x, 10);
  while (script->Cooldown > 0) rest(1);
  script->StatePower = Lamp::kGreen;
  fire({1, 0});
  EXPECT_TRUE(script->green->active_self());
  // Being a child of the lamp's transform is what makes the jet follow the lamp, while the two
  // orbs are checked by their velocity instead.
  EXPECT_EQ(script->green->transform().parent(), &script->transform());
  while (script->Cooldown > 0) rest(1);
  script->StatePower = Lamp::kViolet;
  fire({0, 1});
  EXPECT_GT(script->violet->get_component<Rigidbody2D>()->velocity().y, 10);
}

// ---- gauntlet of stones ----

struct StonesTest : LegacyFixture<InfinityGauntlet> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("infinity-gauntlet", 0);
    rest(101);
  }
};

// When ready, the reflection copies the crystal's colour at alpha 0.3; a step after the release it
// is fully transparent.
TEST_F(StonesTest, TheCrystalGlowsOnlyWhileReady) {
  EXPECT_EQ(script->ImageReflet->color, script->ImageCrystale->color.with_alpha(0.3f));
  fire({1, 0});
  rest(1);
  EXPECT_EQ(script->ImageReflet->color, (Color{0, 0, 0, 0}));
}

TEST_F(StonesTest, TheMeteorsAreOnUntilTheReloadReaches30) {
  // The test creates the spawner itself and links it before firing, since the release switches on
  // whatever MeteorLOL refers to.
  GameObject* spawner = engine().create_object("Meteors");
  script->MeteorLOL = spawner->add_component<MeteoreApparition>();
  script->StatePower = InfinityGauntlet::kMeteors;
  fire({1, 0});
  EXPECT_TRUE(script->MeteorLOL->Enable);
  while (script->Cooldown > 31) rest(1);
  EXPECT_TRUE(script->MeteorLOL->Enable);
  rest(1);
  EXPECT_FALSE(script->MeteorLOL->Enable);
}

struct DriftCase {
  bool change_player;
  float during;  // the opponent's Devx during the first 50 steps
};
class StonesDrift : public StonesTest, public ::testing::WithParamInterface<DriftCase> {};
TEST_P(StonesDrift, TheFirstUseDriftsTheOthersFor50StepsAndGivesTheirOffsetsBack) {
  const DriftCase c = GetParam();
  script->ChangePlayer = c.change_player;
  script->DirxLol = 0.5f;
  script->DiryLol = -0.25f;
  opponent->Devx = 0.1f;
  fire({1, 0});
  EXPECT_FLOAT_EQ(opponent->Devx, c.during);
  EXPECT_FLOAT_EQ(pd->Devx, 0);
  while (script->Cooldown > 151) rest(1);
  EXPECT_FLOAT_EQ(opponent->Devx, c.during);
  rest(1);
  EXPECT_FLOAT_EQ(opponent->Devx, 0.1f);
  EXPECT_FALSE(script->ChangePlayer);
}
INSTANTIATE_TEST_SUITE_P(Cases, StonesDrift, ::testing::Values(DriftCase{true, 0.5f}, DriftCase{false, 0.1f}));

TEST_F(StonesTest, TheHoleAndTheRayAreSentTheProtectionAndTheFieldStay) {
  struct Case {
    int power;
    GameObject* o;
    bool moves;
  };
  for (Case c : {Case{InfinityGauntlet::kProtection, script->Protection.get(), false},
                 Case{InfinityGauntlet::kBlackHole, script->TrouNoir.get(), true},
                 Case{InfinityGauntlet::kSlowDown, script->Ralentissement.get(), false},
                 Case{InfinityGauntlet::kRay, script->Rayon.get(), true}}) {
    while (script->Cooldown > 0) rest(1);
    script->StatePower = c.power;
    fire({1, 0});
    EXPECT_TRUE(c.o->active_self()) << c.power;
    auto* body = c.o->get_component<Rigidbody2D>();
    // An object that has no rigid body counts as staying put, so the null test is part of the
    // condition and not only a guard.
    EXPECT_EQ(body && body->velocity().length() > 1, c.moves) << c.power;
  }
}

// ---- pickaxe ----

struct PickaxeTest : LegacyFixture<Pioche> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("pickaxe", 0);
  }
  // Adds up the three flags as 0 or 1. A ready pickaxe must give exactly 1, the icon of its
  // current power, and a reloading one 0.
  int icons_shown() const {
    return script->TntLogo->active_self() + script->RockLogo->active_self() + script->PistonLogo->active_self();
  }
};

TEST_F(PickaxeTest, TheIconShowsOnlyOnceTheReloadEndsExactly) {
  rest(1);
  EXPECT_TRUE(script->Logo->active_self());
  EXPECT_EQ(icons_shown(), 1);
  rest(100);
  fire({1, 0});
  EXPECT_FALSE(script->Logo->active_self());
  EXPECT_EQ(icons_shown(), 0);
  EXPECT_TRUE(script->symboleUlt->active_self());
  while (script->Cooldown > 1) rest(1);
  EXPECT_EQ(icons_shown(), 0);
  EXPECT_TRUE(script->symboleUlt->active_self());
  rest(1);
  EXPECT_EQ(script->Cooldown, 0);
  EXPECT_TRUE(script->Logo->active_self());
  EXPECT_EQ(icons_shown(), 1);
  EXPECT_FALSE(script->symboleUlt->active_self());
}

TEST_F(PickaxeTest, EachPowerComesOutAtThePick) {
  rest(101);
  // A reference, not a copy: later reads of position and rotation follow the pick as it turns.
  const Transform& at = script->transform();
  script->StatePower = Pioche::kTnt;
  fire({1, 0});
  EXPECT_TRUE(script->Tnt->active_self());
  EXPECT_GT(script->Tnt->get_component<Rigidbody2D>()->velocity().x, 3);
  while (script->Cooldown > 0) rest(1);
  script->StatePower = Pioche::kRock;
  stick({1, 0}, true);
  // The push and the release are made separately so that the pose can be read between them, before
  // the release step moves the pick. The rock is expected two units back along the pick's own
  // axis; at rotation 0 that is two units to the left.
  const Vec2 behind = at.position2() + rotate(Vec2{-2, 0}, at.rotation());
  stick({}, false);
  EXPECT_TRUE(script->Rock->active_self());
  EXPECT_LT(distance(script->Rock->transform().position2(), behind), 0.05f);
  while (script->Cooldown > 0) rest(1);
  script->StatePower = Pioche::kPiston;
  stick({1, 0}, true);
  const float turned = at.rotation() + 180;
  stick({}, false);
  EXPECT_TRUE(script->Piston->active_self());
  // The difference is wrapped before comparing, so angles a full turn apart, such as 350 and -10,
  // count as equal.
  EXPECT_NEAR(wrap_degrees_signed(script->Piston->transform().rotation() - turned), 0, 0.01f);
  EXPECT_EQ(script->PistonMovible->transform().local_position(), (Vec3{0.04f, 0, 0}));
}

// ---- ice cream ----

struct IceCreamTest : LegacyFixture<IceCream> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("ice-cream", 0);
    rest(101);
  }
};

TEST_F(IceCreamTest, TheSpikeGoesAlongTheAimTurnedAround) {
  stick({0, 1}, true);
  // Read while the stick is still pushed, because the spike's rotation is taken from the cone's
  // pose at the release.
  const float cone = script->transform().rotation();
  stick({}, false);
  GameObject* spike = script->Montagne.get();
  EXPECT_TRUE(spike->active_self());
  EXPECT_TRUE(spike->get_component<Collider2D>()->enabled());
  // 30 N s along the aim, less one step of gravity.
  const float v = 30 / spike->get_component<Rigidbody2D>()->mass() - 9.81f * 0.02f;
  EXPECT_NEAR(spike->get_component<Rigidbody2D>()->velocity().y, v, 0.1f);
  EXPECT_NEAR(wrap_degrees_signed(spike->transform().rotation() - cone - 180), 0, 0.01f);
}

// ---- katana ----

struct KatanaTest : LegacyFixture<katana> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("katana", 0);
    rest(101);
  }
};

// The release multiplies maniment by 9 for as long as the fire mode lasts, so the original value
// is saved first to check that it is restored exactly when the mode ends.
TEST_F(KatanaTest, TheFireModeLasts148StepsAndTheReload375) {
  const float handling = script->sk.maniment;
  fire({1, 0});
  EXPECT_TRUE(script->fire->active_self());
  EXPECT_FLOAT_EQ(script->sk.maniment, handling * 9);
  EXPECT_TRUE(script->Dragon->active_self());
  EXPECT_GT(script->Dragon->get_component<Rigidbody2D>()->velocity().x, 5);
  // The fire is still on 147 steps after the release and goes out on the 148th, when the indicator
  // also turns from its faint reload tint to full white although the reload is not over.
  rest(147);
  EXPECT_TRUE(script->fire->active_self());
  rest(1);
  EXPECT_FALSE(script->fire->active_self());
  EXPECT_FLOAT_EQ(script->sk.maniment, handling);
  EXPECT_EQ(script->symboleUlt->color, Color::white());
  // Around 225 of the 375 steps are left here, so a second push and release must neither relight
  // the fire nor launch anything.
  fire({1, 0});  // no release while the reload runs
  EXPECT_FALSE(script->fire->active_self());
  EXPECT_GT(script->Cooldown, 0);
}

}  // namespace
