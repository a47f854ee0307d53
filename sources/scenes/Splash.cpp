#include "sources/scenes/Splash.h"

#include "core/Log.h"

namespace tiptoe::scenes {

void Splash::show(eng::SceneEvent& e) {
  if (e.phase == "did") eng::log("Splash: entered");
}

}  // namespace tiptoe::scenes
