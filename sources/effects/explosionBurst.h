#pragma once
// The puff of coloured particles that breaking things make (test tubes, printer, television,
// jar, star bag): one emitter of the particle library's "flame" preset, titled "explosion",
// seven emissions 5 ms apart, each particle fading in over 100 ms and out over 600 ms while
// its growth slows by 2 % an update. The emitter joins sharedData().vents, where it waits for
// its scene's destruction, and the app-wide "explosion" is sent (scenes shake on it).
//
//   explosionBurst(tube->x, tube->y, *tube, BurstStyle::testTube(colours));
//
// What the objects differ in is their BurstStyle. Sounds are the caller's: each object plays
// its own after the burst.
#include <memory>
#include <string>
#include <vector>

#include "core/Display.h"
#include "core/Draw.h"
#include "particles/ParticleEmitter.h"

namespace tiptoe {

struct BurstStyle {
  float particleScale = 0.6f;
  bool additive = true;
  int particlesPerEmission = 1;
  std::vector<eng::Color> colours;
  bool sendsExplosion = true;
  double noise = 0;  // sent as "noise" after "explosion" when above 0

  static BurstStyle testTube(std::vector<eng::Color> colours);
  static BurstStyle printer();
  static BurstStyle television();
  static BurstStyle jar();
  static BurstStyle starBag();
};

struct BurstSettings {
  static constexpr const char* kPreset = "flame";
  static constexpr const char* kTitle = "explosion";
  static constexpr int kEmissions = 7;
  static constexpr double kEmissionIntervalMs = 5;
  static constexpr double kFadeInMs = 100, kHoldMs = 0, kFadeOutMs = 600;
  static constexpr float kGrowthSlowdown = 0.98f;  // per particle update
};

// The burst at (x, y) of `into` (the object's parent group: a puff in a scrolling level moves
// with the room; null: the stage). Gives the emitter.
eng::EmitterPtr explosionBurst(float x, float y, eng::Group* into, const BurstStyle& style);
// The same, drawn into the object's parent.
eng::EmitterPtr explosionBurst(float x, float y, const eng::DisplayObject& object, const BurstStyle& style);

// The scene base's clean-up of the shared emitter list when a scene is destroyed. The showing
// scene takes every emitter; a hidden scene all but those drawn inside another scene's view,
// so the showing scene keeps its puffs (emitters outside every scene's view go: nothing else
// would stop them). Emitters already gone leave the list; calling it again does nothing more.
void destroyVents(const eng::Group* sceneView, bool sceneShowing);

}  // namespace tiptoe
