#include "sources/camera/camera.h"

#include <cmath>

#include "files/Random.h"

namespace tiptoe {

namespace {
struct Made : camera {
  Made(double w, double h) : camera(w, h) {}
};

// A random number in [-s, s] in steps of 0.0001.
double fineJolt(double s) {
  double w = std::floor(std::fabs(s) * 10000);
  // The same draw as Random::range, kept in doubles so a large strength cannot overflow.
  double k = std::floor(-w + eng::random().next() * (2 * w + 1));
  return k / 10000;
}
}  // namespace

std::shared_ptr<camera> camera::create(double width, double height) {
  return std::make_shared<Made>(width, height);
}

void camera::shake2(double strength, int ticks) {
  if (!std::isfinite(strength)) strength = 10;
  auto s = std::make_shared<double>(strength);
  startShake(ticks, false, [s, ticks](int fired) {
    Offsets o{fineJolt(*s), fineJolt(*s)};
    double done = static_cast<double>(fired - 1) / ticks;
    *s *= 1 - done * done;
    return o;
  });
}

}  // namespace tiptoe
