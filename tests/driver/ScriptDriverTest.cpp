/*
 * Tests a small line-based script language from text to effect. parseScript turns the text into
 * steps or one error, and runSteps plays the steps against a Host, whose callbacks advance frames,
 * tell the time and scene, and take input. Two fake games supply those callbacks: FakeGame changes
 * scene and logs at fixed frames, while SoakRecorder keeps the input that a seeded soak sends.
 * Both functions give an empty error text on success, otherwise one that names the script line at
 * fault. A Host points back into the object that made it, so that object has to outlive the run.
 */
#include <gtest/gtest.h>

#include "Runner.h"
#include "Script.h"

using namespace driver;

// Comments and blank lines give no step, so fourteen lines yield twelve steps and index 0 is the
// docs line. The one line ending in \r\n must parse like the rest.
TEST(ScriptParse, AcceptsEveryStep) {
  auto r = parseScript(
      "# a comment\n"
      "docs /tmp/x\n"
      "\n"
      "wait 10\n"
      "wait 250ms\r\n"
      "key down left\n"
      "press space 3\n"
      "touch began 10 20.5\n"
      "tap 240 160\n"
      "screenshot out dir/a.png\n"
      "expect scene sources/scenes/menu\n"
      "expect log Old context deleted\n"
      "wait scene sources/scenes/menu2 90\n"
      "wait log RateManager created 30\n");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.steps.size(), 12u);
  EXPECT_EQ(r.steps[0].args[0], "/tmp/x");
  EXPECT_TRUE(r.steps[2].ms);
  EXPECT_DOUBLE_EQ(r.steps[2].number, 250);
  EXPECT_DOUBLE_EQ(r.steps[4].number, 3);
  EXPECT_DOUBLE_EQ(r.steps[5].number2, 20.5);
  EXPECT_EQ(r.steps[7].args[0], "out dir/a.png");
  EXPECT_EQ(r.steps[9].args[0], "Old context deleted");
  EXPECT_EQ(r.steps[10].op, "wait-scene");
  EXPECT_DOUBLE_EQ(r.steps[10].number2, 90);
  // Only the last word is split off as the frame limit; the words before it stay together as the
  // text to look for.
  EXPECT_EQ(r.steps[11].args[0], "RateManager created");
  EXPECT_DOUBLE_EQ(r.steps[11].number2, 30);
}

// $i is the pass number counted from 1, and inside a nested block it is the inner one's. Each
// outer pass gives one wait and two taps, so 3 passes make 9 steps, plus two before and one after:
// 12.
TEST(ScriptParse, RepeatUnrollsItsBlockWithThePassNumber) {
  auto r = parseScript(
      "draw off\n"
      "wait 1\n"
      "repeat 3\n"
      "  wait $i\n"
      "  repeat 2\n"
      "    tap $i 5\n"
      "  end\n"
      "end\n"
      "expect log done\n");
  ASSERT_EQ(r.error, "");
  std::vector<std::string> got;
  for (const auto& s : r.steps) got.push_back(s.op + " " + std::to_string(static_cast<int>(s.number)));
  std::vector<std::string> want = {"draw 0", "wait 1", "wait 1", "tap 1", "tap 2", "wait 2", "tap 1", "tap 2",
                                   "wait 3", "tap 1", "tap 2", "expect-log 0"};
  EXPECT_EQ(got, want);
  EXPECT_EQ(r.steps[0].args, std::vector<std::string>{"off"});
  EXPECT_EQ(r.steps[5].line, 4) << "unrolled steps keep the line they were written on";
}

struct BadLine {
  const char* text;
  const char* error;
};

class ScriptParseErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParseErrors, NameTheLine) {
  auto r = parseScript(GetParam().text);
  EXPECT_EQ(r.error, GetParam().error);
  // Parsing is all or nothing: in "wait 1" followed by "wait x" the valid first step is dropped
  // too, so a broken script cannot be half played.
  EXPECT_TRUE(r.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParseErrors,
    ::testing::Values(BadLine{"jump\n", "line 1: unknown step: jump"},
                      BadLine{"wait 1\nwait x\n", "line 2: bad wait: x"},
                      BadLine{"wait 1\ndocs /a\n", "line 2: docs must come before every other step"},
                      BadLine{"tap 1\n", "line 1: unknown step: tap 1"},
                      BadLine{"touch began a 2\n", "line 1: bad coordinates"},
                      BadLine{"key sideways left\n", "line 1: unknown step: key sideways left"},
                      BadLine{"wait 1\nrepeat 2\nwait 1\n", "line 2: repeat without end"},
                      BadLine{"end\n", "line 1: end without repeat"},
                      BadLine{"repeat 0\nend\n", "line 1: bad repeat: repeat 0"},
                      BadLine{"repeat 1e300\nwait 1\nend\n", "line 1: bad repeat: repeat 1e300"},
                      BadLine{"repeat nan\nwait 1\nend\n", "line 1: bad repeat: repeat nan"},
                      // Nested blocks multiply: 200 x 200 x 200 steps are refused unbuilt.
                      BadLine{"repeat 200\nrepeat 200\nrepeat 200\nwait 1\nend\nend\nend\n",
                              "line 1: repeat unrolls to more than 1000000 steps"},
                      // Counts the runner steps through: no nan, inf or past int.
                      BadLine{"wait nan\n", "line 1: bad wait: nan"},
                      BadLine{"wait 1e300\n", "line 1: bad wait: 1e300"},
                      BadLine{"wait infms\n", "line 1: bad wait: infms"},
                      BadLine{"press left nan\n", "line 1: bad frame count"},
                      BadLine{"wait scene menu -1\n", "line 1: bad frame limit"},
                      BadLine{"repeat 2\nwait $j\nend\n", "line 2: bad wait: $j"},
                      BadLine{"scene a {\"x\": \n", "line 1: bad scene parameters: {\"x\":"},
                      BadLine{"scene a [1]\n", "line 1: bad scene parameters: [1]"},
                      BadLine{"scene a {\"p\": {\"q\": 1}}\n",
                              "line 1: scene parameter p is not a string, number or true/false"}));

namespace {
// A game with a fixed timeline: the scene is splash until frame 5 makes it menu, and "menu ready"
// is logged at frame 8. The frame totals expected in the tests follow from these two numbers.
struct FakeGame {
  double t = 0;
  int frames = 0;
  std::string scene = "splash";
  std::vector<std::string> log, inputs;
  // The callbacks capture this, so the game must not move or die while the host is in use.
  // residentKb, enterScene and text are left unset; steps that need them fail with a message.
  Host host() {
    Host h;
    h.step = [this] {
      ++frames;
      t += 1000.0 / 60;
      if (frames == 5) scene = "menu";
      if (frames == 8) log.push_back("menu ready");
    };
    h.now = [this] { return t; };
    h.sceneName = [this] { return scene; };
    h.key = [this](const std::string& p, const std::string& k) { inputs.push_back(p + " " + k); };
    h.touch = [this](const std::string& p, float x, float y) {
      inputs.push_back(p + " " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    };
    h.screenshot = [](const std::string&) { return false; };
    return h;
  }
};
}  // namespace

TEST(ScriptRun, WaitsAndExpectations) {
  FakeGame g;
  auto h = g.host();
  auto r = parseScript("expect scene splash\nwait scene menu 10\nwait log menu ready\npress left 2\ntap 3 4\nwait 100ms\n");
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(runSteps(r.steps, h, g.log), "");
  EXPECT_EQ(g.inputs, (std::vector<std::string>{"down left", "up left", "began 3,4", "ended 3,4"}));
  // Reaching menu and its log line takes 8 frames in all, the press holds for 2, the tap for 1,
  // and 100 ms at 16.7 ms a frame needs 6.
  EXPECT_EQ(g.frames, 8 + 2 + 1 + 6);
}

TEST(ScriptRun, FirstFailedExpectationStopsWithItsLine) {
  FakeGame g;
  auto h = g.host();
  auto r = parseScript("wait 1\nexpect scene menu\nwait 100\n");
  EXPECT_EQ(runSteps(r.steps, h, g.log), "line 2: expected scene menu, current is splash");
  EXPECT_EQ(g.frames, 1);
  // The same game goes on from frame 1, and three more frames end at 4, one short of the change to
  // menu, so the message still says splash.
  r = parseScript("wait scene nowhere 3\n");
  EXPECT_EQ(runSteps(r.steps, h, g.log), "line 1: scene nowhere not reached in 3 frames, current is splash");
  r = parseScript("screenshot a.png\n");
  EXPECT_EQ(runSteps(r.steps, h, g.log), "line 1: screenshot failed: a.png");
}

// The mark moves the point from which log steps search. "menu ready" was logged before it, so
// afterwards the negative check passes and even the shorter "menu" is not found. Lines logged
// after a mark are found as usual.
TEST(ScriptRun, ALogMarkHidesTheLinesBeforeIt) {
  FakeGame g;
  auto h = g.host();
  auto r = parseScript("wait log menu ready\nexpect log menu ready\nlog mark\nexpect no log menu ready\nexpect log menu\n");
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.steps[2].op, "mark-log");
  EXPECT_EQ(r.steps[3].op, "expect-nolog");
  EXPECT_EQ(r.steps[3].args[0], "menu ready");
  EXPECT_EQ(runSteps(r.steps, h, g.log), "line 5: no log line contains \"menu\"");
  r = parseScript("wait 10\nexpect no log menu ready\n");
  FakeGame g2;
  auto h2 = g2.host();
  EXPECT_EQ(runSteps(r.steps, h2, g2.log), "line 2: a log line contains \"menu ready\"");
  r = parseScript("log mark\nwait log menu ready 20\n");
  FakeGame g3;
  auto h3 = g3.host();
  EXPECT_EQ(runSteps(r.steps, h3, g3.log), "");
}

// ------------------------------------------------------------------ soak

namespace {
// Records each input as one line of text, so that whole runs can be compared and searched for
// single events.
struct SoakRecorder {
  int frames = 0;
  std::vector<std::string> inputs;
  Host host() {
    Host h;
    h.step = [this] { ++frames; };
    // Derived from the frame count, so runs of equal length see exactly the same clock.
    h.now = [this] { return frames * 1000.0 / 60; };
    h.sceneName = [this] { return frames < 100 ? std::string("splash") : std::string("menu"); };
    h.key = [this](const std::string& p, const std::string& k) { inputs.push_back("key " + p + " " + k); };
    h.touch = [this](const std::string& p, float x, float y) { record(p, 0, x, y); };
    h.finger = [this](const std::string& p, int id, float x, float y) { record(p, id, x, y); };
    h.window = [this](const std::string& e) { inputs.push_back("window " + e); };
    h.screenshot = [](const std::string&) { return false; };
    return h;
  }
  void record(const std::string& p, int id, float x, float y) {
    // Formatted, not cast: NaN and huge values must reach the game untouched.
    inputs.push_back("touch " + p + " " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y));
  }
  bool any(const std::string& text) const {
    for (const auto& i : inputs)
      if (i.find(text) != std::string::npos) return true;
    return false;
  }
};
}  // namespace

