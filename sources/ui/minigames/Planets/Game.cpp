/*
 * Runs the planets board from the first drag to the report. Touches on a ball go through grab,
 * follow and drop to moveEnded, which either ties the ball to a hole or sends it back to the tray.
 * A ball's snap and its hole's ocupied flag describe the same fact and have to change together.
 * The key leads to submit, where check judges the board and may let balls fall in; a wrong answer
 * is reported by a timer, and only that report allows rearm to reset the board on the next show.
 */
#include "sources/ui/minigames/Planets/Game.h"

#include <cmath>
#include <limits>

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/base/customTimer.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/Planets/KeyButton.h"

namespace tiptoe::planets {

namespace {

eng::ImagePtr picture(eng::Group* parent, const std::string& path, float x, float y) {
  auto image = eng::newImage(parent, path);
  image->xScale = image->yScale = kPictureScale;
  image->x = x;
  image->y = y;
  return image;
}

float distance(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }

}  // namespace

std::shared_ptr<Game> Game::create(eng::ParentRef parent, float x, float y) {
  auto game = eng::make<Game>(parent.group);
  game->name = "Planets";
  game->setStyle({.linearFades = false, .removeWhenHidden = false});
  eng::Group* self = game.get();
  // The game owns the buttons and balls that store these callbacks, so the callbacks hold it
  // weakly; a shared pointer would form a cycle and the panel would never be freed.
  std::weak_ptr<Game> weak = game;
  game->makeBackdrop(kBackdropAlpha, true);
  game->panel = picture(self, kBoard, 0, 0);

  for (size_t i = 0; i < kHoles.size(); ++i) game->snapPoints[i] = {kHoles[i].x, kHoles[i].y, kHoles[i].size, false};

  auto key = eng::make<KeyButton>(self);
  key->name = "klucz";
  key->x = kKeyX;
  key->y = kKeyY;
  key->picture = picture(key.get(), kKeyPicture, 0, 0);
  game->klucz2 = picture(self, kPressedKeyPicture, kPressedKeyX, kPressedKeyY);
  game->klucz2->isVisible = false;
  ButtonOptions keyOptions;
  keyOptions.radius = KeyButton::kRadius;
  keyOptions.onClick = [weak](BaseButton&) {
    if (auto g = weak.lock()) g->submit();
  };
  key->implementBaseButton(*key, keyOptions);
  // The callback is stored in the key itself, so it refers to the key by raw pointer instead of
  // owning it.
  KeyButton* rawKey = key.get();
  auto pressed = [weak, rawKey](bool down) {
    auto g = weak.lock();
    if (!g) return;
    rawKey->picture->isVisible = !down;
    g->klucz2->isVisible = down;
  };
  key->onPress = [pressed](eng::TouchEvent*) { pressed(true); };
  key->onRelease = [pressed](eng::TouchEvent*) { pressed(false); };
  game->klucz = key;

  for (size_t i = 0; i < kPlanets.size(); ++i) {
    const PlanetSpec& spec = kPlanets[i];
    auto ball = eng::make<PlanetBall>(self);
    ball->name = spec.name;
    ball->itemName = spec.name;
    ball->size = spec.size;
    ball->baseX = ball->x = spec.baseX;
    ball->baseY = ball->y = spec.baseY;
    ball->picture = picture(ball.get(), std::string(kFolder) + spec.picture, 0, 0);
    // A planet stays hidden until enableBalls finds it in the inventory, and a hidden planet makes
    // both check and check2 fail.
    ball->isVisible = false;
    ball->implementBaseButton(*ball);
    PlanetBall* raw = ball.get();
    // The ball's own looks are the game's: it shrinks while held and follows the finger.
    ball->onPress = [](eng::TouchEvent*) {};
    ball->onRelease = [](eng::TouchEvent*) {};
    ball->onBegan = [weak, raw](eng::TouchEvent&) {
      if (auto g = weak.lock()) g->grab(*raw);
    };
    ball->onMove = [weak, raw](eng::TouchEvent& ev) {
      if (auto g = weak.lock()) g->follow(*raw, ev);
    };
    ball->onEnd = [weak, raw](eng::TouchEvent&) {
      if (auto g = weak.lock()) g->drop(*raw);
    };
    game->balls[i] = ball;
  }

  ButtonOptions close;
  close.radius = kCloseRadius;
  close.onClick = [weak](BaseButton&) {
    if (auto g = weak.lock()) g->hide();
  };
  game->closeButton = SpriteButton::create(self, kCloseX, kCloseY, kClosePicture, kPictureScale, false, close);

  game->alpha = 0;
  game->isVisible = false;
  game->x = x;
  game->y = y;
  game->implement(game);
  game->addFinalizeListener([](eng::DisplayObject&) { eng::log("finalize planet"); });
  return game;
}

bool Game::keyDisabled() const { return klucz->disabled; }

void Game::onShowing() {
  rearm();
  enableBalls();
  toFront();
}

// Does nothing unless a failure has been reported, so closing and reopening the panel keeps the
// arrangement. After a failure only the fallen balls return to the tray; those in a fitting or too
// small hole stay where they are.
void Game::rearm() {
  if (!failureReported_) return;
  failureReported_ = false;
  for (auto& ball : balls) {
    if (!ball->fallen) continue;
    eng::transition().cancel(ball.get());
    // A fallen ball keeps its hole occupied until this point; without the release the hole would
    // refuse every later planet.
    if (ball->snap) snapPoints[*ball->snap].ocupied = false;
    ball->snap.reset();
    ball->fallen = false;
    ball->x = ball->baseX;
    ball->y = ball->baseY;
    ball->xScale = ball->yScale = 1;
    ball->alpha = 1;
    ball->isVisible = true;
  }
  klucz->disabled = false;
  eng::log("Planets: the board is armed again");
}

// Without an inventory nothing changes. The taken flag makes each planet join once, so later shows
// add only the ones picked up since.
void Game::enableBalls() {
  auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory);
  if (!bar) return;
  for (auto& ball : balls) {
    if (ball->taken || !bar->contains(ball->itemName)) continue;
    ball->taken = true;
    ball->isVisible = true;
    bar->useItem(ball->itemName);
  }
}

