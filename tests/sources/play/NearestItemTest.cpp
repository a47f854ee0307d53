// The frame loop's choice of the item on offer and the 10-second hint sparkle.
#include <cmath>

#include "sources/effects/Shine/Effect.h"
#include "PlayFixture.h"

using namespace tiptoe;
using namespace play_test;

namespace {

// Each test gets its own level from the fixture, with the hero put at (100, 200) after the scene
// has had 150 ms to build, so the distances below are all measured from that point.
struct NearestItem : PlayFixture {};

// One test object, placed by its offset from the hero, so the distance the choice sees is simply
// the length of (dx, dy).
struct Placed {
  float dx, dy, radius;
  bool disabled;
  const char* onlyFor;  // empty: the hero's
  Placed(float x, float y, float r, bool off = false, const char* only = "")
      : dx(x), dy(y), radius(r), disabled(off), onlyFor(only) {}
};

struct Case {
  const char* what;
  std::vector<Placed> things;
  int expected;  // index into things, -1: none
};

}  // namespace

TEST_F(NearestItem, ChoosesTheNearestUsableItemWithinItsRadius) {
  // The offsets make the limits easy to work out: (30, 40) is exactly 50 away and counts with a
  // radius of 50, while (30, 40.01) is about 50.008 away and does not.
  const Case cases[] = {
      {"nothing near", {{80, 0, 50}}, -1},
      {"exactly at the radius counts", {{30, 40, 50}}, 0},
      {"just beyond does not", {{30, 40.01f, 50}}, -1},
      {"the nearer one wins", {{40, 0, 50}, {-20, 0, 50}}, 1},
      {"a tie goes to the one added first", {{20, 0, 50}, {-20, 0, 50}, {0, 20, 50}}, 0},
      {"a wider radius does not make it nearer", {{30, 0, 500}, {10, 0, 20}}, 1},
      {"disabled items are skipped", {{5, 0, 50, true}, {30, 0, 50}}, 1},
      {"an item for another character is skipped", {{5, 0, 50, false, "lizard"}, {30, 0, 50}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::shared_ptr<Thing>> made;
    // The objects are added in table order, which the tie case depends on: three items all 20 away
    // must give index 0.
    for (const auto& p : c.things) {
      auto t = thing(hero->x + p.dx, hero->y + p.dy, p.radius);
      if (p.disabled) t->disable();
      if (*p.onlyFor) {
        // The item starts out usable by the gnome, so that user has to go before another is added;
        // otherwise the hero could still take it at distance 5.
        t->item->removeUser("gnome");
        t->addUser(p.onlyFor);
      }
      made.push_back(t);
    }
    auto chosen = level->getClosestItem();
    if (c.expected < 0) EXPECT_FALSE(chosen);
    else EXPECT_EQ(chosen, made[static_cast<size_t>(c.expected)]->item);
    // All cases share one level, so whatever a case leaves behind would compete in the next one.
    // The empty list is checked here for that reason too.
    for (auto& t : made) t->removeSelf();
    EXPECT_TRUE(level->interactiveItems().empty()) << "removed objects leave the item list";
  }
}

TEST_F(NearestItem, OffsetsHorizontalDistanceAndGlobalPositionMoveTheTargetPoint) {
  auto shifted = thing(hero->x + 100, hero->y, 10);
  // The offset is added to the object's own place: 100 - 95 leaves 5, inside the radius of 10.
  // Without it the item would be 100 away.
  shifted->item->offsetX = -95;
  EXPECT_EQ(level->getClosestItem(), shifted->item);
  shifted->removeSelf();

  auto high = thing(hero->x + 20, hero->y - 300, 30);
  EXPECT_FALSE(level->getClosestItem());
  // With the flag on, height is ignored: the straight distance is about 300 and fails the radius
  // of 30, but the 20 sideways passes.
  high->item->horizontalDistance = true;
  EXPECT_EQ(level->getClosestItem(), high->item);
  high->removeSelf();

  // An object inside a moved group: its own x is far off, its place on screen is near.
  auto moved = eng::newGroup(level->mainView);
  moved->x = 300;
  // In the group's coordinates x is 100 - 300 + 10 = -190, which is 290 from the hero. Adding the
  // group's 300 gives 110, only 10 away and inside the radius of 20.
  auto inside = Thing::make(moved.get(), hero->x - 300 + 10, hero->y);
  // The radius must be set before addObject, because init reads it when it offers the item; a
  // later change to this field would not reach that offer.
  inside->radius = 20;
  level->addObject(inside);
  EXPECT_FALSE(level->getClosestItem());
  inside->item->globalPos = true;
  EXPECT_EQ(level->getClosestItem(), inside->item);
}

TEST_F(NearestItem, OfferedItemArmsTheButtonsTheBubbleAndTheGlow) {
  auto near = thing(hero->x + 10, hero->y);
  auto far = thing(hero->x + 30, hero->y);
  // The glow is drawn on the avatar's material, so this object needs one for the effect to be
  // readable below.
  far->avatar = eng::newRect(far.get(), 0, 0, 10, 10);
  frame();
  EXPECT_EQ(buttonItem(), near->item);
  EXPECT_EQ(bubble().item.lock(), near->item);
  EXPECT_EQ(bubble().targetItem.lock(), near->item);
  EXPECT_TRUE(buttons().actionButton->isShining);
  EXPECT_FALSE(buttons().jumpButton->isShining);
  EXPECT_TRUE(near->item->isShining);
  EXPECT_FALSE(far->item->isShining);
  EXPECT_EQ(bubble().activeType, ActionType::PICK) << "no action type offers a pick-up";
  EXPECT_EQ(near->item->user, "gnome");
  EXPECT_EQ(near->item->userObj.lock(), hero);

  // The nearest changes: the old one fades, the new one glows, the bubble pops in afresh.
  hero->x += 25;
  frame();
  EXPECT_EQ(buttonItem(), far->item);
  EXPECT_FALSE(near->item->isShining);
  EXPECT_TRUE(far->item->isShining);
  EXPECT_FALSE(bubble().showing) << "hidden in the frame the item changed";
  EXPECT_EQ(far->avatar->material.effect, eng::FillEffect::Exposure);
  // The clock is read after the frame and before the next one, so it is the same time the glow was
  // computed from; the strength swings between 0 and 1.2.
  const double t = engine->now() / 1000.0;
  EXPECT_NEAR(far->avatar->material.effectAmount, 1.2 * std::abs(std::sin(5 * t)), 1e-4);
  // The bubble needs a second frame with the same item before it shows again.
  frame();
  EXPECT_TRUE(bubble().showing);

  // Walking away: everything fades and nothing is held.
  hero->x += 500;
  frame();
  EXPECT_FALSE(buttonItem());
  EXPECT_FALSE(bubble().item.lock());
  EXPECT_FALSE(bubble().targetItem.lock());
  EXPECT_FALSE(far->item->isShining);
  EXPECT_EQ(far->avatar->material.effect, eng::FillEffect::None);
  EXPECT_FALSE(buttons().actionButton->isShining);
}

TEST_F(NearestItem, BusyGetsNothingAndInTheAirGlowsWithoutArmingTheButtons) {
  auto t = thing(hero->x + 10, hero->y);
  t->item->jumpUseFlag = true;
  t->actionType = ActionType::USE;  // copied once: no effect now
  // The item carries its own copy of the action type, so a change made after the object was added
  // has to be written here to reach the bubble.
  t->item->actionType = ActionType::CLIMB;

  // In the air the item is still chosen and shown, but the buttons hold no item, so the press and
  // release below must leave the use count at 0.
  hero->standing = false;
  frame();
  EXPECT_TRUE(t->item->isShining);
  EXPECT_TRUE(bubble().showing);
  EXPECT_EQ(bubble().activeType, ActionType::CLIMB);
  EXPECT_TRUE(buttons().jumpButton->isShining);
  EXPECT_FALSE(buttonItem()) << "nothing is used until the hero lands";
  EXPECT_FALSE(bubble().item.lock());
  buttons().actionButtonPressed();
  buttons().actionButtonReleased();
  EXPECT_EQ(t->uses, 0);

  // Landing alone is enough: the next frame hands the same item to the button, and one press with
  // its release counts one use.
  hero->standing = true;
  frame();
  EXPECT_EQ(buttonItem(), t->item);
  buttons().actionButtonPressed();
  buttons().actionButtonReleased();
  EXPECT_EQ(t->uses, 1);

  hero->isBusy = true;
  frame();
  EXPECT_FALSE(buttonItem());
  EXPECT_FALSE(t->item->isShining);
  EXPECT_FALSE(bubble().showing);
  EXPECT_FALSE(buttons().actionButton->isShining);
  EXPECT_FALSE(buttons().jumpButton->isShining);
}

TEST_F(NearestItem, TheAnimalWithTheKeysChoosesForItself) {
  // The jar is 200 from the hero, beyond its radius of 50, but 5 from the lizard. It can only be
  // offered if the distance is measured from the character in control.
  auto jar = thing(hero->x + 200, hero->y);
  jar->item->removeUser("gnome");
  jar->addUser("lizard");
  auto lizard = game_test::TestCharacter::make(level->mainView.get(), jar->x - 5, jar->y, "lizard");
  level->animal = lizard;
  lizard->keys = false;
  frame();
  EXPECT_FALSE(buttonItem()) << "the hero is active while the lizard has no keys";
  lizard->keys = true;
  frame();
  EXPECT_EQ(buttonItem(), jar->item);
  EXPECT_EQ(jar->item->user, "lizard");
  buttons().actionButtonPressed();
  buttons().actionButtonReleased();
  // The name passed to use is that of the character in control, not the hero's.
  EXPECT_EQ(jar->lastUser, "lizard");
}

TEST_F(NearestItem, ObjectsGetAnIconOfTheirOwn) {
  struct Ladder : Thing {
    // The object's own answer wins over the item's field, which is set to USE below and must not
    // reach the bubble.
    std::optional<ActionType> getActionType() const override { return ActionType::CLIMB; }
  };
  auto ladder = eng::make<Ladder>(level->mainView.get());
  ladder->x = hero->x;
  ladder->y = hero->y;
  level->addObject(ladder);
  ladder->item->actionType = ActionType::USE;
  frame();
  EXPECT_EQ(bubble().activeType, ActionType::CLIMB);
}

// ------------------------------------------------------------------ hint sparkle

namespace {
// The live stars are the children of the item's sparkle group, so a count of 0 means no burst is
// running; an item without a sparkle also counts as 0.
int stars(const Thing& t) {
  auto& e = t.item->effect;
  return e ? e->numChildren() : 0;
}
}  // namespace

TEST_F(NearestItem, HintSparklesEveryTenSecondsOfUnpausedPlayByPriority) {
  auto first = thing(hero->x + 1000, hero->y);   // far away: distance plays no part
  auto second = thing(hero->x + 2000, hero->y);
  auto hinted = thing(hero->x + 3000, hero->y);
  EXPECT_EQ(first->item->effect->radius, 15);
  EXPECT_EQ(first->item->effect->count, 10);

  ms(9900);
  EXPECT_EQ(stars(*first), 0) << "not before 10 s";
  ms(200);
  EXPECT_EQ(stars(*first), 10) << "default priorities: the first added";
  EXPECT_EQ(stars(*second), 0);

  // A pause in the middle adds nothing to the count.
  ms(3000);  // the stars of the first burst die within 2.5 s
  eng::Event pause;
  pause.name = "pause";
  eng::runtime().dispatch(pause);
  // The 3 s before the pause and the 7 s after it complete the second ten seconds. If these 20 s
  // counted, a burst would come at the wrong time.
  ms(20000);
  eng::Event resume;
  resume.name = "resume";
  eng::runtime().dispatch(resume);
  // The two get equal priorities in the reverse of the order they were added, so the result shows
  // that adding order breaks the tie, not the order of these calls.
  hinted->setPriority(5);
  second->setPriority(5);
  ms(7000);
  EXPECT_EQ(stars(*hinted), 0);
  EXPECT_EQ(stars(*second), 10) << "the lowest priority; of equals, the one added first";
  EXPECT_EQ(stars(*first), 0);

  second->disableHint();
  hinted->disable();
  // One more full interval passes. The first object wins although its default priority is a higher
  // number than 5, because the other two are out of the running.
  ms(10100);
  EXPECT_EQ(stars(*first), 10) << "hint-disabled and disabled items are never the hint";
  EXPECT_EQ(stars(*hinted), 0);

  first->setPriority(1000000);
  // Longer than one interval plus the life of the last stars, so a count of 0 means that no new
  // burst began, not that an old one faded.
  ms(12000);
  EXPECT_EQ(stars(*first), 0) << "a priority of a million or more never sparkles";
}

TEST_F(NearestItem, ShineEffectMovesTheSparkleOnTopOfTheObjectsGroup) {
  auto t = thing(100, 100);
  auto other = eng::newRect(level->mainView, 0, 0, 5, 5);
  // The object moves after its item was offered, and a later sibling lies above it. The sparkle
  // must therefore take both its place and its top position at the moment of the call.
  t->x = 140;
  t->shineEffect();
  auto& e = t->item->effect;
  EXPECT_EQ(e->parent(), level->mainView.get());
  EXPECT_EQ(e->index(), level->mainView->numChildren() - 1);
  EXPECT_EQ(e->x, 140);
  EXPECT_EQ(e->numChildren(), 10);
  for (auto& star : e->children()) {
    // The slack of 0.001 allows for rounding in the star positions; the sparkle's radius is 15.
    EXPECT_LE(std::hypot(star->x, star->y), 15.001);
    EXPECT_EQ(star->material.blend, eng::BlendMode::Custom);
  }
  ms(2600);
  EXPECT_EQ(e->numChildren(), 0) << "every star has removed itself";
  EXPECT_FALSE(e->removed()) << "the sparkle stays for the next hint";
}

TEST_F(NearestItem, ShineDefaultsToThirtyAndTwenty) {
  // Made directly, without an item, the effect keeps its own defaults rather than the 15 and 10
  // that an offered item gets.
  auto s = Shine::create(nullptr, 0, 0);
  EXPECT_EQ(s->radius, 30);
  EXPECT_EQ(s->count, 20);
  EXPECT_FLOAT_EQ(s->alpha, 0.55f);
}
