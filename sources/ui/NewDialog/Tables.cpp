/*
 * Holds the fixed speaker colours and portrait files and answers look-ups by key. Both tables are
 * built on first use and never changed, so the pointers handed out stay valid while the program
 * runs. Keys must match exactly, including case. The check uses the same look-ups as the drawing
 * code, so a row that passes it can be drawn.
 */
#include <map>

#include "sources/ui/NewDialog/Row.h"

namespace tiptoe {

namespace {

// Turns 0 to 255 channels into fractions: rgb(148, 67, 1) gives about 0.58, 0.26 and 0.004.
constexpr SpeakerColor rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

const std::map<std::string, SpeakerColor>& colors() {
  static const std::map<std::string, SpeakerColor> table = {
      {"gnome", rgb(173, 144, 110)},   {"fox", rgb(148, 67, 1)},        {"parrot", rgb(148, 24, 15)},
      {"doctor", rgb(129, 98, 128)},   {"doctor2", rgb(153, 48, 144)},  {"blueBird", rgb(29, 124, 146)},
      {"redBird", rgb(131, 51, 7)},    {"cat", rgb(115, 115, 115)},     {"geco", rgb(75, 127, 13)},
      {"rat", rgb(68, 68, 68)},        {"hamster", rgb(169, 97, 15)},   {"racoon", rgb(141, 132, 168)},
      {"donkey", rgb(132, 58, 98)},    {"woodpeker", rgb(94, 22, 14)},  {"pigeon", rgb(49, 125, 108)},
      {"elephant", rgb(171, 121, 121)}, {"mouse", rgb(61, 60, 42)},     {"waran", rgb(26, 46, 0)},
      {"dog", rgb(90, 108, 126)},      {"ufo", rgb(49, 155, 23)},
  };
  return table;
}

// The keys are not the same set as the colours. "ufo_mom", "ufo_dad", "ufo_dad2" and "racoon2"
// have a portrait but no colour, so such a row needs another speaker key, for example "ufo".
// "doctor2" has a colour but no portrait. A new character usable under one name for both needs an
// entry in each table.
const std::map<std::string, const char*>& portraits() {
  static const std::map<std::string, const char*> table = {
      {"waran", "waran.png"},       {"ufo", "ufo.png"},
      {"ufo_dad", "pilot.png"},     {"ufo_dad2", "ufo_tata.png"},
      {"ufo_mom", "ufo_mama.png"},  {"racoon", "szop.png"},
      {"racoon2", "szop2.png"},     {"gnome", "skrzat.png"},
      {"fox", "lis.png"},           {"parrot", "papga.png"},
      {"doctor", "doktor.png"},     {"blueBird", "ptak.png"},
      {"redBird", "ptak_czerwony.png"}, {"geco", "jaszczurka.png"},
      {"hamster", "chomik.png"},    {"cat", "kot.png"},
      {"donkey", "osiol.png"},      {"rat", "szczur.png"},
      {"elephant", "slon.png"},     {"mouse", "mysz.png"},
      {"dog", "pies.png"},          {"pigeon", "golab.png"},
      {"woodpeker", "dzieciol.png"},
  };
  return table;
}

}  // namespace

const SpeakerColor* ConversationTables::speakerColor(const std::string& speaker) {
  auto it = colors().find(speaker);
  return it == colors().end() ? nullptr : &it->second;
}

const char* ConversationTables::portraitFile(const std::string& portrait) {
  auto it = portraits().find(portrait);
  return it == portraits().end() ? nullptr : it->second;
}

// The speaker is tested first, so a row with two bad keys reports the speaker. The text key is
// added to the message to help find the row in its scene.
void ConversationTables::check(const ConversationRow& row) {
  if (!speakerColor(row.speaker))
    throw ConversationRowError("conversation: no colour for speaker \"" + row.speaker + "\" (" + row.key + ")");
  if (!portraitFile(row.portrait))
    throw ConversationRowError("conversation: no portrait \"" + row.portrait + "\" (" + row.key + ")");
}

}  // namespace tiptoe