void Game::grab(PlanetBall& ball) {
  ball.toFront();
  // Ends a flight to a hole or to the tray, which would otherwise keep pulling the ball away from
  // the finger.
  eng::transition().cancel(&ball);
  eng::transition().to(ball.shared_from_this(), eng::TweenOptions::over(PlanetBall::kPressMs, eng::easing::inOutQuad)
                                                   .set(eng::TweenProp::xScale, PlanetBall::kPressedScale)
                                                   .set(eng::TweenProp::yScale, PlanetBall::kPressedScale));
  // The hole is freed as soon as the ball is lifted, so the ball can be dropped back into the same
  // hole.
  if (ball.snap) {
    snapPoints[*ball.snap].ocupied = false;
    ball.snap.reset();
  }
}

void Game::follow(PlanetBall& ball, const eng::TouchEvent& ev) {
  // Balls are children of the panel, so the touch has to be converted to panel units; the ball's
  // centre then jumps to the finger.
  eng::Vec2 at = contentToLocal({ev.x, ev.y});
  ball.x = at.x;
  ball.y = at.y;
}

void Game::drop(PlanetBall& ball) {
  // This cancels all the ball's tweens, so it has to come before moveEnded starts the flight; the
  // growing back and the flight then run side by side.
  eng::transition().cancel(&ball);
  eng::transition().to(ball.shared_from_this(), eng::TweenOptions::over(PlanetBall::kPressMs, eng::easing::inOutQuad)
                                                   .set(eng::TweenProp::xScale, 1)
                                                   .set(eng::TweenProp::yScale, 1));
  moveEnded(ball);
}

void Game::tweenBall(PlanetBall& ball, float tx, float ty, double ms) {
  eng::transition().to(ball.shared_from_this(), eng::TweenOptions::over(ms, eng::easing::inOutQuad)
                                                   .set(eng::TweenProp::x, tx)
                                                   .set(eng::TweenProp::y, ty));
}

