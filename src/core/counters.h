// Stored totals (gold, experience, games played, the advert counters) change only through
// these: a total at its type's bound stays there instead of wrapping round to the other end,
// and no arithmetic on it overflows.
#pragma once

#include <limits>

namespace hf {

inline int saturating_add(int total, int amount) {
  int out;
  if (__builtin_add_overflow(total, amount, &out))
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  return out;
}

inline int saturating_sub(int total, int amount) {
  int out;
  if (__builtin_sub_overflow(total, amount, &out))
    return amount < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  return out;
}

}  // namespace hf
