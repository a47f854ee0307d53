/*
 * Runs the captions as a loop of callbacks: nextCaption fades the group out, refills it while it
 * is invisible, fades it in and starts a timer that calls nextCaption again. After the last
 * caption a longer fade calls end, which the skip button calls too. The ended_ flag lets only the
 * first call change the scene and stops the loop. The caption fades share kFadeTag so that they
 * can be cancelled together, while the figures are optional and move on their own in update.
 */
#include "sources/scenes/Intro.h"
#include "sources/controls/controls.h"
#include "sources/ui/crafting/Crafting.h"

#include <exception>

#include "anim/Tween.h"
#include "core/Log.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/base/customTimer.h"
#include "sources/other/GameManager.h"
#include "sources/scenes/MenuCommon.h"
#include "sources/scenes/SceneNames.h"
#include "sources/sharedData.h"
#include "sources/ui/SpriteButton/Button.h"

namespace tiptoe::scenes {

const std::vector<IntroCaption>& Intro::captions() {
  static const std::vector<IntroCaption> c = {
      {"intro_i1", 4000, "top", "Skrzat_1_mowi"},     {"intro_i2", 2500, "down", "Skrzat_gada_test2"},
      {"intro_i3", 3000, "top", "Skrzat_1_mowi"},     {"intro_i4", 3000, "top", "Skrzat_2_mowi"},
      {"intro_i5", 5000, "down", "Skrzat_gada_test2"}, {"intro_i6", 4000, "top", "Skrzat_1_mowi"},
      {"intro_i7", 4000, "top", "Skrzat_2_mowi"},     {"intro_i8", 6000, "down", "Skrzat_gada_test2"},
  };
  return c;
}

Intro::Actor Intro::loadActor(const std::string& folder, const std::string& animation, float x, float y, float scale) {
  Actor a;
  try {
    SkeltaLoad loaded = skeltaAnimation().load("skrzaty_M.atlas", "skrzaty_M.json", x, y, scale, animation, folder);
    a.skeleton = loaded.skeleton;
    a.state = loaded.state;
    mainView->insert(a.skeleton->group);
  } catch (const std::exception& ex) {
    // The intro plays its captions without the figure rather than not at all (the loader has
    // logged what failed).
    eng::log(std::string("Intro: no figure from ") + folder + ": " + ex.what());
    // Both pointers are cleared together. If the insert throws, the skeleton is already set, and
    // update checks only the skeleton before it uses the state.
    a = {};
  }
  return a;
}

void Intro::onCreate(eng::SceneEvent&) {
  controls().init();
  crafting().init();
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  const ScreenEdges edge = screenEdges();
  auto bg = eng::newImageRect(mainView, "images/new_scene_intro/tlo.jpg", 682, 384);
  bg->x = cx;
  bg->y = cy;
  auto shade = eng::newImageRect(mainView, "images/new_scene_outro/cien.png", edge.width, edge.height);
  shade->x = cx;
  shade->y = cy;
  gnomes = loadActor("images/new_scene_intro/skrzaty/", "Skrzat_1_mowi", bg->x - 152, bg->y + 172, 0.3f);
  book = loadActor("images/new_scene_intro/ksiazka/", "Kartka_w_ksiazce", cx + 50, edge.height, 0.25f);

  captionGroup = eng::newGroup(mainView);
  captionGroup->name = "captions";
  captionGroup->x = cx - 10;
  captionGroup->y = cy + 50;

  skipButton = SpriteButton::create(mainView, edge.right - 50, cy, "images/skip.png", 0.25f);
  // Skipping may come in the middle of a fade or while a caption's timer runs; end stops both.
  skipButton->onClick = [this](BaseButton&) { end(); };
  nextCaption();
}

// Rebuilds the box and its text from nothing. The first child is removed until none is left,
// because the others move down after each removal. The caller runs this at alpha 0, so the swap is
// not seen.
void Intro::fillCaption(const IntroCaption& c) {
  while (captionGroup->numChildren() > 0) captionGroup->child(0)->removeSelf();
  const bool top = std::string(c.style) == "top";
  auto box = eng::newImageRect(captionGroup, std::string("images/new_scene_intro/dialogi/") + c.style + ".png", 345, 71);
  if (top) eng::setFillColor(*box, 134 / 255.f, 22 / 255.f, 97 / 255.f);
  else eng::setFillColor(*box, 205 / 255.f, 138 / 255.f, 18 / 255.f);
  eng::TextOptions t;
  t.text = text(c.key);
  t.font = "images/UI/WDialog/font/constani.ttf";
  t.fontSize = 10;
  t.width = 345 - 50;
  t.align = eng::TextAlign::Center;
  t.x = 5;
  auto label = eng::newText(captionGroup, t);
  label->setFillColor(1, 1, 1);
  label->name = c.key;
}

void Intro::setGnomesAnimation(const char* name) {
  if (!gnomes.state) return;
  // A skeleton without this animation keeps its pose; the captions go on regardless.
  try {
    auto entry = gnomes.state->setAnimation(0, name, true);
    // The new animation blends in over 0.4 s, as long as the fade-out of the old caption that
    // nextCaption starts at the same time.
    if (entry) entry->mixDuration = 0.4f;
  } catch (const std::exception& ex) {
    eng::log(std::string("Intro: gnomes cannot play ") + name + ": " + ex.what());
  }
}

void Intro::nextCaption() {
  if (ended_) return;
  // The step goes up before the table is read, so caption n sits at index n - 1: the first call
  // makes it 1 and reads index 0. After the eighth caption it becomes 9, which takes the closing
  // branch.
  ++step;
  const auto& all = captions();
  if (step <= static_cast<int>(all.size())) setGnomesAnimation(all[static_cast<size_t>(step - 1)].gnomes);
  if (step > static_cast<int>(all.size())) {
    eng::TweenOptions out;
    out.time = kLastFadeMs;
    out.tag = kFadeTag;
    out.owner = mainView;
    out.set(eng::TweenProp::alpha, 0);
    out.onComplete = [this](const eng::DisplayPtr&) { end(); };
    eng::transition().to(captionGroup, out);
    return;
  }
  const IntroCaption c = all[static_cast<size_t>(step - 1)];
  // The first call fades out an empty group. This still matters, as it brings alpha to 0 for the
  // first fade-in.
  eng::TweenOptions out;
  out.time = kFadeOutMs;
  out.tag = kFadeTag;
  out.owner = mainView;
  out.set(eng::TweenProp::alpha, 0);
  out.onComplete = [this, c](const eng::DisplayPtr&) {
    if (ended_) return;
    fillCaption(c);
    eng::log(std::string("Intro caption ") + c.key);
    eng::TweenOptions in;
    in.time = kFadeInMs;
    in.delay = kFadeInDelayMs;
    in.tag = kFadeTag;
    in.owner = mainView;
    in.set(eng::TweenProp::alpha, 1);
    eng::transition().to(captionGroup, in);
    // The timer starts together with the fade-in, not after it. A caption of 4000 ms spends 50 ms
    // waiting and 400 ms fading in, which leaves about 3550 ms at full strength before its
    // fade-out.
    dialogTimer = trackedTimers().createTimer(c.ms, [this] { nextCaption(); });
    dialogTimer.stopWith(mainView);
  };
  eng::transition().to(captionGroup, out);
}

void Intro::end() {
  if (ended_) return;
  // Set before anything is stopped, so that a callback set off by the calls below returns early.
  ended_ = true;
  // A caption fade that ends during the scene change would start the next caption's timer.
  eng::transition().cancelTag(kFadeTag);
  // This reaches the tracked timers of the whole game, dialogTimer among them.
  trackedTimers().flushAllTimers();
  eng::composer().gotoScene(names::kLevelMenu, {.params = {{"position", std::string("left")}}});
}

void Intro::didShow(eng::SceneEvent&) {
  playIntroMusic();
  controls().hide();
  setShown(sharedData().inventory, false);
}

// Works on hiding rather than in end, so leaving by another way also counts as having shown the
// intro.
void Intro::willHide(eng::SceneEvent&) {
  if (auto& gm = sharedData().gameManager) {
    gm->introShown = true;
    gm->saveState();
  }
}

void Intro::didHide(eng::SceneEvent&) { playMenuMusic(); }

// A figure that failed to load is skipped. The pose must be applied before the world transforms
// are computed from it. Time moves on last, so a frame shows the time reached by the frame before.
void Intro::update(const FrameEvent& f) {
  for (Actor* a : {&gnomes, &book}) {
    if (!a->skeleton) continue;
    a->state->apply(*a->skeleton);
    a->skeleton->updateWorldTransform();
    a->state->update(static_cast<float>(f.delta));
  }
}

// Covers a scene destroyed without end having run, when a fade's callback would still point at it.
void Intro::onDestroy(eng::SceneEvent&) { eng::transition().cancelTag(kFadeTag); }

}  // namespace tiptoe::scenes
