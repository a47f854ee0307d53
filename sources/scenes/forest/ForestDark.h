#pragma once
// Whether the forest is dark: one fact shared by the forest scenes outside level 2 and the
// dusk forest (scene2), which turns it on after its wipe. It lives with the flags of the story
// level that holds scene2, so starting a level afresh clears it with the others.
namespace tiptoe {

bool forestIsDark();
void setForestDark(bool dark);

}  // namespace tiptoe
