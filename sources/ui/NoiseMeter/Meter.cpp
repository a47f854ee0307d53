// The meter's front: making it, finding the shared one, its scene list and the scene base's
// two calls.
#include "sources/ui/NoiseMeter/Meter.h"

#include "sources/sharedData.h"

namespace tiptoe {

const std::array<const char*, 15>& NoiseMeter::sceneList() {
  static const std::array<const char*, 15> list = {
      "sources/scenes/scene4",  "sources/scenes/scene5",         "sources/scenes/scene6",
      "sources/scenes/kitchen_scene", "sources/scenes/backyard_scene", "sources/scenes/scene10",
      "sources/scenes/scene11", "sources/scenes/scene12",        "sources/scenes/scene13",
      "sources/scenes/scene14", "sources/scenes/scene15",        "sources/scenes/scene16",
      "sources/scenes/scene18", "sources/scenes/scene19",        "sources/scenes/scene21",
  };
  return list;
}

std::shared_ptr<NoiseMeter> NoiseMeter::create(eng::ParentRef parent, float x, float y) {
  auto m = eng::make<NoiseMeter>(parent.group);
  m->buildView();
  m->implementController();
  m->x = x;
  m->y = y;
  return m;
}

NoiseMeter* NoiseMeter::fromShared() {
  if (!eng::Engine::exists()) return nullptr;
  return dynamic_cast<NoiseMeter*>(sharedData().noiseMeter.get());
}

void noiseMeterSceneDidShow(const eng::ScenePtr& scene) {
  auto* m = NoiseMeter::fromShared();
  if (m && std::dynamic_pointer_cast<NoiseAlarmTarget>(scene)) m->setAlarmTarget(scene);
}

void noiseMeterSceneDidHide(const eng::Scene& scene) {
  if (auto* m = NoiseMeter::fromShared()) m->unsetAlarmTarget(&scene);
}

}  // namespace tiptoe
