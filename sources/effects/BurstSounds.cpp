/*
 * Loads the two burst sounds through the game audio and pairs a puff with a sound, handing the
 * emitter back to the caller.
 */
#include "sources/effects/BurstSounds.h"

#include "sources/base/customAudio.h"

namespace tiptoe {

BurstSounds::BurstSounds(eng::Engine&) : bomb(gameAudio().loadSfx(kBomb)), glass(gameAudio().loadSfx(kGlass)) {}

eng::EmitterPtr burstWithSound(float x, float y, eng::Group* into, const BurstStyle& style,
                               const eng::AudioHandle& sound) {
  eng::EmitterPtr e = explosionBurst(x, y, into, style);
  gameAudio().playSfx(sound);
  return e;
}

}  // namespace tiptoe
