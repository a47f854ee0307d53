#include "files/Random.h"

#include <cmath>
#include <utility>

namespace eng {
namespace {
uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed(uint64_t s) {
  uint64_t x = s;
  state_[0] = splitmix64(x);
  state_[1] = splitmix64(x);
  // splitmix64 never gives two zero words in a row, but the all-zero state would stick.
  if (state_[0] == 0 && state_[1] == 0) state_[0] = 1;
}

uint64_t Random::next64() {
  uint64_t s0 = state_[0], s1 = state_[1];
  uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = rotl(s1, 37);
  return result;
}

uint32_t Random::nextU32() { return static_cast<uint32_t>(next64() >> 32); }

double Random::next() { return static_cast<double>(next64() >> 11) * 0x1.0p-53; }

int Random::range(int m, int n) {
  if (m > n) std::swap(m, n);
  // In double so that the span of the whole int range does not overflow.
  double span = static_cast<double>(n) - static_cast<double>(m) + 1.0;
  double v = std::floor(static_cast<double>(m) + next() * span);
  if (v > n) v = n;  // guards the rounding of m + x*span at the very top of [0, 1)
  return static_cast<int>(v);
}

}  // namespace eng
