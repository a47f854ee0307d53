// The later chapters' figures: how each steps its skeleton (first frame, minimum interval,
// pause), the crow's caws and pecking, the donkey's jumps from its first place, the seated
// elephant's climb down and fall, the perched and the yellow birds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "anim/Tween.h"
#include "core/Event.h"
#include "render/Factories.h"
#include "render/Sprite.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "audio/AudioClip.h"
#include "sources/base/customAudio.h"
#include "sources/characters/bunny/Bunny.h"
#include "sources/characters/crow/Crow.h"
#include "sources/characters/donkey/Donkey.h"
#include "sources/characters/elephant/SeatedElephant.h"
#include "sources/characters/ltl_bird/LtlBird.h"
#include "sources/characters/woodpeker/Woodpecker.h"
#include "sources/characters/yellow_bird/YellowBird.h"
#include "tests/fixtures/EngineFixture.h"

using namespace tiptoe;

namespace {

// Records each sound effect with the engine time at which it was played, so tests can check both
// the count and the spacing. A null handle is recorded with an empty path rather than dropped.
struct Figures : game_test::EngineFixture {
  Figures() : EngineFixture("figures") {}
  std::vector<std::pair<double, std::string>> sounds;  // (ms, path)
  void SetUp() override {
    EngineFixture::SetUp();
    gameAudio().sfxListener = [this](const eng::AudioHandle& h) {
      sounds.emplace_back(eng::Engine::current().now(), h ? h->path : "");
    };
  }
  void TearDown() override {
    // The listener holds `this`, so it is cleared while the fixture still exists.
    gameAudio().sfxListener = nullptr;
    EngineFixture::TearDown();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step();
  }
  // Seconds played on track 0. It needs an entry there, as the result of `current(0)` is used
  // unchecked.
  static float played(const SkeltaLoad& s) { return s.state->current(0)->trackTime; }
  void send(const char* name) { eng::runtime().dispatch(name); }
};

// One figure that steps its own skeleton. `make` returns the figure together with a pointer to a
// skeleton held inside it, so the figure has to be kept alive as long as that pointer is read.
struct SteppedCase {
  const char* what;
  std::function<std::pair<eng::DisplayPtr, SkeltaLoad*>()> make;
  // Follows from the interval at 60 frames a second: for 0.04 s two frames give 33 ms, too little,
  // and three give 50 ms, so 3. For 1/30 s two frames are just enough, so 2.
  int firstStepFrame;  // the frame (after the one that takes the time) that steps first
  bool hearsPause;
};

TEST_F(Figures, OwnStepsComeOnceTheirIntervalHasPassedAndAPauseIsNotMadeUp) {
  const SteppedCase cases[] = {
      {"bunny, 0.04 s",
       [] {
         auto b = Bunny::create(100, 100, 0.12f);
         return std::make_pair(eng::DisplayPtr(b), &b->skeleton);
       },
       3, true},
      {"woodpecker, 1/30 s",
       [] {
         auto b = Woodpecker::create(100, 100, 0.1f);
         return std::make_pair(eng::DisplayPtr(b), &b->skeleton);
       },
       2, true},
      {"crow, 0.04 s, its owner pauses it",
       [] {
         auto c = Crow::create(100, 100);
         return std::make_pair(eng::DisplayPtr(c), &c->idleSkeleton);
       },
       3, false},
  };
  for (const SteppedCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto [figure, skeleton] = c.make();
    eng::stage().root()->insert(figure);
    const float start = played(*skeleton);
    frames(1);  // takes the time only
    EXPECT_FLOAT_EQ(played(*skeleton), start);
    for (int i = 1; i < c.firstStepFrame; ++i) {
      frames(1);
      EXPECT_FLOAT_EQ(played(*skeleton), start) << "frame " << i;
    }
    frames(1);
    // The step takes all the time gathered, not just the interval: the bunny moves on by 3/60 =
    // 0.05 s and not by 0.04 s.
    EXPECT_NEAR(played(*skeleton) - start, c.firstStepFrame / 60.0, 1e-4) << "by the whole elapsed time";
    send("pause");
    const float atPause = played(*skeleton);
    frames(60);
    if (c.hearsPause) {
      EXPECT_FLOAT_EQ(played(*skeleton), atPause) << "frozen";
      send("resume");
      // One frame more than a first step needs, in case the first one after the pause only takes
      // the time. For the bunny that is 4 frames, so at most 0.067 s may be played; a made-up
      // pause would add a whole second.
      frames(c.firstStepFrame + 1);
      const float after = played(*skeleton) - atPause;
      EXPECT_GT(after, 0) << "runs again";
      EXPECT_LE(after, (c.firstStepFrame + 1) / 60.0 + 1e-4) << "nothing made up";
    } else {
      // The crow plays on through the 60 frames. The slack of 0.05 covers time gathered but not
      // yet stepped.
      EXPECT_NEAR(played(*skeleton) - atPause, 1.0, 0.05) << "the app-wide pause is not its";
      send("resume");
    }
    figure->removeSelf();
    // `figure` still owns the object after its removal, so the skeleton can be read and a listener
    // left behind would show as further play.
    const float atRemoval = played(*skeleton);
    frames(10);
    EXPECT_FLOAT_EQ(played(*skeleton), atRemoval) << "its listener went with it";
  }
}

TEST_F(Figures, TheCrowCawsThreeTimes800MsApartAfterOneRandomWait) {
  auto crow = Crow::create(0, 0);
  eng::stage().root()->insert(crow);
  EXPECT_FALSE(crow->cawing());
  EXPECT_TRUE(crow->idleSkeleton.skeleton->group->isVisible);
  const double t0 = eng::Engine::current().now();
  crow->crow();
  EXPECT_TRUE(crow->cawing());
  EXPECT_TRUE(crow->cawSkeleton.skeleton->group->isVisible);
  EXPECT_FALSE(crow->idleSkeleton.skeleton->group->isVisible);
  // Enough for the longest case: a wait of up to 800 ms and two gaps of 800 ms make 2400 ms.
  ms(3000);
  ASSERT_EQ(sounds.size(), 3u);
  // The random wait is at most 800 ms; the 17 is one frame at 60 a second, since a sound can only
  // start on a frame.
  EXPECT_LE(sounds[0].first - t0, 800 + 17);
  EXPECT_NEAR(sounds[1].first - sounds[0].first, 800, 17);
  EXPECT_NEAR(sounds[2].first - sounds[1].first, 800, 17);
  for (auto& s : sounds) EXPECT_EQ(s.second, Crow::kSound);
  crow->crow();
  ms(3000);
  EXPECT_EQ(sounds.size(), 6u) << "another three";
}

TEST_F(Figures, ARemovedCrowCawsAndPecksNoMore) {
  auto crow = Crow::create(0, 0);
  eng::stage().root()->insert(crow);
  crow->crow();
  ms(900);  // the first caw has sounded
  ASSERT_GE(sounds.size(), 1u);
  // Counted rather than taken as 1: after a short random wait the second caw may also have sounded
  // within the 900 ms.
  const size_t heard = sounds.size();
  // Leaves a peck waiting as well as the remaining caws, so the removal has both to cancel.
  crow->peck();
  crow->removeSelf();
  ms(3000);
  EXPECT_EQ(sounds.size(), heard);
  EXPECT_NE(crow->idleSkeleton.state->current(0)->name(), Crow::kPeckAnimation);
}

TEST_F(Figures, TheCrowPecksAfterItsWaitAndACawMeanwhileKeepsTheCawingLook) {
  auto crow = Crow::create(0, 0);
  eng::stage().root()->insert(crow);
  crow->crow();
  crow->peck();
  // Asking for a peck drops the cawing look at once, although the pecking itself starts only after
  // its wait.
  EXPECT_FALSE(crow->cawing());
  crow->crow();  // during the pecking wait
  EXPECT_TRUE(crow->cawing()) << "shown at once";
  // Outlasts the pecking wait. The peck then starts on the hidden idle skeleton and must not
  // switch the look back from cawing.
  ms(850);
  EXPECT_EQ(crow->idleSkeleton.state->current(0)->name(), Crow::kPeckAnimation) << "the idle skeleton pecks";
  EXPECT_TRUE(crow->cawing());
  crow->peck();
  EXPECT_TRUE(crow->idleSkeleton.skeleton->group->isVisible);
}

TEST_F(Figures, TheDonkeysJumpsAimAtPointsFixedByWhereItWasMade) {
  auto layer = eng::newGroup(nullptr);
  auto donkey = Donkey::create(layer, 300, 200, 0.32f);
  // The rig's slots are fully transparent until `activate` shows them.
  for (const char* slot : Donkey::kRigSlots) EXPECT_EQ(donkey->skeleton.skeleton->findSlot(slot)->color.a, 0) << slot;
  donkey->activate();
  for (const char* slot : Donkey::kRigSlots) EXPECT_EQ(donkey->skeleton.skeleton->findSlot(slot)->color.a, 1) << slot;
  std::vector<std::string> journal;
  // Positions are cut to whole units, so the journal can be compared as plain text.
  donkey->wallCrashCallBack = [&] { journal.push_back("crash " + std::to_string(int(donkey->x)) + "," + std::to_string(int(donkey->y))); };
  donkey->jumpLeftCallBack = [&] { journal.push_back("down " + std::to_string(int(donkey->y))); };
  donkey->jumpRightCallBack = [&] { journal.push_back("right " + std::to_string(int(donkey->x))); };
  donkey->free();
  ms(2000);
  // The freed donkey has moved well away from x = 300 by now. Targets reckoned from its present
  // place would therefore differ from the ones expected below.
  EXPECT_GT(donkey->x, 400);
  donkey->jumpLeft();
  EXPECT_EQ(donkey->skeleton.state->current(0)->name(), Donkey::kStopBack);
  ms(600);
  // All reckoned from the starting point (300, 200): the crash at 300 - 155 and 200 - 80, the
  // landing at 200 + 20. The jump right then ends at 300 + 250 = 550, not at 250 from where it
  // landed.
  EXPECT_EQ(journal, (std::vector<std::string>{"crash 145,120", "down 220"}));
  donkey->jumpRight();
  ms(750);
  EXPECT_EQ(journal.back(), "right 550");
  EXPECT_EQ(donkey->skeleton.state->current(0)->name(), Donkey::kStopFront);
}

TEST_F(Figures, TheDonkeyPosesWhilePausedButAdvancesOnlyWhenNot) {
  auto donkey = Donkey::create(nullptr, 0, 0, 0.32f);
  eng::stage().root()->insert(donkey);
  frames(1);
  const float t0 = played(donkey->skeleton);
  frames(1);
  // The donkey has no minimum interval: one frame moves it on by one frame's time.
  EXPECT_NEAR(played(donkey->skeleton) - t0, 1 / 60.0, 1e-4) << "every frame";
  send("pause");
  const float t1 = played(donkey->skeleton);
  frames(30);
  EXPECT_FLOAT_EQ(played(donkey->skeleton), t1);
  send("resume");
  frames(1);
  // Measured from the time at the pause, so the 30 paused frames are seen to be left out.
  EXPECT_NEAR(played(donkey->skeleton) - t1, 1 / 60.0, 1e-4);
}

TEST_F(Figures, TheElephantClimbsDownOntoTheGroundAndFallingFreezesItUntilResume) {
  auto elephant = SeatedElephant::create(nullptr, 0, 0, 0.3f);
  eng::stage().root()->insert(elephant);
  EXPECT_EQ(elephant->state(), SeatedElephant::kSeated);
  EXPECT_EQ(elephant->child(0).get(), elephant->chair.get()) << "the stool under the elephant";
  EXPECT_TRUE(elephant->seated.skeleton->group->isVisible);
  EXPECT_FALSE(elephant->ground.skeleton->group->isVisible);
  elephant->getDown();
  EXPECT_EQ(elephant->seated.state->current(0)->name(), SeatedElephant::kClimbDown);
  ms(1500);
  EXPECT_EQ(elephant->state(), SeatedElephant::kGround);
  // `group` now points to the ground skeleton's group, so code that goes through it follows the
  // change of figure.
  EXPECT_EQ(elephant->group, elephant->ground.skeleton->group);
  // The ground figure is set off from the elephant's own point, at x = -500 and y = 30.
  EXPECT_FLOAT_EQ(elephant->group->x, 50 - 550);
  EXPECT_FLOAT_EQ(elephant->group->y, 130 - 100);
  EXPECT_TRUE(elephant->group->isVisible);
  EXPECT_FALSE(elephant->seated.skeleton->group->isVisible);
  EXPECT_EQ(elephant->ground.state->current(0)->name(), "happy");

  int fell = 0;
  elephant->fallDownCallback = [&] { ++fell; };
  elephant->fallDown();
  ms(400);
  EXPECT_FLOAT_EQ(elephant->rotation, -60);
  EXPECT_EQ(fell, 1);
  // No "pause" was sent here: the fall itself stops the skeleton, and the "resume" event is what
  // sets it going again.
  const float frozen = played(elephant->ground);
  ms(500);
  EXPECT_FLOAT_EQ(played(elephant->ground), frozen);
  send("resume");
  ms(500);
  // Asks for 0.4 s out of the 0.5 s, which leaves room for the first frames after the resume.
  EXPECT_GT(played(elephant->ground), frozen + 0.4f) << "runs on";
  EXPECT_FLOAT_EQ(elephant->rotation, -60) << "still tipped";
}

TEST_F(Figures, PerchedBirdsRestFlapAndFreezeWithThePause) {
  for (const char* colour : {"red", "yellow", "orange"}) {
    SCOPED_TRACE(colour);
    auto bird = LtlBird::create(colour, 10, 20);
    eng::stage().root()->insert(bird);
    EXPECT_EQ(bird->objectName, "LtlBrd");
    EXPECT_FLOAT_EQ(bird->xScale, 0.4f);
    EXPECT_FLOAT_EQ(bird->sprite->anchorX, 0.28f);
    EXPECT_EQ(bird->sprite->sequence(), "idle");
    bird->stop();  // resting already: nothing changes
    EXPECT_EQ(bird->sprite->sequence(), "idle");
    bird->fly();
    EXPECT_EQ(bird->sprite->sequence(), "fly");
    EXPECT_TRUE(bird->sprite->isPlaying());
    send("pause");
    EXPECT_FALSE(bird->sprite->isPlaying());
    send("resume");
    EXPECT_TRUE(bird->sprite->isPlaying());
    bird->stop();
    EXPECT_EQ(bird->sprite->sequence(), "idle");
    bird->removeSelf();
  }
  // A colour outside the known ones is refused with an exception instead of giving a bird without
  // a picture.
  EXPECT_THROW(LtlBird::create("blue"), std::invalid_argument);
}

TEST_F(Figures, TheYellowBirdShowsFromItsFirstUpdateBesideItsPost) {
  auto layer = eng::newGroup(nullptr);
  auto bird = YellowBird::create();
  layer->insert(bird);
  bird->x = 100;
  bird->y = 50;
  EXPECT_EQ(bird->name, "bird");
  EXPECT_EQ(bird->alpha, 0);
  EXPECT_TRUE(bird->body.isSensor());
  EXPECT_EQ(bird->skeleton.skeleton->group->parent(), nullptr) << "nothing shows before the first update";
  // This bird is driven by its owner: `update` puts the skeleton into the body's group, 10 to the
  // right and 10 above, so (100, 50) becomes (110, 40).
  bird->update(0.1);
  EXPECT_EQ(bird->skeleton.skeleton->group->parent(), layer.get());
  EXPECT_FLOAT_EQ(bird->skeleton.skeleton->group->x, 110);
  EXPECT_FLOAT_EQ(bird->skeleton.skeleton->group->y, 40);
  EXPECT_TRUE(bird->skeleton.skeleton->flipX()) << "mirrored";
  const float t = played(bird->skeleton);
  ms(500);
  EXPECT_FLOAT_EQ(played(bird->skeleton), t) << "frozen while nobody calls update";
  // The skeleton's group is a sibling of the bird in the layer, not its child, so removing the
  // bird has to remove it expressly or it would stay on show.
  bird->removeSelf();
  EXPECT_TRUE(bird->skeleton.skeleton->group->removed()) << "its skeleton goes with it";
}

}  // namespace
