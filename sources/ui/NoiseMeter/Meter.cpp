// The meter's front: making it, finding the shared one, its scene list and the scene base's
// two calls.
#include "sources/ui/NoiseMeter/Meter.h"

#include "sources/scenes/SceneTable.h"
#include "sources/sharedData.h"

namespace tiptoe {

std::vector<std::string> NoiseMeter::sceneList() {
  std::vector<std::string> out;
  for (const auto& row : scenes::sceneTable())
    if (row.noiseAlarm) out.push_back(row.name);
  return out;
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
  return sharedData().noiseMeter.get();
}

void noiseMeterSceneDidShow(const eng::ScenePtr& scene) {
  auto* m = NoiseMeter::fromShared();
  if (m && std::dynamic_pointer_cast<NoiseAlarmTarget>(scene)) m->setAlarmTarget(scene);
}

void noiseMeterSceneDidHide(const eng::Scene& scene) {
  if (auto* m = NoiseMeter::fromShared()) m->unsetAlarmTarget(&scene);
}

}  // namespace tiptoe
