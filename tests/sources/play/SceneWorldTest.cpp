// The world a scene owns: the order of one frame, the list of world objects, and the scene's
// own timers and tweens.
#include "PlayFixture.h"
#include "anim/Tween.h"
#include "sources/base/customTimer.h"
#include "sources/camera/camera.h"

using namespace tiptoe;
using namespace play_test;

namespace {
// Pausing is done by events on the runtime, as the game does it, and not by stopping the engine:
// frames go on and the engine's time advances while the scene is paused.
struct SceneWorld : PlayFixture {
  void pause() { send("pause"); }
  void resume() { send("resume"); }
  static void send(const char* name) {
    eng::Event e;
    e.name = name;
    eng::runtime().dispatch(e);
  }
};
}  // namespace

TEST_F(SceneWorld, AFrameRunsCharactersThenTheSceneThenObjectsInTheOrderAdded) {
  auto animal = eng::make<JournalCharacter>(level->mainView.get());
  animal->journal = &journal;
  level->addCharacter(animal);
  auto b = Thing::make(level->mainView.get(), 0, 0);
  b->label = "b";
  auto a = Thing::make(level->mainView.get(), 0, 0);
  a->label = "a";
  // Adding "b" before "a" rules out an order by label.
  for (auto& t : {b, a}) {
    t->journal = &journal;
    level->addObject(t);
  }
  level->addObject(b);  // a second add changes nothing
  // The level has been noting its updates since the fixture built it, so the journal is emptied to
  // leave the notes of a single frame.
  journal.clear();
  frame();
  // The "gnome" entry comes from the added character; the fixture's hero keeps no journal and
  // leaves no note.
  EXPECT_EQ(journal, (Journal{"gnome", "scene", "b", "a"}));

  animal->setDoNotUpdate(true);
  b->removeSelf();
  journal.clear();
  frame();
  EXPECT_EQ(journal, (Journal{"scene", "a"})) << "a removed object drops out";
  EXPECT_EQ(level->objects().size(), 1u);

  pause();
  journal.clear();
  frame();
  EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is paused";
  resume();
}

TEST_F(SceneWorld, ObjectsGetThePausedTimeLeftOut) {
  struct Clocked : Thing {
    double total = 0;
    // Adds up the seconds handed to each update, so the total is the play time the object has been
    // told about: 1 s before the pause and 1 s after it. Counting the pause would give about 7.
    void update(double s) override { total += s; }
  };
  auto c = eng::make<Clocked>(level->mainView.get());
  level->addObject(c);
  ms(1000);
  pause();
  ms(5000);
  resume();
  ms(1000);
  EXPECT_NEAR(c->total, 2.0, 0.05);
}

TEST_F(SceneWorld, TheCameraFollowsTheCameraTargetElseTheHeroAfterTheItemChoice) {
  auto cam = camera::create(960, 640);
  level->camera = cam;
  hero->x = 300;
  frame();
  EXPECT_DOUBLE_EQ(cam->targetX(), 300);
  auto other = eng::newRect(level->mainView, 420, 10, 5, 5);
  level->cameraTarget = other;
  frame();
  EXPECT_DOUBLE_EQ(cam->targetX(), 420);
  // The test still holds the rectangle, so it is the removal from its parent that ends the
  // following, not an expired pointer.
  other->removeSelf();
  frame();
  EXPECT_DOUBLE_EQ(cam->targetX(), 300) << "a removed target gives the hero back";
}

TEST_F(SceneWorld, TheScenesTimersAndTweensPauseResumeAndGoWithIt) {
  int fired = 0;
  level->clock().after(500, [&] { ++fired; });
  auto box = eng::newRect(level->mainView, 0, 0, 5, 5);
  eng::TweenOptions o = eng::TweenOptions::over(1000);
  o.set(eng::TweenProp::x, 100);
  level->clock().tween(box, o);
  // A quarter of the way: the timer has used 250 of its 500 ms and the tween has moved x to about
  // 100 * 250 / 1000 = 25. Both must stand still there during the 2 s pause.
  ms(250);
  pause();
  // Made while paused: paused until the scene resumes.
  int late = 0;
  level->clock().after(100, [&] { ++late; });
  eng::TweenOptions p = eng::TweenOptions::over(100);
  p.set(eng::TweenProp::y, 50);
  level->clock().tween(box, p);
  // Opting out is named: it runs through the pause.
  int unpausable = 0;
  level->clock().afterIgnoringPause(100, [&] { ++unpausable; });
  ms(2000);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(unpausable, 1);
  EXPECT_FLOAT_EQ(box->y, 0);
  EXPECT_NEAR(box->x, 25, 2);
  resume();
  // The first timer reaches 250 + 300 = 550 ms and fires. The timer and tween made during the
  // pause start counting only now and need 100 ms each.
  ms(300);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(late, 1);
  EXPECT_FLOAT_EQ(box->y, 50);

  // The game-wide flush reaches the scene's timers too: they are tracked.
  level->clock().after(100, [&] { ++fired; });
  trackedTimers().flushAllTimers();
  // Twice the timer's delay, so an unchanged count means the flush cancelled it.
  ms(200);
  EXPECT_EQ(fired, 1);
}

