#pragma once
// The item bubble's look: background, the item fitted into a 120 x 120 box on the left, a
// question mark on the right and the close cue.
#include <string>

namespace tiptoe {

class Dialog;

namespace DialogViewItem {
constexpr float kItemBox = 120;
void build(Dialog& d, int style, const std::string& itemImage);
}  // namespace DialogViewItem

}  // namespace tiptoe
