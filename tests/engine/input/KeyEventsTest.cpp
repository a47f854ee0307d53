#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "input/Input.h"

using namespace eng;

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat) {
  SDL_Event ev{};
  ev.type = type;
  ev.key.type = type;
  ev.key.keysym.sym = sym;
  ev.key.repeat = repeat;
  return ev;
}

// A held key reaches the game once: the walking code counts presses and releases, so a
// repeated "down" would be a second press without a release.
TEST(KeyEvents, AutoRepeatsAreDroppedAndEachPressAndReleaseArrivesOnce) {
  Engine engine{EngineConfig::forTests()};
  std::vector<std::string> seen;
  engine.runtime().add("key", [&](Event& e) {
    seen.push_back(e.phase + ":" + e.keyName);
    return true;
  });
  Input& in = engine.service<Input>();
  EXPECT_TRUE(in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_LEFT, 0)));
  EXPECT_TRUE(in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_LEFT, 1)));  // consumed, not sent
  EXPECT_TRUE(in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_LEFT, 1)));
  EXPECT_TRUE(in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_SPACE, 0)));
  EXPECT_TRUE(in.handleSdlEvent(keyEvent(SDL_KEYUP, SDLK_LEFT, 0)));
  EXPECT_TRUE(in.handleSdlEvent(keyEvent(SDL_KEYUP, SDLK_SPACE, 0)));
  EXPECT_EQ(seen, (std::vector<std::string>{"down:left", "down:space", "up:left", "up:space"}));
}

}  // namespace
