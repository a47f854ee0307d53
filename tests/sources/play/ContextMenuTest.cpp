// The context bubble: where it floats, its icon, the pop-in, the tap guard and the held tap.
#include "PlayFixture.h"
#include "input/Input.h"
#include "sources/ui/ContextMenu/ContextButton/Button.h"

using namespace tiptoe;
using namespace play_test;

namespace {
// Checks the context bubble against a real level, hero and item. An object near the hero is
// offered by frame(), the bubble pops in over it during the next few hundred milliseconds, and a
// press and release then reach the object, which counts its uses and releases. Most tests call the
// bubble directly; the held tap goes through the input system, and the last test reads drawn
// pixels.
struct Bubble : PlayFixture {
  void tapBubble() {
    bubble().pressed();
    bubble().released();
  }
  eng::Vec2 bubbleAt() const { return tiptoe::controls().contextMenu->localToContent({0, 0}); }
};
}  // namespace

TEST_F(Bubble, FloatsOverTheItemWithTheIconOfItsAction) {
  auto t = thing(hero->x + 10, hero->y);
  t->item->actionType = ActionType::PREVIEW;
  t->item->menuOffsetX = 4;
  t->item->menuOffsetY = -6;
  frame();
  // Time for the pop-in, which ends at a scale of 0.8 and not at 1.
  ms(400);
  EXPECT_TRUE(bubble().showing);
  EXPECT_FLOAT_EQ(bubble().xScale, 0.8f);
  EXPECT_FLOAT_EQ(bubble().alpha, 1);
  for (auto kind : {ActionType::USE, ActionType::PUSH, ActionType::PICK, ActionType::CLIMB, ActionType::PREVIEW})
    EXPECT_EQ(bubble().button(kind)->isVisible, kind == ActionType::PREVIEW);
  eng::Vec2 origin = t->localToContent({0, 0});
  EXPECT_NEAR(bubbleAt().x, origin.x + 4, 0.01);
  // The bubble floats 50 units above the item's own offset: with an offset of -6 it is 56 units
  // above the object's origin.
  EXPECT_NEAR(bubbleAt().y, origin.y - 6 - 50, 0.01);

  // Hidden and shown again: the pop-in runs again from almost nothing.
  bubble().hide();
  EXPECT_FLOAT_EQ(bubble().xScale, 0.001f);
  EXPECT_FLOAT_EQ(bubble().alpha, 0);
  EXPECT_FALSE(bubble().activeType);
  bubble().show(ActionType::PREVIEW);
  EXPECT_TRUE(bubble().showing);
  // No time has passed since show(), so the scale is still on its way up.
  EXPECT_LT(bubble().xScale, 0.8f);
}

TEST_F(Bubble, HidesItselfWhenItsObjectLeaves) {
  auto t = thing(hero->x + 10, hero->y);
  frame();
  ms(400);
  ASSERT_TRUE(bubble().showing);
  bubble().targetItem.reset();  // as if the scene had not chosen yet
  // This pointer keeps the item alive after its object has left, so the bubble has to notice the
  // object's removal and not a vanished item.
  auto keep = t->item;
  bubble().targetItem = keep;
  t->removeSelf();
  engine->step();
  EXPECT_FALSE(bubble().showing);
}

TEST_F(Bubble, TapsLessThanAThirdOfASecondApartCountOnce) {
  auto t = thing(hero->x + 10, hero->y);
  frame();
  tapBubble();
  EXPECT_EQ(t->uses, 1);
  ms(100);
  tapBubble();
  EXPECT_EQ(t->uses, 1);
  // The third tap comes 400 ms after the one that counted.
  ms(300);
  tapBubble();
  EXPECT_EQ(t->uses, 2);

  // In the air the tap uses nothing, and still arms the guard.
  hero->standing = false;
  // The guard from the last tap has run out by now, so only the hero being in the air stops the
  // next one.
  ms(400);
  tapBubble();
  hero->standing = true;
  frame();
  // The hero stands again, but this tap follows the one in the air at once and falls to the guard.
  tapBubble();
  EXPECT_EQ(t->uses, 2);
}

TEST_F(Bubble, AHeldTapLetsGoOnlyWhenTheFingerLifts) {
  // Made by hand because the holding flag and the action must be set before addObject, which
  // copies them into the item.
  auto stone = Thing::make(level->mainView.get(), hero->x + 10, hero->y);
  stone->holds = true;
  stone->actionType = ActionType::PUSH;
  level->addObject(stone);
  frame();
  ms(400);
  auto push = bubble().button(ActionType::PUSH);
  eng::Vec2 at = push->localToContent({0, 0});
  // The same touch id, 7, in the three events makes them one finger.
  eng::input().injectTouch("began", 7, at.x, at.y);
  EXPECT_EQ(stone->uses, 1);
  eng::input().injectTouch("moved", 7, at.x + 200, at.y + 100);
  EXPECT_EQ(stone->releases, 0) << "sliding off does not let go";
  eng::input().injectTouch("ended", 7, at.x + 200, at.y + 100);
  EXPECT_EQ(stone->releases, 1);
}

TEST_F(Bubble, PushArrowsPointTheWayThePushWouldGo) {
  const struct {
    float dx;
    float scale;
  } cases[] = {{-10, -1}, {10, 1}};
  for (auto c : cases) {
    auto stone = Thing::make(level->mainView.get(), hero->x + c.dx, hero->y);
    stone->actionType = ActionType::PUSH;
    level->addObject(stone);
    frame();
    frame();
    EXPECT_FLOAT_EQ(bubble().button(ActionType::PUSH)->iconGroup->xScale, c.scale);
    // Removed so that the next case has only its own stone near the hero.
    stone->removeSelf();
    frame();
  }
}

#include "render/Renderer.h"

// Drawn headless: the bubble shows over its object while it is on offer and is gone once
// hidden. The picture is kept in the test folder for a look.
TEST_F(Bubble, DrawnOverTheObjectOnOffer) {
  auto& r = eng::renderer();
  if (!r.ready()) GTEST_SKIP() << "no offscreen GL context";
  r.setClearColor({0.1f, 0.3f, 0.2f, 1});
  auto box = eng::newRect(level->mainView, 0, 0, 24, 24);
  box->setFillColor(0.6f, 0.4f, 0.2f);
  auto stone = Thing::make(level->mainView.get(), 240, 220);
  // The box becomes the stone's child at 0, 0 and so appears at the stone's place, 240, 220.
  stone->insert(box);
  stone->actionType = ActionType::PUSH;
  level->addObject(stone);
  hero->x = 200;
  hero->y = 220;
  frame();
  ms(500);
  r.renderNow();
  eng::Vec2 at = bubbleAt();
  const eng::Color clear{0.1f, 0.3f, 0.2f, 1};
  // Adds up the differences of the three channels. The 0.2 leaves room for small rounding in
  // drawing, while the box's colour, for one, would give 0.5 + 0.1 + 0 = 0.6.
  auto differs = [&](eng::Color c) {
    return std::abs(c.r - clear.r) + std::abs(c.g - clear.g) + std::abs(c.b - clear.b) > 0.2f;
  };
  EXPECT_TRUE(differs(r.pixelAt(at.x, at.y))) << "the bubble covers its own centre";
  EXPECT_LT(at.y, 220 - 30) << "above the object";
  EXPECT_TRUE(r.screenshot(::testing::TempDir() + "context_bubble.png"));

  // Out of the hero's reach the stone is no longer on offer, and the spot measured before must
  // show the clear colour again.
  hero->x = -500;
  frame();
  r.renderNow();
  EXPECT_FALSE(differs(r.pixelAt(at.x, at.y)));
}
