#pragma once
// The sequence bubble's look: background, the pictures one over another (all but the first
// transparent) and the close cue. No pictures gives the question mark, marked autoClose.
#include <string>
#include <vector>

namespace tiptoe {

class Dialog;

namespace DialogView {
// Vertical anchor of a sequence picture for a bubble style (1 to 4).
float pictureAnchorY(int style);
// The close cue and the background, shared by both views.
void buildFrame(Dialog& d, int style);
void build(Dialog& d, int style, const std::vector<std::string>& images);
}  // namespace DialogView

}  // namespace tiptoe
