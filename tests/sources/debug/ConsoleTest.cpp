#include <stdexcept>
#include <string>
#include <vector>

#include "DebugFixture.h"
#include "anim/Tween.h"
#include "core/Log.h"
#include "input/Input.h"
#include "physics/Physics.h"
#include "sources/ui/Debug/DevTools.h"

using namespace tiptoe;
using debug_test::DebugFixture;

namespace {

struct ConsoleTest : DebugFixture {
  std::shared_ptr<Console> console;
  void SetUp() override {
    DebugFixture::SetUp();
    console = Console::create(nullptr, 240, 40);
    addDevCommands(*console);
  }
  // The lines one submitted command adds.
  std::vector<std::string> answer(const std::string& typed) {
    size_t before = lines(*console, true).size();
    console->submit(typed);
    auto all = lines(*console, true);
    return {all.begin() + static_cast<long>(before), all.end()};
  }
};

const std::string kUnknownList = ".:::: Available commands ::::.";

}  // namespace

// What each typed command answers (a tab shows as four blanks): the built-ins in any case, the registered commands only
// with an argument, and anything else a clear line followed by the list of commands.
TEST_F(ConsoleTest, TypedCommandsAnswerWithALineAndNothingElseActs) {
  struct Case {
    const char* typed;
    std::string first;      // the first line it adds
    bool listsCommands;     // an unknown command lists what there is
  };
  const Case cases[] = {
      {"showPhysicsDebug", "Physics debug enabled", false},
      {"SHOWPHYSICSDEBUG", "Physics debug enabled", false},
      {"  hidephysicsdebug  ", "Physics debug disabled", false},
      {"showPhysicsDebug now", "Error: Unknown command \"showPhysicsDebug now\"", true},
      {"   ", "Error: Unknown command \"   \"", true},
      {"frobnicate", "Error: Unknown command \"frobnicate\"", true},
      {"open", "Error: Unknown command \"open\"", true},  // a registered name needs an argument
      {"open cheats", "Cheat menu opened", false},
      {"open sounds", "Sound test opened", false},
      {"open settings", "Settings panel opened", false},
      {"open wardrobe", "Usage: open cheats|sounds|settings", false},
      {"open cheats please", "Usage: open cheats|sounds|settings", false},
      {"timer soon", "Usage: timer <seconds> | timer stop", false},
      {"timer -3", "Usage: timer <seconds> | timer stop", false},
      {"timer 1e999", "Usage: timer <seconds> | timer stop", false},
      {"timer 12abc", "Usage: timer <seconds> | timer stop", false},
      {"timer 2.5", "Timer started: 2.50 s", false},
      {"TIMER stop", "Timer stopped", false},
      {"display metrics", "480x320 from (0, 0), centre (240, 160), centerXY 1.50", false},
      {"display nothing", "Usage: display metrics", false},
      {"\"; rm -rf / %s %n", "Error: Unknown command \"\"; rm -rf / %s %n\"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto added = answer(c.typed);
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added[0], c.first);
    if (c.listsCommands) {
      std::vector<std::string> expected = {c.first, "", kUnknownList, "    * showPhysicsDebug", "    * hidePhysicsDebug",
                                           "    * open cheats|sounds|settings: a developer menu",
                                           "    * timer <seconds>|stop: a countdown label",
                                           "    * display metrics: the visible area"};
      EXPECT_EQ(added, expected);
    } else {
      EXPECT_EQ(added.size(), 1u);
    }
  }
}

TEST_F(ConsoleTest, PhysicsCommandsSwitchTheOutlines) {
  console->submit("showPhysicsDebug");
  EXPECT_EQ(eng::physics().drawMode(), eng::Physics::DrawMode::Hybrid);
  console->submit("hidePhysicsDebug");
  EXPECT_EQ(eng::physics().drawMode(), eng::Physics::DrawMode::Normal);
}

TEST_F(ConsoleTest, ParseCmdGivesNothingForWhatItDoesNotKnowAndFindsTheFirstRegisteredName) {
  std::vector<Console::Words> heard;
  console->addCustomCommand("echo", [&](const Console::Words& w) { heard.push_back(w); return std::string("first"); }, "echo");
  console->addCustomCommand("ECHO", [](const Console::Words&) { return std::string("second"); }, "echo again");
  EXPECT_EQ(console->parseCmd("Echo  a b"), "first");
  EXPECT_EQ(heard, (std::vector<Console::Words>{{"Echo", "a", "b"}}));
  EXPECT_EQ(console->parseCmd("echo"), std::nullopt);
  EXPECT_EQ(console->parseCmd(""), std::nullopt);
  EXPECT_EQ(console->parseCmd("nothing here"), std::nullopt);
  EXPECT_EQ(Console::splitCmd(" a\tb  c\n"), (Console::Words{"a", "b", "c"}));
}

