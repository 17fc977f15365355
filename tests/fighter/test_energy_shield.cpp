#include <gtest/gtest.h>

#include "fighter/energy_shield.h"
#include "platform/engine/engine.h"

using namespace hf;

namespace {
// A shield object on its own: template scale 1, growing 0.5 a step toward 6.
struct ShieldTest : ::testing::Test {
  Engine eng;
  GameObject* obj = nullptr;
  BouclierAbility* shield = nullptr;
  void SetUp() override {
    obj = eng.create_object("Shield");
    shield = obj->add_component<BouclierAbility>();
    shield->growFactor = 0.5f;
    shield->sizeMax = 6;
    steps(1);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) eng.run_step_frame();
  }
  float scale() const { return obj->transform().local_scale().x; }
};
}  // namespace

TEST_F(ShieldTest, GrowsTowardItsMaximumAndCountsStrikesOnlyNearlyGrown) {
  EXPECT_FLOAT_EQ(shield->startScale, 1);
  EXPECT_FLOAT_EQ(scale(), 1.5f);  // the first step already grew it
  // Below five sixths of 6 (5) a strike changes nothing and growth goes on.
  shield->struck();
  EXPECT_FALSE(shield->attackedShield);
  steps(7);  // 5.0: not yet past 5
  EXPECT_FALSE(shield->reachMaxSize);
  steps(1);  // 5.5
  EXPECT_TRUE(shield->reachMaxSize);
  shield->struck();
  EXPECT_FLOAT_EQ(shield->size, 4.5f);
  EXPECT_FLOAT_EQ(scale(), 4.5f);
  steps(10);  // struck once: it never grows again in this life
  EXPECT_FLOAT_EQ(shield->size, 4.5f);
}

TEST_F(ShieldTest, ASwitchOnStartsAgainFromTheTemplateScale) {
  steps(20);
  EXPECT_FLOAT_EQ(shield->size, 6);
  obj->set_active(false);
  obj->set_active(true);
  EXPECT_FLOAT_EQ(shield->size, 1);
  EXPECT_FALSE(shield->reachMaxSize);
  EXPECT_FALSE(shield->attackedShield);
}

TEST_F(ShieldTest, ASmallShieldStruckGoesMirroredAndNeverDegenerate) {
  shield->sizeMax = 0.5f;
  shield->size = 0.5f;
  shield->reachMaxSize = true;
  shield->struck();
  EXPECT_FLOAT_EQ(shield->size, -0.5f);
  EXPECT_FLOAT_EQ(scale(), -0.5f);
  shield->size = 1;
  shield->struck();  // to 0: the object keeps a small positive scale
  EXPECT_FLOAT_EQ(shield->size, 0);
  EXPECT_GT(scale(), 0);
}
