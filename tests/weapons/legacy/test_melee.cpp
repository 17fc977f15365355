/*
 * Tests the charge line that the hammer and the sword share, then what only the hammer does. The
 * charge is a negative number: building up lowers it from its empty value to kFull, and a dash
 * raises it again. A release at full charge starts the dash, and a spent charge sets
 * zeroAtteintGaz, which stays set until the line is full once more. Because a timer keeps calling
 * recupstate from creation on, tests that need an exact charge cancel it before they set
 * Propulsion.
 */
#include <gtest/gtest.h>

#include "fighter/balance.h"
#include "weapons/framework/teleportable.h"
#include "weapons/legacy/hammer.h"
#include "weapons/legacy/legacy_fixture.h"
#include "weapons/legacy/sword.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

// What the hammer and the sword share, as a table: the charge each build-up call adds, the
// charge a dash step spends and the charge's empty value.
struct ChargeCase {
  // Serves both as the name to mount and as the suffix of the test's name.
  const char* name;
  float step;
  float drain;
  float empty;
};
// Nine calls bring the hammer to -3.15 and the sword to -3.2208, ten to -3.5 and -3.472. kFull has
// to lie between the ninth and the tenth value of both, so a change to a step or an empty value
// can break the ten-call rule.
constexpr ChargeCase kCharges[] = {{"hammer", 0.35f, 0.07f, 0}, {"sword", 0.2512f, 0.0505f, -0.96f}};

// The weapon's type is known only once the parameter is read, so the fixture is built on Component
// and finds the script itself.
class ChargeLineTest : public LegacyFixture<Component>, public ::testing::WithParamInterface<ChargeCase> {
 protected:
  // Two views of one script: line reaches the shared charge, owner the timer and the cast back to
  // the weapon's own type.
  ChargeLine* line = nullptr;
  Component* owner = nullptr;
  void SetUp() override {
    WeaponFixture::SetUp();
    GameObject* root = mount_root(GetParam().name, 0);
    ASSERT_TRUE(root);
    if (auto* h = root->get_component_in_children<Hammer>(true)) {
      line = h;
      owner = h;
    } else if (auto* s = root->get_component_in_children<Sword>(true)) {
      line = s;
      owner = s;
    }
    ASSERT_TRUE(line);
  }
  void recharge() {
    // The static cast relies on SetUp, which accepts no type but these two.
    if (auto* h = dynamic_cast<Hammer*>(owner)) h->recupstate();
    else static_cast<Sword*>(owner)->recupstate();
  }
  // A full charge after the warm-up, with the timed build-up stopped so that each step's
  // charge is the dash's alone.
  void full_and_quiet() {
    stick({}, false, 101);
    owner->cancel_invoke("recupstate");
    line->Propulsion = ChargeLine::kFull;
  }
  // The line's second point carries the charge as its y, so the drawn length can be compared with
  // Propulsion directly.
  float drawn() const { return line->SwordCharge->get_position(1).y; }
};

TEST_P(ChargeLineTest, TenCallsFromEmptyFillTheLine) {
  const ChargeCase c = GetParam();
  owner->cancel_invoke("recupstate");
  EXPECT_FLOAT_EQ(line->Propulsion, c.empty);
  for (int i = 0; i < 9; ++i) recharge();
  EXPECT_GT(line->Propulsion, ChargeLine::kFull);
  EXPECT_NEAR(line->Propulsion, c.empty - 9 * c.step, 1e-4f);
  recharge();
  EXPECT_LE(line->Propulsion, ChargeLine::kFull);
  EXPECT_FLOAT_EQ(drawn(), line->Propulsion);
  recharge();
  EXPECT_FLOAT_EQ(line->Propulsion, ChargeLine::kFull);  // set to full, not past it
}

TEST_P(ChargeLineTest, TheTimedBuildUpFillsTheLineAtItsTenthCall) {
  // First call 0.7 s after creation, then every 0.4 s: the tenth at 4.3 s.
  stick({}, false, 214);
  // The tenth call falls on step 215 (4.3 s at 50 steps a second), so the checks stand at steps
  // 214 and 216.
  EXPECT_GT(line->Propulsion, ChargeLine::kFull);
  stick({}, false, 2);
  EXPECT_LE(line->Propulsion, ChargeLine::kFull);
}

