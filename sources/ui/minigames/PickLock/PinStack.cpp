/*
 * Builds a pin stack and keeps its look in step with its height. The pictures are parented to the
 * stack, but the spring lives in a separate layer, so it does not travel with the pins. goUp and
 * goDown stop the running tween and start a new one, which changes only y. step then derives
 * isOpen, the tint and the spring's length from that y, so it has to run again after y changes.
 */
#include "sources/ui/minigames/PickLock/PinStack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "anim/Tween.h"
#include "sources/ui/minigames/PickLock/Layout.h"

namespace tiptoe::picklock {

namespace {

void tint(eng::Image& image, bool onLine) { eng::setFillColor(image, 1, onLine ? 1.0f : 0.9f, onLine ? 1.0f : 0.9f); }

}  // namespace

std::shared_ptr<PinStack> PinStack::create(eng::Group* panel, eng::Group* springLayer, int n) {
  auto stack = eng::make<PinStack>(panel);
  stack->name = "pinStack" + std::to_string(n);
  stack->number = n;
  const std::string folder = "images/picklock/";
  stack->plug = eng::newImage(stack.get(), folder + std::to_string(n) + "-2.png");
  stack->plug->anchorY = 0;
  stack->plug->y = -kPinOverlapPx;
  stack->driverPin = eng::newImage(stack.get(), folder + std::to_string(n) + "-1.png");
  stack->driverPin->anchorY = 1;
  stack->driverPin->y = kPinOverlapPx;
  // step reddens the pins only when they leave the line, so a new stack needs its starting tint
  // here.
  tint(*stack->plug, false);
  tint(*stack->driverPin, false);
  stack->xScale = stack->yScale = kPictureScale;

  stack->spring = eng::newImage(springLayer, folder + "sprezyna.png");
  stack->spring->anchorY = 0;
  stack->spring->x = kStackX[n - 1];
  stack->spring->y = kSpringTopY;
  stack->spring->xScale = stack->spring->yScale = kPictureScale;

  stack->minY = kBaseY - stack->keyPinLength();
  stack->maxY = stack->minY - kTravel;
  stack->targetY = kShearY;
  stack->x = kStackX[n - 1];
  stack->y = stack->minY;
  stack->step();
  return stack;
}

float PinStack::keyPinLength() const { return kPictureScale * plug->height(); }
float PinStack::driverPinLength() const { return kPictureScale * driverPin->height(); }
float PinStack::pinEndY() const { return y + keyPinLength(); }

void PinStack::moveTo(float to, float speed) {
  // The time comes from the distance still to go, which keeps the speed constant: 30 units at 10 a
  // second take 3000 ms, the last 5 only 500 ms.
  eng::TweenOptions o = eng::TweenOptions::over(std::abs(to - y) * 1000.0 / speed);
  o.set(eng::TweenProp::y, to);
  eng::transition().to(shared_from_this(), o);
}

void PinStack::goUp(float speed) {
  // Stopping comes before unlocking, so a locked stack starts its rise from exactly the shear
  // line.
  stop();
  isLocked = false;
  moveTo(maxY, speed);
}

void PinStack::goDown(float speed) {
  stop();
  moveTo(minY, speed);
}

void PinStack::stop() {
  eng::transition().cancel(this);
  if (isLocked) y = targetY;
}

void PinStack::step() {
  const float d = std::abs(y - targetY);
  if (d <= kOnLine) {
    tint(*plug, true);
    tint(*driverPin, true);
    isOpen = true;
  } else if (isOpen) {
    tint(*plug, false);
    tint(*driverPin, false);
    isOpen = false;
  }
  const float bottom = y - driverPinLength() + kSpringOverlap;
  // With the joint at -20 and a driver pin 30 units long, bottom is -44 and the spring 96 units
  // long. The clamp keeps the scale from going negative and flipping the picture.
  const float length = std::max(bottom - kSpringTopY, 0.0f);
  if (spring->height() > 0) spring->yScale = length / spring->height();
}

}  // namespace tiptoe::picklock
