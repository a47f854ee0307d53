#pragma once
// Easing curves f(t, d, b, c): elapsed time t (0..d), duration d, start value b, total change c.
// A tween sets its property to f(t, d, b, c) on every step and to f(d, d, b, c) at the end, so a
// curve may end somewhere other than b + c. The game passes its own curves the same way.
#include <functional>

namespace eng {

using Easing = std::function<double(double t, double d, double b, double c)>;

namespace easing {
double linear(double t, double d, double b, double c);
double inQuad(double t, double d, double b, double c);
double outQuad(double t, double d, double b, double c);
double inOutQuad(double t, double d, double b, double c);
double inCubic(double t, double d, double b, double c);
double outCubic(double t, double d, double b, double c);
double inOutCubic(double t, double d, double b, double c);
double inSine(double t, double d, double b, double c);
double outSine(double t, double d, double b, double c);
double inOutSine(double t, double d, double b, double c);
double inBounce(double t, double d, double b, double c);
double outBounce(double t, double d, double b, double c);
double outInBounce(double t, double d, double b, double c);
double inExpo(double t, double d, double b, double c);
double outExpo(double t, double d, double b, double c);
}  // namespace easing

}  // namespace eng
