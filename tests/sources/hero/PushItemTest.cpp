// A pushable world object in a real level scene: offered to the hero like any usable object,
// pushed while a Control key (the action button) is held and let go with it.
#include "input/Input.h"
#include "scene/SceneManager.h"
#include "sources/base/PushableObject.h"
#include "sources/controls/action_buttons.h"
#include "sources/controls/direction_buttons.h"
#include "sources/controls/controls.h"
#include "sources/other/interactive_item.h"
#include "tests/sources/hero/HeroFixture.h"

namespace hero_test {
namespace {

class Stone : public tiptoe::PushableObject {
 public:
  std::shared_ptr<tiptoe::IItem> item;
  void init(tiptoe::CustomScene& scene) override {
    makePushable(1, 60, 250, -10, 10);
    item = offer(scene, 40);
  }
};

// A level scene that runs its hero's frame step, as the level scenes do.
class Level : public tiptoe::CustomScene {
 public:
  std::shared_ptr<Gnome> gnome;
  void onCreate(eng::SceneEvent&) override {}
  void update(const tiptoe::FrameEvent& frame) override {
    if (gnome) gnome->update(frame);
  }
};

struct PushItem : game_test::EngineFixture {
  PushItem() : EngineFixture("pushitem") {}
  std::shared_ptr<Level> level;
  std::shared_ptr<Gnome> hero;
  std::shared_ptr<Stone> stone;
  std::vector<std::string> tut;

  void SetUp() override {
    EngineFixture::SetUp();
    eng::physics().setGravity(0, 30);
    eng::physics().start();
    tiptoe::controls().init();
    eng::runtime().add("TutEvent", [this](eng::Event& e) {
      tut.push_back(e.get<std::string>("eType"));
      return false;
    });
    eng::composer().registerScene("sources/scenes/pushLevel", [this] {
      auto s = tiptoe::customScene().create<Level>();
      level = s;
      return s;
    });
    eng::composer().gotoScene("sources/scenes/pushLevel", {.params = {{"doNotLoad", true}}});
    ms(150);
    auto floor = eng::make<TestPlatform>(level->mainView, 2000.0f, 20.0f);
    floor->y = 310;
    floor->pObjectID = tiptoe::sharedData().getObjectID();
    eng::physics().addBody(*floor, eng::BodyType::Static, {eng::FixtureDef::objectBox()});
    hero = Gnome::create();
    level->mainView->insert(hero);
    hero->x = 120;
    hero->y = 300 - Gnome::kFeet - 1;
    tiptoe::sharedData().gnome = hero;
    level->gnome = hero;
    stone = eng::make<Stone>(level->mainView);
    stone->x = 150;
    stone->y = 285;
    level->addObject(stone);
    ms(500);
  }
  void TearDown() override {
    level.reset();
    hero.reset();
    stone.reset();
    EngineFixture::TearDown();
  }
};

TEST_F(PushItem, HoldingTheActionKeyPushesTheStoneAndLettingGoStopsIt) {
  ASSERT_TRUE(hero->onGround());
  ASSERT_EQ(stone->item->actionType, tiptoe::ActionType::PUSH);
  ASSERT_TRUE(stone->item->hasRelease());
  auto offered = tiptoe::actionButtons().actionButton->item.lock();
  ASSERT_EQ(offered.get(), stone->item.get()) << "the stone is on offer";
  eng::input().injectKey("down", "leftControl");
  EXPECT_TRUE(hero->pushing());
  ms(1000);
  EXPECT_NEAR(stone->x, 150 + 37.5, 1.5);
  EXPECT_NEAR(stone->x - hero->x, 30, 1.5) << "far enough: the long push started at once";
  eng::input().injectKey("up", "leftControl");
  EXPECT_FALSE(hero->pushing());
  EXPECT_FALSE(hero->busy());
  EXPECT_EQ(tut, (std::vector<std::string>{"push"}));
  const float x = stone->x;
  ms(500);
  EXPECT_EQ(stone->x, x);
}

TEST_F(PushItem, AStoneRemovedWhileHeldIsLetGoSafely) {
  eng::input().injectKey("down", "leftControl");
  ms(300);
  ASSERT_TRUE(hero->pushing());
  stone->removeSelf();
  EXPECT_FALSE(hero->pushing()) << "the hero is let go with the stone";
  EXPECT_FALSE(hero->busy());
  const float x = hero->x;
  ms(100);
  eng::input().injectKey("up", "leftControl");  // the held item reaches nothing
  ms(1000);
  EXPECT_NEAR(hero->x, x, 0.5);
  EXPECT_TRUE(tut.empty()) << "no push was completed";
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

// The on-screen arrows and the jump button reach the hero through the key routing; taking
// the keys away and giving them back makes a held arrow walk the hero on at once.
TEST_F(PushItem, TheOnScreenButtonsWalkAndJumpTheHero) {
  stone->removeSelf();
  auto& arrows = tiptoe::directionButtons();
  arrows.leftArrowPressed();
  EXPECT_EQ(hero->direction(), Direction::Left);
  ms(300);
  EXPECT_LT(hero->x, 100);
  hero->disableKeyInput();
  EXPECT_EQ(hero->direction(), Direction::None);
  hero->enableKeyInput();
  EXPECT_EQ(hero->direction(), Direction::Left) << "the held arrow was sent again";
  arrows.leftArrowReleased();
  EXPECT_EQ(hero->direction(), Direction::None);
  ms(300);
  tiptoe::actionButtons().jumpButtonPressed();
  EXPECT_TRUE(hero->jumping());
  tiptoe::actionButtons().jumpButtonReleased();
  ms(200);
  EXPECT_FALSE(hero->onGround());
}

}  // namespace
}  // namespace hero_test
