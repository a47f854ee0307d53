// The jar: offered to the lizard only, its sparkle where it stands; knocked down it is caught
// by the hero for the golden key or shatters on the floor with the full noise.
#include <algorithm>
#include <memory>

#include "ItemsFixture.h"
#include "sources/base/Display.h"
#include "audio/AudioClip.h"
#include "sources/base/customAudio.h"
#include "sources/effects/BurstSounds.h"
#include "sources/effects/Shine/Effect.h"
#include "sources/items/Jar/Jar.h"
#include "sources/other/interactive_item.h"

using namespace items_test;
using tiptoe::Jar;

namespace {

struct Jars : ItemsFixture {
  std::vector<std::string> sounds;
  void SetUp() override {
    ItemsFixture::SetUp();
    // A sound without a handle is noted as an empty string, so it still counts and would upset the
    // exact list compared below.
    tiptoe::gameAudio().sfxListener = [this](const eng::AudioHandle& h) { sounds.push_back(h ? h->path : ""); };
  }
  void TearDown() override {
    // The listener captures this fixture, so it is taken off before the fixture is torn down.
    tiptoe::gameAudio().sfxListener = nullptr;
    ItemsFixture::TearDown();
  }
  std::shared_ptr<Jar> jar(float x = 0, float y = 100) { return Jar::create(room->mainView, x, y, 0.32f, *room); }
};

TEST_F(Jars, ItIsOfferedToTheLizardOnlyAndItsSparkleStandsWhereTheJarIs) {
  auto j = jar(40, 100);
  auto item = j->iparent();
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->canUse("gnome"));
  EXPECT_TRUE(item->canUse("lizard"));
  EXPECT_EQ(item->actionType, tiptoe::ActionType::USE);
  // The hero stands exactly on the jar, so only his kind can keep him from being offered it. The
  // lizard at the same spot gets it.
  hero->x = 40;
  hero->y = 100;
  EXPECT_FALSE(room->getClosestItem(hero)) << "the hero cannot use it";
  auto lizard = game_test::TestCharacter::make(room->mainView.get(), 40, 100, "lizard");
  EXPECT_EQ(room->getClosestItem(lizard), item);
  ASSERT_TRUE(item->effect);
  EXPECT_EQ(item->effect->parent(), j->parent()) << "the sparkle is in the jar's group";
  EXPECT_FLOAT_EQ(item->effect->x, 40);
  EXPECT_FLOAT_EQ(item->effect->y, 100);
  EXPECT_TRUE(j->use("lizard", lizard)) << "used once";
  EXPECT_TRUE(j->falling());
}

TEST_F(Jars, KnockedDownItFallsThroughLedgesUntilTheHeroCatchesItOrTheFloorBreaksIt) {
  struct Case {
    const char* what;
    bool heroBelow;
  } cases[] = {{"the hero catches it", true}, {"nobody under it", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases run in one test and share these records, so each starts by emptying what the one
    // before left.
    noise.clear();
    sounds.clear();
    explosions = 0;
    tiptoe::sharedData().vents.clear();
    bar->clear();
    // The shelf's top is 18 units below the jar's middle, right in its path. A falling jar is a
    // sensor, so it passes the solid shelf and only gets told of the contact; a y above 130 means
    // it is through.
    auto shelf = ledge(0, 118, 60);
    auto j = jar(0, 100);
    if (c.heroBelow) {
      hero->x = 0;
      // The hero's middle is 35 above the floor's top, at 265, so the jar reaches him before it
      // can reach the floor.
      hero->y = kFloorTop - 35;
      heroBody();
    }
    int caught = 0, burst = 0;
    j->collectCallback = [&](Jar&) { ++caught; };
    j->explodeCallback = [&](Jar&) { ++burst; };
    j->use("lizard", nullptr);
    ASSERT_TRUE(j->body.isSensor());
    frames(40);
    EXPECT_GT(j->y, 130) << "through the shelf";
    // Both endings remove the jar, so the loop stops at either one; 200 frames is the limit for a
    // jar that meets nothing.
    for (int i = 0; i < 200 && !j->removed(); ++i) frames(1);
    ASSERT_TRUE(j->removed());
    if (c.heroBelow) {
      EXPECT_EQ(caught, 1);
      EXPECT_EQ(burst, 0);
      EXPECT_TRUE(noise.empty());
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), tiptoe::BurstSounds::kGlass), 0) << "only the key's pickup";
      // The catch is reported at once, but the key needs time to land in the bar.
      ms(1500);
      EXPECT_TRUE(bar->contains(Jar::kKeyItem));
      // The hero and his body leave the jar's path, so that the next case really has nobody below.
      eng::physics().removeBody(*hero);
      hero->x = -500;
    } else {
      EXPECT_EQ(caught, 0);
      EXPECT_EQ(burst, 1);
      EXPECT_EQ(explosions, 1);
      EXPECT_EQ(noise, std::vector<double>{1.0});
      EXPECT_EQ(sounds, std::vector<std::string>{tiptoe::BurstSounds::kGlass});
      ASSERT_EQ(tiptoe::sharedData().vents.size(), 1u);
      EXPECT_FLOAT_EQ(tiptoe::sharedData().vents[0]->config().particleScale, 0.6f);
      EXPECT_FALSE(bar->contains(Jar::kKeyItem));
    }
    shelf->removeSelf();
  }
}

TEST_F(Jars, WithoutItsBodyItTumblesBelowTheCentreAndShatters) {
  auto j = jar(0, 100);
  // With false the fall is timed and not left to physics: the jar is still turning at 500 ms and
  // gone by 1020 ms. It bursts 150 below the screen's centre, wherever the floor is.
  j->fallDown(false);
  ms(500);
  EXPECT_FALSE(j->removed());
  EXPECT_GT(j->rotation, 50);
  ms(520);
  EXPECT_TRUE(j->removed());
  EXPECT_EQ(explosions, 1);
  EXPECT_EQ(noise, std::vector<double>{1.0});
  ASSERT_EQ(tiptoe::sharedData().vents.size(), 1u);
  EXPECT_NEAR(tiptoe::sharedData().vents[0]->y, tiptoe::getDisplayParams().centerY + 150, 0.5f);
}

TEST_F(Jars, RemovedWhileFallingItNeitherBurstsNorGivesTheKey) {
  for (bool body : {true, false}) {
    SCOPED_TRACE(body ? "falling" : "tumbling");
    auto j = jar(0, 100);
    j->fallDown(body);
    frames(5);
    j->removeSelf();
    // 90 frames are 1.5 s, longer than the tumble takes, so a burst left pending by the removal
    // would show up here. The counters are not cleared between the two rounds, as both must leave
    // them empty.
    frames(90);
    EXPECT_EQ(explosions, 0);
    EXPECT_TRUE(noise.empty());
    EXPECT_TRUE(room->objects().empty());
  }
}

}  // namespace
