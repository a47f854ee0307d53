// The real hero at the devices: it walks to the window's sash, opens it and steps aside, and
// it pushes the chest of drawers past its left limit.
#include "input/Input.h"
#include "physics/Physics.h"
#include "scene/SceneManager.h"
#include "sources/characters/Base/OneWayPlatform.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/controls/action_buttons.h"
#include "sources/controls/controls.h"
#include "sources/devices/Commode/Commode.h"
#include "sources/devices/Window2/Class.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "tests/fixtures/EngineFixture.h"

using namespace tiptoe;

namespace {

// Being a OneWayPlatform as well as a rectangle lets character code recognise the floor by its
// type.
struct Floor : eng::Rect, OneWayPlatform {
  using eng::Rect::Rect;
};

class Level : public CustomScene {
 public:
  std::shared_ptr<Gnome> gnome;
  void onCreate(eng::SceneEvent&) override {}
  // The scene passes each frame on to the hero, who would otherwise not be updated; the check
  // covers the time before heroAt() sets one.
  void update(const FrameEvent& frame) override {
    if (gnome) gnome->update(frame);
  }
};

struct HeroAtDevices : game_test::EngineFixture {
  static constexpr float kFloorTop = 300;
  // One unit above standing height, so the hero starts clear of the floor and drops onto it.
  static constexpr float kHeroY = kFloorTop - Gnome::kFeet - 1;
  HeroAtDevices() : EngineFixture("herodevices") {}
  std::shared_ptr<Level> level;
  std::shared_ptr<Gnome> hero;

  void SetUp() override {
    EngineFixture::SetUp();
    eng::physics().setGravity(0, 30);
    eng::physics().start();
    controls().init();
    eng::composer().registerScene("sources/scenes/deviceLevel", [this] {
      auto s = customScene().create<Level>();
      level = s;
      return s;
    });
    eng::composer().gotoScene("sources/scenes/deviceLevel", {.params = {{"doNotLoad", true}}});
    // Gives the scene time to be created; the factory above fills level, which the next line uses.
    ms(150);
    auto floor = eng::make<Floor>(level->mainView, 2000.0f, 20.0f);
    // The rectangle is 20 high and placed by its centre, so 10 below kFloorTop puts its upper edge
    // at 300.
    floor->y = kFloorTop + 10;
    floor->pObjectID = sharedData().getObjectID();
    eng::physics().addBody(*floor, eng::BodyType::Static, {eng::FixtureDef::objectBox()});
  }
  void TearDown() override {
    level.reset();
    hero.reset();
    EngineFixture::TearDown();
  }
  void heroAt(float x) {
    hero = Gnome::create();
    level->mainView->insert(hero);
    hero->x = x;
    hero->y = kHeroY;
    hero->enableKeyInput();
    sharedData().gnome = hero;
    // Must be set before the wait, since the level updates the hero through this pointer while it
    // lands and the scene picks what to offer.
    level->gnome = hero;
    ms(500);
    ASSERT_TRUE(hero->onGround());
  }
  WorldObjectPtr offered() {
    // The button holds its item weakly, so the result is null when the item is gone or is not an
    // IItem.
    auto item = std::dynamic_pointer_cast<IItem>(actionButtons().actionButton->item.lock());
    return item ? item->object() : nullptr;
  }
};

TEST_F(HeroAtDevices, HeroOpensTheWindowAtTheSashAndStepsAside) {
  auto window = Window2::create(level->mainView, 300, kHeroY - 15, 0.32f);
  level->addObject(window);
  heroAt(250);
  ASSERT_EQ(offered(), window->jamb);
  eng::input().injectKey("down", "leftControl");
  // A short press is enough: the hero carries on alone, with the keys off until it has finished.
  eng::input().injectKey("up", "leftControl");
  EXPECT_FALSE(hero->keysEnabled());
  ms(1500);
  EXPECT_TRUE(window->isOpen);
  ms(2000);
  // The hero ends about 15 to the right of the window's x of 300, having started 50 to its left.
  EXPECT_NEAR(hero->x, 315, 5);
  EXPECT_TRUE(hero->keysEnabled());
  EXPECT_FALSE(hero->busy());
}

TEST_F(HeroAtDevices, ChestPushedPastItsLeftLimitIsDoneForGood) {
  // The chest is raised by kOffsetY and the hero put at kOffsetX from it, so he stands on the spot
  // where the chest is offered.
  auto chest = Commode::create(level->mainView, 300, kHeroY - Commode::kOffsetY, 0.5f, 250, 400);
  int moves = 0;
  chest->movedCallback = [&] { ++moves; };
  chest->addToScene(*level);
  heroAt(300 + Commode::kOffsetX);
  ASSERT_EQ(offered(), chest);
  eng::input().injectKey("down", "leftControl");
  // The key stays down throughout, because the chest has to travel more than 50 units, from 300 to
  // beyond its limit of 250.
  ms(4000);
  eng::input().injectKey("up", "leftControl");
  EXPECT_LT(chest->x, 250);
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(hero->pushing());
  ms(500);
  EXPECT_NE(offered(), chest) << "never offered again";
}

}  // namespace