// A registered command that throws is answered in the console; the game goes on.
TEST_F(ConsoleTest, ACommandThatFailsIsAnsweredNotThrown) {
  console->addCustomCommand("boom", [](const Console::Words&) -> std::optional<std::string> {
    throw std::runtime_error("no fuse");
  }, "boom");
  EXPECT_NO_THROW(console->submit("boom now"));
  EXPECT_EQ(lines(*console).back(), "Error: command \"boom now\" failed: no fuse");
}

// Every log line shows for five seconds with its source; lines stack 25 apart, and when the
// first leaves the list moves up by 25 in 200 ms.
TEST_F(ConsoleTest, TheLogIsMirroredForFiveSecondsAndTheListScrollsUpAsLinesLeave) {
  eng::log("first");
  ms(1000);
  eng::log("second");
  auto shown = messages(*console);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->label->text(), "first ");
  ASSERT_TRUE(shown[0]->source);
  EXPECT_EQ(shown[0]->source->text(), "tests/sources/debug/ConsoleTest");
  EXPECT_EQ(shown[1]->y - shown[0]->y, 25);
  EXPECT_EQ(console->messagesGroup->y, Console::kMessagesTop);

  ms(4000 + 1000 / 60.0);
  EXPECT_EQ(lines(*console), std::vector<std::string>{"second "});
  ms(100);
  EXPECT_GT(console->messagesGroup->y, Console::kMessagesTop - 25);  // on its way
  ms(150);
  EXPECT_FLOAT_EQ(console->messagesGroup->y, Console::kMessagesTop - 25);
  ms(1000);
  EXPECT_TRUE(lines(*console).empty());
  EXPECT_FLOAT_EQ(console->messagesGroup->y, Console::kMessagesTop - 50);
}

// Each line takes its height and one unit more.
TEST_F(ConsoleTest, LinesOfAnUnknownSourceShowNothingAndPlainLinesTake15) {
  console->addMessage({"hidden", std::string(ConsoleMessage::kUnknownSource)});
  EXPECT_EQ(console->messagePos, 1);
  console->addMessage({"plain", std::nullopt});
  EXPECT_EQ(console->messagePos, 16);
  EXPECT_EQ(messages(*console)[0]->mHeight, 0);
  EXPECT_EQ(messages(*console)[0]->label, nullptr);
}

// The CMD button opens the field; Return runs the typed command and hides the field, which
// keeps its text; Escape hides it without running anything.
TEST_F(ConsoleTest, TheCommandLineOpensTypesAndCloses) {
  auto& in = eng::input();
  EXPECT_FALSE(console->cmdInput->isVisible);
  tapAt(*console->cmdButton);
  EXPECT_TRUE(console->cmdInput->isVisible);
  EXPECT_TRUE(console->cmdInput->focused());
  in.injectText("showPhysicsDebug");
  in.injectKey("down", "return");
  EXPECT_FALSE(console->cmdInput->isVisible);
  EXPECT_FALSE(in.textInputActive());
  EXPECT_EQ(console->cmdInput->text(), "showPhysicsDebug");
  EXPECT_EQ(lines(*console).back(), "Physics debug enabled");

  size_t before = lines(*console).size();
  tapAt(*console->cmdButton);
  in.injectKey("down", "escape");
  EXPECT_FALSE(console->cmdInput->isVisible);
  EXPECT_EQ(lines(*console).size(), before);

  // An empty field submits nothing.
  tapAt(*console->cmdButton);
  console->cmdInput->setText("");
  in.injectKey("down", "return");
  EXPECT_FALSE(console->cmdInput->isVisible);
  EXPECT_EQ(lines(*console).size(), before);
}

TEST_F(ConsoleTest, TheConsoleStaysInFrontOfWhatComesLater) {
  auto later = eng::newRect(nullptr, 0, 0, 10, 10);
  EXPECT_NE(eng::stage().root()->children().back(), console);
  ms(100);
  auto& kids = eng::stage().root()->children();
  EXPECT_EQ(std::find(kids.begin(), kids.end(), console) > std::find(kids.begin(), kids.end(), later), true);
}

TEST_F(ConsoleTest, ShowAndHideFadeTheConsole) {
  EXPECT_FLOAT_EQ(console->alpha, 0.75f);
  console->show();
  ms(320);
  EXPECT_FLOAT_EQ(console->alpha, 1);
  console->hide();
  ms(320);
  EXPECT_FLOAT_EQ(console->alpha, 0);
  EXPECT_FALSE(console->removed());
}

// Once removed the console hears no more log lines, its field goes and its tick stops.
TEST_F(ConsoleTest, ARemovedConsoleLetsGoOfTheLogAndItsField) {
  tapAt(*console->cmdButton);
  auto field = console->cmdInput;
  console->removeSelf();
  EXPECT_TRUE(field->removed());
  EXPECT_FALSE(eng::input().textInputActive());
  eng::log("after");
  ms(200);
  EXPECT_TRUE(lines(*console).empty());
}
