/*
 * Loads a file as a mixer chunk or music stream and substitutes a short silent chunk when that
 * fails. The result is therefore playable as long as the mixer accepts the chunk, and a failed
 * stream is played as a sound.
 */
#include "audio/AudioClip.h"

#include <algorithm>
#include <filesystem>

#include "core/Log.h"

namespace eng {
namespace {
constexpr int kSilenceMs = 50;

// Needs the mixer open to match its format. At 44100 Hz, 16-bit stereo, 50 ms is 2205 frames of 4
// bytes, 8820 bytes in all.
void makeSilent(AudioClip& clip) {
  int freq = 44100, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&freq, &format, &channels);
  int bytesPerFrame = std::max(1, channels) * std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
  size_t frames = static_cast<size_t>(freq) * kSilenceMs / 1000;
  Uint8 fill = 0;
  if (!SDL_AUDIO_ISSIGNED(format) && SDL_AUDIO_BITSIZE(format) == 8) fill = 0x80;
  clip.silence.assign(frames * bytesPerFrame, fill);
  if (!SDL_AUDIO_ISSIGNED(format) && SDL_AUDIO_BITSIZE(format) == 16) {
    // Unsigned 16-bit silence is 0x8000 in the device's byte order.
    Uint16 mid = 0x8000;
    for (size_t i = 0; i + 1 < clip.silence.size(); i += 2) SDL_memcpy(&clip.silence[i], &mid, 2);
  }
  clip.silent = true;
  // The chunk points into `silence` without copying, so that vector must not be resized or freed
  // while the chunk is in use.
  clip.chunk = Mix_QuickLoad_RAW(clip.silence.data(), static_cast<Uint32>(clip.silence.size()));
}
}  // namespace

void AudioClip::release() {
  if (chunk) Mix_FreeChunk(chunk);
  if (music) Mix_FreeMusic(music);
  chunk = nullptr;
  music = nullptr;
}

AudioHandle loadClip(const std::string& fullPath, const std::string& label, bool stream) {
  auto clip = std::make_shared<AudioClip>();
  clip->path = label;
  clip->stream = stream;
  std::error_code ec;
  // An empty path skips both branches and goes to silence without a log line here.
  if (!fullPath.empty() && !std::filesystem::is_regular_file(fullPath, ec)) {
    log("audio: missing \"" + label + "\", playing silence instead");
  } else if (!fullPath.empty()) {
    if (stream) clip->music = Mix_LoadMUS(fullPath.c_str());
    else clip->chunk = Mix_LoadWAV(fullPath.c_str());
    if (clip->music || clip->chunk) return clip;
    log("audio: cannot load \"" + label + "\" (" + Mix_GetError() + "), playing silence instead");
  }
  makeSilent(*clip);
  return clip;
}

}  // namespace eng
