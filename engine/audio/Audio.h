#pragma once
// Sound on SDL_mixer: 32 channels numbered 1..32 (mixer channels 0..31), some reservable;
// streams (music, read as played) and sounds (loaded whole). A file that is missing or
// undecodable loads as a short silent clip with one log line: playing it still takes a channel
// and completes.
//
// Streams: SDL_mixer plays one music stream at a time, outside its channels. A stream played on
// channel c is booked on c: c counts as busy (isChannelPlaying, freeChannels, the free-channel
// choice), c's volume applies to it, and stop/pause/resume of c act on it. Starting a decoded
// stream while another one plays stops the other one (its onComplete gets completed = false);
// silent stand-ins play as sounds and take no part in this.
// Playing anything on a busy channel stops what was there first.
//
// onComplete runs on the engine thread during Phase::Timers of the frame after the channel
// finished (completed = true) or was stopped (completed = false); the mixer thread only queues.
//
// When the audio device cannot be opened, available() is false and every call is a harmless
// no-op (loads give empty handles, play gives 0).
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
  std::function<void(int channel, bool completed)> onComplete{};
};

class Audio {
 public:
  explicit Audio(Engine& engine);
  ~Audio();
  static constexpr int kChannels = 32;

  AudioHandle loadSound(const std::string& path);   // relative to the resource folder
  AudioHandle loadStream(const std::string& path);
  // Returns the channel (1..32) or 0 when nothing could play (no free channel, bad channel,
  // no device). Careful: stop(0) means all channels.
  int play(const AudioHandle& clip, const PlayOptions& options = {});
  void stop(int channel = 0);  // 0: all
  void pause(int channel = 0);
  void resume(int channel = 0);
  void rewind(const AudioHandle& stream);  // back to the start if it is playing
  void setVolume(float v, int channel = 0);  // 0: master; clamped to 0..1
  float volume(int channel = 0) const;
  bool isChannelPlaying(int channel) const;  // busy and not paused
  bool isChannelActive(int channel) const;   // busy, paused or not
  bool isChannelPaused(int channel) const;
  int reserveChannels(int n);  // channels 1..n are skipped by play with channel 0; gives n
  int reservedChannels() const;
  int freeChannels() const;    // unreserved channels that are not busy
  bool available() const;  // false when the audio device could not open (all calls are no-ops)
  bool isSilent(const AudioHandle& clip) const;  // loaded as silence (missing or undecodable)

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

inline Audio& audio() { return Engine::current().service<Audio>(); }

}  // namespace eng