// Vertical tabs and form feeds split words too: a line of them is blank, not a step without
// a name.
TEST(ScriptParse, LinesOfOtherWhitespaceAreBlank) {
  for (const char* text : {"\v\nwait 1\n", "wait 1\n\f\n", " \f\v\t\nwait 1\n"}) {
    auto r = parseScript(text);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.steps.size(), 1u);
  }
}

TEST(ScriptSoak, ParsesFramesAndSeed) {
  auto r = parseScript("soak 600 42\n");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.steps.size(), 1u);
  EXPECT_EQ(r.steps[0].op, "soak");
  EXPECT_EQ(r.steps[0].number, 600);
  EXPECT_EQ(r.steps[0].number2, 42);
  for (const char* bad : {"soak 10\n", "soak nan 1\n", "soak 10 1.5\n", "soak 10 -1\n"})
    EXPECT_NE(parseScript(bad).error, "") << bad;
}

// a and b share seed 7 and must get identical input; c with seed 8 must differ. Only a has a
// report callback, so the other two also show that a soak runs without one.
TEST(ScriptSoak, PlaysExactlyItsFramesTheSameForTheSameSeed) {
  SoakRecorder a, b, c;
  auto ha = a.host(), hb = b.host(), hc = c.host();
  std::vector<std::string> log;
  std::string reported;
  ha.report = [&](const std::string& line) { reported = line; };
  ASSERT_EQ(runSteps(parseScript("soak 3000 7\n").steps, ha, log), "");
  ASSERT_EQ(runSteps(parseScript("soak 3000 7\n").steps, hb, log), "");
  ASSERT_EQ(runSteps(parseScript("soak 3000 8\n").steps, hc, log), "");
  EXPECT_EQ(a.frames, 3000);
  EXPECT_EQ(a.inputs, b.inputs);
  EXPECT_NE(a.inputs, c.inputs);
  EXPECT_EQ(reported, "soak: 3000 frames, seed 7, scenes: menu, splash");
  // The hostile inputs are among them.
  EXPECT_TRUE(a.any("nan"));
  EXPECT_TRUE(a.any("inf"));
  EXPECT_TRUE(a.any("noSuchKey"));
  // A touch with id 1 can only have come through the finger callback, since the plain touch
  // callback records 0.
  EXPECT_TRUE(a.any("touch began 1 "));
  for (const char* w : {"window focusLost", "window focusGained", "window minimized", "window restored"})
    EXPECT_TRUE(a.any(w)) << w;
}

