#pragma once
// Twins: two ways of doing the same work, run alternately in one process (which one goes first
// swaps every round), so a loaded machine slows both alike and their ratio stays meaningful.
// The benchmark's own time is ours; the counters give both times and the ratio ours/theirs.
// Beside the wall time, each side's CPU time over all the process's threads (the software
// rasteriser's included) is summed: on a machine crowded with other work the wall times
// swing with the scheduler, the work done much less. The calling thread's own CPU time is
// kept apart too: what the API calls cost there, while the software rasteriser's threads
// account for the rest.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace bench {

class Twin {
 public:
  template <class Ours, class Theirs>
  void round(benchmark::State& state, Ours&& ours, Theirs&& theirs) {
    Times a, b;
    if (rounds_ % 2 == 0) {
      a = seconds(ours);
      b = seconds(theirs);
    } else {
      b = seconds(theirs);
      a = seconds(ours);
    }
    ours_ += a.wall;
    theirs_ += b.wall;
    oursCpu_ += a.cpu;
    theirsCpu_ += b.cpu;
    oursMain_ += a.mainThread;
    theirsMain_ += b.mainThread;
    ++rounds_;
    state.SetIterationTime(a.wall);
  }

  // Counters ours_ms, theirs_ms (mean per round) and ratio, labelled with `what`; the CPU
  // times' ratio as cpu_ratio, and the calling thread's CPU time per round as ours_main_ms and
  // theirs_main_ms.
  void report(benchmark::State& state, const std::string& what) const {
    if (rounds_ == 0) return;
    const double ratio = theirs_ > 0 ? ours_ / theirs_ : 0;
    state.counters["ours_ms"] = 1e3 * ours_ / rounds_;
    state.counters["theirs_ms"] = 1e3 * theirs_ / rounds_;
    state.counters["ratio"] = ratio;
    state.counters["cpu_ratio"] = theirsCpu_ > 0 ? oursCpu_ / theirsCpu_ : 0;
    state.counters["ours_main_ms"] = 1e3 * oursMain_ / rounds_;
    state.counters["theirs_main_ms"] = 1e3 * theirsMain_ / rounds_;
    char label[160];
    std::snprintf(label, sizeof label, "%s %.3f", what.c_str(), ratio);
    state.SetLabel(label);
  }

 private:
  struct Times {
    double wall = 0, cpu = 0, mainThread = 0;
  };
  static double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
  }
  template <class F>
  static Times seconds(F&& f) {
    const double c0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID), m0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    auto t0 = std::chrono::steady_clock::now();
    f();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
            cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - c0, cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - m0};
  }
  double ours_ = 0, theirs_ = 0, oursCpu_ = 0, theirsCpu_ = 0, oursMain_ = 0, theirsMain_ = 0;
  long rounds_ = 0;
};

}  // namespace bench