// Looks at distance alone and leaves the reach to moveEnded. A taken nearest hole gives none even
// if a free one is also close, so the ball goes back to the tray.
std::optional<int> Game::findClosesSnap(const PlanetBall& ball) const {
  int nearest = -1;
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i < snapPoints.size(); ++i) {
    float d = distance(ball.x, ball.y, snapPoints[i].x, snapPoints[i].y);
    if (d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  if (nearest < 0 || snapPoints[nearest].ocupied) return std::nullopt;
  return nearest;
}

// A snap takes time in proportion to the distance, 20 units in 200 ms. The return grows with the
// square root, so long ways stay quick: 25 units take 150 ms and 100 units 300 ms.
void Game::moveEnded(PlanetBall& ball) {
  auto hole = findClosesSnap(ball);
  if (hole) {
    SnapPoint& point = snapPoints[*hole];
    float d = distance(ball.x, ball.y, point.x, point.y);
    if (d < kSnapDistance) {
      tweenBall(ball, point.x, point.y, d * kSnapMsPerUnit);
      // The hole is booked before the ball arrives, so check2 can judge the arrangement right away
      // and no other ball can take the place during the flight.
      ball.snap = *hole;
      point.ocupied = true;
      if (check2()) flashKey();
      return;
    }
  }
  float d = distance(ball.x, ball.y, ball.baseX, ball.baseY);
  tweenBall(ball, ball.baseX, ball.baseY, std::sqrt(d) * kReturnMsPerRootUnit);
}

bool Game::check2() const {
  for (const auto& ball : balls) {
    if (!ball->isVisible || !ball->snap) return false;
    if (snapPoints[*ball->snap].size != ball->size) return false;
  }
  return true;
}

void Game::flashKey() {
  auto& key = klucz->picture;
  key->material.effect = eng::FillEffect::Brightness;
  auto& tw = eng::transition();
  // Placing the last planet again may restart the flash, so the old tweens are dropped and the
  // brightness returns to zero first.
  tw.cancel(key);
  key->material.effectAmount = 0;
  for (int i = 0; i < 2; ++i) {
    // The first flash rises from 0 to 200 ms and fades from 205 to 405; the second starts at 410
    // and ends at 815.
    const double start = 410.0 * i;
    tw.to(key, eng::TweenOptions::over(200, eng::easing::inQuad, start).set(eng::TweenProp::effectAmount, kFlashAmount));
    tw.to(key, eng::TweenOptions::over(200, eng::easing::outQuad, start + 205).set(eng::TweenProp::effectAmount, 0));
  }
}

// Goes on after the first mistake so that every ball in a too large hole falls. A size 2 planet in
// the size 3 hole falls in, while a size 3 planet in the size 2 hole stays but still fails the
// board.
bool Game::check() {
  bool ok = true;
  for (auto& ball : balls) {
    if (!ball->isVisible || !ball->snap) {
      ok = false;
      continue;
    }
    const int holeSize = snapPoints[*ball->snap].size;
    if (holeSize < ball->size) ok = false;
    if (holeSize > ball->size) {
      ok = false;
      fallIn(*ball);
    }
  }
  return ok;
}

void Game::fallIn(PlanetBall& ball) {
  ball.fallen = true;
  // Stops a snap still in flight, so the ball shrinks where it is; its snap stays set for rearm.
  eng::transition().cancel(&ball);
  eng::TweenOptions o = eng::TweenOptions::over(kFallMs);
  o.set(eng::TweenProp::xScale, 0.001).set(eng::TweenProp::yScale, 0.001).set(eng::TweenProp::alpha, 0);
  o.onComplete = [](const eng::DisplayPtr& target) { target->isVisible = false; };
  eng::transition().to(ball.shared_from_this(), o);
}

void Game::submit() {
  if (klucz->disabled || !isOpen()) return;
  // Set before the check, so a second press during the failure delay is ignored; only rearm clears
  // it.
  klucz->disabled = true;
  const bool ok = check();
  eng::log(std::string("Planets: ") + (ok ? "right" : "wrong"));
  if (!ok) {
    std::weak_ptr<Game> weak = std::static_pointer_cast<Game>(shared_from_this());
    // The player can close the panel during this delay and the failure is still reported, which is
    // why reportFailure asks isOpen before hiding.
    failureTimer_ = trackedTimers().createTimer(kFailureDelayMs, [weak] {
      if (auto g = weak.lock(); g && !g->removed()) g->reportFailure();
    });
    failureTimer_.stopWith(shared_from_this());
    return;
  }
  if (!successCallback) return;
  hide();
  // The callback runs from a copy, so it may replace or clear the member while it is running.
  auto hook = successCallback;
  hook(*this);
}

void Game::reportFailure() {
  // The callback may drop the last outside reference to the game; this one keeps it alive until
  // the function returns.
  auto keep = shared_from_this();
  // Set before the callback, so a callback that shows the panel again at once finds a board that
  // rearm will reset.
  failureReported_ = true;
  if (isOpen()) hide();
  if (failureCallback) {
    auto hook = failureCallback;
    hook(*this);
  }
}

}  // namespace tiptoe::planets
