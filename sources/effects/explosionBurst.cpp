/*
 * Each burst is one particle emitter: the style's values are laid over a preset, the emitter is
 * filed in the shared vents list, and only then do the events go out. The style functions just
 * fill in numbers, and the burst functions are where those numbers take effect. destroyVents works
 * on the other end of the list: it sorts the emitters by the scene view they are drawn in, then
 * destroys the ones that go with the scene.
 */
#include "sources/effects/explosionBurst.h"

#include <algorithm>

#include "core/Engine.h"
#include "particles/ParticlePresets.h"
#include "sources/sharedData.h"

namespace tiptoe {

BurstStyle BurstStyle::testTube(std::vector<eng::Color> colours) {
  BurstStyle s;
  s.colours = std::move(colours);
  s.noise = 1;
  return s;
}

BurstStyle BurstStyle::printer() {
  BurstStyle s;
  s.particleScale = 2;
  s.additive = false;
  s.particlesPerEmission = 2;
  s.colours = {{0.1f, 0.1f, 0.1f, 1}, {0, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}};
  return s;
}

BurstStyle BurstStyle::television() {
  BurstStyle s;
  s.particleScale = 1.5f;
  s.particlesPerEmission = 2;
  s.colours = {{0.1f, 0.1f, 0.8f, 1}, {0.8f, 0.8f, 0, 1}, {0.8f, 0.1f, 0.1f, 1}};
  return s;
}

BurstStyle BurstStyle::jar() {
  BurstStyle s;
  s.colours = {{1, 1, 1, 1}, {0.7f, 0.7f, 0.7f, 1}, {0.5f, 0.5f, 0.5f, 1}};
  return s;
}

BurstStyle BurstStyle::starBag() {
  // The greys come from the jar. With noise left at 0 and the explosion switched off, this style
  // sends no event at all.
  BurstStyle s = jar();
  s.sendsExplosion = false;
  return s;
}

eng::EmitterPtr explosionBurst(float x, float y, eng::Group* into, const BurstStyle& style) {
  nlohmann::json colours = nlohmann::json::array();
  // Red, green and blue are passed on; the alpha of a style's colour is not used.
  for (const eng::Color& c : style.colours) colours.push_back({c.r, c.g, c.b});
  nlohmann::json overrides = {
      {"title", BurstSettings::kTitle},
      {"particleScale", style.particleScale},
      {"colors", colours},
      {"blend", style.additive ? "add" : "normal"},
      {"emissionCount", BurstSettings::kEmissions},
      {"emissionInterval", BurstSettings::kEmissionIntervalMs},
      {"particlesPerEmission", style.particlesPerEmission},
      {"fadeInTime", BurstSettings::kFadeInMs},
      {"holdTime", BurstSettings::kHoldMs},
      {"fadeOutTime", BurstSettings::kFadeOutMs},
  };
  eng::EmitterPtr emitter = eng::newEmitter(into, eng::particlePreset(BurstSettings::kPreset, overrides));
  emitter->x = x;
  emitter->y = y;
  // The slowdown counts updates, not time: after 35 updates a particle's growth is about half of
  // what it was (0.98 to the 35th is 0.49).
  emitter->onParticleUpdate = [](eng::Particle& p, float) {
    p.growX *= BurstSettings::kGrowthSlowdown;
    p.growY *= BurstSettings::kGrowthSlowdown;
  };
  // The emitter is listed before any event goes out, so a listener that cleans up the vents
  // already finds it.
  sharedData().vents.push_back(emitter);
  // The listeners run now, before the breaking object plays its sound and goes.
  if (style.sendsExplosion) eng::runtime().dispatch("explosion");
  if (style.noise > 0) {
    eng::Event e;
    e.name = "noise";
    e.set("volume", style.noise);
    eng::runtime().dispatch(e);
  }
  return emitter;
}

eng::EmitterPtr explosionBurst(float x, float y, const eng::DisplayObject& object, const BurstStyle& style) {
  return explosionBurst(x, y, object.parent(), style);
}

namespace {

// The view of the scene an object is drawn in: its ancestor in the stage's scene layer.
const eng::Group* sceneViewOf(const eng::DisplayObject& object) {
  const eng::Group* layer = eng::stage().sceneLayer().get();
  const eng::DisplayObject* node = &object;
  // node stays one step below g, so when g reaches the scene layer, node is the layer's direct
  // child. For an emitter in a room in a view in the layer, that is the view. An object outside
  // the layer runs out of parents and gives null.
  for (const eng::Group* g = object.parent(); g; g = g->parent()) {
    if (g == layer) return node->isGroup() ? static_cast<const eng::Group*>(node) : nullptr;
    node = g;
  }
  return nullptr;
}

}  // namespace

void destroyVents(const eng::Group* sceneView, bool sceneShowing) {
  // Once the engine is gone, nothing here asks for the shared list or the stage.
  if (!eng::Engine::exists()) return;
  auto& vents = sharedData().vents;
  std::vector<eng::EmitterPtr> mine, kept;
  for (auto& v : vents) {
    if (!v || v->removed()) continue;
    const eng::Group* home = sceneViewOf(*v);
    if (!sceneShowing && home && home != sceneView) kept.push_back(v);
    else mine.push_back(v);
  }
  vents = std::move(kept);  // before destroying: an emitter's removal may reach the list
  // mine holds its own references, so the emitters outlive their place in the list. The check is
  // repeated because destroying one emitter may have removed another.
  for (auto& v : mine)
    if (!v->removed()) v->destroy();
}

}  // namespace tiptoe
