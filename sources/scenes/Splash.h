#pragma once
// The first scene after the set-up. For now it only logs its entry.
#include "scene/SceneManager.h"

namespace tiptoe::scenes {

class Splash : public eng::Scene {
 public:
  void show(eng::SceneEvent& e) override;
};

}  // namespace tiptoe::scenes