// The report measures the panels the run reached: frames with each stack of open panels.
TEST(ScriptSoak, CountsTheFramesSpentWithEachStackOfOpenPanels) {
  SoakRecorder g;
  auto h = g.host();
  // Panels are open in frames 101 to 130 and 131 to 140, which gives the 30 and 10 of the report.
  // The other 160 frames return an empty string and get no entry.
  h.panels = [&g] {
    if (g.frames > 100 && g.frames <= 130) return std::string("pause");
    if (g.frames > 130 && g.frames <= 140) return std::string("pause>alert");
    return std::string();
  };
  std::string reported;
  h.report = [&](const std::string& line) { reported = line; };
  ASSERT_EQ(runSteps(parseScript("soak 200 3\n").steps, h, {}), "");
  EXPECT_EQ(reported, "soak: 200 frames, seed 3, scenes: menu, splash; panels: pause 30, pause>alert 10");
}

// A soak stops at the first error the game's swallower logged, and names the seed and frame
// that replay it; lines logged before the soak began are not its faults.
TEST(ScriptSoak, ASwallowedErrorFailsTheRunWithItsSeedAndFrame) {
  SoakRecorder g;
  auto h = g.host();
  std::vector<std::string> log = {"Error swallowed in timer: before the soak"};
  // Copied out first, because the new callback calls it; calling h.step from inside itself would
  // recurse without end.
  auto step = h.step;
  h.step = [&] {
    step();
    if (g.frames == 500) log.push_back("Error swallowed in tween: boom");
    else log.push_back("frame " + std::to_string(g.frames));
  };
  std::string reported;
  h.report = [&](const std::string& line) { reported = line; };
  // The frame is counted from the start of the soak: wait 3 uses game frames 1 to 3, so game frame
  // 500 is soak frame 497. The wait after it is not reached.
  EXPECT_EQ(runSteps(parseScript("wait 3\nsoak 3000 5\nwait 10\n").steps, h, log),
            "line 2: soak seed 5, frame 497: Error swallowed in tween: boom");
  EXPECT_EQ(g.frames, 500) << "the run stops at the fault";
  EXPECT_EQ(reported.rfind("soak: 497 frames, seed 5, scenes:", 0), 0u) << reported;
}