TEST_P(ChargeLineTest, AReleaseWithoutAFullChargeOnlyClearsTheAim) {
  stick({}, false, 101);
  owner->cancel_invoke("recupstate");
  // Full lies downward, so adding 0.01 leaves the charge just short of it.
  line->Propulsion = ChargeLine::kFull + 0.01f;
  stick({1, 0}, true);
  stick({}, false);
  EXPECT_EQ(line->RecupHit, 0);
  EXPECT_FALSE(line->Gaz->active_self());
  EXPECT_EQ(line->sk.direction, Vec2{});
}

TEST_P(ChargeLineTest, AFullChargeDashesAlongTheReleaseFor71StepsWhateverTheStick) {
  const ChargeCase c = GetParam();
  full_and_quiet();
  stick({1, 0}, true);
  EXPECT_EQ(line->Powerhit, (Vec2{2, 0}));  // twice the raw aim
  stick({}, false);
  EXPECT_EQ(line->RecupHit, ChargeLine::kDash);
  EXPECT_TRUE(line->Gaz->active_self());
  // The stick is turned straight up during the dash; any y in the aim before step 72 means that
  // the stick got through.
  stick({0, 1}, true);
  EXPECT_EQ(line->RecupHit, 99);
  EXPECT_NEAR(line->Propulsion, ChargeLine::kFull + c.drain, 1e-5f);
  EXPECT_FLOAT_EQ(drawn(), line->Propulsion);
  for (int i = 1; i < 71; ++i) {
    stick({0, 1}, true);
    EXPECT_EQ(line->sk.direction.y, 0) << "step " << i + 1;
  }
  // The drain brings either weapon from full to empty within 50 steps, well before the dash's 71
  // are over.
  line->zeroAtteintGaz = false;  // keep the stick's aim from being cleared by a spent charge
  stick({0, 1}, true);
  EXPECT_EQ(line->sk.direction, (Vec2{0, 1}));
}

TEST_P(ChargeLineTest, TheDashEndsWhenTheChargeRunsDown) {
  const ChargeCase c = GetParam();
  full_and_quiet();
  stick({1, 0}, true);
  stick({}, false);
  // One drain step is larger than 0.01, so the first step carries the charge past empty and the
  // second one notices it, clamps it and ends the dash.
  line->Propulsion = c.empty - 0.01f;
  stick({}, false);
  EXPECT_FALSE(line->zeroAtteintGaz);
  stick({}, false);
  EXPECT_TRUE(line->zeroAtteintGaz);
  EXPECT_FLOAT_EQ(line->Propulsion, c.empty);
  EXPECT_EQ(line->Powerhit, Vec2{});
  EXPECT_FALSE(line->Gaz->active_self());
}

TEST_P(ChargeLineTest, TheLegsGetTheWeaponMoveButNoneWhileRecharging) {
  stick({1, 0}, true, 2);
  EXPECT_EQ(pd->jambes[0]->WeaponMoove, (Vec2{2, 0}));
  EXPECT_EQ(pd->jambes[1]->WeaponMoove, (Vec2{2, 0}));
  owner->cancel_invoke("recupstate");
  line->zeroAtteintGaz = true;
  // Still short of full, otherwise the step would clear zeroAtteintGaz and the recharge would be
  // over. At this charge the sword already moves the legs again and the hammer does not; at -3.0
  // neither does.
  line->Propulsion = -3.2f;  // recharging, past the sword's -3.1
  stick({1, 0}, true, 2);
  const bool sword = dynamic_cast<Sword*>(owner) != nullptr;
  EXPECT_EQ(pd->jambes[0]->WeaponMoove, (sword ? Vec2{2, 0} : Vec2{}));
  line->Propulsion = -3.0f;
  stick({1, 0}, true, 2);
  EXPECT_EQ(pd->jambes[0]->WeaponMoove, Vec2{});
}

TEST_P(ChargeLineTest, AFullChargeRecoloursTheLine) {
  owner->cancel_invoke("recupstate");
  line->zeroAtteintGaz = true;
  // White first, so that a line which was never recoloured cannot pass.
  line->SwordCharge->start_color = Color::white();
  line->Propulsion = ChargeLine::kFull;
  stick({}, false);
  EXPECT_FALSE(line->zeroAtteintGaz);
  const bool sword = dynamic_cast<Sword*>(owner) != nullptr;
  if (sword) EXPECT_EQ(line->SwordCharge->start_color, static_cast<Sword*>(owner)->SwordColor[0]);
  else EXPECT_EQ(line->SwordCharge->start_color, static_cast<Hammer*>(owner)->Base);
}

