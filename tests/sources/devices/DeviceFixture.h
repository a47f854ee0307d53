#pragma once
// A shown level scene for the house's devices, with a hero that walks and works on command:
// its walks and its work wait until the test lets them finish (arrive, or the work's time
// passing), and each is written to the journal. Noise events and effects played are recorded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "sources/base/customAudio.h"
#include "sources/base/customTimer.h"
#include "sources/characters/Base/Worker.h"
#include "tests/sources/play/PlayFixture.h"

namespace device_test {

class WorkingHero : public game_test::TestCharacter, public tiptoe::Worker {
 public:
  static std::shared_ptr<WorkingHero> make(eng::Group* parent, float x, float y) {
    auto h = eng::make<WorkingHero>(parent);
    h->x = x;
    h->y = y;
    return h;
  }
  tiptoe::Worker* worker() override { return this; }

  void goTo(float targetX, std::function<void()> callback) override {
    journal.push_back("goTo " + std::to_string(static_cast<int>(targetX)));
    walkTarget = targetX;
    walkDone = std::move(callback);
  }
  // The walk started last ends at its target.
  void arrive() {
    x = walkTarget;
    auto done = std::move(walkDone);
    walkDone = nullptr;
    if (done) done();
  }
  void doSth(std::function<void()> callback, double timeMs) override {
    journal.push_back("doSth " + std::to_string(static_cast<int>(timeMs)));
    isBusy = true;
    std::weak_ptr<WorkingHero> weak = std::static_pointer_cast<WorkingHero>(shared_from_this());
    tiptoe::trackedTimers().createTimer(timeMs, [weak, callback = std::move(callback)] {
      auto hero = weak.lock();
      if (!hero) return;
      hero->isBusy = false;
      hero->journal.push_back("done");
      if (callback) callback();
    });
  }
  void disableKeyInput() override {
    TestCharacter::disableKeyInput();
    journal.push_back("keys off");
  }
  void enableKeyInput() override {
    TestCharacter::enableKeyInput();
    journal.push_back("keys on");
  }

  std::vector<std::string> journal;
  float walkTarget = 0;
  std::function<void()> walkDone;
};

struct DeviceFixture : play_test::PlayFixture {
  std::shared_ptr<WorkingHero> worker;
  eng::GroupPtr world;  // a layer at the content origin, as a level's world layer
  std::vector<double> noises;
  std::vector<std::string> sounds;

  void SetUp() override {
    PlayFixture::SetUp();
    hero->removeSelf();
    world = eng::newGroup(level->mainView.get());
    worker = WorkingHero::make(world.get(), 0, 0);
    level->standIn = worker;
    eng::runtime().add("noise", [this](eng::Event& e) {
      noises.push_back(e.get<double>("volume"));
      return false;
    });
    tiptoe::gameAudio().sfxListener = [this](const eng::AudioHandle& h) { sounds.push_back(h ? h->path : ""); };
  }
  void TearDown() override {
    worker.reset();
    world.reset();
    PlayFixture::TearDown();
  }

  void standAt(float x, float y) {
    worker->x = x;
    worker->y = y;
    frame();
  }
  // The action button, as the player presses it, on whatever the scene offers now.
  void press() {
    buttons().actionButtonPressed();
    buttons().actionButtonReleased();
  }
  std::shared_ptr<tiptoe::WorldObject> offered() {
    auto item = buttonItem();
    return item ? item->object() : nullptr;
  }
  void frames(int n) { engine->advanceFrames(n); }
};

}  // namespace device_test
