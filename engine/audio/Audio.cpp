/*
 * Plays sounds and one music stream through SDL_mixer and tracks what occupies channels 1 to 32.
 * Playing a clip books a channel and then starts the mixer; when playback ends or is halted, the
 * finished callback moves the booking into a queue. A frame hook later empties that queue on the
 * engine thread and runs the completion callbacks. Music has no mixer channel of its own, so
 * volume, pause and stop consult the booking to decide between the music and chunk calls. Without
 * an open device, loads return empty clips and playing returns 0.
 */
#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

#include "audio/AudioClip.h"
#include "files/Files.h"

namespace eng {

// Locking: `mutex` guards `booked` and `finished`, which the mixer thread touches from its
// finished callbacks. SDL_mixer calls those callbacks while holding its own audio lock, so no
// Mix_* function is ever called while `mutex` is held.
struct Audio::Impl {
  struct Booking {
    AudioHandle clip;
    std::function<void(int, bool)> onComplete;
    bool music = false;    // the clip's Mix_Music is what plays here
    bool stopped = false;  // stopped by us, not run to its end
  };
  // Holds the clip as well as the callback, so the last handle is not dropped, and mixer data not
  // freed, inside a mixer callback. The clip lives at least until the batch in deliver() is
  // destroyed.
  struct Finished {
    int channel;
    bool completed;
    AudioHandle clip;
    std::function<void(int, bool)> onComplete;
  };

  Engine& engine;
  bool open = false;
  // Separate from `open`: the subsystem may start and the device still fail to open, and the
  // destructor must then undo only the first step.
  bool initedSubsystem = false;
  int reserved = 0;
  float master = 1;
  // Indexed by channel number, so slot 0 is unused; the overall volume is in `master`. Values are
  // kept unmultiplied.
  std::array<float, kChannels + 1> volumes{};
  std::vector<std::weak_ptr<AudioClip>> clips;  // everything loaded, to release on close
  Engine::HookId hook = 0;

  mutable std::mutex mutex;
  std::array<std::optional<Booking>, kChannels + 1> booked;  // 1..32
  std::vector<Finished> finished;

  explicit Impl(Engine& e) : engine(e) { volumes.fill(1); }

  void remember(const AudioHandle& clip) {
    // Forget handles that went away so the list stays short.
    std::erase_if(clips, [](const auto& w) { return w.expired(); });
    clips.push_back(clip);
  }

  // The mixer callbacks are plain functions without a user pointer, so they reach the one open
  // service through this.
  static Impl* current;
  static void channelDone(int mixChannel) {
    if (current) current->finish(mixChannel + 1, /*music=*/false);
  }
  static void musicDone() {
    if (current) current->finish(0, /*music=*/true);
  }

  // Any thread. For music, the channel is the one the stream is booked on.
  void finish(int channel, bool music) {
    // Music is reported with channel 0, and the search finds its real channel. If no stream is
    // booked, 0 fails the range check below and nothing is queued.
    std::lock_guard lock(mutex);
    if (music) {
      for (int c = 1; c <= kChannels; ++c)
        if (booked[c] && booked[c]->music) channel = c;
    }
    if (channel < 1 || channel > kChannels || !booked[channel]) return;
    if (booked[channel]->music != music) return;  // a chunk finishing where a stream now plays
    auto& b = *booked[channel];
    finished.push_back({channel, !b.stopped, std::move(b.clip), std::move(b.onComplete)});
    booked[channel].reset();
  }

  // Swapping the queue out lets the callbacks run unlocked, so they may call play() or stop().
  // Anything that finishes during this loop waits for the next delivery.
  void deliver() {
    std::vector<Finished> batch;
    {
      std::lock_guard lock(mutex);
      batch.swap(finished);
    }
    for (auto& f : batch) {
      if (!f.onComplete) continue;
      engine.errors().run("audio onComplete", [&] { f.onComplete(f.channel, f.completed); });
    }
  }

  // Copies just the two flags; `clip` and `onComplete` are left empty in the result.
  std::optional<Booking> bookingOf(int channel) const {
    std::lock_guard lock(mutex);
    if (channel < 1 || channel > kChannels || !booked[channel]) return std::nullopt;
    Booking b;
    b.music = booked[channel]->music;
    b.stopped = booked[channel]->stopped;
    return b;
  }

  // Takes `mutex` itself, and the mutex is not recursive, so callers must not hold it.
  int musicChannel() const {
    std::lock_guard lock(mutex);
    for (int c = 1; c <= kChannels; ++c)
      if (booked[c] && booked[c]->music) return c;
    return 0;
  }

  // Maps 0..1 to the mixer's 0..128: a channel at 0.5 under a master of 0.5 gives 0.25, hence 32.
  static int mixVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }
  void applyVolume(int channel) {
    Mix_Volume(channel - 1, mixVolume(volumes[channel] * master));
    if (musicChannel() == channel) Mix_VolumeMusic(mixVolume(volumes[channel] * master));
  }

