/*
 * Drives a text field with injected text and keys, then checks what it reports, what it shows and
 * whether text input is still active. The fixture turns the field's userInput calls into strings
 * in one vector, so a single comparison covers both their order and their text. Text is injected
 * only after the field has been given the focus.
 */
#include "device/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/Input.h"

using namespace eng;

namespace {

struct Field : ::testing::Test {
  Engine engine{EngineConfig::forTests()};
  Input& in = engine.service<Input>();
  std::shared_ptr<TextField> field = TextField::create(240, 20, 150, 20);
  std::vector<std::string> phases;
  void SetUp() override {
    // An entry is "phase:text", with the text as it stands during the call: "began:" means the
    // field was still empty.
    field->userInput = [this](TextField& f, const std::string& phase) { phases.push_back(phase + ":" + f.text()); };
  }
};

}  // namespace

TEST_F(Field, TypingEditsTheTextAndReturnSubmitsIt) {
  field->setFocus(true);
  in.injectText("show");
  in.injectText("Ż");
  in.injectKey("down", "backspace");  // a whole two-byte letter goes
  in.injectKey("down", "return");
  EXPECT_EQ(phases, (std::vector<std::string>{"began:", "editing:show", "editing:showŻ", "editing:show",
                                              "submitted:show"}));
  EXPECT_TRUE(field->focused());
  EXPECT_EQ(field->label->text(), "show|");  // the caret while it has the focus
}

// Every way the focus can go ends the entry, and the keys reach the game again.
TEST_F(Field, EachWayOfLosingTheFocusEndsTheEntryAndKeepsTheText) {
  struct Case {
    const char* how;
    std::function<void(Field&)> lose;
  };
  const Case cases[] = {
      {"escape", [](Field& t) { t.in.injectKey("down", "escape"); }},
      {"setFocus(false)", [](Field& t) { t.field->setFocus(false); }},
      {"hidden", [](Field& t) { t.field->setVisible(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    phases.clear();
    field->setVisible(true);
    field->setFocus(true);
    in.injectText("x");
    c.lose(*this);
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(in.textInputActive());
    ASSERT_FALSE(phases.empty());
    // The text after "ended:" grows from "x" to "xxx" over the rounds, so only the six characters
    // of the prefix are compared.
    EXPECT_EQ(phases.back().substr(0, 6), "ended:");
    EXPECT_EQ(field->label->text(), field->text());  // no caret
  }
  // One "x" per round in the same field: no round's loss of focus cleared the text.
  EXPECT_EQ(field->text(), "xxx");
}

TEST_F(Field, RemovingAFocusedFieldGivesTheKeysBack) {
  field->setFocus(true);
  field->removeSelf();
  EXPECT_FALSE(in.textInputActive());
  EXPECT_EQ(phases.back(), "ended:");
}

TEST_F(Field, BackspaceOnAnEmptyFieldChangesNothing) {
  field->setFocus(true);
  in.injectKey("down", "backspace");
  // No "editing:" follows, as there was no character to remove.
  EXPECT_EQ(phases, std::vector<std::string>{"began:"});
}

TEST(Utf8, PopRemovesOneWholeCharacter) {
  struct Case {
    std::string in, out;
  };
  // The last characters take 1, 2, 3 and 4 bytes: "a€" is four bytes long and must lose three of
  // them.
  for (const auto& c : std::vector<Case>{{"ab", "a"}, {"aż", "a"}, {"a€", "a"}, {"😀", ""}, {"", ""}}) {
    std::string s = c.in;
    popUtf8(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}
