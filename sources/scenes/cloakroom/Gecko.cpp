/*
 * Moves the gecko between pockets on timers from the scene's clock. hopCycle ducks it and
 * schedules both comeOut, which asks the rules for a pocket and shows it there, and the next
 * hopCycle. fleeCheck cuts in by starting the cycle afresh, and stop sets the flag that all three
 * check first.
 */
#include "sources/scenes/cloakroom/Gecko.h"

#include "files/Random.h"
#include "sources/scenes/SceneClock.h"

namespace tiptoe {

std::shared_ptr<Gecko> Gecko::create(eng::ParentRef parent, std::shared_ptr<PocketRules> rules, int pocketId,
                                     SceneClock& clock, HeroPlace heroPlace) {
  auto gecko = eng::make<Gecko>(parent.group);
  gecko->name = "gecko";
  gecko->rules_ = std::move(rules);
  // Held as a bare pointer, so the clock must outlive the gecko.
  gecko->clock_ = &clock;
  gecko->heroPlace_ = std::move(heroPlace);
  // An id outside 1 to 4 would make pocket() throw, so it falls back to 1.
  gecko->pocketID = PocketRules::valid(pocketId) ? pocketId : 1;
  gecko->ogon = eng::newImage(gecko.get(), kTailPicture);
  gecko->ogon->xScale = gecko->ogon->yScale = kTailScale;
  gecko->avatar = eng::newImage(gecko.get(), kBodyPicture);
  gecko->avatar->xScale = gecko->avatar->yScale = kBodyScale;
  gecko->avatar->isVisible = false;
  const auto& p = gecko->rules_->pocket(gecko->pocketID);
  gecko->x = p.x;
  gecko->y = p.y;
  return gecko;
}

void Gecko::setTween(eng::Tween next) {
  tween_.cancel();
  tween_ = std::move(next);
}

void Gecko::hide() {
  // Measured from the pocket, not from the current y, so repeated ducks do not sink further: a
  // pocket at 200 gives 210 each time.
  const float toY = rules_->pocket(pocketID).y + kDuckDepth;
  hidden = true;
  setTween(clock_->tween(shared_from_this(), eng::TweenOptions::over(kHideMs)
                                                 .set(eng::TweenProp::y, toY)
                                                 .set(eng::TweenProp::alpha, 0)));
}

void Gecko::show() {
  const float toY = rules_->pocket(pocketID).y;
  hidden = false;
  setTween(clock_->tween(shared_from_this(), eng::TweenOptions::over(kShowMs)
                                                 .set(eng::TweenProp::y, toY)
                                                 .set(eng::TweenProp::alpha, 1)));
}

void Gecko::hopCycle() {
  if (disabled || removed()) return;
  // Both timers are cancelled first, so a call out of turn still leaves a single cycle running.
  cycleTimer_.cancel();
  comeOutTimer_.cancel();
  hide();
  auto self = std::static_pointer_cast<Gecko>(shared_from_this());
  std::weak_ptr<Gecko> weak = self;
  comeOutTimer_ = clock_->after(kComeOutMs, [weak] {
    if (auto g = weak.lock()) g->comeOut();
  });
  comeOutTimer_.stopWith(self);
  cycleTimer_ = clock_->after(kCycleMs, [weak] {
    if (auto g = weak.lock()) g->hopCycle();
  });
  cycleTimer_.stopWith(self);
}

void Gecko::comeOut() {
  if (disabled) return;
  const auto hero = heroPlace_ ? heroPlace_() : std::nullopt;
  const auto choices = hero ? rules_->choices(hero->x, hero->y) : std::vector<int>{};
  if (choices.empty()) return;
  const int pick = eng::random().range(0, static_cast<int>(choices.size()) - 1);
  pocketID = choices[static_cast<size_t>(pick)];
  // The gecko has faded out by now, so the sideways jump is not seen.
  x = rules_->pocket(pocketID).x;
  show();
}

void Gecko::fleeCheck() {
  // Without the hidden test, a hero waiting at the pocket would restart the cycle every frame and
  // the gecko would not come out.
  if (disabled || hidden) return;
  const auto hero = heroPlace_ ? heroPlace_() : std::nullopt;
  if (hero && rules_->mustFlee(pocketID, hero->x, hero->y)) hopCycle();
}

void Gecko::pauseCycle() {
  cycleTimer_.pause();
  comeOutTimer_.pause();
}

void Gecko::resumeCycle() {
  cycleTimer_.resume();
  comeOutTimer_.resume();
}

void Gecko::stop() {
  tween_.cancel();
  cycleTimer_.cancel();
  comeOutTimer_.cancel();
  disabled = true;
}

}  // namespace tiptoe
