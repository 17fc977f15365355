/*
 * Checks at the edges of int that a sum or difference of a total and an amount stops at INT_MIN or
 * INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/counters.h"

using namespace hf;

TEST(Counters, TotalsStopAtTheirBoundsInsteadOfWrapping) {
  // INT_MIN has no positive counterpart in int, so subtracting it is a case of its own: 5 -
  // INT_MIN stops at INT_MAX, while -5 - INT_MIN fits as INT_MAX - 4.
  const struct {
    int total, amount, sum, difference;
  } cases[] = {
      {10, 5, 15, 5},
      {INT_MAX, 5, INT_MAX, INT_MAX - 5},
      {INT_MAX - 4, 5, INT_MAX, INT_MAX - 9},
      {INT_MAX - 5, 5, INT_MAX, INT_MAX - 10},
      {INT_MIN, -1, INT_MIN, INT_MIN + 1},
      {INT_MIN, 3, INT_MIN + 3, INT_MIN},
      {5, INT_MIN, INT_MIN + 5, INT_MAX},
      {-5, INT_MIN, INT_MIN, INT_MAX - 4},
  };
  for (auto& c : cases) {
    EXPECT_EQ(saturating_add(c.total, c.amount), c.sum) << c.total << " + " << c.amount;
    EXPECT_EQ(saturating_sub(c.total, c.amount), c.difference) << c.total << " - " << c.amount;
  }
}
