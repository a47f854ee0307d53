/*
 * Checks eng::Audio through a real engine and SDL_mixer: which channel a clip lands on, when its
 * end is reported, how volumes combine and what happens on bad input. The fixture writes a long, a
 * short and a broken WAV to a temporary folder, starts an engine on it and records log lines.
 * Tests then call the service and compare some of its answers with what the Mix_ functions report.
 * Sound advances on the wall clock while completions are delivered inside engine frames, so a test
 * waiting for an end has to keep stepping the engine.
 */
#include "audio/Audio.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "core/Log.h"

namespace fs = std::filesystem;

namespace {
// A mono 16-bit PCM WAV of `ms` milliseconds of a quiet tone.
std::string wavBytes(int ms, int rate = 22050) {
  // Multiplying before dividing keeps short clips exact: 22050 * 20 / 1000 gives 441 samples for
  // the short file, and 3000 ms gives 66150.
  std::vector<int16_t> samples(static_cast<size_t>(rate) * ms / 1000);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(2000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
  std::string out;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xff); };
  auto u16 = [&](uint16_t v) { out += char(v & 0xff); out += char(v >> 8); };
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk with its header and
  // 8 of the data header make 36, plus the samples.
  out += "RIFF"; u32(36 + dataBytes); out += "WAVE";
  // The fmt body is 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per frame and
  // bits per sample. A 16-bit mono frame is 2 bytes, hence rate * 2.
  out += "fmt "; u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  out += "data"; u32(dataBytes);
  out.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
  return out;
}

struct AudioFixture : ::testing::Test {
  // The process id keeps test processes running side by side from sharing or deleting each other's
  // files.
  fs::path dir = fs::temp_directory_path() / ("tiptoe-audio-" + std::to_string(::getpid()));
  std::unique_ptr<eng::Engine> engine;
  // Points into the engine and must not be used after TearDown resets it.
  eng::Audio* audio = nullptr;
  std::vector<std::string> logs;
  int sink = 0;

  void SetUp() override {
    fs::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/long.wav", std::ios::binary) << wavBytes(3000);
    std::ofstream(dir / "sounds/short.wav", std::ios::binary) << wavBytes(20);
    std::ofstream(dir / "sounds/garbage.wav", std::ios::binary) << "this is not a sound file";
    auto c = eng::EngineConfig::forTests();
    c.resourceDir = dir.string();
    c.documentsDir = (dir / "docs").string();
    engine = std::make_unique<eng::Engine>(c);
    // Added once the engine is built, so lines logged while building it are not in logs. The
    // lambda holds this, so the sink has to be removed before the fixture dies.
    sink = eng::addLogSink([this](const std::string& l) { logs.push_back(l); });
    audio = &engine->service<eng::Audio>();
    ASSERT_TRUE(audio->available()) << "the dummy audio driver should always open";
  }
  void TearDown() override {
    // The engine goes first, while the sink can still take what it logs on the way down and before
    // its sound files are deleted.
    engine.reset();
    eng::removeLogSink(sink);
    fs::remove_all(dir);
  }
  // Steps frames until `done` holds; the mixer runs in real time, so this waits on the wall
  // clock but only fails after a generous limit.
  template <class F>
  bool stepUntil(F done) {
    // The condition is tested before the first step, so one that already holds costs no frame. A
    // timeout returns false and leaves the failure to the caller's assertion.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      engine->step();
    }
    return true;
  }
};
}  // namespace

TEST_F(AudioFixture, SoundOnFreeChannelAndLoopingStreamOnFixedChannel) {
  EXPECT_EQ(audio->reserveChannels(2), 2);
  auto sound = audio->loadSound("sounds/long.wav");
  auto music = audio->loadStream("sounds/short.wav");
  EXPECT_FALSE(audio->isSilent(sound));
  EXPECT_FALSE(audio->isSilent(music));
  // 32 channels less the 2 reserved leave 30.
  EXPECT_EQ(audio->freeChannels(), 30);

  int fx = audio->play(sound);
  EXPECT_EQ(fx, 3);  // the first free channel above the reserved ones
  EXPECT_EQ(audio->play(music, {.channel = 1, .loops = -1}), 1);
  EXPECT_TRUE(audio->isChannelPlaying(fx));
  EXPECT_TRUE(audio->isChannelPlaying(1));
  EXPECT_FALSE(audio->isChannelPlaying(2));
  EXPECT_TRUE(Mix_PlayingMusic());
  // Only the sound lowers the count; the stream sits on reserved channel 1, which was not counted.
  EXPECT_EQ(audio->freeChannels(), 29);

  // The 20 ms stream loops: still busy after it has run many times over.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  engine->advanceFrames(3);
  EXPECT_TRUE(audio->isChannelPlaying(1));

  audio->stop(fx);
  EXPECT_FALSE(audio->isChannelPlaying(fx));
  EXPECT_TRUE(audio->isChannelPlaying(1));
  audio->stop();
  EXPECT_FALSE(audio->isChannelPlaying(1));
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(audio->freeChannels(), 30);
}