// The label is the rest of the line, digits included: the 3 in "after retry 3" is not split off as
// a number. Without a label the size follows the colon directly.
TEST(ScriptMemory, ReportsTheResidentSetUnderItsLabel) {
  auto r = parseScript("memory\nmemory after retry 3\n");
  ASSERT_EQ(r.error, "");
  FakeGame g;
  auto h = g.host();
  std::vector<std::string> lines;
  h.report = [&](const std::string& line) { lines.push_back(line); };
  h.residentKb = [] { return 51234L; };
  EXPECT_EQ(runSteps(r.steps, h, g.log), "");
  EXPECT_EQ(lines, (std::vector<std::string>{"memory: 51234 kB", "memory: after retry 3 51234 kB"}));
  Host without = g.host();
  EXPECT_EQ(runSteps(r.steps, without, g.log), "line 1: this driver cannot measure memory");
}

// Each frame adds 10 kB. Fifty frames grow by 500, exactly the limit, which still passes;
// fifty-one grow by 510 and fail. Whether the label was recorded is checked when the step runs,
// while a limit that is no number is refused by the parser.
TEST(ScriptMemory, ExpectsGrowthWithinALimitSinceALabel) {
  FakeGame g;
  auto h = g.host();
  long kb = 1000;
  h.residentKb = [&] { return kb; };
  auto step = h.step;
  h.step = [&] {
    step();
    kb += 10;
  };
  auto script = [](const char* text) { return parseScript(text).steps; };
  EXPECT_EQ(runSteps(script("memory a\nwait 50\nexpect memory a within 500\n"), h, g.log), "");
  EXPECT_EQ(runSteps(script("memory a\nwait 51\nexpect memory a within 500\n"), h, g.log),
            "line 3: memory grew by 510 kB since a, more than 500 kB");
  EXPECT_EQ(runSteps(script("expect memory b within 5\n"), h, g.log), "line 1: no memory b before");
  EXPECT_NE(parseScript("expect memory a within lots\n").error, "");
}

TEST(ScriptScene, EntersTheNamedSceneWithItsParameters) {
  auto r = parseScript("scene sources/scenes/scene24\nscene sources/scenes/scene2 {\"position\": \"left\", \"x\": 40}\n");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.steps.size(), 2u);
  EXPECT_EQ(r.steps[0].args, (std::vector<std::string>{"sources/scenes/scene24", "{}"}));
  EXPECT_EQ(r.steps[1].args[1], "{\"position\": \"left\", \"x\": 40}");

  FakeGame g;
  auto h = g.host();
  std::vector<std::string> entered;
  h.enterScene = [&](const std::string& name, const std::string& params) {
    entered.push_back(name + " " + params);
    // An empty return means the scene was entered; other text is the error, which runSteps puts
    // behind the line number.
    return name == "sources/scenes/scene2" ? std::string("cannot enter scene " + name) : std::string();
  };
  EXPECT_EQ(runSteps(r.steps, h, g.log), "line 2: cannot enter scene sources/scenes/scene2");
  EXPECT_EQ(entered.size(), 2u);

  Host without = g.host();
  EXPECT_EQ(runSteps(r.steps, without, g.log), "line 1: this driver cannot enter scenes");
}

// The text goes to the focused field as written, inner spaces kept; with no field focused
// (or a driver that cannot type) the step fails with its line.
TEST(ScriptRun, TypeSendsTheRestOfTheLineToTheFocusedField) {
  // The blanks after the word type and at the end of the line are cut; those inside the text stay.
  auto r = parseScript("type  open  cheats \ntype x\n");
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.steps[0].args[0], "open  cheats");
  FakeGame g;
  auto h = g.host();
  EXPECT_EQ(runSteps(r.steps, h, g.log), "line 1: this driver cannot type");
  std::vector<std::string> typed;
  h.text = [&](const std::string& t) {
    typed.push_back(t);
    return typed.size() == 1;  // the first text's command took the field away
  };
  EXPECT_EQ(runSteps(r.steps, h, g.log), "line 2: no text field has the keyboard focus");
  EXPECT_EQ(typed, (std::vector<std::string>{"open  cheats", "x"}));
}
