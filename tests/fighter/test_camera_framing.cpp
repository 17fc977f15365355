/*
 * Checks the framing arithmetic through direct calls on plain numbers, with no engine or match
 * fixture, so each expected value can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "fighter/camera_framing.h"

using namespace hf;
using namespace hf::camera_framing;

// Counts of 1 and 1 appear twice, so the survival flag alone separates kSurvival from kNone.
TEST(CameraFraming, ModeFollowsFightersAndHumans) {
  struct Case {
    bool survival;
    int fighters, humans;
    Mode mode;
  } cases[] = {{true, 1, 1, kSurvival},  {false, 2, 0, kTwoFighters}, {false, 2, 2, kTwoFighters},
               {false, 2, 1, kOneHuman}, {false, 3, 1, kAll},         {false, 4, 0, kAll},
               {false, 1, 1, kNone},     {false, 0, 0, kNone}};
  for (auto c : cases) EXPECT_EQ(select_mode(c.survival, c.fighters, c.humans), c.mode);
}

TEST(CameraFraming, TwoFighterZoomBySpread) {
  EXPECT_FLOAT_EQ(two_fighter_size(kOneHuman, 16.9f), 11.69f);
  EXPECT_FLOAT_EQ(two_fighter_size(kTwoFighters, 16.9f), 11.69f);
  // Ten units more spread add 2 here (0.2 a unit) but 2.5 for kTwoFighters (0.25 a unit).
  EXPECT_NEAR(two_fighter_size(kOneHuman, 26.9f), 13.69f, 1e-4);
  EXPECT_NEAR(two_fighter_size(kTwoFighters, 26.9f), 14.19f, 1e-4);
  // 11.69 is no lower limit: a closer pair zooms in further.
  EXPECT_LT(two_fighter_size(kTwoFighters, 10), 11.69f);
}

TEST(CameraFraming, AllFightersZoomOnAWideScreen) {
  // A 2:1 landscape screen, a box 20 wide and 4 high: half of max(4, 20 x 0.5).
  EXPECT_FLOAT_EQ(all_fighters_size({20, 4}, {0, 0}, 0.5f), 5);
  // Height decides here: 8 + 2 = 10 against (2 + 2) x 0.5 = 2, and half of 10 is 5.
  EXPECT_FLOAT_EQ(all_fighters_size({2, 8}, {2, 2}, 0.5f), 5);
  Box b = bounds_of({{1, 1}, {-3, 2}, {5, -1}});
  EXPECT_EQ(b.size(), (Vec2{8, 3}));
  EXPECT_EQ(b.center(), (Vec2{1, 0.5f}));
}

TEST(CameraFraming, RetargetsTheNearerOpponent) {
  EXPECT_EQ(nearer_opponent({{0, 0}, {3, 0}, {5, 0}}, 0), 1);
  EXPECT_EQ(nearer_opponent({{0, 0}, {4, 0}, {-4, 0}}, 0), 2);  // a tie gives the third
  EXPECT_EQ(nearer_opponent({{0, 0}, {9, 0}, {5, 0}, {2, 0}}, 0), 3);
  EXPECT_EQ(nearer_opponent({{0, 0}, {3, 0}, {0, 3}, {-3, 0}}, 0), -1);  // equal: nothing changes
  // 3 beats 3.1 by only 0.1, less than the margin of 1.
  EXPECT_EQ(nearer_opponent({{0, 0}, {3, 0}, {3.1f, 0}, {9, 0}}, 1), -1);  // within the margin
  EXPECT_EQ(nearer_opponent({{0, 0}, {1, 0}}, 0), -1);
}

TEST(CameraFraming, CloseUpZoomsInAndStopsAtItsFloor) {
  EXPECT_NEAR(close_up_first(20), 20 - 2.1f, 1e-5);
  // A size already below the floor is raised to 11.
  EXPECT_FLOAT_EQ(close_up_first(10), 11);
  EXPECT_NEAR(close_up_next(20), 20 - 0.405f, 1e-5);
  EXPECT_FLOAT_EQ(close_up_next(11), 11);
}