TEST_F(AudioFixture, OnCompleteArrivesOnTheEngineThreadDuringAFrame) {
  struct Done {
    int channel;
    bool completed;
  };
  std::vector<Done> done;
  auto record = [&](int ch, bool completed) { done.push_back({ch, completed}); };
  auto sound = audio->loadSound("sounds/short.wav");
  auto stream = audio->loadStream("sounds/short.wav");
  auto mainThread = std::this_thread::get_id();

  int ch = audio->play(sound, {.onComplete = [&](int c, bool ok) {
                                 EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                 record(c, ok);
                               }});
  ASSERT_GT(ch, 0);
  ASSERT_TRUE(stepUntil([&] { return !done.empty(); }));
  EXPECT_EQ(done[0].channel, ch);
  EXPECT_TRUE(done[0].completed);
  EXPECT_FALSE(audio->isChannelActive(ch));

  // A stream run to its end completes on the channel it was booked on.
  done.clear();
  ASSERT_EQ(audio->play(stream, {.channel = 5, .onComplete = record}), 5);
  ASSERT_TRUE(stepUntil([&] { return !done.empty(); }));
  EXPECT_EQ(done[0].channel, 5);
  EXPECT_TRUE(done[0].completed);

  // Stopping reports completed = false, but only on the next frame.
  done.clear();
  // Looped without end, the sound cannot finish by itself, so a false result can only come from
  // stop.
  auto longSound = audio->loadSound("sounds/long.wav");
  int a = audio->play(longSound, {.loops = -1, .onComplete = record});
  audio->stop(a);
  EXPECT_TRUE(done.empty());
  engine->step();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].channel, a);
  EXPECT_FALSE(done[0].completed);
}

TEST_F(AudioFixture, PlayingOnABusyChannelReplacesWhatWasThere) {
  std::vector<std::pair<int, bool>> done;
  auto longSound = audio->loadSound("sounds/long.wav");
  auto first = audio->loadStream("sounds/long.wav");
  auto second = audio->loadStream("sounds/long.wav");
  auto note = [&](int c, bool ok) { done.push_back({c, ok}); };

  ASSERT_EQ(audio->play(longSound, {.channel = 4, .onComplete = note}), 4);
  ASSERT_EQ(audio->play(first, {.channel = 4, .loops = -1, .onComplete = note}), 4);
  EXPECT_TRUE(audio->isChannelPlaying(4));
  // One stream at a time: a stream on another channel ends the first one.
  ASSERT_EQ(audio->play(second, {.channel = 1, .onComplete = note}), 1);
  EXPECT_FALSE(audio->isChannelActive(4));
  EXPECT_TRUE(audio->isChannelPlaying(1));
  engine->step();
  // Both endings waited for this one step and arrive in order: the sound replaced on channel 4,
  // then the stream that the second one ended. The second stream still runs and reports nothing.
  EXPECT_EQ(done, (std::vector<std::pair<int, bool>>{{4, false}, {4, false}}));
  audio->stop();
}

TEST_F(AudioFixture, FreeChannelChoiceNeverTakesReservedChannels) {
  audio->reserveChannels(2);
  auto sound = audio->loadSound("sounds/long.wav");
  std::vector<int> got;
  for (int i = 0; i < 30; ++i) got.push_back(audio->play(sound));
  for (int i = 0; i < 30; ++i) EXPECT_EQ(got[i], i + 3);
  EXPECT_EQ(audio->freeChannels(), 0);
  EXPECT_EQ(audio->play(sound), 0);  // all busy: channels 1 and 2 stay free
  EXPECT_FALSE(audio->isChannelActive(1));
  EXPECT_FALSE(audio->isChannelActive(2));
  EXPECT_EQ(audio->play(sound, {.channel = 2}), 2);  // a given channel may be reserved
  audio->stop(7);
  // The channel is free again right after stop, with no frame in between.
  EXPECT_EQ(audio->play(sound), 7);
  audio->stop();
}

TEST_F(AudioFixture, MissingOrUndecodableFilesPlayAsSilence) {
  for (const char* path : {"sounds/missing.wav", "sounds/garbage.wav"}) {
    for (bool stream : {false, true}) {
      logs.clear();
      auto clip = stream ? audio->loadStream(path) : audio->loadSound(path);
      ASSERT_TRUE(clip);
      EXPECT_TRUE(audio->isSilent(clip)) << path;
      ASSERT_EQ(logs.size(), 1u) << path;
      EXPECT_NE(logs[0].find(path), std::string::npos) << logs[0];
      bool completed = false;
      // Channel 0 asks for a free one. The silent clip still has to complete with ok = true, or
      // the wait below times out.
      int ch = audio->play(clip, {.channel = stream ? 1 : 0, .onComplete = [&](int, bool ok) { completed = ok; }});
      EXPECT_GT(ch, 0) << path;
      EXPECT_TRUE(stepUntil([&] { return completed; })) << path;
      EXPECT_EQ(logs.size(), 1u) << path;
    }
  }
}

