// The noisy obstacles: the hanging and swinging objects turned by the hero walking through and
// clinking when knocked, the large pot's wobble, and how the swaying ones are held up.
#include <cmath>
#include <functional>
#include <memory>

#include "ItemsFixture.h"
#include "audio/AudioClip.h"
#include "sources/base/customAudio.h"
#include "sources/items/HangingObject/Class.h"
#include "sources/items/LargePot/Class.h"
#include "sources/items/SwingObject/Class.h"

using namespace items_test;
using tiptoe::HangingObject;
using tiptoe::LargePot;
using tiptoe::SwayingObstacle;
using tiptoe::SwingObject;

namespace {

struct Pots : ItemsFixture {
  std::vector<std::string> sounds;
  void SetUp() override {
    ItemsFixture::SetUp();
    tiptoe::gameAudio().sfxListener = [this](const eng::AudioHandle& h) { sounds.push_back(h ? h->path : ""); };
  }
  void TearDown() override {
    tiptoe::gameAudio().sfxListener = nullptr;
    ItemsFixture::TearDown();
  }
  // pinned false: floating free and weightless, so that only contacts and damping turn it.
  std::shared_ptr<SwayingObstacle> swaying(bool hanging, float x = 0, float y = 150, bool pinned = true) {
    std::shared_ptr<SwayingObstacle> o;
    if (hanging) o = HangingObject::create(room->mainView, HangingObject::kPicture, x, y, 0.5f);
    else o = SwingObject::create(room->mainView, SwingObject::kPicture, x, y, 0.1f, 0.15f, 0.5f);
    o->pinned = pinned;
    room->addObject(o);
    if (!pinned) o->body.setGravityScale(0);
    return o;
  }
  // The stand-in hero with a weightless body at (x, y), moving sideways at vx.
  void heroMoving(float x, float y, float vx) {
    hero->x = x;
    hero->y = y;
    heroBody();
    eng::physics().body(*hero).setLinearVelocity(vx, 0);
  }
  // A small box dropped from `height` above (x, y).
  eng::RectPtr dropBox(float x, float y) {
    auto b = eng::newRect(room->mainView, x, y, 8, 8);
    eng::physics().addBody(*b, eng::BodyType::Dynamic, {eng::FixtureDef::objectBox()});
    return b;
  }
  int count(const std::string& sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
};

TEST_F(Pots, TheHeroWalkingThroughTurnsAHangingOrSwingingObjectOnlyWhenFastAndItIsNotSpinning) {
  struct Case {
    const char* what;
    bool hanging;
    float heroVx, spinBefore;
    bool pushed;
    float expect;  // hanging: the spin given; swinging: its sign
  } cases[] = {
      {"hanging, walking right", true, 60, 0, true, -120},
      {"hanging, walking left", true, -60, 0, true, 120},
      {"hanging, walking at 10", true, 10, 0, false, 0},
      {"hanging, hero standing in it", true, 0, 0, false, 0},
      {"hanging, already spinning at 150", true, 60, 150, false, 0},
      {"hanging, spinning fast the other way", true, 60, -200, true, -120},
      {"swinging, walking right", false, 60, 0, true, -1},
      {"swinging, walking left", false, -60, 0, true, 1},
      {"swinging, walking at 8", false, -8, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto o = swaying(c.hanging, 0, 150, false);
    // Just off the object's feeler (or inside it when standing), level with its middle.
    const float start = c.heroVx > 0 ? -42 : c.heroVx < 0 ? 42 : 0;
    heroMoving(start, c.hanging ? 150 : 160, c.heroVx);
    // The frame of the hero's first touch: what the object does then is the push (a spinning
    // outline may leave and touch the hero again later, once slower).
    bool touched = false;
    eng::physics().addCollisionListener(*hero, [&](eng::CollisionEvent& e) {
      if (e.phase == "began" && e.other == o.get()) touched = true;
      return false;
    });
    frames(1);
    if (c.spinBefore != 0) o->body.setAngularVelocity(c.spinBefore);
    float seen = 0;
    for (int i = 0; i < 120 && !touched; ++i) {
      const float before = o->body.angularVelocity();
      frames(1);
      const float now = o->body.angularVelocity();
      if (touched && std::fabs(now - before) > 12) seen = now;  // damping takes 3 % a frame
    }
    ASSERT_TRUE(touched);
    if (!c.pushed) {
      EXPECT_EQ(seen, 0);
      if (c.spinBefore == 0) {
        EXPECT_NEAR(o->body.angularVelocity(), 0, 1);
      }
    } else if (c.hanging) {
      EXPECT_NEAR(seen, c.expect, 5);  // one step's damping at most
    } else {
      EXPECT_GE(seen * c.expect, 790);
      EXPECT_LE(seen * c.expect, 1100);
    }
    EXPECT_TRUE(noise.empty()) << "the hero's brush is silent";
    eng::physics().removeBody(*hero);
    o->removeSelf();
    frames(1);
  }
}

TEST_F(Pots, AnythingElseKnockingASwayingObjectClinksOnceWithin02Seconds) {
  struct Case {
    bool hanging;
    double noise;
  } cases[] = {{true, HangingObject::kKnockNoise}, {false, SwingObject::kKnockNoise}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hanging ? "hanging" : "swinging");
    noise.clear();
    sounds.clear();
    auto o = swaying(c.hanging);
    frames(2);
    // Two boxes landing together (each on the solid and the feeler), then one more later;
    // each is taken away once it has been heard, so that nothing bounces back.
    auto landOnIt = [&](std::vector<eng::RectPtr> boxes) {
      const size_t before = noise.size();
      for (int i = 0; i < 60 && noise.size() == before; ++i) frames(1);
      frames(3);
      for (auto& r : boxes)
        if (!r->removed()) r->removeSelf();
    };
    const float top = c.hanging ? 100 : 110;
    landOnIt({dropBox(-4, top), dropBox(4, top)});
    EXPECT_EQ(noise, std::vector<double>{c.noise});
    EXPECT_EQ(count(tiptoe::ClinkingObstacle::kKnockSound), 1);
    frames(30);
    landOnIt({dropBox(0, top)});
    EXPECT_EQ(noise.size(), 2u) << "heard again once the mute is over";
    o->removeSelf();
    frames(1);
  }
}

TEST_F(Pots, SwayingObjectsHangFromTheirPivotUnlessTheSceneHoldsThem) {
  struct Case {
    bool hanging, pinned;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hanging ? "hanging" : "swinging") + (c.pinned ? ", pinned" : ", held by nothing"));
    std::shared_ptr<SwayingObstacle> o;
    if (c.hanging) o = HangingObject::create(room->mainView, HangingObject::kPicture, 0, 150, 0.5f);
    else o = SwingObject::create(room->mainView, SwingObject::kPicture, 0, 150, 0.1f, 0.15f, 0.5f);
    o->pinned = c.pinned;
    room->addObject(o);
    const eng::Vec2 support = o->support;
    frames(120);
    if (c.pinned) {
      // The support point stays where it was, whatever the object swings to.
      const float r = std::hypot(support.x - 0, support.y - 150);
      EXPECT_NEAR(std::hypot(o->x - support.x, o->y - support.y), r, 1.5f);
      EXPECT_TRUE(o->joint.valid());
    } else {
      EXPECT_GT(o->y, 200) << "fell";
    }
    o->removeSelf();
    frames(2);
    EXPECT_FALSE(o->joint.valid()) << "the pivot goes with the object";
  }
}

