#pragma once
// The sounds of the breaking things that burst with the shared puff (printer, television,
// jar), loaded once when the first of them is made, and the burst followed by its sound.
#include "audio/Audio.h"
#include "core/Engine.h"
#include "sources/effects/explosionBurst.h"

namespace tiptoe {

struct BurstSounds {
  static constexpr const char* kBomb = "sounds/bomb.wav";
  static constexpr const char* kGlass = "sounds/shattering-glass.mp3";
  explicit BurstSounds(eng::Engine& engine);
  eng::AudioHandle bomb, glass;
};

inline BurstSounds& burstSounds() { return eng::Engine::current().service<BurstSounds>(); }

// The puff at (x, y) of `into`, then the sound (once the emitter has joined the vents).
eng::EmitterPtr burstWithSound(float x, float y, eng::Group* into, const BurstStyle& style,
                               const eng::AudioHandle& sound);

}  // namespace tiptoe
