#pragma once
// A small headless level for the hero: a world layer with the floor (top at y 300), the hero
// updated every frame like a scene does, and helpers to add platforms, a tilted board, walls
// and a stone. It records the effects played, the noise sent and the tutorial events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "core/Engine.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "render/Shapes.h"
#include "sources/base/customAudio.h"
#include "sources/characters/Base/OneWayPlatform.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "tests/fixtures/EngineFixture.h"

namespace hero_test {

using tiptoe::Direction;
using tiptoe::Gnome;

struct TestPlatform : eng::Rect, tiptoe::OneWayPlatform {
  using eng::Rect::Rect;
};

struct HeroFixture : game_test::EngineFixture {
  static constexpr float kFloorTop = 300;

  HeroFixture() : EngineFixture("hero") {}

  eng::GroupPtr world;
  std::shared_ptr<TestPlatform> floor;
  std::shared_ptr<Gnome> hero;
  std::vector<std::string> sounds;  // paths of the effects played
  std::vector<double> noises;       // volumes of the "noise" events
  std::vector<std::string> tut;     // eTypes of the "TutEvent" events

  void SetUp() override {
    EngineFixture::SetUp();
    eng::physics().setGravity(0, 30);
    eng::physics().start();
    world = eng::newGroup(nullptr);
    world->name = "world";
    tiptoe::gameAudio().sfxListener = [this](const eng::AudioHandle& h) { sounds.push_back(h ? h->path : ""); };
    eng::runtime().add("noise", [this](eng::Event& e) {
      noises.push_back(e.get<double>("volume"));
      return false;
    });
    eng::runtime().add("TutEvent", [this](eng::Event& e) {
      tut.push_back(e.get<std::string>("eType"));
      return false;
    });
    engine->addFrameHook(eng::Phase::EnterFrame, [this] {
      if (hero && !hero->removed()) hero->update(tiptoe::FrameEvent{1.0 / 60, 0});
    });
    floor = platform(0, kFloorTop, 4000, 20);
  }

  // A static platform whose top edge is at `top`.
  std::shared_ptr<TestPlatform> platform(float x, float top, float w, float h = 10, bool withId = true) {
    auto p = eng::make<TestPlatform>(world, w, h);
    p->x = x;
    p->y = top + h / 2;
    if (withId) p->pObjectID = tiptoe::sharedData().getObjectID();
    eng::physics().addBody(*p, eng::BodyType::Static,
                           {eng::FixtureDef::objectBox().withDensity(1).withFriction(1).withBounce(0)});
    return p;
  }
  // A wall without a platform id: solid from every side.
  std::shared_ptr<TestPlatform> wall(float x, float w = 20) { return platform(x, kFloorTop - 200, w, 200, false); }
  std::shared_ptr<TestPlatform> board(float x, float top, float w, float angle) {
    auto b = eng::make<TestPlatform>(world, w, 10.0f);
    b->x = x;
    b->y = top + 5;
    b->rotation = angle;
    b->pObjectID = tiptoe::sharedData().getObjectID();
    b->rotated = true;
    eng::physics().addBody(*b, eng::BodyType::Static, {eng::FixtureDef::objectBox().withFriction(1)});
    return b;
  }

  // The hero with its feet at `feetY`.
  std::shared_ptr<Gnome> makeHero(float x, float feetY) {
    hero = Gnome::create();
    world->insert(hero);
    hero->x = x;
    hero->y = feetY - Gnome::kFeet;
    tiptoe::sharedData().gnome = hero;
    return hero;
  }
  // A hero standing on the floor, its landing already heard.
  std::shared_ptr<Gnome> heroOnFloor(float x = 0) {
    makeHero(x, kFloorTop - 1);
    frames(30);
    EXPECT_TRUE(hero->onGround());
    sounds.clear();
    noises.clear();
    return hero;
  }

  void frames(int n) { engine->advanceFrames(n); }
  float feet() const { return hero->y + Gnome::kFeet; }
  eng::Vec2 velocity() const { return hero->body().linearVelocity(); }
  int footsteps() const {
    int n = 0;
    for (auto& s : sounds)
      if (s.find("StoneFootstep") != std::string::npos) ++n;
    return n;
  }
  void key2(const std::string& phase, const std::string& name) {
    eng::Event e;
    e.name = "key2";
    e.phase = phase;
    e.keyName = name;
    eng::runtime().dispatch(e);
  }
  std::string sideTrack() const {
    auto e = hero->view(tiptoe::GnomeViewId::Side).state()->current(0);
    return e ? e->name() : "";
  }
};

}  // namespace hero_test
