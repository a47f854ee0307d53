#pragma once
// The hint bar's look and its hint lines. Hint texts may carry pictures between the words:
// "Press <right> to walk" gives a text run, the right-key icon and a second text run.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/Factories.h"

namespace tiptoe {

class HintDialog;
class HintMessage;

// A hint text that breaks the markup: "<" inside a name or ">" outside one.
class HintTextError : public std::logic_error {
 public:
  HintTextError() : std::logic_error("error parsign tutorial string") {}
};

struct HintRun {
  enum class Kind { Text, Icon };
  Kind kind = Kind::Text;
  std::string value;
  bool operator==(const HintRun&) const = default;
};

enum class HintIconGroup { Control, ActionIcon, Item };
struct HintIcon {
  std::string picture;
  HintIconGroup group;
};

namespace HintDialogView {
constexpr const char* kFont = "images/UI/WDialog/font/constani.ttf";
constexpr float kFontSize = 45;
constexpr float kPenStart = -470;
constexpr float kLineY = -35;

// The picture and size group for a markup name; null for a name outside the table.
const HintIcon* findIcon(const std::string& name);
float iconScale(HintIconGroup group);

// The bar picture, anchored at its bottom edge on the bar's origin.
void build(HintDialog& bar);
// Splits a hint text into runs; throws HintTextError.
std::vector<HintRun> parseText(const std::string& text);
// A hint line laid out from the runs of `text` (not yet inserted anywhere).
std::shared_ptr<HintMessage> createMessage(const std::string& text);
}  // namespace HintDialogView

}  // namespace tiptoe
