#pragma once
// The countdown label: seconds left with two decimals, counted down on frame time while it is
// started (the app-wide pause does not stop it). At 0 it stops itself and calls timeIsUp, once
// per run to 0. It lives on the stage; removing it stops its frame listener and its tweens.
#include <functional>
#include <memory>
#include <optional>

#include "render/Factories.h"

namespace tiptoe {

class CountdownTimer : public eng::Group {
 public:
  // At (x, y), scaled, holding `seconds`, stopped; the label reads "timer" until the first count.
  static std::shared_ptr<CountdownTimer> create(float x, float y, float scale, double seconds);

  eng::TextPtr label;
  double time = 0;  // seconds left
  bool working = false;

  void start() { working = true; }
  void stop() { working = false; }
  void update(double elapsedSeconds);
  // Grows the label to `scale` and back, each way over `ms`, without end.
  void pulse(float scale, double ms);
  std::function<void(CountdownTimer&)> timeIsUp = [](CountdownTimer&) {};

 private:
  void onFrame(double eventTimeMs);
  void pulseOnce(float scale, double ms);
  std::optional<double> previousFrame_;
};

}  // namespace tiptoe
