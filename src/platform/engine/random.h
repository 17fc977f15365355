// The run's one seeded generator. Every random draw of the game goes through it, so a seed
// gives the same match every run.
#pragma once

#include <cstdint>
#include <random>

namespace hf {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { set_seed(seed); }
  void set_seed(uint64_t seed) {
    seed_ = seed;
    gen_.seed(seed);
  }
  uint64_t seed() const { return seed_; }
  // Integers a to b - 1; a when b <= a.
  int range(int a, int b);
  // Floats from a to b, either end included.
  float range(float a, float b);
  // Uniform in [0, 1].
  float value();

 private:
  uint64_t seed_ = 1;
  std::mt19937_64 gen_;
};

// The engine's generator (see Engine::random()).
Random& rng();

}  // namespace hf
