// The busy poses: working, the held working pose, thinking, not knowing, joy, noticing, the
// caught pose and the dark tint.
#include "sources/base/customTimer.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/NoiseMeter/Meter.h"

namespace tiptoe {

namespace {

void addNoise(double amount) {
  // Without a shared meter the noise is simply dropped.
  if (NoiseMeter* meter = NoiseMeter::fromShared()) meter->addNoise(amount);
}

}  // namespace

// Timed work: the hero turns its back and stays busy until doSthTimer_ fires, which frees it and
// then runs the callback.
void Gnome::doSth(std::function<void()> callback, double timeMs) {
  if (gone()) return;
  // Has to come before busy_ is set, because stop() returns at once for a busy hero and the old
  // direction would survive the work.
  stop();
  busy_ = true;
  showView(GnomeViewId::Back);
  auto& timers = trackedTimers();
  // At most four pulses of noise, however long the work takes.
  doSthNoiseTimer_ = timers.createTimer(kWorkNoiseMs, [] { addNoise(kWorkNoise); }, kWorkNoisePulses);
  std::weak_ptr<Gnome> weak = std::static_pointer_cast<Gnome>(shared_from_this());
  doSthTimer_ = timers.createTimer(timeMs, [weak, callback = std::move(callback)] {
    auto hero = weak.lock();
    if (!hero || hero->gone()) return;
    // The hero is freed and turned to the side before the callback runs, so the callback finds one
    // that can walk again.
    hero->busy_ = false;
    hero->showView(GnomeViewId::Side);
    if (callback) callback();
    trackedTimers().destroyTimer(hero->doSthNoiseTimer_);
    hero->doSthTimer_ = {};
  });
  view(GnomeViewId::Back).set("doing", true);
}

// The untimed form of doSth(): nothing here ends the pose, so the caller must call stopDoinSth().
// With keepSideView the hero merely stands still and busy.
void Gnome::doSthFE(bool keepSideView) {
  if (gone()) return;
  if (keepSideView) {
    stop();
    busy_ = true;
    return;
  }
  busy_ = true;
  showView(GnomeViewId::Back);
  // placeCarried() does nothing while the hero is busy, so the object is centred on the body once
  // here. With height 40 and xScale 0.5 it sits 40 / 4 * 0.5 = 5 above the hero's y.
  if (auto carried = pickedObject_.lock()) {
    carried->x = x;
    carried->y = y - carried->height() / 4 * carried->xScale;
  }
  view(GnomeViewId::Back).set("doing", true);
}

void Gnome::doSthFE2() {
  if (gone()) return;
  busy_ = true;
  showView(GnomeViewId::Side);
  face(Direction::Right);
  // The entry is null when the animation is missing. The mix of 0.3 eases into the pose, where the
  // view's default of 0 would cut.
  if (auto entry = setAnimationByName("pose", true)) entry->mixDuration = 0.3f;
  isPosing_ = true;
}

void Gnome::stopDoinSth() {
  if (gone()) return;
  isPosing_ = false;
  busy_ = false;
  showView(GnomeViewId::Side);
}

// Front is restarted before it is shown, so each thought plays from its beginning. The timer holds
// the hero weakly and ends the pose through stopThinking().
void Gnome::think(double ms) {
  if (gone()) return;
  view(GnomeViewId::Front).set("animation", false);
  showView(GnomeViewId::Front);
  busy_ = true;
  // The pose lasts as long as the thought bubble its caller shows.
  std::weak_ptr<Gnome> weak = std::static_pointer_cast<Gnome>(shared_from_this());
  thinkTimer_ = trackedTimers().createTimer(ms, [weak] {
    if (auto hero = weak.lock()) hero->stopThinking();
  });
}

void Gnome::stopThinking() {
  if (gone()) return;
  busy_ = false;
  showView(GnomeViewId::Side);
  // Works only after busy_ is cleared above; it then drops any direction kept from before the
  // thought.
  stop();
}

// Thinks for 2000 ms with a bubble up and to the right of the hero, holding the item's picture if
// one is given. The pose runs even when no bubble could be made.
void Gnome::dontKnow(const std::optional<std::string>& itemPicture) {
  if (gone()) return;
  think(2000);
  constexpr float kScale = 0.224f;
  constexpr int kStyle = 2;
  std::shared_ptr<Dialog> bubble = itemPicture ? Dialog::newWithItem(nullptr, 0, 0, kScale, kStyle, *itemPicture)
                                               : Dialog::create(nullptr, 0, 0, kScale, kStyle, {});
  if (bubble) bubble->stickTo(shared_from_this(), 30, -55);
}

// Lasts until stopHappy(); being busy, the hero ignores walking and jumping meanwhile.
void Gnome::happyFE() {
  if (gone()) return;
  busy_ = true;
  showView(GnomeViewId::Happy);
}

void Gnome::stopHappy() {
  if (gone()) return;
  busy_ = false;
  showView(GnomeViewId::Side);
}

void Gnome::noticeFE() {
  if (gone()) return;
  busy_ = true;
  showView(GnomeViewId::Front2);
  // Placed once by hand, as in doSthFE(), since the frame step leaves a busy hero's object alone.
  if (auto carried = pickedObject_.lock()) {
    carried->x = x;
    carried->y = y - carried->height() / 4 * carried->xScale;
  }
}

void Gnome::stopNotice() {
  if (gone()) return;
  busy_ = false;
  showView(GnomeViewId::Side);
}

// With gotchaEffect_ set, collision() no longer puts "jump2" over the scared pose when the hero
// leaves an edge.
void Gnome::enableGotcha() {
  if (gone()) return;
  gotchaEffect_ = true;
  face(Direction::Right);
  view(GnomeViewId::Side).set("scared", false);  // the recorded animation stays
  showView(GnomeViewId::Side);
  // A running piece of work never ends by itself now; its noise pulses run to their count.
  if (doSthTimer_.valid()) {
    // The work's callback goes with the timer, and busy_ is not cleared here, so a hero caught at
    // work stays unable to walk.
    trackedTimers().destroyTimer(doSthTimer_);
    doSthTimer_ = {};
  }
}

void Gnome::makeBlack() {
  if (gone()) return;
  // Tints the side view only; the other four drawings keep their colours.
  view(GnomeViewId::Side).skeleton()->color = eng::Color{0.3f, 0.3f, 0.3f, 1};
}

}  // namespace tiptoe
