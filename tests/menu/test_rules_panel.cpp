/*
 * Checks how the rules panel turns bar positions into rule values, and how rules travel between
 * GameManager, the panel's rows and Prefs. Param() opens the panel and one step runs before its
 * ParamManager is used; returnParam() stores the flags on the way out.
 */
#include "menu/param_manager.h"
#include "core/store_keys.h"
#include "menu_fixture.h"
#include "platform/ui/slider.h"

using namespace hf;
using hf::testing::MenuFixture;

TEST(RulesSliders, DamageStepsOfATenthRoundHalvesToEven) {
  struct Case {
    float v, damage;
  };
  // The bar spans 0 to 5 in tenths, with ties going to the even tenth: 0.05 gives 0.25 and so 0.2,
  // while 0.07 gives 0.35 and so 0.4.
  for (const Case& c : {Case{0, 0}, Case{0.05f, 0.2f}, Case{0.07f, 0.4f}, Case{0.2f, 1}, Case{0.5f, 2.5f}, Case{1, 5}})
    EXPECT_FLOAT_EQ(damage_of_slider(c.v), c.damage) << c.v;
}

TEST_F(MenuFixture, TheRulesSlidersMapOntoTheirRanges) {
  open_menu();
  mode(&MenuManager::Player2Button);
  mm->Param();
  steps(1);
  ParamManager* pm = mm->ParamPanel->get_component<ParamManager>();
  struct Case {
    float v, jump_time, jump_force;
  };
  // Time is 5 + 50v and force 50 + 250v, so 0.1 gives 10 and 75.
  for (const Case& c : {Case{0, 5, 50}, Case{1, 55, 300}, Case{0.5f, 30, 175}, Case{0.1f, 10, 75}}) {
    pm->JumpTimebar->set_value(c.v);
    pm->JumpForcebar->set_value(c.v);
    EXPECT_FLOAT_EQ(gm->jumpTime, c.jump_time) << c.v;
    EXPECT_FLOAT_EQ(gm->jumpForce, c.jump_force) << c.v;
    EXPECT_EQ(pm->JumpTime[0]->text, rule_text(c.jump_time));
  }
  pm->DamMultbar->set_value(0.07f);
  EXPECT_FLOAT_EQ(gm->damageMult, 0.4f);
  EXPECT_EQ(pm->DamMult[0]->text, "x0.4");
}

TEST_F(MenuFixture, TheRulesRowsShowTheFlagsAndDefaultsRestoreThem) {
  open_menu();
  mode(&MenuManager::Player2Button);
  gm->Damage = true;
  gm->EnergyShield = true;
  gm->Gravity = false;
  gm->jumpTime = 80;  // out of the bar's range: the refresh clamps it
  mm->Param();
  steps(1);
  ParamManager* pm = mm->ParamPanel->get_component<ParamManager>();
  // This row is the inverse of its flag: with Damage on, instant KO reads OFF. The shield and
  // gravity rows follow their flags directly.
  EXPECT_EQ(pm->instantKo->text, "OFF");
  EXPECT_TRUE(shown(pm->iconKoOff));
  EXPECT_TRUE(shown(pm->ON_OFF_D[1]));
  EXPECT_EQ(pm->energyShieldOn->text, "ON");
  EXPECT_TRUE(shown(pm->ON_OFF_S[0]));
  EXPECT_TRUE(shown(pm->iconShieldOff));
  EXPECT_EQ(pm->gravityOn->text, "OFF");
  pm->refreshParam();  // the listeners are in place now
  EXPECT_FLOAT_EQ(gm->jumpTime, 55);
  pm->defaultSettings();
  EXPECT_FALSE(gm->Damage);
  EXPECT_FALSE(gm->EnergyShield);
  EXPECT_TRUE(gm->Gravity);
  EXPECT_FALSE(gm->bulletColWall);
  EXPECT_FLOAT_EQ(gm->damageMult, 1);
  EXPECT_FLOAT_EQ(gm->jumpTime, 30);
  EXPECT_FLOAT_EQ(gm->jumpForce, 175);
  mm->returnParam();
  EXPECT_EQ(Prefs::get_int(strings::kKeyRules, -1), 1) << "stored on the way back: gravity only";
  EXPECT_EQ(gm->Mode, 2);
}
