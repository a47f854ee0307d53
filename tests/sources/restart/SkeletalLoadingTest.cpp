// The skeletal loader on the intro's own figures and on broken input, and the glow of
// prepared skeletons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "anim/Timers.h"
#include "core/Log.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Atlas.h"
#include "skeletal/SkeletalError.h"
#include "skeletal/Skeleton.h"
#include "scene/SceneManager.h"
#include "skeletal/SkeletonObject.h"
#include "render/Textures.h"
#include "sources/Game.h"
#include "sources/AppDelegate/Class.h"
#include "sources/base/SkeltaAnimation.h"
#include "sources/scenes/Intro.h"
#include "sources/scenes/SceneNames.h"
#include "sources/other/SkeletonEffects/Controller.h"

using namespace tiptoe;

namespace {

// The folder ends in a slash because the loader joins folder and file name as plain text. Both
// figures use the same two file names, so the folder alone tells them apart.
constexpr const char* kGnomes = "images/new_scene_intro/skrzaty/";
constexpr const char* kBook = "images/new_scene_intro/ksiazka/";

// Runs the tests below against a live engine and collects its log in lines. The engine is built as
// a member, before SetUp, so the loader and the log are usable from the first line of a test. The
// sink points back into this object and has to be removed before lines is destroyed.
class Skelta : public ::testing::Test {
 protected:
  // Creates the directory as well as naming it, so calling it twice does no harm. The process id
  // keeps test processes that run at the same time out of each other's files.
  static std::filesystem::path folder(const std::string& what) {
    auto dir = std::filesystem::temp_directory_path() /
               ("tiptoe-restart-skel-" + std::to_string(::getpid()) + "-" + what);
    std::filesystem::create_directories(dir);
    return dir;
  }
  // Static because it runs in the initializer of engine, when the members declared after it do not
  // exist yet.
  static eng::EngineConfig config() {
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = TIPTOE_RESOURCE_DIR;
    c.documentsDir = folder("docs").string();
    return c;
  }
  void SetUp() override {
    sink = eng::addLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    eng::removeLogSink(sink);
    // Asking for a folder creates it if need be, so the removal also works in tests that never
    // made "pages".
    std::filesystem::remove_all(folder("docs"));
    std::filesystem::remove_all(folder("pages"));
  }
  // Counts matching lines, not matches: a line that holds the text twice adds one.
  int logged(const std::string& text) const {
    int n = 0;
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
  // Puts the figure into the pose of its current track time without advancing that time. The order
  // matters: apply sets the bones, and the world transform is then worked out from them. Tests
  // read batches, bounds and materials after this call.
  static void pose(SkeltaLoad& l) {
    l.state->apply(*l.skeleton);
    l.skeleton->updateWorldTransform();
  }
  SkeltaLoad gnomes() { return skeltaAnimation().load("skrzaty_M.atlas", "skrzaty_M.json", 10, 20, 0.3f, "Skrzat_1_mowi", kGnomes); }

  eng::Engine engine{config()};
  std::vector<std::string> lines;
  int sink = 0;
};

}  // namespace

TEST_F(Skelta, TheIntroFiguresLoadReadyToPlay) {
  // Two animations from one folder and one from the other, with different positions and scales, so
  // a value fixed inside the loader would fail at least one row.
  struct Case {
    const char* folder;
    const char* animation;
    float x, y, scale;
  } cases[] = {
      {kGnomes, "Skrzat_1_mowi", 189, 364, 0.3f},
      {kGnomes, "Skrzat_gada_test2", 0, 0, 0.3f},
      {kBook, "Kartka_w_ksiazce", 290, 320, 0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + c.animation);
    SkeltaLoad l = skeltaAnimation().load("skrzaty_M.atlas", "skrzaty_M.json", c.x, c.y, c.scale, c.animation, c.folder);
    // Asserted rather than expected, since the lines below dereference both pointers.
    ASSERT_TRUE(l.skeleton && l.state);
    ASSERT_TRUE(l.skeleton->group);
    EXPECT_EQ(l.skeleton->group->name, "skrzaty_M.json");
    EXPECT_FLOAT_EQ(l.skeleton->group->x, c.x);
    EXPECT_FLOAT_EQ(l.skeleton->group->y, c.y);
    // The vertical flip turns a figure authored with y upward for a scene where y grows downward.
    // A horizontal flip would mirror it, so that one must stay off.
    EXPECT_TRUE(l.skeleton->flipY());
    EXPECT_FALSE(l.skeleton->flipX());
    EXPECT_EQ(l.skeleton->skin(), l.skeleton->data().defaultSkin());
    EXPECT_FLOAT_EQ(l.state->data().defaultMix, 0.2f);
    auto entry = l.state->current(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name(), c.animation);
    EXPECT_TRUE(entry->loop);
    EXPECT_FLOAT_EQ(entry->trackTime, 0) << "nothing moves until the caller advances it";
    // Loading builds the group but produces no drawing. The batches checked at the end of the loop
    // come from the pose call.
    EXPECT_FALSE(l.skeleton->group->drawing()->drawn);
    EXPECT_TRUE(l.skeleton->group->parent() == nullptr) << "the caller inserts the group";
    pose(l);
    EXPECT_FALSE(l.skeleton->group->batches().empty());
  }
}

TEST_F(Skelta, ScaleSizesTheFigureAndTheFlipTurnsItUpright) {
  // Both copies stand at 0, 0 in the same animation at time 0, so scale is the one difference
  // between them.
  SkeltaLoad small = skeltaAnimation().load("skrzaty_M.atlas", "skrzaty_M.json", 0, 0, 0.3f, "Skrzat_1_mowi", kGnomes);
  SkeltaLoad big = skeltaAnimation().load("skrzaty_M.atlas", "skrzaty_M.json", 0, 0, 0.6f, "Skrzat_1_mowi", kGnomes);
  pose(small);
  pose(big);
  auto b1 = small.skeleton->group->drawing()->bounds, b2 = big.skeleton->group->drawing()->bounds;
  // 0.6 is twice 0.3, so a top edge at -100 in the small figure should be at -200 in the big one,
  // give or take half a unit.
  EXPECT_NEAR(b2.yMin, 2 * b1.yMin, 0.5f);
  EXPECT_NEAR(b2.yMax, 2 * b1.yMax, 0.5f);
  // The figures stand on their root: with y growing downward they reach up, above the root.
  EXPECT_LT(b1.yMin, -10);
  // The lower edge may pass below the root by less than 5 units. Without the flip the body would
  // hang below the root and both limits would fail.
  EXPECT_LT(b1.yMax, 5);
}

TEST_F(Skelta, TwoLoadsOfTheSameFilesAreIndependent) {
  SkeltaLoad a = gnomes(), b = gnomes();
  EXPECT_NE(a.skeleton, b.skeleton);
  EXPECT_NE(a.skeleton->group, b.skeleton->group);
  EXPECT_NE(&a.skeleton->data(), &b.skeleton->data()) << "nothing is cached";
  // Advancing a alone shows whether the two share a playback state: a moves to 0.5 while b has to
  // stay at 0.
  a.state->update(0.5f);
  EXPECT_FLOAT_EQ(a.state->current(0)->trackTime, 0.5f);
  EXPECT_FLOAT_EQ(b.state->current(0)->trackTime, 0);
}

TEST_F(Skelta, AChangeOfAnimationCrossFadesOverTheDefaultMix) {
  SkeltaLoad l = gnomes();
  l.state->update(0.1f);
  // Track 0 is already playing, so the new animation has something to fade from. The returned
  // entry carries the fade length, here the 0.2 seconds that the loader set as default.
  auto next = l.state->setAnimation(0, "Skrzat_2_mowi", true);
  EXPECT_FLOAT_EQ(next->mixDuration, 0.2f);
}

TEST_F(Skelta, ATextureOverrideServesEveryPage) {
  // Two pages under made-up names; the skeleton file is the intro's gnomes.
  auto dir = folder("pages");
  std::filesystem::path res = TIPTOE_RESOURCE_DIR;
  std::filesystem::copy_file(res / kGnomes / "skrzaty_M.json", dir / "two.json",
                             std::filesystem::copy_options::overwrite_existing);
  std::ifstream in(res / kGnomes / "skrzaty_M.atlas");
  std::string atlas((std::istreambuf_iterator<char>(in)), {});
  // Split after the first region into a second page.
  auto second = atlas.find("\n", atlas.find("index:")) + 1;
  std::string twoPages = atlas.substr(0, second);
  std::string rest = atlas.substr(second);
  // 13 is the length of "skrzaty_M.png", so the replacement swaps exactly the page's file name.
  twoPages.replace(twoPages.find("skrzaty_M.png"), 13, "first.png");
  // The first part already ends in a line break, so the leading one makes an empty line, which is
  // what starts a new page in this format. Neither page name exists in the folder, so the pictures
  // can come from the override alone.
  twoPages += "\nsecond.png\nsize: 1024,512\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n" + rest;
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before the loader opens it.
  std::ofstream(dir / "two.atlas") << twoPages;
  const std::string path = dir.string() + "/";

  // No pixels are needed: the checks compare texture pointers. The size matches the one given in
  // the second page's header.
  auto shared = std::make_shared<eng::Texture>();
  shared->width = 1024;
  shared->height = 512;
  TextureOverride over{"skrzaty_M.png", kGnomes, shared};
  SkeltaLoad l = skeltaAnimation().load("two.atlas", "two.json", 0, 0, 0.3f, "Skrzat_1_mowi", path, over);
  pose(l);
  // The search text follows the spelling used in the log message. Two pages in the atlas give two
  // lines.
  EXPECT_EQ(logged("texure"), 2) << "once per page";
  for (const auto& b : l.skeleton->group->batches()) EXPECT_EQ(b.texture, shared);

  // preloadAtlas then loadWithAtlas: the same skeleton, the atlas file name not read.
  lines.clear();
  auto pre = skeltaAnimation().preloadAtlas(path, "two.atlas", over);
  ASSERT_EQ(pre->pages().size(), 2u);
  for (const auto& p : pre->pages()) EXPECT_EQ(p.texture, shared);
  // Reading this atlas name would throw, as the broken-load test shows for a missing file, so
  // success proves that the prepared atlas was used.
  SkeltaLoad w = skeltaAnimation().loadWithAtlas("no-such.atlas", "two.json", 0, 0, 0.3f, "Skrzat_1_mowi", path, pre);
  pose(w);
  // Equal sizes are asserted first because the loop below indexes both lists with one counter.
  ASSERT_EQ(w.skeleton->group->batches().size(), l.skeleton->group->batches().size());
  for (size_t i = 0; i < w.skeleton->group->batches().size(); ++i) {
    const auto &x = w.skeleton->group->batches()[i], &y = l.skeleton->group->batches()[i];
    ASSERT_EQ(x.vertices.size(), y.vertices.size());
    for (size_t v = 0; v < x.vertices.size(); ++v) {
      // Both figures are posed at time 0, so the vertices can be compared one by one: x covers the
      // geometry and u the place in the texture.
      EXPECT_FLOAT_EQ(x.vertices[v].x, y.vertices[v].x);
      EXPECT_FLOAT_EQ(x.vertices[v].u, y.vertices[v].u);
    }
  }

  // Without the texture made beforehand the override's file is loaded.
  lines.clear();
  TextureOverride byName{"skrzaty_M.png", kGnomes, nullptr};
  SkeltaLoad f = skeltaAnimation().load("two.atlas", "two.json", 0, 0, 0.3f, "Skrzat_1_mowi", path, byName);
  pose(f);
  EXPECT_EQ(logged("texure"), 2);
  EXPECT_EQ(logged("missing picture"), 0);
  // Loading the same path again gives the same texture object, so a pointer comparison is enough
  // to show that the batches use the override's file.
  const auto file = eng::textures().load(std::string(kGnomes) + "skrzaty_M.png");
  for (const auto& b : f.skeleton->group->batches()) EXPECT_EQ(b.texture, file);
}

TEST_F(Skelta, ABrokenLoadFailsWithALoggedReasonAndGivesNothing) {
  struct Case {
    const char* name;
    const char* folder;
    const char* atlas;
    const char* skeleton;
    const char* animation;
    const char* logLine;
  } cases[] = {
      {"missing folder", "images/no_such_figure/", "skrzaty_M.atlas", "skrzaty_M.json", "Skrzat_1_mowi",
       "SkeltaAnimation: reading images/no_such_figure/skrzaty_M.atlas failed"},
      {"folder without a slash", "images/new_scene_intro/skrzaty", "skrzaty_M.atlas", "skrzaty_M.json",
       "Skrzat_1_mowi", "SkeltaAnimation: reading images/new_scene_intro/skrzatyskrzaty_M.atlas failed"},
      {"missing skeleton file", kGnomes, "skrzaty_M.atlas", "none.json", "Skrzat_1_mowi",
       "SkeltaAnimation: reading images/new_scene_intro/skrzaty/none.json failed"},
      {"unknown animation", kGnomes, "skrzaty_M.atlas", "skrzaty_M.json", "Dance",
       "SkeltaAnimation: starting \"Dance\" of images/new_scene_intro/skrzaty/skrzaty_M.json failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    // Declared outside the throwing statement so that it can be inspected afterwards. The
    // assignment runs after load returns, so a throw leaves it empty.
    SkeltaLoad out;
    EXPECT_THROW(out = skeltaAnimation().load(c.atlas, c.skeleton, 0, 0, 1, c.animation, c.folder), eng::SkeletalError);
    EXPECT_FALSE(out.skeleton);
    // Exactly one line per failure. The log was cleared at the top of the loop, so earlier cases
    // do not count. The second case's text shows the joined path: "skrzaty" and "skrzaty_M.atlas"
    // run together.
    EXPECT_EQ(logged(c.logLine), 1);
  }
}

// In the running game: the registry's loader, the intro's figures through it, and a failed
// load inside a callback that the game survives.
TEST(SkeltaInGame, TheRegistryLoaderServesTheIntroAndAFailedLoadEndsOnlyItsCallback) {
  auto docs = std::filesystem::temp_directory_path() / ("tiptoe-restart-ingame-" + std::to_string(::getpid()));
  std::filesystem::create_directories(docs);
  {
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = TIPTOE_RESOURCE_DIR;
    c.documentsDir = docs.string();
    Game game(c);
    // Goes 50 ms past the launch delay, so that the delayed launch work is done before the
    // registry is looked at.
    game.engine().advanceMs(Game::kLaunchDelayMs + 50);
    AppDelegate& app = appDelegate();
    ASSERT_TRUE(app.hasModule("SkeltaAnimation"));
    EXPECT_EQ(std::count(app.missingKeys().begin(), app.missingKeys().end(), "SkeltaAnimation"), 0);
    // Compares addresses: the registry must hand out the very object that the free function
    // returns, not a second loader.
    EXPECT_EQ(&app.getModule<SkeltaAnimation>("SkeltaAnimation"), &skeltaAnimation());

    eng::composer().gotoScene(scenes::names::kIntro, {.time = 0});
    // With a transition time of 0 the scene changes at once. The 200 ms give it frames in which to
    // advance and draw its figures.
    game.engine().advanceMs(200);
    auto* intro = dynamic_cast<scenes::Intro*>(eng::composer().currentScene().get());
    ASSERT_TRUE(intro);
    for (auto* a : {&intro->gnomes, &intro->book}) {
      ASSERT_TRUE(a->skeleton && a->state);
      // The loader returns groups without a parent, so this shows that the scene inserted them
      // itself.
      EXPECT_EQ(a->skeleton->group->parent(), intro->mainView.get());
      EXPECT_EQ(a->skeleton->group->name, "skrzaty_M.json");
      EXPECT_TRUE(a->skeleton->flipY());
      EXPECT_FALSE(a->skeleton->group->batches().empty()) << "drawn by the intro's frames";
      EXPECT_GT(a->state->current(0)->trackTime, 0);
    }

    int after = 0;
    // This callback throws at 10 ms because the folder does not exist. The second timer, due at 20
    // ms, shows that later callbacks still run, and the exception must not leave advanceMs.
    eng::performWithDelay(10, [](eng::TimerEvent&) {
      skeltaAnimation().load("a.atlas", "a.json", 0, 0, 1, "x", "images/no_such_figure/");
    });
    eng::performWithDelay(20, [&](eng::TimerEvent&) { ++after; });
    EXPECT_NO_THROW(game.engine().advanceMs(50));
    EXPECT_EQ(after, 1);
  }
  std::filesystem::remove_all(docs);
}

// ------------------------------------------------------------------ the glow

TEST_F(Skelta, APreparedSkeletonGlowsOnlyWhileItsBacklightIsSet) {
  SkeltaLoad plain = gnomes(), lit = gnomes();
  int baseCalls = 0;
  // Set before implement, so the glow has to keep calling a flush that was already there instead
  // of replacing it.
  lit.skeleton->group->flush = [&](eng::SkeletonBatch&) { ++baseCalls; };
  auto h = SkeletonEffects::implement(*lit.skeleton);
  ASSERT_TRUE(h);
  EXPECT_EQ(SkeletonEffects::implement(*lit.skeleton), h) << "prepared once";
  EXPECT_EQ(SkeletonEffects::highlightOf(*lit.skeleton), h);
  EXPECT_FALSE(SkeletonEffects::highlightOf(*plain.skeleton));

  // Copies the materials in batch order, so that two figures in the same pose can be compared as
  // whole lists.
  auto materials = [](const SkeltaLoad& l) {
    std::vector<eng::Material> m;
    for (const auto& b : l.skeleton->group->batches()) m.push_back(b.material);
    return m;
  };
  // The steps run in order on one figure, so "off again" shows that nothing of the glow stays
  // behind. A backlight without an intensity still selects the exposure effect, with amount 0.
  struct Step {
    const char* name;
    bool backlight;
    std::optional<float> intensity;
    eng::FillEffect effect;
    float amount;
  } steps[] = {
      {"off", false, std::nullopt, eng::FillEffect::None, 0},
      {"on", true, 0.4f, eng::FillEffect::Exposure, 0.4f},
      {"pulse", true, 0.1f, eng::FillEffect::Exposure, 0.1f},
      {"no amount", true, std::nullopt, eng::FillEffect::Exposure, 0},
      {"off again", false, std::nullopt, eng::FillEffect::None, 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    h->backlight = s.backlight;
    h->backLightIntensity = s.intensity;
    baseCalls = 0;
    // The plain figure is posed alongside as the reference for the unlit steps. The backlight
    // fields are set before posing because the flush that picks the material runs while the
    // batches are made.
    pose(plain);
    pose(lit);
    const auto m = materials(lit);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(baseCalls, static_cast<int>(m.size())) << "the skeleton's own flush runs for every batch";
    for (const auto& mat : m) {
      EXPECT_EQ(mat.effect, s.effect);
      EXPECT_FLOAT_EQ(mat.effectAmount, s.amount);
    }
    if (!s.backlight) {
      EXPECT_EQ(m, materials(plain)) << "unlit, it draws as an unprepared one";
    }
  }
}
