#pragma once
// What an AudioHandle holds: a whole sound (Mix_Chunk) or a music stream (Mix_Music). A file
// that could not be loaded becomes a short silent chunk.
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "audio/Audio.h"

namespace eng {

struct AudioClip {
  std::string path;
  bool stream = false;  // asked for as a stream
  bool silent = false;  // missing or undecodable: plays silence
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  std::vector<Uint8> silence;  // the bytes of the silent chunk

  AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip() { release(); }
  // Frees the mixer data (also called for every clip when the device closes, so handles that
  // outlive the audio service never touch a closed mixer).
  void release();
};

// Loads `fullPath` (empty: refused path, already logged). Never null.
AudioHandle loadClip(const std::string& fullPath, const std::string& label, bool stream);

}  // namespace eng
