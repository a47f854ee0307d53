#pragma once
// A conversation row, the unit the scenes write their talks in, and the two look-up tables a
// row's speaker and portrait keys index.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tiptoe {

struct ConversationRow {
  std::string side;      // "left"; anything else is drawn as a right line
  std::string speaker;   // key of the speaker colour table (tint of the frame)
  std::string portrait;  // key of the portrait table (picture beside the frame)
  std::string key;       // translation key of the line's text
  std::function<void()> action;  // run once, when the row's line leaves or the row is skipped
};
using ConversationRows = std::vector<ConversationRow>;

// A row the tables cannot draw, or a conversation without rows: the scene's content is wrong.
class ConversationRowError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct SpeakerColor {
  float r, g, b;  // fractions of 255
};

namespace ConversationTables {
constexpr const char* kPortraitFolder = "images/UI/WDialog/";
// Null for a key outside the table.
const SpeakerColor* speakerColor(const std::string& speaker);
// The portrait's file name inside kPortraitFolder; null for a key outside the table.
const char* portraitFile(const std::string& portrait);
// Throws ConversationRowError naming the first key of `row` that a table lacks.
void check(const ConversationRow& row);
}  // namespace ConversationTables

}  // namespace tiptoe
