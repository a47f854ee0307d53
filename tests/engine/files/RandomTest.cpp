/*
 * Pins down the random generator: exact outputs for fixed seeds, restart on reseeding, and the
 * bounds and evenness of its ranges. Fixed seeds make the statistical checks give the same result
 * on each run.
 */
#include "files/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using eng::Random;

// The save files are scrambled with this generator: these values must never change.
TEST(Random, FirstValuesForFixedSeedArePinned) {
  Random r;
  r.seed(0);
  // splitmix64 from 0 gives E220A8397B1DCDAF, 6E789E6AA1B965F4; the first output is their sum.
  EXPECT_EQ(r.next64(), 0x509946A41CD733A3ull);
  const uint64_t expected[] = {0xD805FCAC6824536Eull, 0xDADC02F3E3CF7BE3ull, 0x622E4DD99D2720E5ull};
  for (uint64_t e : expected) EXPECT_EQ(r.next64(), e);
  EXPECT_DOUBLE_EQ(r.next(), 0.6672337756927338);  // top 53 bits of the fifth output

  r.seed(20140613);
  std::vector<int> bytes;
  for (int i = 0; i < 12; ++i) bytes.push_back(r.range(0, 255));
  EXPECT_EQ(bytes, (std::vector<int>{181, 0, 158, 189, 146, 6, 82, 201, 185, 15, 77, 150}));
}

TEST(Random, ReseedingRestartsTheSequence) {
  Random r;
  r.seed(42);
  std::vector<double> a;
  for (int i = 0; i < 50; ++i) a.push_back(r.next());
  // One more draw moves the state on, so the reseed has to discard it.
  r.range(1, 6);
  r.seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(r.next(), a[i]) << i;
  r.seed(43);
  EXPECT_NE(r.next(), a[0]);
}

TEST(Random, NextStaysInHalfOpenUnitInterval) {
  Random r;
  r.seed(7);
  for (int i = 0; i < 100000; ++i) {
    double v = r.next();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}

TEST(Random, RangeIsInclusiveAndStaysInBounds) {
  struct Case {
    int m, n;
    // False for the full int range, where 20000 draws out of 2^32 values cannot be expected to
    // meet both ends.
    bool hitsBothEnds;
  };
  // {6, 1} gives the ends in reverse order. INT_MIN to INT_MAX holds 2^32 values, a count that
  // overflows 32 bits.
  const Case cases[] = {
      {0, 255, true}, {1, 3, true},          {5, 5, true},       {-3, 2, true},
      {6, 1, true},   {INT_MIN, INT_MAX, false}, {INT_MAX - 1, INT_MAX, true},
  };
  for (const auto& c : cases) {
    Random r;
    r.seed(99);
    int lo = std::min(c.m, c.n), hi = std::max(c.m, c.n);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 20000; ++i) {
      int v = r.range(c.m, c.n);
      ASSERT_GE(v, lo) << c.m << ".." << c.n;
      ASSERT_LE(v, hi) << c.m << ".." << c.n;
      sawLo |= v == lo;
      sawHi |= v == hi;
    }
    if (c.hitsBothEnds) {
      EXPECT_TRUE(sawLo && sawHi) << c.m << ".." << c.n;
    }
  }
}

TEST(Random, RangeIsRoughlyUniform) {
  Random r;
  r.seed(1234);
  int counts[6] = {};
  // upTo(6) gives 1 to 6, hence the shift to an index.
  for (int i = 0; i < 60000; ++i) counts[r.upTo(6) - 1]++;
  // 10000 are expected per value with a standard deviation of about 91, so the margin of 600 is
  // wide.
  for (int c : counts) {
    EXPECT_GT(c, 9400);
    EXPECT_LT(c, 10600);
  }
}
