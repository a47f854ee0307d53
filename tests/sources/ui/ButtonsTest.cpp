/*
 * Drives the touch elements of the interface, from image buttons and button groups to check boxes
 * and level tiles, with simulated fingers, and checks what they report. A test builds its elements
 * at known content coordinates, injects touches there and lets the engine run on by frames or
 * milliseconds. It then reads the callbacks' counters and the elements' own state. The waits
 * matter, because popping in and hiding take time and decide whether a touch is acted on,
 * swallowed or let through.
 */
#include <vector>

#include "UiFixture.h"
#include "sources/ui/ButtonContainer/Container.h"
#include "sources/ui/CheckBox/CheckBox.h"
#include "sources/ui/ImgChkBox/CheckBox.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/TouchController/Controller.h"
#include "sources/ui/menu/LevelWidget/LevelWidget.h"

using namespace tiptoe;
using ui_test::UiFixture;

namespace {

// A 90 x 90 button centred on (100, 100).
struct Buttons : UiFixture {
  // Clicks of buttons built by make() whose onClick is left as it is. Tests that must tell two
  // buttons apart replace the handler with their own counters.
  int clicks = 0;
  std::shared_ptr<SpriteButton> make(float x = 100, float y = 100, ButtonOptions o = {}) {
    auto b = SpriteButton::create(nullptr, x, y, "images/UI/alert/ok.png", 0.5f, false, std::move(o));
    b->onClick = [this](BaseButton&) { ++clicks; };
    return b;
  }
};

}  // namespace

// Runs four touch paths over a fresh button. What counts is where the finger is when the touch
// finishes, so sliding off and back still clicks, and a touch cancelled on the button counts like
// one that ended there.
TEST_F(Buttons, AClickIsATouchThatEndsOnTheButtonWhileItsPressHolds) {
  struct Path {
    const char* what;
    std::vector<std::pair<const char*, eng::Vec2>> steps;
    // Clicks expected from the path, compared below with the fixture's counter of the same name.
    int clicks;
  } paths[] = {
      {"ended inside", {{"began", {100, 100}}, {"ended", {100, 100}}}, 1},
      {"cancelled inside", {{"began", {100, 100}}, {"cancelled", {100, 100}}}, 1},
      {"slid off, ended outside", {{"began", {100, 100}}, {"moved", {300, 100}}, {"ended", {300, 100}}}, 0},
      {"slid off and back", {{"began", {100, 100}}, {"moved", {300, 100}}, {"moved", {110, 100}}, {"ended", {110, 100}}}, 1},
  };
  for (const auto& p : paths) {
    // The four paths share one fixture object, so the count has to start again for each.
    clicks = 0;
    auto b = make();
    int releases = 0;
    b->releaseCallback = [&] { ++releases; };
    for (auto& [phase, at] : p.steps) {
      touch(phase, at.x, at.y);
      // A frame passes after each phase, so the phases do not fall into the same frame.
      engine->step();
    }
    EXPECT_EQ(clicks, p.clicks) << p.what;
    EXPECT_FALSE(b->down) << p.what;
    EXPECT_FALSE(b->touchID) << p.what;
    if (std::string(p.what) == "slid off, ended outside") {
      EXPECT_EQ(releases, 2) << "release look at the slide and at the end";
    }
    // The next path puts its button in the same place, so this one must be gone or both would lie
    // under the finger.
    b->removeSelf();
  }
}

// With a radius of 20, a touch at x = 130 is 30 away from the centre: the button takes the touch
// ID but is not pressed. Moving to 105 brings it within 5, which presses it, and ending there
// clicks.
TEST_F(Buttons, BeganOutsideTheRadiusOwnsTheTouchWithoutPressing) {
  ButtonOptions o;
  o.radius = 20;
  auto b = make(100, 100, o);
  touch("began", 130, 100);
  EXPECT_TRUE(b->touchID);
  EXPECT_FALSE(b->down);
  touch("moved", 105, 100);
  EXPECT_TRUE(b->down);
  touch("ended", 105, 100);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, OneBeganPressesAtMostOneElementOfTheFamily) {
  auto top = make();
  auto other = make();
  other->toBack();
  // The event is built by hand and passed straight to the handlers, so the test fixes its id and
  // time and sees each handler's own answer.
  eng::TouchEvent ev;
  ev.phase = "began";
  ev.id = 3;
  ev.time = 500;
  ev.x = ev.y = 100;
  // The image button takes the touch but reports it not handled, so it goes on below...
  EXPECT_FALSE(top->touchHandler(ev));
  EXPECT_TRUE(top->down);
  // ...where the same record (same id and time) is refused by every other BaseButton.
  EXPECT_FALSE(other->touchHandler(ev));
  EXPECT_FALSE(other->down);
  EXPECT_FALSE(other->touchID);
  // The same finger at another time is a new touch.
  ev.time = 520;
  other->touchHandler(ev);
  EXPECT_TRUE(other->down);
  // The other family keeps its own guard.
  auto pad = eng::make<eng::Group>(nullptr);
  TouchController tc;
  tc.implementTouchController(*pad);
  ev.time = 500;
  // The controller accepts id 3 at time 500, the very pair that the second button refused above.
  EXPECT_TRUE(tc.touchHandler(ev));
  EXPECT_TRUE(tc.down);
}

