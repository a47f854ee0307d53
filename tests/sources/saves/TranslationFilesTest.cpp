// Both shipped translation files hold a text for every key the game asks for.
#include "SavesFixture.h"
#include "sources/base/TranslationLoader/Class.h"
#include "sources/base/Translator/Class.h"

namespace saves_test {
namespace {

// Builds the numbered dialog keys from a prefix and a last index, counting from 1: "tut_i" with 7
// gives "tut_i1" to "tut_i7". With the 12 single keys this makes 165. A dialog that gains a line
// needs its last index raised here, or the new text goes unchecked.
std::vector<std::string> keysTheGameAsksFor() {
  struct Range {
    const char* prefix;
    int last;
  };
  const Range ranges[] = {
      {"l1_d1_i", 18}, {"l1_d3_i", 11}, {"l2_d1_i", 10}, {"l2_d2_i", 7},   {"l2_d3_i", 2},
      {"l2_d4_i", 14}, {"l3_d1_i", 4},  {"l3_d2_i", 4},  {"l4_d1_i", 11},  {"l4_d2_i", 7},
      {"l15_d1_i", 36}, {"l15_d2_i", 14}, {"tut_i", 7},  {"intro_i", 8},
  };
  std::vector<std::string> keys;
  for (const auto& r : ranges)
    for (int i = 1; i <= r.last; ++i) keys.push_back(r.prefix + std::to_string(i));
  for (const char* k : {"quit_alert", "reset_level_alert", "skip_alert", "reset_alert", "start", "settings", "_rate",
                        "sound_fx", "music", "keep_awake", "reset_progress", "demo_end"})
    keys.push_back(k);
  return keys;
}

struct TranslationFilesTest : SavesFixture {};

TEST_F(TranslationFilesTest, EveryKeyHasATextInBothFiles) {
  tiptoe::TranslationLoader loader;
  for (const char* file : {tiptoe::Translator::kEnglishFile, tiptoe::Translator::kPolishFile}) {
    auto tables = loader.load(file);
    // Both files store their texts under the code "PL", the English one too.
    const auto& texts = tables.at("PL");
    for (const auto& key : keysTheGameAsksFor()) {
      auto it = texts.find(key);
      if (it == texts.end()) {
        ADD_FAILURE() << file << " has no text for " << key;
        // Moves on to the next key, so one run lists every gap and the end iterator is never
        // dereferenced.
        continue;
      }
      EXPECT_FALSE(it->second.empty()) << file << " " << key;
    }
  }
}

TEST_F(TranslationFilesTest, PolishTextsDifferFromEnglishOnes) {
  // A file copied over the other would pass the completeness check.
  tiptoe::TranslationLoader loader;
  auto en = loader.load(tiptoe::Translator::kEnglishFile).at("PL");
  auto pl = loader.load(tiptoe::Translator::kPolishFile).at("PL");
  int same = 0;
  // A key absent from both tables reads as two empty texts and so counts as the same.
  for (const auto& key : keysTheGameAsksFor()) same += en[key] == pl[key];
  EXPECT_LT(same, 5) << "only a few words (like \"Start\") read the same in both languages";
}

}  // namespace
}  // namespace saves_test