TEST_F(SceneWorld, ASceneRemovedTakesItsTimersTweensObjectsAndItemsAlong) {
  int fired = 0;
  level->clock().after(500, [&] { ++fired; });
  level->clock().afterIgnoringPause(500, [&] { ++fired; });
  auto keep = eng::newRect(nullptr, 0, 0, 5, 5);  // outside the scene, so the tween could go on
  eng::TweenOptions o = eng::TweenOptions::over(1000);
  o.set(eng::TweenProp::x, 100);
  auto tween = level->clock().tween(keep, o);
  auto t = thing(hero->x, hero->y);
  std::weak_ptr<IItem> item = t->item;
  // The object keeps a strong pointer to its item. Unless it is dropped here, the item would
  // outlive the scene through the test's own object and the last check would fail.
  t->item.reset();
  eng::composer().registerScene("elsewhere", [] { return customScene().create<Level>(); });
  eng::composer().gotoScene("elsewhere");
  // Going elsewhere only leaves the level; this removes it. The fixture still holds the level
  // object, so the timers and tween must be stopped by the removal itself and not by the
  // destructor.
  eng::composer().removeScene("sources/scenes/testLevel");
  ms(1000);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(tween.finished());
  EXPECT_LT(keep->x, 100);
  EXPECT_TRUE(item.expired());
}

#include "particles/ParticlePresets.h"

TEST_F(SceneWorld, TheParticleEmittersItListsAreDestroyedWithTheScene) {
  auto inView = eng::newEmitter(level->mainView.get(), eng::particlePreset("flame"));
  auto onStage = eng::newEmitter(nullptr, eng::particlePreset("flame"));  // outside the scene's view
  sharedData().vents = {inView, onStage};
  ms(200);
  // Without live particles at this point, the zero count after the removal would prove nothing.
  ASSERT_GT(onStage->liveCount(), 0);
  eng::composer().registerScene("elsewhere", [] { return customScene().create<Level>(); });
  eng::composer().gotoScene("elsewhere");
  eng::composer().removeScene("sources/scenes/testLevel");
  EXPECT_TRUE(sharedData().vents.empty());
  // This emitter is not under the scene's view, so removing the view would not reach it; it goes
  // because it is in the shared list.
  EXPECT_TRUE(onStage->removed());
  EXPECT_EQ(onStage->liveCount(), 0);
  const long emitted = onStage->emittedCount();
  ms(200);
  EXPECT_EQ(onStage->emittedCount(), emitted);
}

#include "sources/base/WorldObjectFactory.h"

TEST_F(SceneWorld, ALevelCanBeAPlacementTable) {
  auto& factory = worldObjects();
  factory.add("Thing", [](const Placement& p) {
    auto t = std::make_shared<Thing>();
    // A row without a radius gets 50. The maker only builds the object; place, scale and name come
    // from the row.
    t->radius = p.args.value("radius", 50.f);
    return t;
  });
  factory.add("Nothing", [](const Placement&) { return WorldObjectPtr{}; });
  // A row gives type, x, y, scale, arguments and name, with the later ones optional.
  auto made = level->place({{"Thing", 120, 210, 1, {{"radius", 8}}, "pot"},
                            {"Unknown", 0, 0},
                            {"Nothing", 0, 0},
                            {"Thing", 300, 200, 0.5f}},
                           level->mainView.get());
  ASSERT_EQ(made.size(), 2u) << "unknown types and empty makers are skipped";
  EXPECT_EQ(level->objects().size(), 2u);
  auto pot = std::dynamic_pointer_cast<Thing>(level->findObject("pot"));
  ASSERT_TRUE(pot);
  EXPECT_EQ(pot->parent(), level->mainView.get());
  EXPECT_FLOAT_EQ(pot->x, 120);
  EXPECT_FLOAT_EQ(pot->radius, 8);
  ASSERT_TRUE(pot->item) << "placed objects are registered";
  // Skipped rows leave no gap in the result, so the fourth row is at index 1.
  EXPECT_FLOAT_EQ(made[1]->xScale, 0.5f);
  EXPECT_FALSE(level->findObject("nobody"));
}

TEST_F(SceneWorld, AFrontPlacesInsertsAndScalesWhatItBuilt) {
  // Works without a scene: the object gets its parent, place and scale here, but joins no scene's
  // object list.
  auto t = WorldObject::assemble(std::make_shared<Thing>(), level->mainView.get(), 40, 60, 0.5f);
  EXPECT_EQ(t->parent(), level->mainView.get());
  EXPECT_FLOAT_EQ(t->x, 40);
  EXPECT_FLOAT_EQ(t->y, 60);
  EXPECT_FLOAT_EQ(t->xScale, 0.5f);
  auto loose = WorldObject::assemble(std::make_shared<Thing>(), nullptr, 1, 2);
  EXPECT_FALSE(loose->parent()) << "the scene inserts it later";
  EXPECT_TRUE(level->objects().empty()) << "registration is the scene's addObject";
}