// A shown button takes clicks only once its pop-in has finished. It starts at scale 0.001 but
// fully opaque, still ignores a tap after 200 ms, and answers after 150 ms more.
TEST_F(Buttons, PopInShowAndHideGateTouches) {
  auto b = SpriteButton::create(nullptr, 100, 100, "images/UI/alert/ok.png", 0.5f, true);
  b->onClick = [this](BaseButton&) { ++clicks; };
  EXPECT_FLOAT_EQ(b->xScale, 0.001f);
  EXPECT_FLOAT_EQ(b->alpha, 1);
  b->show();
  ms(200);
  tap(100, 100);  // still popping in: swallowed
  EXPECT_EQ(clicks, 0);
  ms(150);
  EXPECT_TRUE(b->touchEnabled);
  tap(100, 100);
  EXPECT_EQ(clicks, 1);
  b->hide();
  EXPECT_TRUE(touch("began", 100, 100)) << "a disabled image button swallows the touch";
  touch("ended", 100, 100);
  EXPECT_EQ(clicks, 1);
  // A hide during a show cancels the show's completion.
  b->show();
  ms(100);
  b->hide();
  // The show began 500 ms ago by now, well past the 350 ms after which a show had enabled the
  // button above, so a completion left running would have turned touches on again.
  ms(400);
  EXPECT_FALSE(b->touchEnabled);
}

// A locked button does not listen at all, unlike a hidden one, which still swallows the touch.
// enable() and disable() switch this at run time.
TEST_F(Buttons, LockedButtonsLetTouchesThroughUntilEnabled) {
  ButtonOptions o;
  o.locked = true;
  auto b = make(100, 100, o);
  EXPECT_FALSE(b->listening());
  tap(100, 100);
  EXPECT_EQ(clicks, 0);
  b->enable();
  tap(100, 100);
  EXPECT_EQ(clicks, 1);
  b->disable();
  tap(100, 100);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, AContainerClickResetsTheOtherButtons) {
  auto a = make(100, 100), b = make(300, 100);
  int aClicks = 0, bClicks = 0;
  a->onClick = [&](BaseButton&) { ++aClicks; };
  b->onClick = [&](BaseButton&) { ++bClicks; };
  auto group = ButtonContainer::create();
  group->addButton(a);
  group->addButton(b);
  // Two fingers need different ids, so that both buttons can be held down at once.
  touch("began", 100, 100, 1);
  engine->step();
  touch("began", 300, 100, 2);
  engine->step();
  // The reset of b proves nothing unless both buttons were really pressed.
  ASSERT_TRUE(a->down && b->down);
  touch("ended", 100, 100, 1);
  EXPECT_EQ(aClicks, 1);
  EXPECT_FALSE(b->down) << "reset with the release look";
  // The second finger lifts on b, but the reset has already dropped its press, so no click
  // follows.
  touch("ended", 300, 100, 2);
  EXPECT_EQ(bClicks, 0);

  // Without a group both click.
  auto c = make(100, 250), d = make(300, 250);
  int cd = 0;
  c->onClick = d->onClick = [&](BaseButton&) { ++cd; };
  touch("began", 100, 250, 3);
  engine->step();
  touch("began", 300, 250, 4);
  touch("ended", 100, 250, 3);
  touch("ended", 300, 250, 4);
  EXPECT_EQ(cd, 2);
}

// Directions are taken from the group's centre at (100, 100), with y growing downwards. On a
// diagonal the sector owns its clockwise edge: (110, 110) is right, (90, 110) down, (90, 90) left
// and (110, 90) up. The centre itself counts as right.
TEST_F(Buttons, TouchControllerDirections) {
  auto g = eng::make<eng::Group>(nullptr);
  g->x = 100;
  g->y = 100;
  TouchController tc;
  tc.implementTouchController(*g);
  struct Case {
    float x, y;
    const char* dir;
  } cases[] = {{100, 100, "right"}, {150, 100, "right"}, {100, 150, "down"}, {100, 50, "up"}, {50, 100, "left"},
               {110, 110, "right"}, {90, 110, "down"},   {110, 90, "up"},    {90, 90, "left"}};
  for (auto& c : cases) EXPECT_EQ(tc.getDir(c.x, c.y), c.dir) << c.x << "," << c.y;
}