  // The channel must be 1..32; it is not checked here. The lock is released before halting because
  // the halt calls finish(), which takes the same mutex and would deadlock. Setting `stopped`
  // first is what makes the callback report completed = false.
  void stopChannel(int channel) {
    bool music;
    {
      std::lock_guard lock(mutex);
      if (!booked[channel]) return;
      booked[channel]->stopped = true;
      music = booked[channel]->music;
    }
    if (music) Mix_HaltMusic();
    else Mix_HaltChannel(channel - 1);
    // The halts call back synchronously; this drops a booking whose callback never came.
    finish(channel, music);
  }
};

Audio::Impl* Audio::Impl::current = nullptr;

Audio::Audio(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
  auto& d = *impl_;
  // Returning early leaves `open` false, so this object neither touches the mixer nor takes over
  // the other service's callbacks.
  if (Impl::current) {
    log("audio: another audio service is open; this one stays silent");
    return;
  }
  if (engine.config().headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log(std::string("audio: no audio device (") + SDL_GetError() + ")");
    return;
  }
  d.initedSubsystem = true;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log(std::string("audio: cannot open the audio device (") + Mix_GetError() + ")");
    return;
  }
  d.open = true;
  // SDL_mixer starts with 8 channels; without this call, channels 9 to 32 could not play.
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(0);
  Mix_Volume(-1, MIX_MAX_VOLUME);
  Mix_VolumeMusic(MIX_MAX_VOLUME);
  Impl::current = impl_.get();
  Mix_ChannelFinished(&Impl::channelDone);
  Mix_HookMusicFinished(&Impl::musicDone);
  d.hook = engine.addFrameHook(Phase::Timers, [this] { impl_->deliver(); }, FrameOrder::kAudioDone);
}

