// The first-generation weapons as a player reaches them: by name on the command line.
#include <gtest/gtest.h>

#include "app/run_binary.h"

using hf::testing::run_game;

namespace {

TEST(LegacyFlag, ListsTheNames) {
  auto r = run_game("--list-legacy");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "bow\n");
}

TEST(LegacyFlag, RefusesABadSlotOrName) {
  for (const char* bad : {"0:bow", "5:bow", "1:sword", "1", "bow", "12:bow"}) {
    auto r = run_game(std::string("--legacy ") + bad + " --steps 1");
    EXPECT_EQ(r.exit_code, 2) << bad;
    EXPECT_NE(r.out.find("--legacy needs"), std::string::npos) << bad;
  }
}

}  // namespace