TEST_F(Pots, TheHangingObjectsBodyIsItsPicturesOutline) {
  auto o = HangingObject::create(room->mainView, HangingObject::kPicture, 0, 150, 0.5f);
  const float halfW = o->picture->width() * 0.25f, halfH = o->picture->height() * 0.25f;
  ASSERT_GE(o->outline().size(), 6u) << "traced, not the picture's box";
  float top = 1e9f, bottom = -1e9f, widest = 0;
  for (const eng::Vec2& p : o->outline()) {
    EXPECT_LE(std::fabs(p.x), halfW + 0.01f);
    EXPECT_LE(std::fabs(p.y), halfH + 0.01f);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    widest = std::max(widest, std::fabs(p.x));
  }
  EXPECT_NEAR(top, -halfH, 2) << "from the ring at the top";
  EXPECT_NEAR(bottom, halfH, 4) << "to the pot's bottom";
  EXPECT_GT(widest, halfW * 0.7f) << "as wide as the cradle's rim";
  EXPECT_FLOAT_EQ(o->support.y, 150 - halfH) << "hung from the middle of its top edge";
  EXPECT_FLOAT_EQ(o->support.x, 0);
}

TEST_F(Pots, TheLargePotWobblesFromABrushAndClinksAtItsExtremesWhileWide) {
  auto pot = LargePot::create(room->mainView, LargePot::kPicture, 0, 200, 0.5f, 1, 0.5f);
  room->addObject(pot);
  heroMoving(-60, 180, 60);
  frames(30);
  ASSERT_FALSE(noise.empty());
  EXPECT_DOUBLE_EQ(noise[0], LargePot::kTouchNoise) << "the brush";
  EXPECT_GT(pot->power(), 5);
  EXPECT_GT(std::fabs(pot->rotation), 0.5f);
  eng::physics().removeBody(*hero);
  hero->x = -500;
  frames(90);  // 1.5 s from the brush: the wobble has died away
  EXPECT_LE(pot->power(), 0);
  const float still = pot->rotation;
  frames(10);
  EXPECT_FLOAT_EQ(pot->rotation, still);
  const int clinks = count(tiptoe::ClinkingObstacle::kClinkSound);
  // 15 rad/s for 1.2 s while wider than one degree: about 2.9 swings, a clink at each end.
  EXPECT_GE(clinks, 4);
  EXPECT_LE(clinks, 7);
  EXPECT_EQ(static_cast<int>(noise.size()), 1 + clinks) << "one brush, however long the hero stayed";
  for (size_t i = 1; i < noise.size(); ++i) EXPECT_DOUBLE_EQ(noise[i], LargePot::kClinkNoise);
  EXPECT_EQ(count(tiptoe::ClinkingObstacle::kKnockSound), 0);
}

TEST_F(Pots, RemovedMidSwingAnObstacleTakesNoMoreContactsOrFrames) {
  auto o = swaying(true);
  auto pot = LargePot::create(room->mainView, LargePot::kPicture, 100, 200, 0.5f, 1, 0.5f);
  room->addObject(pot);
  heroMoving(60, 180, 60);  // into the large pot
  frames(10);
  ASSERT_GT(pot->power(), 0);
  auto box = dropBox(0, 100);
  frames(3);
  o->removeSelf();
  pot->removeSelf();
  const size_t heard = noise.size();
  frames(60);
  EXPECT_EQ(noise.size(), heard);
  EXPECT_TRUE(room->objects().empty());
}

}  // namespace
