// The animal selector and switch on a scene made from the scene base, driven by synthetic
// touches: the tap rules, one switch record per flip, and the hand-over of the keys between the
// hero and the animal with the side walls blocked and restored.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/EngineFixture.h"
#include "fixtures/TestCharacter.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "render/Shapes.h"
#include "scene/SceneManager.h"
#include "sources/characters/animal.h"
#include "sources/controls/controls.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/AnimalSelector/AnimalSelector.h"
#include "sources/ui/AnimalSwitch/Switch.h"

namespace {

using namespace tiptoe;

class AnimalLevel : public CustomScene {
 public:
  std::vector<std::string> offered;
  std::vector<std::string> selectorNames, switchNames;
  std::shared_ptr<Character> standIn;
  void onCreate(eng::SceneEvent&) override {}
  std::vector<std::string> getAnimals() override { return offered; }
  std::shared_ptr<Character> hero() const override { return standIn; }
  void animalSelector(const AnimalSelectorEvent& e) override {
    selectorNames.push_back(e.animalName);
    CustomScene::animalSelector(e);
  }
  void animalSwitch(const AnimalSwitchEvent& e) override {
    switchNames.push_back(e.animal);
    CustomScene::animalSwitch(e);
  }
};

struct SelectorSwitch : game_test::EngineFixture {
  SelectorSwitch() : EngineFixture("selector") {}

  std::shared_ptr<AnimalLevel> level;
  std::shared_ptr<game_test::TestCharacter> hero;
  std::vector<std::string> offered = {"lizard", "rat", "racoon", "elephant", "rat"};
  std::shared_ptr<AnimalSelector> selector;
  std::shared_ptr<AnimalSwitch> sw;
  float W = 0, H = 0, ox = 0, oy = 0;

  void SetUp() override {
    EngineFixture::SetUp();
    auto& physics = eng::physics();
    physics.start();
    physics.setGravity(0, 30);
    const auto& m = eng::display();
    W = m.actualContentWidth, H = m.actualContentHeight, ox = m.screenOriginX, oy = m.screenOriginY;
    auto& shared = sharedData();
    shared.leftWall = eng::newRect(nullptr, ox, oy + H / 2, 20, 400);
    shared.rightWall = eng::newRect(nullptr, ox + W, oy + H / 2, 20, 400);
    physics.addBody(*shared.leftWall, eng::BodyType::Static);
    physics.addBody(*shared.rightWall, eng::BodyType::Static);
    // As the set-up makes them.
    selector = AnimalSelector::create(40, 5);
    eng::newGroup(nullptr)->insert(selector);
    selector->x = ox + W;
    selector->y = oy + 35;
    shared.ASelector = selector;
    sw = AnimalSwitch::create(eng::newGroup(nullptr), ox + W + 20, oy + H / 2, 50);
    shared.ASwitch = sw;
    controls().init();
    eng::composer().registerScene("sources/scenes/animalLevel", [this] {
      auto s = customScene().create<AnimalLevel>();
      s->offered = offered;
      level = s;
      return s;
    });
  }
  void TearDown() override {
    level.reset();
    hero.reset();
    EngineFixture::TearDown();
  }
  void enter() {
    eng::composer().gotoScene("sources/scenes/animalLevel", {.params = {{"doNotLoad", true}}});
    ms(150);
    hero = game_test::TestCharacter::make(level->mainView.get(), 240, 200);
    level->standIn = hero;
  }
  // Shown and ready for taps.
  void enterAndWait() {
    enter();
    ms(1100);
  }
  eng::Vec2 avatar(int k) const { return selector->localToContent(selector->avatarPlace(k)); }
  eng::Vec2 activePad() const {
    auto& pad = *sw->activePad();
    return pad.localToContent({0, 0});
  }
  void tapAvatar(int k) {
    tap(avatar(k));
    ms(150);  // past the selector's 100 ms
  }
  void clickSwitch() {
    tap(activePad());
    ms(150);
  }
  std::shared_ptr<Animal> animal() const { return std::dynamic_pointer_cast<Animal>(level->animal); }
};

TEST_F(SelectorSwitch, FilledAtShowShownASecondLaterAndEveryAvatarOnScreen) {
  enter();
  ASSERT_EQ(selector->animalCount(), 5);
  EXPECT_FALSE(selector->isVisible);
  ms(800);
  EXPECT_FALSE(selector->isVisible);
  ms(250);
  EXPECT_TRUE(selector->isVisible);
  EXPECT_FLOAT_EQ(selector->alpha, 1);
  // The order is kept, the first at the right edge; every one lies inside the screen.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(selector->animalAvatars()[k].name, offered[k]);
    const eng::Vec2 c = avatar(k);
    EXPECT_GE(c.x - 16, ox) << k;
    EXPECT_LE(c.x + 16, ox + W) << k;
    EXPECT_GE(c.y - 16, oy) << k;
    if (k > 0) {
      EXPECT_LT(c.x, avatar(k - 1).x);
    }
  }
  EXPECT_NEAR(avatar(0).x, ox + W - 20, 0.01);
}

