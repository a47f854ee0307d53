// The audio service on the dummy driver. Missing files load as silent clips that still take a
// channel, so no sound files are needed; effects loop so that their channels stay busy.
#include "sources/base/customAudio.h"

#include "SavesFixture.h"
#include "audio/Audio.h"
#include "sources/base/customAudioSounds.h"
#include "sources/storage/Settings.h"

namespace saves_test {
namespace {

using tiptoe::customAudio;

// Both pointers are borrowed from the global accessors, and are fetched in SetUp after the base
// fixture has done its own.
struct AudioServiceTest : SavesFixture {
  customAudio* service = nullptr;
  eng::Audio* mixer = nullptr;
  void SetUp() override {
    SavesFixture::SetUp();
    service = &tiptoe::gameAudio();
    mixer = &eng::audio();
    ASSERT_TRUE(mixer->available());
  }
  // A loop count of -1 repeats without end, so the channel stays taken until something stops it.
  // Returns the channel, or 0 if nothing started.
  int playLooping(const eng::AudioHandle& sfx) {
    eng::PlayOptions loop;
    loop.loops = -1;
    return service->playSfx(sfx, loop);
  }
};

TEST_F(AudioServiceTest, MutedEffectsStartNothingAndUnmutingRestoresThem) {
  auto sfx = service->loadSfx("sounds/test_effect.wav");
  int playing = playLooping(sfx);
  // Channels 1 and 2 belong to music, so 3 is the lowest an effect can get.
  ASSERT_GE(playing, 3);
  // Counted while the first effect holds its channel, so any change after the muted calls would
  // come from them.
  const int freeBefore = mixer->freeChannels();

  service->muteSfx();
  EXPECT_FALSE(service->sfxOn());
  EXPECT_EQ(service->playSfx(sfx), 0);
  EXPECT_EQ(playLooping(sfx), 0);
  EXPECT_EQ(mixer->freeChannels(), freeBefore) << "a muted effect took a channel";
  EXPECT_TRUE(mixer->isChannelActive(playing)) << "an effect already playing goes on, silently";
  // Channels are numbered from 1, hence the inclusive upper bound. Muting sets the volume of all
  // the effect channels, idle ones too.
  for (int ch = 3; ch <= eng::Audio::kChannels; ++ch) EXPECT_FLOAT_EQ(mixer->volume(ch), 0.f) << ch;

  service->unmuteSfx();
  int again = playLooping(sfx);
  EXPECT_GE(again, 3);
  EXPECT_FLOAT_EQ(mixer->volume(again), customAudio::kSfxVolume);
}

TEST_F(AudioServiceTest, SettingsDriveBothSwitches) {
  auto sfx = service->loadSfx("sounds/test_effect.wav");
  tiptoe::Settings settings;
  settings.soundFx = false;
  settings.music = false;
  // Changing the fields is not enough: update passes both switches on to the audio service.
  settings.update();
  EXPECT_EQ(service->playSfx(sfx), 0);
  EXPECT_TRUE(service->musicMuted);
  // Nothing plays here; the mute shows in the channel's volume, which can be read on an idle
  // channel.
  EXPECT_FLOAT_EQ(mixer->volume(1), 0.f);

  settings.soundFx = true;
  settings.music = true;
  settings.update();
  EXPECT_GE(playLooping(sfx), 3);
  EXPECT_FALSE(service->musicMuted);
  EXPECT_FLOAT_EQ(mixer->volume(1), customAudio::kMusicVolume);
}

TEST_F(AudioServiceTest, MusicLoopsOnChannelOneAndTheSameStreamIsNotRestarted) {
  auto menu = service->loadBgMusic("sounds/test_menu.mp3");
  auto theme = service->loadBgMusic("sounds/test_theme.mp3");
  // The result is the stream that was current before the call: null at first, then menu when menu
  // is asked for again, and menu once more when theme takes over.
  EXPECT_EQ(service->playBgMusic(menu), nullptr);
  EXPECT_TRUE(mixer->isChannelActive(customAudio::kMusicChannel));
  EXPECT_FLOAT_EQ(mixer->volume(customAudio::kMusicChannel), customAudio::kMusicVolume);

  EXPECT_EQ(service->playBgMusic(menu), menu);
  EXPECT_EQ(service->currentMusic(), menu);
  EXPECT_TRUE(mixer->isChannelActive(customAudio::kMusicChannel));

  EXPECT_EQ(service->playBgMusic(theme), menu);
  EXPECT_EQ(service->currentMusic(), theme);
  EXPECT_TRUE(mixer->isChannelActive(customAudio::kMusicChannel));
}

TEST_F(AudioServiceTest, MutedMusicKeepsPlayingSilently) {
  auto menu = service->loadBgMusic("sounds/test_menu.mp3");
  service->playBgMusic(menu);
  service->muteBgMusic();
  EXPECT_TRUE(service->musicMuted);
  EXPECT_TRUE(mixer->isChannelActive(customAudio::kMusicChannel));
  // Both music channels are silenced, although the stream plays on the first.
  EXPECT_FLOAT_EQ(mixer->volume(1), 0.f);
  EXPECT_FLOAT_EQ(mixer->volume(2), 0.f);
  service->unmuteBgMusic();
  EXPECT_FLOAT_EQ(mixer->volume(1), customAudio::kMusicVolume);
  EXPECT_FLOAT_EQ(mixer->volume(2), customAudio::kMusicVolume);
}

TEST_F(AudioServiceTest, EffectsNeverTakeTheMusicChannels) {
  auto sfx = service->loadSfx("sounds/test_effect.wav");
  // Asks for as many endless effects as there are unreserved channels, so the request after the
  // loop finds none free and gets 0 rather than a music channel.
  for (int i = 0; i < eng::Audio::kChannels - customAudio::kReservedChannels; ++i) {
    int ch = playLooping(sfx);
    EXPECT_GE(ch, 3);
    EXPECT_LE(ch, eng::Audio::kChannels);
  }
  EXPECT_EQ(playLooping(sfx), 0) << "every effect channel is busy";
  EXPECT_FALSE(mixer->isChannelActive(1));
  EXPECT_FALSE(mixer->isChannelActive(2));
}

TEST_F(AudioServiceTest, StoppingNoChannelLeavesTheMusicAlone) {
  auto menu = service->loadBgMusic("sounds/test_menu.mp3");
  service->playBgMusic(menu);
  service->stopSfx(0);  // what a caller holding a muted effect's result would pass
  EXPECT_TRUE(mixer->isChannelActive(customAudio::kMusicChannel));

  int ch = playLooping(service->loadSfx("sounds/test_effect.wav"));
  // The counterpart to stopping 0: a real channel number ends that effect and leaves the music
  // running.
  service->stopSfx(ch);
  EXPECT_FALSE(mixer->isChannelActive(ch));
  EXPECT_TRUE(mixer->isChannelActive(customAudio::kMusicChannel));
}

TEST_F(AudioServiceTest, SoundTableLoadsEveryEntry) {
  auto table = tiptoe::SoundTable::load();
  // Each entry pairs a key with a pointer to a member of the table. A missing file still gives a
  // silent clip, so null means that the field was not filled.
  for (const auto& e : tiptoe::SoundTable::entries()) EXPECT_NE(table.*(e.field), nullptr) << e.key;
}

}  // namespace
}  // namespace saves_test
