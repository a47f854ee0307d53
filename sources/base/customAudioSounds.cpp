/*
 * Fills the sound table from one static list, in which each row pairs a file with the member that
 * receives its handle. Loading walks the rows in order, so a new sound needs a member and a row
 * but no loading line of its own.
 */
#include "sources/base/customAudioSounds.h"

#include "sources/base/customAudio.h"

namespace tiptoe {

const std::vector<SoundTable::Entry>& SoundTable::entries() {
  static const std::vector<Entry> table = {
      {"theme", "sounds/motyw.mp3", true, &SoundTable::theme},
      {"menu", "sounds/Cheshire_Cat_loop_1.mp3", true, &SoundTable::menu},
      {"intro", "sounds/Bedtime.mp3", true, &SoundTable::intro},
      {"goodbye", "sounds/The_Fairy_Tale.mp3", true, &SoundTable::goodbye},
      {"fiction", "sounds/Pumpkin_Fiction_loop.mp3", true, &SoundTable::fiction},
      {"successSFX", "sounds/win_game_level_213-jazzy.wav", false, &SoundTable::successSFX},
      {"CoinBamboo", "sounds/CoinBamboo.wav", false, &SoundTable::CoinBamboo},
      {"CoinBrass", "sounds/CoinBrass.wav", false, &SoundTable::CoinBrass},
      {"Upgrade", "sounds/Upgrade.wav", false, &SoundTable::Upgrade},
      {"Horn", "sounds/Air_Horn_1.wav", false, &SoundTable::Horn},
      {"Bump", "sounds/BumpCrate.wav", false, &SoundTable::Bump},
  };
  return table;
}

SoundTable SoundTable::load() {
  auto& audio = gameAudio();
  SoundTable t;
  // The member pointer picks the target: the Bump row has music false, so t.Bump gets what loadSfx
  // gives for its file.
  for (const auto& e : entries()) t.*(e.field) = e.music ? audio.loadBgMusic(e.file) : audio.loadSfx(e.file);
  return t;
}

}  // namespace tiptoe
