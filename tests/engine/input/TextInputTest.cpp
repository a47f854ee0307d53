#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "input/Input.h"

using namespace eng;

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event ev{};
  ev.type = type;
  ev.key.type = type;
  ev.key.keysym.sym = sym;
  ev.key.repeat = repeat;
  return ev;
}

SDL_Event textEvent(const char* utf8) {
  SDL_Event ev{};
  ev.type = SDL_TEXTINPUT;
  std::strncpy(ev.text.text, utf8, sizeof ev.text.text - 1);
  return ev;
}

struct TextEntry : ::testing::Test {
  Engine engine{EngineConfig::forTests()};
  Input& in = engine.service<Input>();
  std::vector<std::string> keys, entry;
  void SetUp() override {
    engine.runtime().add("key", [this](Event& e) {
      keys.push_back(e.phase + ":" + e.keyName);
      return true;
    });
  }
  void begin() {
    in.beginTextInput([this](const Input::TextInputEvent& e) { entry.push_back(e.kind + ":" + e.text); });
  }
};

}  // namespace

// While a field takes the text, typing must not walk or jump the hero, but a key held from
// before must still come up, or it would stay pressed.
TEST_F(TextEntry, TypingGoesToTheReceiverAndKeyUpsStillReachTheGame) {
  in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_LEFT));
  begin();
  EXPECT_TRUE(in.textInputActive());
  in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_SPACE));
  in.handleSdlEvent(textEvent(" "));
  in.handleSdlEvent(textEvent("ż"));
  in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
  in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, 1));  // held: repeats
  in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
  in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  in.handleSdlEvent(keyEvent(SDL_KEYUP, SDLK_LEFT));
  EXPECT_EQ(keys, (std::vector<std::string>{"down:left", "up:left"}));
  EXPECT_EQ(entry, (std::vector<std::string>{"text: ", "text:ż", "backspace:", "backspace:", "submit:", "cancel:"}));
}

TEST_F(TextEntry, AfterTheEntryEndsKeysGoToTheGameAndTextIsRefused) {
  begin();
  in.endTextInput();
  EXPECT_FALSE(in.textInputActive());
  EXPECT_FALSE(in.injectText("a"));
  in.injectKey("down", "return");
  in.handleSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, 1));  // a repeat again, dropped
  EXPECT_TRUE(entry.empty());
  EXPECT_EQ(keys, (std::vector<std::string>{"down:return"}));
}

// A receiver that ends the entry (or starts another) from inside its own call.
TEST_F(TextEntry, TheReceiverMayEndTheEntryWhileItRuns) {
  int calls = 0;
  in.beginTextInput([&](const Input::TextInputEvent& e) {
    ++calls;
    if (e.kind == "submit") in.endTextInput();
  });
  in.injectKey("down", "return");
  in.injectKey("down", "return");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(keys, (std::vector<std::string>{"down:return"}));
}
