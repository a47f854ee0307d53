#pragma once
// The developer's sound test: the test song on the music channel (toggled) and a test effect.
// The two sounds load once, with the first menu (TestMenuSounds).
#include <memory>

#include "audio/Audio.h"
#include "sources/ui/DropInMenu/DropInMenu.h"

namespace tiptoe {

struct TestMenuSounds {
  static constexpr const char* kSound = "sounds/bubble-pop.wav";
  static constexpr const char* kSong = "sounds/test_song.mp3";
  explicit TestMenuSounds(eng::Engine&);
  eng::AudioHandle sound, song;
};

class TestMenu : public DropInMenu {
 public:
  static constexpr const char* kPlayLabel = "Play Song";
  static constexpr const char* kPauseLabel = "Pause Song";
  static constexpr int kSongChannel = 1;

  static std::shared_ptr<TestMenu> create(eng::ParentRef parent, float x, float y);
  std::shared_ptr<TextButton> songButton, soundButton, closeButton;
  bool songPlaying = false;  // starts as channel 1 is: the game's music counts as the song
  void show() { dropIn(); }
  void hide() { flyOut(); }
  void toggleSong();
};

}  // namespace tiptoe
