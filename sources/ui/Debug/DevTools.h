#pragma once
// The developer's way in to the console and the developer menus. Only a developer build gets
// it: the game's --dev switch (the driver's too) makes the environment "DEV", and at launch
// installDevTools() then shows the console when the settings' showConsole flag is set (no
// player screen changes that flag). A player's game never calls it.
//
// Console commands it registers (each takes at least one word after its name):
//   open cheats | open sounds | open settings   one of the developer menus
//   timer <seconds> | timer stop                a countdown label at the top left
//   display metrics                             the visible area's figures
#include <memory>

namespace tiptoe {

class Console;

// The console made, or null when the settings switch it off.
std::shared_ptr<Console> installDevTools();
// Registers the commands above on a console.
void addDevCommands(Console& console);

}  // namespace tiptoe
