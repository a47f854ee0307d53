// Texts that cannot be drawn as asked: a font that opens but draws nothing, and a text far
// longer than any the game shows.
#include <cstring>
#include <fstream>

#include "RenderFixture.h"
#include "render/Factories.h"
#include "render/Text.h"

using namespace eng;
using namespace rendertest;

namespace {

// The system font with the named tables' contents zeroed: it still opens, but its glyphs are
// empty ("glyf"), and with "hmtx" zeroed too they take no room at all.
void writeBlankFont(const std::string& path, std::initializer_list<const char*> tables) {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  std::string font{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(font.size(), 12u);
  auto u16 = [&](size_t at) { return (static_cast<uint8_t>(font[at]) << 8) | static_cast<uint8_t>(font[at + 1]); };
  auto u32 = [&](size_t at) { return (static_cast<uint32_t>(u16(at)) << 16) | static_cast<uint32_t>(u16(at + 2)); };
  const int count = u16(4);
  int zeroed = 0;
  for (int i = 0; i < count; ++i) {
    size_t rec = 12 + static_cast<size_t>(i) * 16;
    for (const char* tag : tables) {
      if (font.compare(rec, 4, tag) != 0) continue;
      size_t offset = u32(rec + 8), length = u32(rec + 12);
      ASSERT_LE(offset + length, font.size());
      std::memset(&font[offset], 0, length);
      ++zeroed;
    }
  }
  ASSERT_EQ(zeroed, static_cast<int>(tables.size()));
  std::ofstream(path, std::ios::binary) << font;
}

}  // namespace

TEST_F(RenderTest, AFontThatDrawsNothingFallsBackToTheSystemFontWithOneLogLine) {
  struct Case {
    const char* file;
    std::initializer_list<const char*> tables;
  };
  const Case cases[] = {{"empty_glyphs.ttf", {"glyf"}}, {"no_room.ttf", {"glyf", "hmtx"}}};
  auto reference = newText(nullptr, TextOptions{"Start", 240, 160, 0, "", 20});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    writeBlankFont(res(c.file), c.tables);
    logs.clear();
    auto first = newText(nullptr, TextOptions{"Start", 240, 160, 0, c.file, 20});
    auto second = newText(nullptr, TextOptions{"Settings", 240, 200, 0, c.file, 20});
    EXPECT_FLOAT_EQ(first->width(), reference->width()) << "drawn in the system font";
    EXPECT_GT(second->width(), 0);
    EXPECT_GT(second->height(), 0);
    EXPECT_FALSE(first->localBounds().empty()) << "so it can be tapped";
    EXPECT_EQ(std::count(logs.begin(), logs.end(), std::string("fonts: ") + c.file + " draws nothing; its texts use the system font"), 1);
    first->removeSelf();
    second->removeSelf();
  }
  // A text of spaces draws nothing in any font: that is no reason to fall back.
  logs.clear();
  writeBlankFont(res("spaces.ttf"), {"glyf"});
  newText(nullptr, TextOptions{"   ", 0, 0, 0, "spaces.ttf", 20})->width();
  EXPECT_TRUE(logs.empty());
}

TEST_F(RenderTest, AVeryLongTextIsCutAtACharacterBoundary) {
  std::string words;
  while (words.size() < 300000) words += "zażółć gęślą jaźń ";
  auto t = newText(nullptr, TextOptions{words, 0, 0, 300, "", 10});
  EXPECT_GT(t->height(), 0);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].rfind("text: cut a text of " + std::to_string(words.size()) + " bytes to ", 0), 0u) << logs[0];
  EXPECT_EQ(t->text(), words) << "the text itself is kept";
}
