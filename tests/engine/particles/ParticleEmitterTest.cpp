/*
 * Plays particle emitters on an Engine advanced by hand, in frames or milliseconds, and compares
 * counts, ages and positions with values worked out beforehand. Settings flow from a preset with
 * overrides, or from a JSON file, into the EmitterConfig an emitter runs on. The random generator
 * is shared, so tests that seed it do so after building the engine and before making the emitter.
 * Drawing is checked through a context that only counts. The range test at the end parses
 * descriptions alone and needs no engine.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/Engine.h"
#include "files/Json.h"
#include "files/Random.h"
#include "particles/ParticleEmitter.h"
#include "particles/ParticlePresets.h"

using namespace eng;

namespace {

// Only the resource directory differs from the stock test settings, so that a bare name such as
// puff.json is looked up among the particle test data.
EngineConfig testConfig() {
  EngineConfig c = EngineConfig::forTests();
  c.resourceDir = std::string(TIPTOE_TEST_DATA) + "/engine/particles";
  return c;
}

// The burst of a breaking test tube.
nlohmann::json tubeBurst() {
  // The overrides replace the flame preset's values key by key: seven emissions of one particle, 5
  // ms apart, so the last comes at 30 ms. A lifespan is fade-in plus hold plus fade-out, here 100
  // + 0 + 600 = 700 ms. The burst tests below depend on these numbers.
  return particlePreset("flame", {{"title", "explosion"}, {"particleScale", 0.6}, {"blend", "add"},
                                  {"colors", {{1, 1, 0}, {1, 0.5, 0}, {1, 0.75, 0}}}, {"emissionCount", 7},
                                  {"emissionInterval", 5}, {"particlesPerEmission", 1}, {"fadeInTime", 100},
                                  {"holdTime", 0}, {"fadeOutTime", 600}});
}

// Draws nothing. Calls and vertices add up over successive draws, while `last` is overwritten, so
// it means something only after at least one call.
struct CountingContext : DrawContext {
  int calls = 0, vertices = 0;
  Material last;
  void triangles(const Texture*, const Vertex*, int n, const uint16_t*, int, const Material& m) override {
    ++calls;
    vertices += n;
    last = m;
  }
};

}  // namespace

TEST(ParticleBurst, EmitsItsCountThenAllGoAfterTheirLifespan) {
  Engine engine(testConfig());
  eng::random().seed(7);
  auto e = newEmitter(nullptr, tubeBurst());
  EXPECT_EQ(e->name, "explosion");
  EXPECT_EQ(e->config().material.blend, BlendMode::Add);
  engine.step();  // 16.7 ms: the emissions at 0, 5, 10 and 15 ms
  EXPECT_EQ(e->emittedCount(), 4);
  // At 33.3 ms the emissions due at 20, 25 and 30 ms have come as well, which completes the seven.
  engine.step();
  EXPECT_EQ(e->emittedCount(), 7);
  EXPECT_EQ(e->liveCount(), 7);
  EXPECT_FALSE(e->emitting());
  for (const Particle& p : e->particles()) {
    EXPECT_LE(std::hypot(p.x, p.y), 12 + 1);  // within the preset's radius (plus the first move)
    EXPECT_FLOAT_EQ(p.life, 0.7f);
  }
  // About 683 ms in all, so even the oldest particle is short of its 700. The next 100 ms pass
  // 730, when the youngest, made at 30 ms, runs out.
  engine.advanceMs(650);
  EXPECT_EQ(e->liveCount(), 7);
  engine.advanceMs(100);
  EXPECT_EQ(e->liveCount(), 0);
  EXPECT_EQ(e->emittedCount(), 7);
  EXPECT_FALSE(e->removed());  // left for the scene to destroy
  e->destroy();
  EXPECT_TRUE(e->removed());
}

TEST(ParticleBurst, FadeEnvelopeAndPerParticleCallback) {
  Engine engine(testConfig());
  auto e = newEmitter(nullptr, tubeBurst());
  e->onParticleUpdate = [](Particle& p, float) {
    p.growX *= 0.98f;
    p.growY *= 0.98f;
  };
  engine.advanceFrames(3);  // 50 ms
  const Particle& first = e->particles()[0];
  EXPECT_NEAR(first.fade, first.age / 0.1f, 1e-4);
  EXPECT_NEAR(first.growX, 0.6f * std::pow(0.98f, 2), 1e-4);  // two updates since it was made
  engine.advanceMs(450);  // 500 ms: fading out
  // With no hold time the fade-out starts right at 0.1 s. At age 0.5 that gives 1 - 0.4 / 0.6,
  // about 0.33.
  for (const Particle& p : e->particles()) EXPECT_NEAR(p.fade, 1 - (p.age - 0.1f) / 0.6f, 1e-4);
  for (const Particle& p : e->particles()) {
    const Color& c = p.color;
    // Compared exactly: a particle takes one of the listed colours, not a blend of two, and the
    // alpha the list leaves out becomes 1.
    bool listed = c == Color{1, 1, 0, 1} || c == Color{1, 0.5f, 0, 1} || c == Color{1, 0.75f, 0, 1};
    EXPECT_TRUE(listed);
  }
}

TEST(ParticleEmitter, SameSeedSameParticles) {
  auto run = [](uint64_t seed) {
    Engine engine(testConfig());
    eng::random().seed(seed);
    auto e = newEmitter(nullptr, particlePreset("flame"));
    engine.advanceFrames(30);
    std::vector<float> xs;
    for (const auto& p : e->particles()) xs.push_back(p.x);
    return xs;
  };
  auto a = run(3), b = run(3), c = run(4);
  // Two empty runs would also compare equal, so there must be particles before the comparison
  // proves anything.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(ParticleEmitter, FreezesOnAppPauseAndOwnPause) {
  Engine engine(testConfig());
  auto e = newEmitter(nullptr, particlePreset("flame"));
  engine.advanceFrames(10);
  long emitted = e->emittedCount();
  float x = e->particles()[0].x, age = e->particles()[0].age;
  engine.runtime().dispatch("pause");
  engine.advanceFrames(20);
  EXPECT_EQ(e->emittedCount(), emitted);
  EXPECT_FLOAT_EQ(e->particles()[0].x, x);
  EXPECT_FLOAT_EQ(e->particles()[0].age, age);
  engine.runtime().dispatch("resume");
  engine.advanceFrames(3);  // 30 a second: one more within 3 frames
  EXPECT_GT(e->emittedCount(), emitted);
  e->pause();
  emitted = e->emittedCount();
  engine.advanceFrames(5);
  EXPECT_EQ(e->emittedCount(), emitted);
  e->resume();
  // Stopping ends emission but leaves the live particles to age out, so a second later none
  // remain.
  e->stop();
  engine.advanceFrames(60);
  EXPECT_EQ(e->emittedCount(), emitted);
  EXPECT_EQ(e->liveCount(), 0);
}

TEST(ParticleEmitter, RemovedEmitterStopsAndItsListenersGo) {
  Engine engine(testConfig());
  auto scene = make<Group>(nullptr);
  auto e = newEmitter(scene.get(), particlePreset("flame"));
  engine.advanceFrames(5);
  long emitted = e->emittedCount();
  size_t pauseListeners = engine.runtime().count("pause");
  scene->removeSelf();  // the scene goes, its emitters with it
  EXPECT_TRUE(e->removed());
  EXPECT_EQ(e->liveCount(), 0);
  engine.advanceFrames(5);
  EXPECT_EQ(e->emittedCount(), emitted);  // nothing emitted after removal
  engine.runtime().dispatch("pause");  // the listener bound to the removed emitter is dropped
  EXPECT_LT(engine.runtime().count("pause"), pauseListeners);
}

TEST(ParticleEmitter, JsonDescriptionLoadsAndRuns) {
  Engine engine(testConfig());
  eng::random().seed(1);
  auto e = newEmitterFromFile(nullptr, "puff.json", "");
  ASSERT_NE(e, nullptr);
  const EmitterConfig& c = e->config();
  EXPECT_EQ(c.textureFileName, "dot.png");
  EXPECT_EQ(c.maxParticles, 50);
  EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
  EXPECT_EQ(c.material.blend, BlendMode::Add);
  engine.advanceMs(300);
  // 100 particles a second (50 over 0.5 s).
  EXPECT_NEAR(static_cast<double>(e->emittedCount()), 30, 2);
  for (const Particle& p : e->particles()) {
    EXPECT_LT(p.vy, 0);  // angle 90 emits up the screen
    // Widest sideways reach: a start offset of 4 plus 60 units of travel (100 a second for 0.6 s)
    // at 10 degrees off vertical, about 14.4.
    EXPECT_LE(std::fabs(p.x), 4 + 100 * 0.6 * std::sin(degToRad(10)) + 1e-3);
  }
  // 1700 ms have now passed, beyond the 1600 at which a particle emitted at the very end could
  // still be alive.
  engine.advanceMs(1400);  // duration 1 s, lifespans up to 0.6 s
  EXPECT_EQ(e->liveCount(), 0);
  EXPECT_FALSE(e->emitting());

  CountingContext ctx;
  e->start();
  engine.advanceMs(200);
  e->draw(ctx, Affine{}, 1);
  EXPECT_EQ(ctx.calls, 1);  // one batch for all particles
  // Four vertices a particle: 200 ms at 100 a second emit about 20, so some 80 vertices in the one
  // call.
  EXPECT_EQ(ctx.vertices, e->liveCount() * 4);
  EXPECT_EQ(ctx.last.blend, BlendMode::Add);
}

TEST(ParticleEmitter, MissingOrBadDescriptionGivesNoEmitter) {
  Engine engine(testConfig());
  EXPECT_EQ(newEmitterFromFile(nullptr, "nothing.json"), nullptr);
  auto prefixed = newEmitterFromFile(nullptr, "puff.json", "images/fx/");
  ASSERT_NE(prefixed, nullptr);
  EXPECT_EQ(prefixed->config().textureFileName, "images/fx/dot.png");
  // Unknown presets give the overrides alone; wrong types keep defaults.
  EmitterConfig c = EmitterConfig::fromJson(particlePreset("nope", {{"maxParticles", "many"}, {"speed", 3}}));
  EXPECT_EQ(c.maxParticles, 100);
  EXPECT_FLOAT_EQ(c.speed, 3);
}

// Counts past int (and factors past uint32) come from a damaged or hostile file; they are
// clamped or ignored instead of being cast, which is undefined for them.
TEST(EmitterConfig, CountsOutOfRangeAreClampedNotCast) {
  auto c = EmitterConfig::fromJson(Json::parse(
      R"({"maxParticles": 5e300, "emissionCount": -1e40, "particlesPerEmission": 1e40,
          "blendFuncSource": -3, "blendFuncDestination": 1e20})"));
  // The particle limit is held to 0..100000, while the two counts are held only to the range of
  // int, so a negative emissionCount stays negative.
  EXPECT_EQ(c.maxParticles, 100000);
  EXPECT_EQ(c.emissionCount, INT_MIN);
  EXPECT_EQ(c.particlesPerEmission, INT_MAX);
  EXPECT_EQ(c.material.blend, BlendMode::Normal);  // both factors at their defaults, 770/771
  auto low = EmitterConfig::fromJson(Json::parse(R"({"maxParticles": -1e300})"));
  EXPECT_EQ(low.maxParticles, 0);
}
