#pragma once
// A headless engine on the fixed-step clock, a private documents folder, a few line texts, and
// a conversation whose row actions and sounds are written to one log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "anim/Tween.h"
#include "core/Engine.h"
#include "files/Files.h"
#include "fixtures/EngineFixture.h"
#include "input/Input.h"
#include "sources/base/Translator/Class.h"
#include "sources/ui/AlertBox/AlertBox.h"
#include "sources/ui/NewDialog/Class.h"
#include "sources/ui/SpriteButton/Button.h"

namespace dialog_test {

struct DialogFixture : game_test::EngineFixture {
  std::vector<std::string> log;
  std::shared_ptr<tiptoe::NewDialog> talk;

  DialogFixture() : EngineFixture("dialog") {}

  void SetUp() override {
    EngineFixture::SetUp();
    auto& t = tiptoe::translator();
    for (int i = 1; i <= 12; ++i) t.addTranslation("EN", "t_" + std::to_string(i), "line " + std::to_string(i));
    t.addTranslation("EN", "skip_alert", "Skip?");
  }
  void TearDown() override {
    talk.reset();
    EngineFixture::TearDown();
  }

  // n rows, alternating sides, each logging "row<i>" when its action runs.
  tiptoe::ConversationRows rows(int n) {
    tiptoe::ConversationRows out;
    for (int i = 1; i <= n; ++i)
      out.push_back({i % 2 ? "left" : "right", i % 2 ? "gnome" : "fox", i % 2 ? "gnome" : "fox",
                     "t_" + std::to_string(i), [this, i] { log.push_back("row" + std::to_string(i)); }});
    return out;
  }
  void open(int n) {
    talk = tiptoe::NewDialog::create(nullptr, eng::display().centerX(), eng::display().centerY(), rows(n));
    talk->playSound = [this](const eng::AudioHandle&) { log.push_back("sound"); };
    talk->closeCallback = [this] { log.push_back("closed"); };
  }

  void tapOn(const eng::DisplayObject& obj, int64_t id = 0) { tap(obj.localToContent({0, 0}), id); }
  void next() { tapOn(*talk->nextBtn); }
  // Past the lock and the delays a full screen adds.
  void nextAndSettle() {
    next();
    ms(400);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (auto& l : talk->lines()) out.push_back(l->text->text());
    return out;
  }
  int shownLines() const {
    int n = 0;
    for (auto& l : talk->lines()) n += l->hidden ? 0 : 1;
    return n;
  }
  // Opens the skip question and answers it once its buttons take taps.
  void skip(bool yes) {
    tapOn(*talk->skipBtn);
    ASSERT_TRUE(talk->alertBox);
    auto alert = talk->alertBox;
    ms(700);
    tapOn(yes ? *alert->acceptButton : *alert->cancelButton);
  }
};

}  // namespace dialog_test
