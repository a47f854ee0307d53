/*
 * Runs a lock-picking panel in which the player lifts pin stacks one at a time with a pick. The up
 * button raises and drops the current stack; the side buttons settle it and move the pick to a
 * neighbour. Once all stacks are open, a side button starts the ending: the pick withdraws, and
 * after a delay the bolt slides, the gears turn, openCallback runs and the panel hides. Meanwhile
 * update steps the stacks and keeps the pick under the current one, except while the pick is
 * sliding by itself.
 */
#include "sources/ui/minigames/PickLock/Game.h"

#include <numbers>
#include <string>

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/base/customTimer.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/PickLock/Layout.h"
#include "sources/ui/minigames/PickLock/PinStack.h"

namespace tiptoe::picklock {

namespace {

eng::ImagePtr part(eng::Group* parent, const std::string& file, float x, float y) {
  auto image = eng::newImage(parent, std::string(Game::kFolder) + file);
  image->xScale = image->yScale = kPictureScale;
  image->x = x;
  image->y = y;
  return image;
}

// The turn of a gear whose rim travels `distance` units.
double gearTurn(float distance, float radius) { return distance / (2 * std::numbers::pi * radius) * 360; }

}  // namespace

// isMoving makes update leave the pick alone, or it would overwrite the tween's x and y in each
// frame. With staysThere the flag is not cleared, so the pick remains where the slide ends instead
// of jumping back to the current stack.
void Pick::slide(float toX, float toY, bool staysThere) {
  auto& tw = eng::transition();
  tw.cancel(this);
  isMoving = true;
  auto o = eng::TweenOptions::over(kPickMoveMs, eng::easing::inOutQuad).set(eng::TweenProp::x, toX).set(eng::TweenProp::y, toY);
  if (!staysThere) {
    o.onComplete = [](const eng::DisplayPtr& target) { std::static_pointer_cast<Pick>(target)->isMoving = false; };
  }
  tw.to(shared_from_this(), o);
}

void Pick::goTo(float toX, float toY) { slide(toX, toY, false); }
void Pick::goTo2(float toX, float toY) { slide(toX, toY, true); }

std::shared_ptr<Game> Game::create(eng::ParentRef parent, float x, float y) {
  auto game = eng::make<Game>(parent.group);
  game->name = "PickLock";
  // The panel outlives its fade-out, so a later show finds the stacks and the pick as they were
  // left.
  game->setStyle({.linearFades = false, .removeWhenHidden = false});
  eng::Group* self = game.get();
  std::weak_ptr<Game> weak = game;
  game->makeBackdrop(kBackdropAlpha, true);

  part(self, "MECHANIZM.png", 0, 0);
  game->bolt = eng::make<Bolt>(self);
  game->bolt->x = kBoltX;
  game->bolt->y = kBoltY;
  game->boltPicture = part(game->bolt.get(), "ZAMEK.png", 0, 0);
  game->leftGear = part(self, "KOLKO1.png", kLeftGear.x, kLeftGear.y);
  game->rightGear = part(self, "KOLKO2.png", kRightGear.x, kRightGear.y);
  game->middleGear = part(self, "KOLKO3.png", kMiddleGear.x, kMiddleGear.y);

  auto springs = eng::newGroup(self);
  for (int n = 1; n <= kStacks; ++n) game->plugs[n - 1] = PinStack::create(self, springs.get(), n);

  game->pick = eng::make<Pick>(self);
  auto tool = eng::newImage(game->pick.get(), std::string(kFolder) + "WYTRYCH.png");
  // The picture hangs by its top right corner. Its offset is in picture pixels, since the scale is
  // set on the pick's group and applies to the offset too.
  tool->anchorX = 1;
  tool->anchorY = 0;
  tool->x = kPickTipXPx;
  tool->y = kPickTipYPx;
  game->pick->xScale = game->pick->yScale = kPictureScale;
  game->pick->x = kPickStartX;
  game->pick->y = kPickStartY;
  // update goes by this flag while currentStack goes by pick->currentPlug, so the two must name
  // the same stack.
  game->plugs[0]->current = true;

  ButtonOptions up;
  up.radius = kButtonRadius;
  game->upButton = SpriteButton::create(self, kUpX, kUpY, kUpPicture, kPictureScale, false, up);
  game->upButton->pressCallback = [weak] {
    if (auto g = weak.lock()) g->upPressed();
  };
  game->upButton->releaseCallback = [weak] {
    if (auto g = weak.lock()) g->upReleased();
  };
  auto turnButton = [&](const char* picture, float bx, int step) {
    ButtonOptions o;
    o.radius = kButtonRadius;
    o.onClick = [weak, step](BaseButton&) {
      if (auto g = weak.lock()) g->turn(step);
    };
    return SpriteButton::create(self, bx, kTurnY, picture, kPictureScale, false, o);
  };
  game->prevButton = turnButton(kPrevPicture, kPrevX, -1);
  game->nextButton = turnButton(kNextPicture, kNextX, +1);

  game->addFinalizeListener([](eng::DisplayObject&) { eng::log("PickLock::Finalize"); });
  game->alpha = 0;
  game->x = x;
  game->y = y;
  game->implement(game);
  return game;
}

// currentPlug counts from 1, and must stay within 1 to kStacks for this index to hold.
PinStack& Game::currentStack() const { return *plugs[pick->currentPlug - 1]; }

bool Game::canOpen() const {
  for (const auto& stack : plugs)
    if (!stack->isOpen) return false;
  return true;
}

void Game::upPressed() {
  if (isOpen) return;
  currentStack().goUp(kLiftSpeed);
}

void Game::upReleased() {
  if (isOpen) return;
  // A locked stack keeps its height when the button is let go; others sink back at the speed they
  // rose.
  if (!currentStack().isLocked) currentStack().goDown(kLiftSpeed);
}

// Leaves the current stack, locking it if it is open and dropping it otherwise. The win is tested
// only here, so lifting the last stack into place is not enough: a side button must follow, and
// either one will do.
void Game::turn(int step) {
  if (isOpen || removed()) return;
  PinStack& stack = currentStack();
  if (stack.isOpen) {
    stack.isLocked = true;
    stack.stop();
  } else {
    stack.goDown(kDropSpeed);
  }
  if (canOpen()) {
    eng::log("PickLock: every pin on the line");
    // Set before the delay starts, so all three buttons are dead while the bolt waits and slides.
    isOpen = true;
    std::weak_ptr<Game> weak = std::static_pointer_cast<Game>(shared_from_this());
    openTimer_ = trackedTimers().createTimer(kOpenDelayMs, [weak] {
      if (auto g = weak.lock(); g && !g->removed()) g->openBolt();
    });
    openTimer_.stopWith(shared_from_this());
    pick->goTo2(pick->x - kPickWithdrawX, kPickWithdrawY);
    return;
  }
  stack.current = false;
  // The pick wraps round at both ends. From plug 1 a step of -1 gives (kStacks - 1) % kStacks + 1
  // = kStacks; from plug kStacks a step of +1 gives 1.
  pick->currentPlug = (pick->currentPlug - 1 + step + kStacks) % kStacks + 1;
  PinStack& next = currentStack();
  // A locked stack holds its pin up, so the pick must go to that height. For the others it goes to
  // the base line, and update takes over when the slide ends.
  pick->goTo(next.x, next.isLocked ? next.pinEndY() : kBaseY);
  next.current = true;
}

void Game::openBolt() {
  auto& tw = eng::transition();
  if (!bolt->isOpen) {
    bolt->baseX = bolt->x;
    tw.cancel(bolt);
    auto slide = eng::TweenOptions::over(kBoltMs, eng::easing::inOutQuad).set(eng::TweenProp::x, bolt->baseX - kBoltSlide);
    std::weak_ptr<Game> weak = std::static_pointer_cast<Game>(shared_from_this());
    slide.onComplete = [weak](const eng::DisplayPtr&) {
      auto g = weak.lock();
      if (!g || g->removed()) return;
      eng::log("PickLock: open");
      // The hook runs while this panel still counts as open, so another mini-game shown from
      // inside it is refused unless the hook hides this one first.
      if (g->openCallback) {
        auto hook = g->openCallback;
        hook(*g);
      }
      g->hide();
    };
    tw.to(bolt, slide);
  }
  auto spin = [&](const eng::ImagePtr& gear, double degrees) {
    auto o = eng::TweenOptions::over(kBoltMs, eng::easing::inOutQuad).set(eng::TweenProp::rotation, gear->rotation + degrees);
    tw.to(gear, o);
  };
  // Each rim travels as far as the bolt, so a slide as long as a gear's radius would turn it 57.3
  // degrees. The middle gear turns against the outer two, as meshed gears do.
  spin(leftGear, -gearTurn(kBoltSlide, kLeftGear.radius));
  spin(rightGear, -gearTurn(kBoltSlide, kRightGear.radius));
  spin(middleGear, gearTurn(kBoltSlide, kMiddleGear.radius));
  // The key pins go with the cylinder; the driver pins stay in the housing. The pins are drawn
  // at 0.4, so 20 units are 50 of their pixels.
  for (const auto& stack : plugs) {
    // The target is a fixed x within the stack, not an offset from where the pin stands.
    auto o = eng::TweenOptions::over(kBoltMs, eng::easing::inOutQuad).set(eng::TweenProp::x, -kBoltSlide / kPictureScale);
    tw.to(stack->plug, o);
  }
  bolt->isOpen = true;
}

void Game::update(double) {
  if (removed()) return;
  for (const auto& stack : plugs) {
    // Stepping comes first, so the pick is placed at the height the pin has in this frame and does
    // not trail behind it.
    stack->step();
    if (stack->current && !pick->isMoving) {
      pick->x = stack->x;
      pick->y = stack->pinEndY();
    }
  }
}

// A kept panel may lie beneath things added to its parent since it was last shown.
void Game::onShowing() { toFront(); }

}  // namespace tiptoe::picklock