TEST_F(UiFixture, CheckBoxesToggleAndReport) {
  auto box = ImgChkBox::create(nullptr, 100, 100, "images/UI/pause/muyka.png", "images/UI/pause/muykaoff.png");
  std::vector<bool> reports;
  box->changeCallback = [&](ImgChkBox&, bool on) { reports.push_back(on); };
  EXPECT_FALSE(box->isChecked);
  EXPECT_TRUE(box->uncheckedSprite->isVisible);
  EXPECT_FALSE(box->checkedSprite->isVisible);
  EXPECT_TRUE(touch("began", 100, 100)) << "a box keeps the touches it handles";
  touch("ended", 100, 100);
  EXPECT_TRUE(box->isChecked);
  EXPECT_TRUE(box->checkedSprite->isVisible);
  EXPECT_FALSE(box->uncheckedSprite->isVisible);
  // The second argument keeps this change silent. The reports are therefore true from the touch
  // and true from the next setState, with no false between them.
  box->setState(false, false);
  box->setState(true);
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
  // Sliding off and ending outside does not toggle.
  engine->step();
  touch("began", 100, 100);
  touch("moved", 400, 300);
  touch("ended", 400, 300);
  EXPECT_TRUE(box->isChecked);
  // scale() shrinks the pictures only; show() brings the box's own scale to 1.
  auto hidden = ImgChkBox::create(nullptr, 300, 100, "images/UI/pause/dzwieki.png", "images/UI/pause/dzwiekioff.png",
                                  true, true);
  hidden->scale(0.22f);
  engine->step();
  // The box was created checked, so an ignored tap leaves it true, and the tap after show() turns
  // it false.
  tap(300, 100);
  EXPECT_TRUE(hidden->isChecked) << "hidden: ignored";
  hidden->show();
  ms(320);
  EXPECT_FLOAT_EQ(hidden->xScale, 1);
  EXPECT_FLOAT_EQ(hidden->checkedSprite->xScale, 0.22f);
  tap(300, 100);
  EXPECT_FALSE(hidden->isChecked);

  auto plain = CheckBox::create(nullptr, 100, 250, 40);
  int calls = 0;
  plain->changeCallback = [&](CheckBox&, bool) { ++calls; };
  plain->setState(false);
  EXPECT_EQ(calls, 1) << "notifies even without a change";
  tap(100, 250);
  EXPECT_TRUE(plain->isChecked);
  EXPECT_TRUE(plain->indicator->isVisible);
  EXPECT_EQ(calls, 2);
}

// The star count picks the background picture and the label picks the top one, so 2 stars and
// label 3 give 2_stars.png and 3.png. A locked tile shows the lock picture in place of its number,
// and 0 stars when none are given.
TEST_F(UiFixture, LevelTileShowsNumberStarsAndLock) {
  auto open = LevelWidget::create(nullptr, 100, 100, {.label = 3, .starCount = 2});
  EXPECT_EQ(open->bg->name, "images/UI/menu2/2_stars.png");
  EXPECT_EQ(open->top->name, "images/UI/menu2/3.png");
  EXPECT_FLOAT_EQ(open->top->y, -5);
  auto locked = LevelWidget::create(nullptr, 300, 100, {.label = 7, .locked = true});
  EXPECT_EQ(locked->bg->name, "images/UI/menu2/0_stars.png");
  EXPECT_EQ(locked->top->name, "images/UI/menu2/dziurka_od_kucza.png");
  EXPECT_FALSE(locked->listening());
  EXPECT_EQ(open->wipMark, nullptr);

  int clicks = 0;
  open->onClick = locked->onClick = [&](BaseButton&) { ++clicks; };
  EXPECT_TRUE(touch("began", 100, 100)) << "before its hop-in a tile swallows taps";
  touch("ended", 100, 100);
  EXPECT_EQ(clicks, 0);
  engine->step();
  // Set by hand instead of playing the hop-in, and on both tiles, so that only the lock can keep
  // the second one from clicking.
  open->touchEnabled = locked->touchEnabled = true;
  tap(100, 100);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(touch("began", 300, 100)) << "a locked tile lets the tap through";
  touch("ended", 300, 100);
  EXPECT_EQ(clicks, 1);
}