TEST_F(SelectorSwitch, EmptyOrHiddenSelectorStaysHidden) {
  offered.clear();
  enter();
  ms(1200);
  EXPECT_FALSE(selector->isVisible);
  selector->show();  // nothing to show
  EXPECT_FALSE(selector->isVisible);
  selector->addAnimal("lizard");  // added while hidden: still hidden
  EXPECT_EQ(selector->animalCount(), 1);
  EXPECT_FALSE(selector->isVisible);
  EXPECT_TRUE(sw->hidden());
  try {
    selector->addAnimal("dragon");
    FAIL() << "an unknown animal has no picture";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "AnimalSelector:addAnimal - image not found!");
  }
}

TEST_F(SelectorSwitch, TapRules) {
  enterAndWait();
  // A touch that ends more than half a cell from the avatar's centre selects nothing.
  const eng::Vec2 c = avatar(0);
  touch("began", c.x, c.y);
  engine->step();
  EXPECT_TRUE(touch("ended", c.x - 25, c.y));
  ms(150);
  EXPECT_TRUE(level->selectorNames.empty());
  EXPECT_FALSE(selector->locked());

  // A second touch start within 100 ms of the last accepted one is not taken.
  EXPECT_TRUE(touch("began", c.x, c.y, 1));
  EXPECT_TRUE(touch("ended", c.x, c.y, 1));
  ms(50);
  EXPECT_FALSE(touch("began", c.x, c.y, 2));
  touch("ended", c.x, c.y, 2);
  ASSERT_EQ(level->selectorNames, std::vector<std::string>{"lizard"});
  EXPECT_TRUE(selector->locked());

  // While locked, a tap on any avatar sends the animal home instead.
  ms(150);
  tapAvatar(1);
  EXPECT_EQ(level->selectorNames, (std::vector<std::string>{"lizard", "gnome"}));
  EXPECT_FALSE(selector->locked());
  EXPECT_FALSE(level->animal);

  // A cancelled touch is not handled and calls nothing.
  touch("began", c.x, c.y, 3);
  EXPECT_FALSE(touch("cancelled", c.x, c.y, 3));
  EXPECT_EQ(level->selectorNames.size(), 2u);
}

TEST_F(SelectorSwitch, AvatarPulses) {
  enterAndWait();
  const float first = selector->animalAvatars()[0].firstScale;
  tap(avatar(0));
  ms(150);
  EXPECT_NEAR(selector->animalAvatars()[0].picture->xScale, first * 0.8f, 0.01);
  ms(160);
  EXPECT_NEAR(selector->animalAvatars()[0].picture->xScale, first, 0.01);
}

