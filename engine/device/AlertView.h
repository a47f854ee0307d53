#pragma once
// The look of a native alert: a dim backdrop over the whole screen that swallows touches, a
// box with the title and the message, and one button per choice in a row under them.
#include <functional>
#include <string>
#include <vector>

#include "core/Display.h"

namespace eng {

struct AlertView {
  GroupPtr group;
  std::vector<DisplayPtr> buttons;  // in choice order
};

// Builds the view on the stage. `onPick` gets the 1-based index of a tapped button.
AlertView buildAlertView(const std::string& title, const std::string& message,
                         const std::vector<std::string>& buttons, std::function<void(int)> onPick);

}  // namespace eng
