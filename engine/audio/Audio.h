#pragma once
// Sound on SDL_mixer: 32 channels, some reservable; streams (music, read as played) and sounds
// (loaded whole). A file that is missing or undecodable loads as silence with one log line.
#include <functional>
#include <memory>
#include <string>

#include "core/Engine.h"

namespace eng {

struct AudioClip;  // opaque, shared
using AudioHandle = std::shared_ptr<AudioClip>;

struct PlayOptions {
  int channel = 0;    // 0: first free unreserved channel; 1..32 a given channel
  int loops = 0;      // extra repeats; -1 endless
  int fadeInMs = 0;
  std::function<void(int channel, bool completed)> onComplete;
};

class Audio {
 public:
  explicit Audio(Engine& engine);
  ~Audio();
  static constexpr int kChannels = 32;

  AudioHandle loadSound(const std::string& path);   // relative to the resource folder
  AudioHandle loadStream(const std::string& path);
  // Returns the channel (1..32) or 0 when nothing could play.
  int play(const AudioHandle& clip, const PlayOptions& options = {});
  void stop(int channel = 0);  // 0: all
  void pause(int channel = 0);
  void resume(int channel = 0);
  void rewind(const AudioHandle& stream);
  void setVolume(float v, int channel = 0);  // 0: master
  float volume(int channel = 0) const;
  bool isChannelPlaying(int channel) const;
  bool isChannelActive(int channel) const { return isChannelPlaying(channel); }
  int reserveChannels(int n);  // channels 1..n are skipped by play with channel 0
  int freeChannels() const;
  bool available() const;  // false when the audio device could not open (all calls are no-ops)

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

inline Audio& audio() { return Engine::current().service<Audio>(); }

}  // namespace eng
