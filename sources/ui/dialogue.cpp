/*
 * Shows speech bubbles that pop in, can follow an object or a bone, and close when their time is
 * up or they are touched. Each create function builds its pictures and then calls start, which
 * registers the listeners and begins the pop-in. From there enterFrame moves the bubble and
 * measures its time, and close fades it out, calls closeEvent and removes it. The listeners hold
 * weak references, so they do not keep a bubble alive.
 */
#include "sources/ui/dialogue.h"

#include <algorithm>

#include "anim/Tween.h"
#include "render/Factories.h"
#include "render/Image.h"
#include "render/Text.h"
#include "skeletal/Skeleton.h"

namespace tiptoe {

SpeechBubble::~SpeechBubble() { dropListeners(); }

// Needs a bubble already owned by a shared_ptr, since shared_from_this is used here and in show.
void SpeechBubble::start() {
  alpha = 0;
  xScale = yScale = kHiddenScale;
  auto self = std::static_pointer_cast<SpeechBubble>(shared_from_this());
  std::weak_ptr<SpeechBubble> weak = self;
  auto& bus = eng::runtime();
  listeners_.push_back(bus.add(
      "enterFrame",
      [weak](eng::Event& e) {
        if (auto b = weak.lock()) b->enterFrame(e.time);
        return false;
      },
      self));
  listeners_.push_back(bus.add(
      "pause",
      [weak](eng::Event&) {
        if (auto b = weak.lock()) b->pause();
        return false;
      },
      self));
  listeners_.push_back(bus.add(
      "resume",
      [weak](eng::Event&) {
        if (auto b = weak.lock()) b->resume();
        return false;
      },
      self));
  // Covers a bubble removed from outside, which never goes through close: its listeners and its
  // tween must not outlive it on the stage.
  addFinalizeListener([](eng::DisplayObject& obj) {
    auto& bubble = static_cast<SpeechBubble&>(obj);
    bubble.dropListeners();
    if (eng::Engine::exists()) eng::transition().cancel(&obj);
  });
  touch = [weak](eng::TouchEvent&) {
    if (auto b = weak.lock()) b->close();
    return false;  // what lies below gets it too
  };
  show();
}

// Called from close, the finalizer and the destructor. Clearing the list makes repeats harmless,
// and the engine test covers a bubble destroyed after the engine.
void SpeechBubble::dropListeners() {
  if (eng::Engine::exists())
    for (auto id : listeners_) eng::runtime().remove(id);
  listeners_.clear();
}

// Clears the skeleton target, as stickToSkeleton clears this one, so only one kind is followed at
// a time.
void SpeechBubble::stickTo(const eng::DisplayPtr& target, float offsetX, float offsetY) {
  target_ = target;
  targetObject_.reset();
  targetSkeleton_.reset();
  targetBone_ = nullptr;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
}

void SpeechBubble::stickToSkeleton(const eng::DisplayPtr& object, const std::shared_ptr<eng::Skeleton>& skeleton,
                                   const std::string& boneName, float offsetX, float offsetY) {
  target_.reset();
  targetObject_ = object;
  targetSkeleton_ = skeleton;
  // With no skeleton the bone is null, and follow then leaves the bubble where it is.
  targetBone_ = skeleton ? skeleton->findBone(boneName) : nullptr;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
}

void SpeechBubble::show(std::function<void()> done) {
  eng::TweenOptions o = eng::TweenOptions::over(kPopMs);
  o.set(eng::TweenProp::alpha, 1).set(eng::TweenProp::xScale, 1).set(eng::TweenProp::yScale, 1);
  if (done) o.onComplete = [done](const eng::DisplayPtr&) { done(); };
  eng::transition().to(shared_from_this(), o);
}

void SpeechBubble::hide(std::function<void()> done) {
  eng::TweenOptions o = eng::TweenOptions::over(kPopMs);
  o.set(eng::TweenProp::alpha, 0).set(eng::TweenProp::xScale, kHiddenScale).set(eng::TweenProp::yScale, kHiddenScale);
  if (done) o.onComplete = [done](const eng::DisplayPtr&) { done(); };
  eng::transition().to(shared_from_this(), o);
}

void SpeechBubble::pause() {
  // With 2000 ms to live and 600 shown, 1400 remain. Paused frames keep moving startTime_ to now,
  // so after the pause the count starts from zero against those 1400. They also set lastDt_ to 0,
  // so the pause itself costs nothing.
  lifeTime -= lastDt_;  // the time shown so far is used up
  paused_ = true;
}

void SpeechBubble::close() {
  if (closed_ || removed()) return;
  // Set before the fade, so a touch during it, or the lifetime running out, cannot start a second
  // close.
  closed_ = true;
  // Stops a pop-in still under way, which would otherwise pull alpha and scale against the
  // fade-out.
  eng::transition().cancel(this);
  std::weak_ptr<SpeechBubble> weak = std::static_pointer_cast<SpeechBubble>(shared_from_this());
  hide([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->dropListeners();
    // Called before the removal, so the handler still gets the bubble in its place on the stage.
    if (self->closeEvent) self->closeEvent(*self);
    self->removeSelf();
  });
}

void SpeechBubble::follow() {
  if (auto target = target_.lock()) {
    if (target->removed()) return;
    eng::Group* p = target->parent();
    // Moves the bubble into the target's group, because the target's x and y only make sense in
    // that group's coordinates.
    if (p && p != parent()) p->insert(shared_from_this());
    x = target->x + offsetX_;
    y = target->y + offsetY_;
  } else if (auto object = targetObject_.lock()) {
    if (!targetBone_) return;
    // The bone's position is added to the object's as it stands; the bubble keeps its own parent
    // here.
    x = object->x + targetBone_->worldX + offsetX_;
    y = object->y + targetBone_->worldY + offsetY_;
  }
}

// Runs while paused and during the fade-out too, so the bubble keeps up with its target. The
// lifetime counts from the first frame and includes the pop-in: started at 5000 with 2000 ms, it
// closes on the first frame after 7000.
void SpeechBubble::enterFrame(double nowMs) {
  if (removed()) return;
  follow();
  if (!startTime_) startTime_ = nowMs;
  if (paused_) startTime_ = nowMs;  // the clock stands
  lastDt_ = nowMs - *startTime_;
  if (!paused_ && !closed_ && lastDt_ > lifeTime) close();
}

// ------------------------------------------------------------------ kinds

std::shared_ptr<CharacterBubble> CharacterBubble::create(const std::string& picture, double lifeMs, float scale) {
  std::shared_ptr<CharacterBubble> bubble(new CharacterBubble());
  eng::stage().adopt(bubble);
  bubble->name = "characterDialog";
  bubble->lifeTime = lifeMs;
  auto image = eng::newImage(bubble.get(), picture);
  // The scale goes on the picture, because start and show drive the bubble's own scale and always
  // bring it to 1.
  image->xScale = image->yScale = scale;
  bubble->start();
  return bubble;
}

std::shared_ptr<ItemBubble> ItemBubble::create(const std::optional<std::string>& itemPicture) {
  std::shared_ptr<ItemBubble> bubble(new ItemBubble());
  eng::stage().adopt(bubble);
  bubble->name = "itemDialog";
  bubble->lifeTime = 2000;
  auto back = eng::newImage(bubble.get(), kBubble);
  back->xScale = back->yScale = 0.2f;
  if (itemPicture) {
    auto item = eng::newImage(bubble.get(), *itemPicture);
    // Fits the picture into 25 by 25, keeping its proportions: 50 by 25 gets min(0.5, 1) = 0.5.
    // Smaller pictures are enlarged: 10 by 10 gets 2.5.
    const float fit = std::min(25 / item->width(), 25 / item->height());
    item->xScale = item->yScale = fit;
    item->x = -17;
    item->y = -5;
  }
  bubble->start();
  return bubble;
}

std::shared_ptr<TextBubble> TextBubble::create(const std::string& text, double lifeMs, float scale) {
  std::shared_ptr<TextBubble> bubble(new TextBubble());
  eng::stage().adopt(bubble);
  bubble->name = "textDialog";
  bubble->lifeTime = lifeMs;
  auto back = eng::newImage(bubble.get(), kBubble);
  // Scales the background only; the label keeps its font size, so a longer text needs a larger
  // scale from the caller.
  back->xScale = back->yScale = scale;
  eng::TextOptions o;
  o.text = text;
  o.y = -3;
  o.font = eng::kSystemFontBold;
  o.fontSize = 10;
  o.align = eng::TextAlign::Center;
  auto label = eng::newText(bubble.get(), o);
  eng::setFillColor(*label, 0, 0, 0);
  bubble->start();
  return bubble;
}

}  // namespace tiptoe
