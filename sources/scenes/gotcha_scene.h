#pragma once
// The restart scene ("sources/scenes/gotcha_scene"): a transit scene with no content. Every
// restart of a level comes here (a showing scene cannot be removed), removes the scenes it is
// told to so that they are built afresh, empties the inventory unless told not to, and 5 ms
// after it is shown enters the start scene with that scene's own parameters. Its entry
// parameters are in sources/ui/PausePanel/RestartParams.h.
//
// Made on the first restart and kept, hidden, between restarts; the level menu removes it with
// the other hidden scenes.
#include <string>
#include <vector>

#include "anim/Timers.h"
#include "sources/scenes/custom_scene.h"
#include "sources/ui/PausePanel/RestartParams.h"

namespace tiptoe::scenes {

class gotcha_scene : public CustomScene {
 public:
  static constexpr const char* kName = kRestartScene;
  static constexpr double kStartDelayMs = 5;

  ~gotcha_scene() override;

  void onCreate(eng::SceneEvent& e) override;
  void willShow(eng::SceneEvent& e) override;
  void didShow(eng::SceneEvent& e) override;
  void onDestroy(eng::SceneEvent& e) override;

  // The parameters of the entry that is running (absent ones empty; resetInv true).
  StartScene startScene;
  std::vector<std::string> scenesToRemove;
  bool resetInv = true;

  // Where a hero left over from the level waits, out of every level's view.
  eng::GroupPtr heroHold;

 private:
  void readParams(const eng::SceneEvent& e);
  void parkHero();
  eng::Timer startTimer_;
};

}  // namespace tiptoe::scenes
