/*
 * Checks how translation text is parsed and how a phrase is looked up. TranslationLoader turns
 * lines of key, language code and text into one table per code; Translator keeps a table per
 * language and falls back to English when the current one has no text. Parsing and lookup are
 * tested on strings and hand-added phrases without an engine, while the last tests load real files
 * through the fixture.
 */
#include "sources/base/Translator/Class.h"

#include "SavesFixture.h"
#include "sources/base/TranslationLoader/Class.h"

namespace saves_test {
namespace {

using tiptoe::TranslationError;
using tiptoe::TranslationLoader;
using tiptoe::TranslationTables;
using tiptoe::Translator;
using tiptoe::TranslatorError;

// After a text, a line that is a known code continues the same entry and another line starts a new
// key. So "EN" adds a second text to "quit_alert", while "start" opens the next entry.
TEST(TranslationLoaderTest, ReadsEntriesWithSeveralCodes) {
  auto t = TranslationLoader::parseText("quit_alert\nPL\nWyjść?\nEN\nQuit?\nstart\nPL\nStart\n");
  EXPECT_EQ(t.at("PL").at("quit_alert"), "Wyjść?");
  EXPECT_EQ(t.at("EN").at("quit_alert"), "Quit?");
  EXPECT_EQ(t.at("PL").at("start"), "Start");
  EXPECT_TRUE(t.at("DE").empty()) << "every code has a table, even an empty one";
}

TEST(TranslationLoaderTest, CrlfAndLfEndingsReadAlike) {
  // The final empty line is the text of "b", not a separator, so it must survive in both
  // line-ending styles.
  const std::string lf = "a\nPL\nfirst\nEN\nsecond\nb\nPL\n\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  auto fromLf = TranslationLoader::parseText(lf);
  EXPECT_EQ(TranslationLoader::parseText(crlf), fromLf);
  EXPECT_EQ(fromLf.at("PL").at("a"), "first");
  EXPECT_EQ(fromLf.at("PL").at("b"), "") << "an empty text line is an empty text";
}

struct ParseCase {
  const char* name;
  const char* text;
  bool fails;
  // Not looked at when the case is expected to fail.
  std::vector<std::pair<std::string, std::string>> plTexts;  // expected "PL" table
};

class TranslationParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TranslationParseTable, Parses) {
  const auto& c = GetParam();
  if (c.fails) {
    EXPECT_THROW(TranslationLoader::parseText(c.text), TranslationError);
    // Parsed a second time because EXPECT_THROW checks just the type of the exception and doesn't
    // hand it over for a look at its message.
    try {
      TranslationLoader::parseText(c.text);
    } catch (const TranslationError& e) {
      EXPECT_STREQ(e.what(), "Error loading translations");
    }
    return;
  }
  auto t = TranslationLoader::parseText(c.text);
  tiptoe::TranslationTable expected(c.plTexts.begin(), c.plTexts.end());
  EXPECT_EQ(t.at("PL"), expected);
}

// A file cut after a key or a code loses just that last entry, without an error. A line of the
// wrong kind fails the whole text: in BlankLineBetweenEntries the blank line is taken as a key, so
// "b" stands where a code is due. Codes must match exactly, which is why "PL " with a space isn't
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationParseTable,
    ::testing::Values(
        ParseCase{"Empty", "", false, {}},
        ParseCase{"CutAfterKey", "a\nPL\nA\nlast_key\n", false, {{"a", "A"}}},
        ParseCase{"CutAfterCode", "a\nPL\nA\nb\nPL\n", false, {{"a", "A"}}},
        ParseCase{"NoFinalNewline", "a\nPL\nA", false, {{"a", "A"}}},
        ParseCase{"LaterTextWins", "a\nPL\nold\na\nPL\nnew\n", false, {{"a", "new"}}},
        ParseCase{"CodeWhereTextIsDue", "a\nPL\nEN\n", true, {}},
        ParseCase{"TextWhereCodeIsDue", "a\nPolish\nA\n", true, {}},
        ParseCase{"CodeWithTrailingSpaceIsNoCode", "a\nPL \nA\n", true, {}},
        ParseCase{"BlankLineBetweenEntries", "a\nPL\nA\n\nb\nPL\nB\n", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fallback runs one way: Polish borrows from English, but with English current a phrase that
// exists just in Polish is an error. getTranslation throws then, unlike textFor, which shows the
// key.
TEST(TranslatorTest, FallsBackToEnglish) {
  Translator t;
  t.addTranslation("EN", "both", "Both EN");
  t.addTranslation("PL", "both", "Oba PL");
  t.addTranslation("EN", "english_only", "English");
  t.addTranslation("PL", "polish_only", "Polski");

  struct Case {
    const char* language;
    const char* key;
    const char* text;  // null: no text anywhere
  };
  const Case cases[] = {
      {"PL", "both", "Oba PL"},
      {"PL", "english_only", "English"},
      {"PL", "polish_only", "Polski"},
      {"EN", "both", "Both EN"},
      {"EN", "polish_only", nullptr},
      {"PL", "missing", nullptr},
  };
  for (const auto& c : cases) {
    t.setCurrentLanguage(c.language);
    if (c.text) {
      EXPECT_EQ(t.getTranslation(c.key), c.text) << c.language << " " << c.key;
    } else {
      try {
        t.getTranslation(c.key);
        // Reached when no exception came, and so reports a lookup that should have failed.
        ADD_FAILURE() << c.language << " " << c.key << " gave a text";
      } catch (const TranslatorError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Translator ERROR: Phrase for key \"") + c.key + "\" not found!");
      }
    }
  }
}

TEST(TranslatorTest, UnknownLanguageIsRefused) {
  Translator t;
  EXPECT_EQ(t.getCurrentLanguage(), "EN");
  EXPECT_THROW(t.setCurrentLanguage("DE"), TranslatorError) << "DE has no table until added";
  EXPECT_THROW(t.addTranslation("DE", "k", "v"), TranslatorError);
  // Adding the language gives it an empty table, and that is enough for it to be selected.
  t.addLanguage("DE");
  t.setCurrentLanguage("DE");
  EXPECT_EQ(t.getCurrentLanguage(), "DE");
  try {
    t.setCurrentLanguage("FR");
  } catch (const TranslatorError& e) {
    EXPECT_STREQ(e.what(), "Translator ERROR: Language \"FR\" not found!");
  }
}

struct TranslationFileTest : SavesFixture {};

// The loader itself throws for a missing file; Translator::loadBaseTranslations is the one that
// turns this into a log line and goes on.
TEST_F(TranslationFileTest, MissingFileFailsTheLoad) {
  EXPECT_THROW(TranslationLoader().load("sources/DialogTables/none"), TranslationError);
}

TEST_F(TranslationFileTest, BaseTranslationsTakePolishAndEnglishFromThePlCodeOfEachFile) {
  auto& t = tiptoe::translator();
  t.loadBaseTranslations();
  EXPECT_EQ(t.getTranslation("music"), "Music");
  t.setCurrentLanguage("PL");
  EXPECT_EQ(t.getTranslation("music"), "Muzyka");
  // Accepted without addLanguage in this test, unlike on a new Translator, so German is already
  // registered once the base translations are loaded.
  t.setCurrentLanguage("DE");
  EXPECT_EQ(t.getTranslation("music"), "Music") << "German is empty and falls back to English";
}

}  // namespace
}  // namespace saves_test