INSTANTIATE_TEST_SUITE_P(Weapons, ChargeLineTest, ::testing::ValuesIn(kCharges),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- hammer ----

struct HammerTest : LegacyFixture<Hammer> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("hammer", 0);
  }
  // Arms the hammer, stops the timed build-up and releases a full charge to the right. It runs its
  // own 101 steps, so a test that rested before calling it has waited twice.
  void hit() {
    rest(101);
    script->cancel_invoke("recupstate");
    script->Propulsion = ChargeLine::kFull;
    fire({1, 0});
  }
};

TEST_F(HammerTest, TheHitWidensTheHandleAndHoldsTheTorsoFor60Steps) {
  hit();
  ASSERT_EQ(script->RecupHit, ChargeLine::kDash);
  EXPECT_EQ(script->effectDur, 60);
  EXPECT_EQ(script->handleBox->size(), (Vec2{6.08f, 1}));
  EXPECT_EQ(script->corps->constraints(), Constraints::FreezeRotation);
  EXPECT_EQ(script->corps_sec->constraints(), Constraints::FreezeRotation);
  EXPECT_EQ(script->SwordCharge->start_color, (Color{0.8f, 0, 0, 1}));  // the red side
  // The widened handle and the held torso last through step 59 and are both undone on step 60.
  rest(59);
  EXPECT_EQ(script->handleBox->size(), (Vec2{6.08f, 1}));
  rest(1);
  EXPECT_EQ(script->handleBox->size(), (Vec2{2.13f, 1}));
  EXPECT_EQ(script->corps->constraints(), Constraints::None);
}

TEST_F(HammerTest, OnTheGroundTheHitThrowsTheFighterAlongIt) {
  rest(101);
  ASSERT_EQ(pd->DirectionHaut, 1);
  const float before = script->corps->velocity().x;
  hit();
  EXPECT_GT(script->corps->velocity().x - before, 5);
}

// One contact and its expected outcome. kind_body is the value wanted in the script's type field,
// and it is read only when the contact pulls.
struct PullCase {
  const char* what;
  bool during_hit;
  bool pulls;
  bool kind_body;
};
class HammerPull : public HammerTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(HammerPull, PullsAStruckFighterOrItsWeaponOnlyDuringTheHit) {
  const PullCase c = GetParam();
  if (c.during_hit) hit();
  GameObject* struck = nullptr;
  const std::string what = c.what;
  if (what == "body") struck = opponent->corpsR->game_object();
  if (what == "weapon" || what == "portable weapon") {
    // Hung under the opponent's hand, so that the hammer can find the fighter from the weapon it
    // struck. The teleportable component alone makes the same object one that is not pulled.
    struck = engine().create_object("TheirWeapon", opponent->mainsR[0]->game_object());
    struck->set_tag(strings::kTagWeapon);
    if (what == "portable weapon") struck->add_component<teleportable>();
  }
  if (what == "ground") struck = engine().create_object("Ground");
  Collision2D contact;
  contact.game_object = struck;
  script->on_collision_enter(contact);
  EXPECT_EQ(script->frappe, c.pulls);
  if (c.pulls) {
    EXPECT_EQ(script->type, c.kind_body);
    EXPECT_EQ(script->corpAutre.get(), opponent->CharData.get());
    // The pull is used up by a single step.
    rest(1);
    EXPECT_FALSE(script->frappe);
  }
}
INSTANTIATE_TEST_SUITE_P(Contacts, HammerPull,
                         ::testing::Values(PullCase{"body", true, true, true}, PullCase{"weapon", true, true, false},
                                           PullCase{"portable weapon", true, false, false},
                                           PullCase{"ground", true, false, false}, PullCase{"body", false, false, false}));

struct AngleCase {
  Vec2 a, b;
  float degrees;
};
class HammerAngle : public ::testing::TestWithParam<AngleCase> {};
TEST_P(HammerAngle, IsTheAngleBetweenOrZero) {
  EXPECT_NEAR(Hammer::angle_between(GetParam().a, GetParam().b), GetParam().degrees, 1e-3f);
}
// A vector without length has no direction, so the answer is 0. The last two cases bracket the
// cutoff: at right angles, lengths of 3e-8 still count as nothing, while 1e-7 gives the true 90
// degrees.
INSTANTIATE_TEST_SUITE_P(Cases, HammerAngle,
                         ::testing::Values(AngleCase{{1, 0}, {0, 1}, 90}, AngleCase{{1, 0}, {1, 0}, 0},
                                           AngleCase{{2, 0}, {-1, 0}, 180}, AngleCase{{1, 0}, {}, 0},
                                           AngleCase{{3e-8f, 0}, {0, 3e-8f}, 0}, AngleCase{{1e-7f, 0}, {0, 1e-7f}, 90}));

}  // namespace
