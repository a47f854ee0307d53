#pragma once
// The game's audio service: one looping music stream on channel 1 and short effects on the free
// channels 3 to 32, with the two mute switches that the player's settings drive.
//
// Channels 1 and 2 are reserved for music, so the mixer never hands them to an effect. Muting
// music keeps the stream playing at volume 0; muting effects makes playSfx start nothing.
// Pausing the game does not pause sound: the pause and resume members do nothing.
#include <functional>

#include "audio/Audio.h"
#include "core/Engine.h"

namespace tiptoe {

class customAudio {
 public:
  explicit customAudio(eng::Engine& engine);

  static constexpr int kMusicChannel = 1;
  static constexpr int kReservedChannels = 2;
  static constexpr float kMusicVolume = 0.2f;
  static constexpr float kSfxVolume = 1.0f;

  eng::AudioHandle loadBgMusic(const std::string& path);
  eng::AudioHandle loadSfx(const std::string& path);

  // Makes `stream` the looping music; a stream already current goes on undisturbed. Gives the
  // stream that was current before.
  eng::AudioHandle playBgMusic(const eng::AudioHandle& stream);
  // Restarts channel 1 with `stream`, without the same-stream test; it becomes current.
  void playNextMusic(const eng::AudioHandle& stream);

  // Plays once on a free channel from 3 to 32 and gives that channel; 0 when effects are
  // switched off (nothing starts) or no channel was free.
  int playSfx(const eng::AudioHandle& sound);
  int playSfx(const eng::AudioHandle& sound, eng::PlayOptions options);
  void stopSfx(int channel);

  void muteBgMusic();
  void unmuteBgMusic();
  void muteSfx();
  void unmuteSfx();
  void pauseBgMusic() {}
  void pauseSfx() {}
  void resumeBgMusic() {}
  void resumeSfx() {}

  bool sfxOn() const { return sfxOn_; }
  // Hears every effect that starts (developer tools and tests); empty by default.
  std::function<void(const eng::AudioHandle&)> sfxListener;
  const eng::AudioHandle& currentMusic() const { return current_; }
  bool musicMuted = false;

 private:
  void setMusicVolume(float v);
  void setSfxVolume(float v);

  eng::Audio& audio_;
  eng::AudioHandle current_;
  bool sfxOn_ = true;
};

// The audio service of the running engine.
inline customAudio& gameAudio() { return eng::Engine::current().service<customAudio>(); }

}  // namespace tiptoe
