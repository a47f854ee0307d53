// The interactive item: the required-item checks and their thought bubbles, the result of a
// use, enabling and disabling, and what happens to items whose object goes away.
#include "PlayFixture.h"
#include "sources/base/UpdateController.h"
#include "sources/ui/Dialog/Dialog.h"
#include "sources/ui/Inventory/Inventory.h"

using namespace tiptoe;
using namespace play_test;

namespace {

// Checks what an item decides when a button asks to use its object. A thing is placed at the hero
// and offered by frame(), press() goes through the action button, and the item then either passes
// the use on to the object or shows a thought bubble with what is missing. The inventory bar made
// in SetUp is shared through sharedData(), where the checks find what is carried and selected.
// Later tests cover the object's side: disabling, holding, and items whose object is removed
// before, during or after a use.
struct Items : PlayFixture {
  std::shared_ptr<Inventory> bar;

  void SetUp() override {
    PlayFixture::SetUp();
    bar = Inventory::create(nullptr, 0, 90, 1);
    sharedData().inventory = bar;
  }
  void TearDown() override {
    // The shared data lives outside the fixture, so the bar is taken out of it before the next
    // test sets up its own.
    sharedData().inventory.reset();
    bar.reset();
    PlayFixture::TearDown();
  }
  // Items land about 1.3 s after they are added.
  void carry(std::initializer_list<const char*> names) {
    for (const char* n : names) bar->addItem(std::string("images/UI/INV/") + n + ".png", n, true);
    ms(1500);
  }
  // Looks only at the direct children of the main view. The result is a separate list of strong
  // pointers, so a caller can remove the bubbles while going through it.
  std::vector<std::shared_ptr<Dialog>> bubbles() const {
    std::vector<std::shared_ptr<Dialog>> out;
    for (auto& c : level->mainView->children())
      if (auto d = std::dynamic_pointer_cast<Dialog>(c); d && !d->removed()) out.push_back(d);
    return out;
  }
  // The picture the newest bubble shows, "?" for the empty bubble.
  std::string lastThought() const {
    // New children go to the end, so the last bubble is the newest.
    auto all = bubbles();
    if (all.empty()) return "";
    auto& d = all.back();
    if (d->name != "itemBubble") return "?";
    return d->images.front().image->texture->label;
  }
  // The frame is needed: it lets the level choose the thing, so that the action button has an item
  // to press.
  std::shared_ptr<Thing> usable() {
    auto t = thing(hero->x, hero->y);
    frame();
    return t;
  }
  void press() {
    buttons().actionButtonPressed();
    buttons().actionButtonReleased();
  }
};

}  // namespace

