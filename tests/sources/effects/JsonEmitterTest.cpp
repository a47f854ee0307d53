// Emitters made from description files: what a good one emits, and that a damaged one gives
// no emitter and one clear log line, and a missing one nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Log.h"
#include "files/Files.h"
#include "files/Random.h"
#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "sources/effects/JsonEmitter.h"

using namespace tiptoe;

namespace {

// Writes particle descriptions into a private resource folder and makes emitters from them.
// JsonEmitter::create returns an emitter placed in the given group, or nothing; the log tells a
// damaged file, which leaves one line, from a missing one, which leaves none. The fixture gathers
// those lines in logged, so the tests can check the wording and the silence alike.
struct JsonEmitterTest : game_test::EngineFixture {
  JsonEmitterTest() : EngineFixture("emitter") {}
  std::filesystem::path res;
  std::vector<std::string> logged;
  int sink = 0;

  void SetUp() override {
    EngineFixture::SetUp();
    res = docs / "res";
    std::filesystem::create_directories(res / "particles");
    eng::files().setResourceDir(res.string());
    // Keeps just the lines about particle descriptions, so other engine messages do not upset the
    // counts.
    sink = eng::addLogSink([this](const std::string& line) {
      if (line.find("particle description") != std::string::npos) logged.push_back(line);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    eng::removeLogSink(sink);
    EngineFixture::TearDown();
  }
  // The stream is a temporary and closes at the end of the statement, so the text is complete on
  // disk before a test reads it. The folder must exist already.
  void write(const std::string& rel, const std::string& text) { std::ofstream(res / rel) << text; }
};

TEST_F(JsonEmitterTest, AGoodDescriptionEmitsWhatItSaysWithThePrefixedTexture) {
  write("particles/grain_dust.json", R"({
    "title": "grainDust", "textureFileName": "ziarenko.png", "maxParticles": 40,
    "particleLifespan": 0.5, "speed": 60, "angle": 90, "gravityy": 0,
    "emissionCount": 3, "emissionInterval": 100, "particlesPerEmission": 4
  })");
  eng::random().seed(5);
  auto layer = eng::newGroup(nullptr);
  auto e = JsonEmitter::create(layer.get(), "particles/grain_dust.json", "images/Kitchen/");
  ASSERT_TRUE(e);
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(e->parent(), layer.get());
  EXPECT_EQ(e->name, "grainDust");
  EXPECT_EQ(e->config().textureFileName, "images/Kitchen/ziarenko.png");
  EXPECT_EQ(e->config().maxParticles, 40);
  EXPECT_TRUE(e->emitting());
  engine->step();
  EXPECT_EQ(e->emittedCount(), 4) << "the first emission at once";
  // Emissions come at about 0, 100 and 200 ms, so 250 ms passes the last: 3 times 4 is 12
  // particles, well under the limit of 40.
  ms(250);
  EXPECT_EQ(e->emittedCount(), 12) << "three emissions 100 ms apart";
  EXPECT_FALSE(e->emitting());
  for (const eng::Particle& p : e->particles()) EXPECT_LT(p.y, 0) << "upward: 90 degrees, y up";
  // The last particles are born near 200 ms and live 500, so they are gone by about 700 ms; this
  // wait ends after 750.
  ms(500);
  EXPECT_EQ(e->liveCount(), 0) << "all gone after their half second";

  auto plain = JsonEmitter::create(layer.get(), "particles/grain_dust.json");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->config().textureFileName, "ziarenko.png") << "no prefix by default";
}

TEST_F(JsonEmitterTest, ADamagedDescriptionGivesNoEmitterAndSaysWhy) {
  // Each case pairs a damaged description with the exact reason expected in the log. They range
  // from text that does not parse, through JSON of the wrong shape, to a texture name that is
  // absent or of the wrong type.
  struct Case {
    const char* file;
    const char* text;  // null: a folder in its place
    const char* why;
  } cases[] = {
      {"particles/cut.json", R"({"textureFileName": "a.png", "maxPart)", "not JSON"},
      {"particles/empty.json", "", "not JSON"},
      {"particles/list.json", R"([{"textureFileName": "a.png"}])", "not a JSON object"},
      {"particles/number.json", "42", "not a JSON object"},
      {"particles/bare.json", R"({"maxParticles": 10})", "no textureFileName"},
      {"particles/wrong.json", R"({"textureFileName": 7})", "textureFileName is not a text"},
      {"particles/null.json", R"({"textureFileName": null})", "textureFileName is not a text"},
      {"particles/folder.json", nullptr, "not a file"},
  };
  auto layer = eng::newGroup(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    logged.clear();
    if (c.text) write(c.file, c.text);
    else std::filesystem::create_directories(res / c.file);
    EXPECT_FALSE(JsonEmitter::create(layer.get(), c.file, "images/"));
    // An assertion that stops the test, because the next line reads the first entry.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], std::string("particle description ") + c.file + ": " + c.why);
  }
  // A failed creation must not leave a half-made emitter in the group.
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(JsonEmitterTest, AMissingFileGivesNothingAndNoError) {
  auto layer = eng::newGroup(nullptr);
  for (const char* path : {"particles/none.json", "../outside.json", ""}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(JsonEmitter::create(layer.get(), path, "images/"));
    // The emitter pointer is null for damaged and missing files alike; read tells them apart, with
    // missing set and the error left empty.
    JsonEmitter::Decoded d = JsonEmitter::read(path);
    EXPECT_TRUE(d.missing);
    EXPECT_TRUE(d.error.empty());
  }
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(layer->numChildren(), 0);
}

}  // namespace
