/*
 * Splits the mixer's channels into a music block and an effects block and gives each its own
 * volume, starting in the constructor. Both music methods play on one channel and record the
 * stream in current_, which playBgMusic compares with the next request. Muting works on the
 * volumes of a whole block; for effects a flag also turns new plays away.
 */
#include "sources/base/customAudio.h"

namespace tiptoe {

customAudio::customAudio(eng::Engine& engine) : audio_(engine.service<eng::Audio>()) {
  audio_.reserveChannels(kReservedChannels);
  setMusicVolume(kMusicVolume);
  setSfxVolume(kSfxVolume);
}

eng::AudioHandle customAudio::loadBgMusic(const std::string& path) { return audio_.loadStream(path); }

eng::AudioHandle customAudio::loadSfx(const std::string& path) { return audio_.loadSound(path); }

eng::AudioHandle customAudio::playBgMusic(const eng::AudioHandle& stream) {
  // Asking again for the current stream gives that same stream back, so a result equal to the
  // argument tells the caller that nothing changed.
  if (stream == current_) return current_;
  auto previous = current_;
  audio_.rewind(stream);
  audio_.stop(kMusicChannel);
  eng::PlayOptions options;
  options.channel = kMusicChannel;
  options.loops = -1;
  audio_.play(stream, options);
  current_ = stream;
  return previous;
}

void customAudio::playNextMusic(const eng::AudioHandle& stream) {
  audio_.stop(kMusicChannel);
  eng::PlayOptions options;
  options.channel = kMusicChannel;
  options.loops = -1;
  audio_.play(stream, options);
  current_ = stream;
}

int customAudio::playSfx(const eng::AudioHandle& sound) { return playSfx(sound, eng::PlayOptions{}); }

int customAudio::playSfx(const eng::AudioHandle& sound, eng::PlayOptions options) {
  if (!sfxOn_) return 0;
  // Effects never choose their channel: the mixer picks a free one past the music channels.
  options.channel = 0;
  // Called before the mixer is asked, so it also hears a sound for which play then finds no
  // channel.
  if (sfxListener) sfxListener(sound);
  return audio_.play(sound, options);
}

void customAudio::stopSfx(int channel) {
  // Channel 0 would stop every channel, music included.
  if (channel <= 0) return;
  audio_.stop(channel);
}

void customAudio::muteBgMusic() {
  musicMuted = true;
  setMusicVolume(0);
}

void customAudio::unmuteBgMusic() {
  musicMuted = false;
  setMusicVolume(kMusicVolume);
}

void customAudio::muteSfx() {
  sfxOn_ = false;
  // The flag only stops new effects; volume 0 silences those already sounding.
  setSfxVolume(0);
}

void customAudio::unmuteSfx() {
  sfxOn_ = true;
  setSfxVolume(kSfxVolume);
}

void customAudio::setMusicVolume(float v) {
  for (int ch = 1; ch <= kReservedChannels; ++ch) audio_.setVolume(v, ch);
}

void customAudio::setSfxVolume(float v) {
  for (int ch = kReservedChannels + 1; ch <= eng::Audio::kChannels; ++ch) audio_.setVolume(v, ch);
}

}  // namespace tiptoe