TEST_F(Items, RequiredItemChecksRunInOrderAndAMissShowsWhatIsMissing) {
  struct Case {
    const char* what;
    std::vector<const char*> carried;  // the first one ends up selected
    // An empty optional means that check is not made. "all" wants each name carried, "one" is
    // content with any of them, and "selected" wants that very item chosen in the bar. The second
    // text of a pair is the picture shown on a miss.
    std::optional<std::vector<RequiredItem>> all, one;
    std::optional<RequiredItem> selected;
    std::string thought;  // "" : the use goes through
  };
  const Case cases[] = {
      {"nothing asked", {}, {}, {}, {}, ""},
      {"all: the first missing one is shown",
       {"klucz"},
       std::vector<RequiredItem>{{"klucz", "k.png"}, {"ser", "s.png"}, {"kula", "b.png"}},
       {},
       {},
       "s.png"},
      {"all carried", {"klucz", "ser"}, std::vector<RequiredItem>{{"klucz", "k.png"}, {"ser", "s.png"}}, {}, {}, ""},
      {"one of: none carried shows the first", {"ser"}, {}, std::vector<RequiredItem>{{"kula", "b.png"}, {"klucz", "k.png"}}, {}, "b.png"},
      {"one of: one carried is enough", {"klucz"}, {}, std::vector<RequiredItem>{{"kula", "b.png"}, {"klucz", "k.png"}}, {}, ""},
      {"the list checks come before the selection",
       {"ser"},
       std::vector<RequiredItem>{{"kula", "b.png"}},
       {},
       RequiredItem{"klucz", "k.png"},
       "b.png"},
      {"selected: another item selected shows that one", {"ser"}, {}, {}, RequiredItem{"klucz", "k.png"},
       "images/UI/INV/ser.png"},
      {"selected: nothing carried shows the question mark", {}, {}, {}, RequiredItem{"klucz", "k.png"}, "?"},
      {"selected and matching", {"klucz", "ser"}, {}, {}, RequiredItem{"klucz", ""}, ""},
      {"carrying it is not enough: the selected one is shown", {"ser", "klucz"}, {}, {}, RequiredItem{"klucz", ""},
       "images/UI/INV/ser.png"},
      {"names are case-sensitive", {"klucz"}, {}, {}, RequiredItem{"Klucz", ""}, "images/UI/INV/klucz.png"},
  };
  // In the second case "klucz" is carried, "ser" is the first name that is not, and so "s.png" is
  // shown and "kula" plays no part.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one bar, hero and level, so what the case before left behind is cleared
    // first.
    bar->clear();
    for (auto& b : bubbles()) b->removeSelf();
    hero->thoughts = 0;
    std::vector<const char*> carried = c.carried;
    for (const char* n : carried) bar->addItem(std::string("images/UI/INV/") + n + ".png", n, true);
    // Added items fly to the bar and count only after they land, about 1.3 s later.
    ms(1500);
    auto t = usable();
    // Set on the item and not on the object, since the thing is already registered and its fields
    // have been copied.
    t->item->requiredItems = c.all;
    t->item->requiredOne = c.one;
    t->item->requiredItem = c.selected;
    press();
    if (c.thought.empty()) {
      EXPECT_EQ(t->uses, 1);
      EXPECT_TRUE(bubbles().empty());
      EXPECT_EQ(hero->thoughts, 0);
    } else {
      EXPECT_EQ(t->uses, 0);
      EXPECT_EQ(lastThought(), c.thought);
      EXPECT_EQ(hero->thoughts, 1);
      EXPECT_EQ(hero->thoughtMs, 2000);
      auto b = bubbles().back();
      EXPECT_FLOAT_EQ(b->contentScale, 0.224f);
      EXPECT_FALSE(t->item->disabled) << "a miss keeps the item usable";
    }
    // Otherwise this thing would stay at the hero's place and compete with that of the next case.
    t->removeSelf();
  }
}

TEST_F(Items, TheFieldsAreCopiedFromTheObjectOnce) {
  auto t = Thing::make(level->mainView.get(), hero->x, hero->y);
  t->requiredItem = RequiredItem{"klucz", ""};
  t->actionType = ActionType::PUSH;
  // From here on the item goes by its own copies of the required item and the action.
  level->addObject(t);
  EXPECT_EQ(t->item->actionType, ActionType::PUSH);
  t->requiredItem.reset();  // after registration: no effect
  frame();
  press();
  EXPECT_EQ(t->uses, 0);
  t->item->requiredItem.reset();  // on the item it counts
  press();
  EXPECT_EQ(t->uses, 1);
}

TEST_F(Items, OtherCharactersSkipTheInventoryChecks) {
  auto jar = thing(hero->x, hero->y);
  jar->item->requiredItem = RequiredItem{"klucz", ""};
  // The bar is empty, so this demand would turn the hero away. Naming the lizard as user also
  // means the hero at the same spot is not the one served.
  jar->item->users = {"lizard"};
  auto lizard = game_test::TestCharacter::make(level->mainView.get(), hero->x, hero->y, "lizard");
  level->animal = lizard;
  frame();
  press();
  EXPECT_EQ(jar->uses, 1);
  EXPECT_EQ(jar->lastUser, "lizard");
  EXPECT_TRUE(bubbles().empty());
}

TEST_F(Items, AUseAnsweringTrueDisablesTheItem) {
  auto t = usable();
  // Set after registration and still obeyed, unlike the required item, which is copied once.
  t->hideWhenDisabled = true;
  t->usedUp = true;
  press();
  EXPECT_EQ(t->uses, 1);
  EXPECT_TRUE(t->item->disabled);
  EXPECT_FALSE(t->isVisible);
  frame();
  EXPECT_FALSE(buttonItem()) << "never offered again";
  EXPECT_FALSE(t->item->isShining);
  // Called on the object, this both shows it again and brings its item back on offer.
  t->enable();
  EXPECT_TRUE(t->isVisible);
  frame();
  EXPECT_EQ(buttonItem(), t->item);
}