TEST_F(AudioFixture, VolumesMapToMixerChannelsAndMaster) {
  struct Case {
    int channel;
    float set, expected;
  };
  // Values outside 0 to 1 are clamped and NAN counts as 0.
  const Case cases[] = {{1, 0.2f, 0.2f}, {3, 1.0f, 1.0f}, {32, 0.0f, 0.0f},
                        {5, 1.7f, 1.0f}, {6, -0.5f, 0.0f}, {7, NAN, 0.0f}};
  for (const auto& c : cases) {
    audio->setVolume(c.set, c.channel);
    EXPECT_FLOAT_EQ(audio->volume(c.channel), c.expected) << c.channel;
    // Our channel n is the mixer's channel n - 1.
    EXPECT_EQ(Mix_Volume(c.channel - 1, -1), std::lround(c.expected * MIX_MAX_VOLUME)) << c.channel;
  }
  // Without a channel this sets the master, which multiplies the channel's own value in the mixer:
  // 1.0 * 0.5 * 128 is 64 for channel 3, and 0.2 * 0.5 * 128 is 12.8, rounded to 13, for channel
  // 1.
  audio->setVolume(0.5f);
  EXPECT_FLOAT_EQ(audio->volume(), 0.5f);
  EXPECT_FLOAT_EQ(audio->volume(3), 1.0f);  // the channel's own setting is kept
  EXPECT_EQ(Mix_Volume(2, -1), 64);
  EXPECT_EQ(Mix_Volume(0, -1), std::lround(0.2f * 0.5f * MIX_MAX_VOLUME));

  // A stream takes the volume of the channel it plays on.
  auto music = audio->loadStream("sounds/long.wav");
  audio->play(music, {.channel = 1, .loops = -1});
  EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(0.2f * 0.5f * MIX_MAX_VOLUME));
  audio->setVolume(0, 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_TRUE(audio->isChannelPlaying(1));  // muted, still running
  audio->stop();
}

TEST_F(AudioFixture, PauseAndResumeKeepTheChannelBusy) {
  audio->reserveChannels(2);
  auto sound = audio->loadSound("sounds/long.wav");
  auto music = audio->loadStream("sounds/long.wav");
  int fx = audio->play(sound);
  audio->play(music, {.channel = 1});
  for (int ch : {fx, 1}) {
    audio->pause(ch);
    EXPECT_FALSE(audio->isChannelPlaying(ch));
    EXPECT_TRUE(audio->isChannelActive(ch));
    EXPECT_TRUE(audio->isChannelPaused(ch));
    // A paused channel stays taken, so the one used by the sound is still missing from the 30.
    EXPECT_EQ(audio->freeChannels(), 29);
    audio->resume(ch);
    EXPECT_TRUE(audio->isChannelPlaying(ch));
  }
  audio->pause();
  EXPECT_TRUE(audio->isChannelPaused(fx) && audio->isChannelPaused(1));
  audio->resume();
  EXPECT_TRUE(audio->isChannelPlaying(fx) && audio->isChannelPlaying(1));
  audio->rewind(music);
  EXPECT_TRUE(audio->isChannelPlaying(1));
  audio->stop();
}

TEST_F(AudioFixture, BadChannelsAndEmptyHandlesAreHarmless) {
  auto sound = audio->loadSound("sounds/long.wav");
  // Valid channels run from 1 to 32; play answers 0 when nothing was started.
  for (int bad : {-1, 33, 1000}) {
    EXPECT_EQ(audio->play(sound, {.channel = bad}), 0);
    EXPECT_FALSE(audio->isChannelPlaying(bad));
    audio->stop(bad);
    audio->pause(bad);
    audio->setVolume(0.3f, bad);
  }
  EXPECT_EQ(audio->play(nullptr), 0);
  audio->rewind(nullptr);
  audio->rewind(sound);  // not a stream
}

// The fixture's engine already holds the audio device, so this second service comes up
// unavailable. It still accepts calls and remembers settings such as volume, but plays nothing.
TEST_F(AudioFixture, SecondServiceWhileOneIsOpenIsSilentNoOp) {
  eng::Engine other;
  auto& second = other.service<eng::Audio>();
  EXPECT_FALSE(second.available());
  auto clip = second.loadSound("sounds/long.wav");
  EXPECT_EQ(second.play(clip), 0);
  EXPECT_FALSE(second.isChannelPlaying(1));
  second.stop();
  second.setVolume(0.4f, 2);
  EXPECT_FLOAT_EQ(second.volume(2), 0.4f);
  EXPECT_EQ(second.reserveChannels(2), 2);
  // The open one is undisturbed.
  EXPECT_EQ(audio->play(audio->loadSound("sounds/long.wav"), {.channel = 9}), 9);
  audio->stop();
}