TEST_F(SelectorSwitch, CallingAnAnimalHandsItTheKeysAndBlocksTheWalls) {
  enterAndWait();
  level->disableWall("left");  // open before the animal comes
  tapAvatar(0);
  auto lizard = animal();
  ASSERT_TRUE(lizard);
  EXPECT_EQ(lizard->objectName(), "lizard");
  EXPECT_EQ(lizard->parent(), hero->parent());
  EXPECT_FLOAT_EQ(lizard->x, 240);
  EXPECT_TRUE(lizard->keysEnabled());
  EXPECT_FALSE(hero->keys);
  EXPECT_EQ(level->activeCharacter(), lizard);
  EXPECT_EQ(level->cameraTarget, lizard);
  EXPECT_EQ(level->characters.size(), 1u);
  EXPECT_TRUE(level->isWallEnabled("left"));
  EXPECT_TRUE(level->isWallEnabled("right"));
  // The switch slid in with the animal on its active pad in full colour and the hero grey.
  EXPECT_FALSE(sw->hidden());
  ms(150);
  EXPECT_FLOAT_EQ(sw->pads()->x, -2.2f * 50);
  auto active = sw->activePad();
  auto other = active == sw->pad1() ? sw->pad2() : sw->pad1();
  EXPECT_EQ(active->animal(), "lizard");
  EXPECT_EQ(other->animal(), "gnome");
  EXPECT_FLOAT_EQ(active->animalSprite()->fill.r, 1);
  EXPECT_FLOAT_EQ(other->animalSprite()->fill.r, 0.25f);
  // The keys are routed to the animal now.
  eng::Event k;
  k.name = "key2";
  k.phase = "down";
  k.keyName = "left";
  eng::runtime().dispatch(k);
  EXPECT_EQ(lizard->direction(), Direction::Left);

  // Another animal is refused while one is out (the selector is locked, so ask directly).
  AnimalSelectorEvent rat;
  rat.animalName = "rat";
  level->animalSelector(rat);
  EXPECT_EQ(level->animal, lizard);

  // Home: the hero has the keys, the walls are as before, the switch hides.
  tapAvatar(0);
  EXPECT_TRUE(lizard->removed());
  EXPECT_TRUE(lizard->finalized());
  EXPECT_FALSE(level->animal);
  EXPECT_TRUE(level->characters.empty());
  EXPECT_TRUE(hero->keys);
  EXPECT_EQ(level->cameraTarget, hero);
  EXPECT_FALSE(level->isWallEnabled("left"));
  EXPECT_TRUE(level->isWallEnabled("right"));  // was solid, stays solid
  EXPECT_TRUE(sw->hidden());
}

TEST_F(SelectorSwitch, OneRecordPerFlipAndTheKeysFollow) {
  enterAndWait();
  clickSwitch();  // hidden: nothing
  sw->click();
  EXPECT_TRUE(level->switchNames.empty());
  tapAvatar(2);
  auto racoon = animal();
  ASSERT_TRUE(racoon);
  ms(150);
  clickSwitch();
  ASSERT_EQ(level->switchNames, std::vector<std::string>{"gnome"});
  EXPECT_TRUE(hero->keys);
  EXPECT_FALSE(racoon->keysEnabled());
  EXPECT_EQ(level->cameraTarget, hero);
  EXPECT_EQ(level->activeCharacter(), hero);
  EXPECT_EQ(sw->activePad()->animal(), "gnome");
  clickSwitch();
  EXPECT_EQ(level->switchNames, (std::vector<std::string>{"gnome", "racoon"}));
  EXPECT_FALSE(hero->keys);
  EXPECT_TRUE(racoon->keysEnabled());
  EXPECT_EQ(level->cameraTarget, racoon);
  // The animal stays where it is and the walls stay closed.
  EXPECT_TRUE(level->isWallEnabled("left"));
  EXPECT_TRUE(selector->locked());
}

TEST_F(SelectorSwitch, AFreshAnimalAfterTheHeroHadTheKeysCanHandThemBack) {
  enterAndWait();
  tapAvatar(0);
  ms(150);
  clickSwitch();  // the hero takes over
  tapAvatar(0);   // home
  tapAvatar(0);   // the lizard again: it has the keys
  auto lizard = animal();
  ASSERT_TRUE(lizard);
  ASSERT_TRUE(lizard->keysEnabled());
  ms(150);
  clickSwitch();  // back to the hero
  EXPECT_TRUE(hero->keys);
  EXPECT_FALSE(lizard->keysEnabled());
  EXPECT_EQ(level->cameraTarget, hero);
}

TEST_F(SelectorSwitch, TheElephantComesAboveTheHero) {
  enterAndWait();
  tap(avatar(3));  // ends one frame before the check
  auto elephant = animal();
  ASSERT_TRUE(elephant);
  EXPECT_EQ(elephant->objectName(), "elephant");
  EXPECT_NEAR(elephant->y, 200 - 100, 0.5);
  EXPECT_EQ(elephant->parent(), hero->parent());
  EXPECT_TRUE(elephant->doNotUpdate());
}

TEST_F(SelectorSwitch, DestroyUnlocksAndTheLockSurvivesAReset) {
  enterAndWait();
  tapAvatar(0);
  ASSERT_TRUE(selector->locked());
  selector->resetAnimals();
  EXPECT_TRUE(selector->locked());
  eng::composer().removeScene("sources/scenes/animalLevel");
  EXPECT_FALSE(selector->locked());
}

}  // namespace
