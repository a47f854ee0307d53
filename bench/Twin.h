#pragma once
// Twins: two ways of doing the same work, run alternately in one process (which one goes first
// swaps every round), so a loaded machine slows both alike and their ratio stays meaningful.
// The benchmark's own time is ours; the counters give both times and the ratio ours/theirs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace bench {

class Twin {
 public:
  template <class Ours, class Theirs>
  void round(benchmark::State& state, Ours&& ours, Theirs&& theirs) {
    double a = 0, b = 0;
    if (rounds_ % 2 == 0) {
      a = seconds(ours);
      b = seconds(theirs);
    } else {
      b = seconds(theirs);
      a = seconds(ours);
    }
    ours_ += a;
    theirs_ += b;
    ++rounds_;
    state.SetIterationTime(a);
  }

  // Counters ours_ms, theirs_ms (mean per round) and ratio, labelled with `what`.
  void report(benchmark::State& state, const std::string& what) const {
    if (rounds_ == 0) return;
    const double ratio = theirs_ > 0 ? ours_ / theirs_ : 0;
    state.counters["ours_ms"] = 1e3 * ours_ / rounds_;
    state.counters["theirs_ms"] = 1e3 * theirs_ / rounds_;
    state.counters["ratio"] = ratio;
    char label[160];
    std::snprintf(label, sizeof label, "%s %.3f", what.c_str(), ratio);
    state.SetLabel(label);
  }

 private:
  template <class F>
  static double seconds(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  double ours_ = 0, theirs_ = 0;
  long rounds_ = 0;
};

}  // namespace bench
