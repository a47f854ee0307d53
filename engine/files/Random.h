#pragma once
// The one seedable random generator of the whole game. Our own fixed algorithm, so the same
// seed gives the same sequence on every compiler and build (the save files depend on it):
//   - seeding: splitmix64 run from the seed fills the two 64-bit state words;
//   - stepping: xoroshiro128+ (rotations 24, 16, 37), result s0 + s1;
//   - next(): the top 53 bits of one step times 2^-53, in [0, 1);
//   - range(m, n): floor(m + next() * (n - m + 1)), so [m, n] inclusive;
//   - nextU32(): the top 32 bits of one step.
#include <cstdint>

#include "core/Engine.h"

namespace eng {

class Random {
 public:
  explicit Random(Engine&) { seed(0); }
  Random() { seed(0); }
  void seed(uint64_t s);
  uint64_t next64();
  uint32_t nextU32();
  double next();               // [0, 1)
  int range(int m, int n);     // integer in [m, n], inclusive (the bounds may come in any order)
  int upTo(int n) { return range(1, n); }  // [1, n]

 private:
  uint64_t state_[2];
};

inline Random& random() { return Engine::current().service<Random>(); }

}  // namespace eng
