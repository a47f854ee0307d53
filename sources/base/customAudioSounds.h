#pragma once
// The sound table: the music streams and the shared effects, loaded once with the constant
// tables. Objects and scenes load their own further effects with loadSfx.
#include <string>
#include <vector>

#include "audio/Audio.h"

namespace tiptoe {

struct SoundTable {
  // Music streams.
  eng::AudioHandle theme, menu, intro, goodbye, fiction;
  // Effects.
  eng::AudioHandle successSFX, CoinBamboo, CoinBrass, Upgrade, Horn, Bump;

  struct Entry {
    const char* key;
    const char* file;
    bool music;
    eng::AudioHandle SoundTable::*field;
  };
  // Every entry in load order: the five streams, then the six effects.
  static const std::vector<Entry>& entries();

  // Loads the audio service, then every entry in order.
  static SoundTable load();
};

}  // namespace tiptoe
