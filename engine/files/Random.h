#pragma once
// The one seedable random generator of the whole game. Our own algorithm (xorshift-style,
// fixed), so the same seed gives the same sequence on every compiler and build.
#include <cstdint>

#include "core/Engine.h"

namespace eng {

class Random {
 public:
  explicit Random(Engine&) { seed(0); }
  Random() { seed(0); }
  void seed(uint64_t s);
  uint32_t nextU32();
  double next();               // [0, 1)
  int range(int m, int n);     // integer in [m, n], inclusive
  int upTo(int n) { return range(1, n); }  // [1, n]

 private:
  uint64_t state_[2];
};

inline Random& random() { return Engine::current().service<Random>(); }

}  // namespace eng