Audio::~Audio() {
  auto& d = *impl_;
  // The hook captures `this`, so it must go before the object does. Zero means it was never added.
  if (d.hook) d.engine.removeFrameHook(d.hook);
  if (d.open) {
    // Callbacks are unhooked before the halts, so closing queues nothing and pending onComplete
    // functions are not run. Clips are released before Mix_CloseAudio because their data belongs
    // to the open mixer; release() nulls the pointers, so handles dropped later free nothing
    // twice.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Impl::current = nullptr;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& w : d.clips)
      if (auto c = w.lock()) c->release();
    Mix_CloseAudio();
  }
  if (d.initedSubsystem) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool Audio::available() const { return impl_->open; }

AudioHandle Audio::loadSound(const std::string& path) {
  if (!impl_->open) return std::make_shared<AudioClip>();
  auto full = impl_->engine.service<Files>().path(path, Folder::Resource);
  auto clip = loadClip(full, path, false);
  impl_->remember(clip);
  return clip;
}

AudioHandle Audio::loadStream(const std::string& path) {
  if (!impl_->open) return std::make_shared<AudioClip>();
  auto full = impl_->engine.service<Files>().path(path, Folder::Resource);
  auto clip = loadClip(full, path, true);
  impl_->remember(clip);
  return clip;
}

// False for a null handle, and also for the empty clip returned when no device is open.
bool Audio::isSilent(const AudioHandle& clip) const { return clip && clip->silent; }

int Audio::play(const AudioHandle& clip, const PlayOptions& o) {
  auto& d = *impl_;
  if (!d.open || !clip || (!clip->chunk && !clip->music)) return 0;
  if (o.channel < 0 || o.channel > kChannels) {
    log("audio: no channel " + std::to_string(o.channel));
    return 0;
  }
  int channel = o.channel;
  if (channel > 0) {
    d.stopChannel(channel);
  }
  bool music = clip->music != nullptr;
  if (music) {
    // The mixer has one music slot, so the old stream is stopped first. This happens before the
    // search for a free channel, which can then reuse the channel it held.
    if (int other = d.musicChannel()) d.stopChannel(other);
  }
  {
    std::lock_guard lock(d.mutex);
    if (channel == 0) {
      for (int c = d.reserved + 1; c <= kChannels && channel == 0; ++c)
        if (!d.booked[c]) channel = c;
      if (channel == 0) return 0;
    }
    // Booked before the mixer starts so that a clip ending at once still finds its booking.
    d.booked[channel] = Impl::Booking{clip, o.onComplete, music, false};
  }
  // Any value below -1 counts as endless.
  int loops = o.loops < -1 ? -1 : o.loops;
  int started;
  if (music) {
    Mix_VolumeMusic(Impl::mixVolume(d.volumes[channel] * d.master));
    // Music calls count total plays while chunk calls count extra repeats: loops = 2 means three
    // plays, so music gets 3 and a chunk gets 2.
    int musicLoops = loops < 0 ? -1 : loops + 1;
    started = o.fadeInMs > 0 ? Mix_FadeInMusic(clip->music, musicLoops, o.fadeInMs)
                             : Mix_PlayMusic(clip->music, musicLoops);
  } else {
    Mix_Volume(channel - 1, Impl::mixVolume(d.volumes[channel] * d.master));
    int r = o.fadeInMs > 0 ? Mix_FadeInChannel(channel - 1, clip->chunk, loops, o.fadeInMs)
                           : Mix_PlayChannel(channel - 1, clip->chunk, loops);
    // Chunk calls return the mixer channel used or -1, music calls return 0 or -1. Channel 5 gives
    // r = 4, which becomes 0 so that both share one check.
    started = r < 0 ? -1 : 0;
  }
  if (started != 0) {
    log("audio: cannot play \"" + clip->path + "\" (" + Mix_GetError() + ")");
    std::lock_guard lock(d.mutex);
    // The booking is dropped without being queued, so onComplete does not run for a failed start;
    // the caller learns of it from the 0.
    if (d.booked[channel] && d.booked[channel]->clip == clip) d.booked[channel].reset();
    return 0;
  }
  return channel;
}

void Audio::stop(int channel) {
  if (!impl_->open || channel < 0 || channel > kChannels) return;
  if (channel > 0) return impl_->stopChannel(channel);
  for (int c = 1; c <= kChannels; ++c) impl_->stopChannel(c);
}

void Audio::pause(int channel) {
  auto& d = *impl_;
  if (!d.open || channel < 0 || channel > kChannels) return;
  if (channel == 0) {
    Mix_Pause(-1);
    Mix_PauseMusic();
    return;
  }
  // A paused channel keeps its booking, so it still counts as busy and is not picked by play().
  if (auto b = d.bookingOf(channel); b && b->music) Mix_PauseMusic();
  else Mix_Pause(channel - 1);
}

void Audio::resume(int channel) {
  auto& d = *impl_;
  if (!d.open || channel < 0 || channel > kChannels) return;
  if (channel == 0) {
    Mix_Resume(-1);
    Mix_ResumeMusic();
    return;
  }
  if (auto b = d.bookingOf(channel); b && b->music) Mix_ResumeMusic();
  else Mix_Resume(channel - 1);
}

void Audio::rewind(const AudioHandle& stream) {
  auto& d = *impl_;
  if (!d.open || !stream || !stream->music) return;
  int c = d.musicChannel();
  bool ours = false;
  if (c) {
    std::lock_guard lock(d.mutex);
    // Compares handles, so rewinding a stream that is loaded but not the one playing leaves the
    // current music alone.
    ours = d.booked[c] && d.booked[c]->clip == stream;
  }
  if (ours) Mix_RewindMusic();
}

void Audio::setVolume(float v, int channel) {
  auto& d = *impl_;
  if (channel < 0 || channel > kChannels) return;
  // std::clamp passes NaN through, since comparisons with it are false, so NaN is turned into 0
  // first. The value is stored even without a device, and volume() reads it back.
  v = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
  if (channel == 0) d.master = v;
  else d.volumes[channel] = v;
  if (!d.open) return;
  if (channel == 0) {
    // Each channel's mixer volume is a product with `master`, so a master change has to be
    // reapplied to all of them.
    for (int c = 1; c <= kChannels; ++c) d.applyVolume(c);
  } else {
    d.applyVolume(channel);
  }
}

// Returns the setting itself, not the product with the master volume; a bad channel gives 0.
float Audio::volume(int channel) const {
  if (channel < 0 || channel > kChannels) return 0;
  return channel == 0 ? impl_->master : impl_->volumes[channel];
}

bool Audio::isChannelActive(int channel) const {
  return impl_->open && impl_->bookingOf(channel).has_value();
}

bool Audio::isChannelPaused(int channel) const {
  auto b = impl_->open ? impl_->bookingOf(channel) : std::nullopt;
  if (!b) return false;
  return b->music ? Mix_PausedMusic() != 0 : Mix_Paused(channel - 1) != 0;
}

bool Audio::isChannelPlaying(int channel) const {
  return isChannelActive(channel) && !isChannelPaused(channel);
}

int Audio::reserveChannels(int n) {
  // play() and freeChannels() both start at `reserved` + 1: with 4 reserved the search begins at
  // channel 5, while naming channels 1 to 4 explicitly still works.
  impl_->reserved = std::clamp(n, 0, kChannels);
  if (impl_->open) Mix_ReserveChannels(impl_->reserved);
  return impl_->reserved;
}

int Audio::reservedChannels() const { return impl_->reserved; }

int Audio::freeChannels() const {
  if (!impl_->open) return 0;
  std::lock_guard lock(impl_->mutex);
  int n = 0;
  // With 4 reserved and 3 of the others booked, this gives 28 - 3 = 25.
  for (int c = impl_->reserved + 1; c <= kChannels; ++c)
    if (!impl_->booked[c]) ++n;
  return n;
}

}  // namespace eng