TEST_F(Items, ShowWhenActivatedObjectsShowOnlyWhileGlowing) {
  // 500 units away is out of reach, so the item does not glow at first.
  auto t = thing(hero->x + 500, hero->y);
  t->showWhenActivated = true;
  t->isVisible = false;
  frame();
  EXPECT_FALSE(t->isVisible);
  hero->x += 500;
  frame();
  EXPECT_TRUE(t->isVisible);
  hero->x -= 500;
  frame();
  EXPECT_FALSE(t->isVisible);
}

TEST_F(Items, ReleaseReachesOnlyObjectsThatHoldWhenWrapped) {
  auto stone = Thing::make(level->mainView.get(), hero->x, hero->y);
  stone->holds = true;
  level->addObject(stone);
  auto late = thing(hero->x + 500, hero->y);
  late->holds = true;  // added after wrapping
  frame();
  buttons().actionButtonPressed();
  EXPECT_EQ(stone->uses, 1);
  buttons().actionButtonReleased();
  EXPECT_EQ(stone->releases, 1);
  // Whether an item can release is settled when it is made; the flag set later on the object
  // changes nothing, even for a direct call.
  EXPECT_FALSE(late->item->hasRelease());
  late->item->release();
  EXPECT_EQ(late->releases, 0);
}

TEST_F(Items, AnObjectRemovedWhileAButtonOrTheBubbleHoldsItsItemIsNeitherUsedNorReleased) {
  auto stone = Thing::make(level->mainView.get(), hero->x, hero->y);
  stone->holds = true;
  level->addObject(stone);
  frame();
  buttons().actionButtonPressed();  // the action button holds the stone
  // Opens the tap guard, so that the bubble's press counts as a second use right after the
  // button's.
  bubble().ignoreTime = 0;
  bubble().pressed();  // and so does the bubble
  EXPECT_EQ(stone->uses, 2);
  std::weak_ptr<IItem> item = stone->item;
  // The object's own pointer goes first. When the removal then takes the item off the scene's
  // list, the last owner is gone and the weak pointer shows it.
  stone->item.reset();
  stone->removeSelf();
  EXPECT_TRUE(item.expired()) << "the scene's list was the item's only owner";
  // Both buttons still remember a press, but their item no longer exists, so letting go must reach
  // nothing.
  buttons().actionButtonReleased();
  bubble().released();
  EXPECT_EQ(stone->releases, 0);

  // An item someone still holds strongly does nothing once its object is gone.
  auto t = usable();
  auto kept = t->item;
  t->removeSelf();
  kept->use();
  kept->release();
  EXPECT_EQ(t->uses, 0);
}

TEST_F(Items, TheUpdateMixinAddedAfterRegistrationKeepsTheItemRemoval) {
  // A thing that also carries the update mixin; the using line settles that update means Thing's.
  struct Mixed : Thing, UpdateController {
    using Thing::update;
  };
  auto t = eng::make<Mixed>(level->mainView.get());
  level->addObject(t);
  t->implement(t);  // the mixin after the item was made
  int ownFinalize = 0;
  // A further listener on the same removal. The item's, the mixin's and this one all have to run,
  // so adding one must not replace another.
  t->addFinalizeListener([&](eng::DisplayObject&) { ++ownFinalize; });
  ASSERT_EQ(level->interactiveItems().size(), 1u);
  t->removeSelf();
  EXPECT_TRUE(level->interactiveItems().empty());
  EXPECT_TRUE(level->objects().empty());
  EXPECT_EQ(ownFinalize, 1);
  EXPECT_FALSE(t->implemented()) << "the mixin dropped its listeners too";
}

TEST_F(Items, AUseThatRemovesItsOwnObjectIsSafe) {
  // Leaves the scene in the middle of its own use and then answers true, which asks the item to
  // disable an object that has already been removed.
  struct Key : Thing {
    bool use(const std::string& who, const std::shared_ptr<Character>& c) override {
      Thing::use(who, c);
      removeSelf();  // picked up
      return true;
    }
  };
  // This pointer keeps the key alive after it removes itself, so its uses can still be read.
  auto key = eng::make<Key>(level->mainView.get());
  key->x = hero->x;
  key->y = hero->y;
  level->addObject(key);
  frame();
  press();
  EXPECT_EQ(key->uses, 1);
  EXPECT_TRUE(level->interactiveItems().empty());
  // One more frame lets the level choose again, and the button must not be left with the item of
  // the removed key.
  frame();
  EXPECT_FALSE(buttonItem());
}
