// The generator's random numbers: splitmix64, small, fast and the same on every platform, so that
// a seed gives the same journal everywhere.
#pragma once

#include <cstdint>

namespace ej::generator {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  bool PerMille(int chance) { return Below(1000) < chance; }

 private:
  uint64_t state_;
};

}  // namespace ej::generator
