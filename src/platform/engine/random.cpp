#include "platform/engine/random.h"

#include "platform/engine/engine.h"

namespace hf {

int Random::range(int a, int b) {
  if (b <= a) return a;
  // Rejection sampling keeps the draw uniform and the same on every standard library.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  do v = gen_(); while (v >= limit);
  return static_cast<int>(a + static_cast<int64_t>(v % span));
}

float Random::value() {
  // 24 random bits over [0, 2^24 - 1] so that both ends can come out.
  return static_cast<float>(gen_() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

Random& rng() { return engine().random(); }

}  // namespace hf
