/*
 * Builds a small menu that starts and stops a test song on one channel and plays a test effect.
 * Both sounds come from a shared service, while the menu keeps its own flag for whether the song
 * is on.
 */
#include "sources/ui/TestMenu/Panel.h"

#include "sources/base/customAudio.h"

namespace tiptoe {

TestMenuSounds::TestMenuSounds(eng::Engine&) {
  auto& audio = gameAudio();
  sound = audio.loadSfx(kSound);
  song = audio.loadBgMusic(kSong);
}

std::shared_ptr<TestMenu> TestMenu::create(eng::ParentRef parent, float x, float y) {
  auto& sounds = eng::Engine::current().service<TestMenuSounds>();
  auto t = eng::make<TestMenu>(parent.group);
  t->name = "TestMenu";
  t->buildShape(250, 180);
  // Read once, to choose the first label; after that toggleSong flips the flag without asking the
  // channel again.
  t->songPlaying = eng::Engine::current().service<eng::Audio>().isChannelPlaying(kSongChannel);
  t->songButton = t->addButton(-50, t->songPlaying ? kPauseLabel : kPlayLabel);
  t->soundButton = t->addButton(0, "Play SoundFX");
  t->closeButton = t->addButton(50, "Close");
  auto* raw = t.get();
  t->songButton->onClick = [raw](BaseButton&) { raw->toggleSong(); };
  t->soundButton->onClick = [sound = sounds.sound](BaseButton&) { gameAudio().playSfx(sound); };
  t->closeButton->onClick = [raw](BaseButton&) { raw->hide(); };
  t->x = x;
  t->y = y;
  return t;
}

// Turning the song off is a stop, so the next press calls play anew with a one-second fade-in.
void TestMenu::toggleSong() {
  auto& audio = eng::Engine::current().service<eng::Audio>();
  if (songPlaying) {
    audio.stop(kSongChannel);
    songButton->label->setText(kPlayLabel);
  } else {
    eng::PlayOptions o;
    o.channel = kSongChannel;
    o.loops = -1;
    o.fadeInMs = 1000;
    audio.play(eng::Engine::current().service<TestMenuSounds>().song, o);
    songButton->label->setText(kPauseLabel);
  }
  songPlaying = !songPlaying;
}

}  // namespace tiptoe
