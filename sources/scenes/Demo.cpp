/*
 * Lays out a closing screen once in onCreate, then only animates the badge: update adds up frame
 * time and turns it into a scale for the group around the button. The HUD is hidden in didShow,
 * after onCreate has set up the controls.
 */
#include "sources/scenes/Demo.h"

#include <algorithm>
#include <cmath>

#include "sources/AppDelegate/Class.h"
#include "sources/config/Links.h"
#include "sources/controls/controls.h"
#include "sources/scenes/MenuCommon.h"
#include "sources/scenes/SceneNames.h"
#include "sources/sharedData.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/crafting/Crafting.h"

namespace tiptoe::scenes {

// The sine stays within -1 and 1, so a twentieth of it moves the scale by at most 0.05 around
// 1.05. The pulse starts at 1.05, and a full turn takes 2 * pi / 5 seconds.
double Demo::badgeScaleAt(double seconds) { return 1.05 + std::sin(5 * seconds) / 20; }

std::string Demo::badgePicture(const std::string& language) {
  return std::string("images/google/") + (language == "PL" ? "PL" : "EN") + ".png";
}

void Demo::onCreate(eng::SceneEvent&) {
  controls().init();
  crafting().init();
  buttonTime_ = 0;
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  const ScreenEdges edge = screenEdges();

  auto picture = eng::newImage(mainView, "images/demo/end.jpg");
  picture->x = cx;
  picture->y = cy;
  // A picture without a size would divide by zero. The larger ratio covers both directions: a 1200
  // x 600 picture on a 600 x 400 screen has ratios 0.5 and 0.667, and 0.667 makes it 800 x 400.
  if (picture->width() > 0 && picture->height() > 0) {
    const float cover = std::max(edge.width / picture->width(), edge.height / picture->height());
    picture->xScale = picture->yScale = cover;
  }

  eng::TextOptions t;
  t.text = text("demo_end");
  t.font = kMenuFont;
  t.fontSize = kTextSize;
  t.width = kTextWidth;
  t.align = eng::TextAlign::Center;
  auto label = eng::newText(mainView, t);
  label->name = "demo_end";
  // Dark plum ink: the picture behind it is a bright daytime sky.
  label->setFillColor(0x2a / 255.f, 0x1e / 255.f, 0x33 / 255.f);
  label->anchorY = 0;
  label->x = cx;
  label->y = edge.top + kTextTop;

  // The pulse scales this group, which leaves the button's own kBadgeScale untouched.
  badgeGroup_ = eng::newGroup(mainView);
  badgeGroup_->x = cx;
  badgeGroup_->y = cy + kBadgeDrop;
  const AppDelegate* app = findAppDelegate();
  badge_ = SpriteButton::create(badgeGroup_, 0, 0, badgePicture(app ? app->language : ""), kBadgeScale);
  badge_->onClick = [](BaseButton&) { LinkSettings::openFullEditionPage(); };
}

void Demo::didShow(eng::SceneEvent&) {
  controls().hide();
  setShown(sharedData().inventory, false);
}

void Demo::update(const FrameEvent& frame) {
  buttonTime_ += frame.delta;
  if (!badgeGroup_) return;
  badgeGroup_->xScale = badgeGroup_->yScale = static_cast<float>(badgeScaleAt(buttonTime_));
}

std::optional<ResetData> Demo::getResetData() { return ResetData{names::kDemo, {names::kDemo}}; }

}  // namespace tiptoe::scenes
