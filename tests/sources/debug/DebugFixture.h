#pragma once
// The developer tools' tests: the shared engine fixture with its own documents folder, the
// progress object in place, and helpers to read what the console shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/EngineFixture.h"
#include "sources/other/GameManager.h"
#include "sources/sharedData.h"
#include "sources/ui/Debug/Console/Panel.h"

namespace debug_test {

struct DebugFixture : game_test::EngineFixture {
  DebugFixture() : EngineFixture("debug") {}
  void SetUp() override {
    EngineFixture::SetUp();
    eng::setLogEcho(false);
    tiptoe::sharedData().gameManager = std::make_shared<tiptoe::GameManager>();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    eng::setLogEcho(true);
  }

  // The lines the console shows now, oldest first (the header not counted); `answers`: only
  // the console's own lines, not the log lines it mirrors (which carry their source).
  static std::vector<std::string> lines(const tiptoe::Console& c, bool answers = false) {
    std::vector<std::string> out;
    for (auto& child : c.messagesGroup->children()) {
      auto* m = dynamic_cast<tiptoe::ConsoleMessage*>(child.get());
      if (m && !m->removed() && m->label && !(answers && m->source)) out.push_back(m->label->text());
    }
    return out;
  }
  static std::vector<tiptoe::ConsoleMessage*> messages(const tiptoe::Console& c) {
    std::vector<tiptoe::ConsoleMessage*> out;
    for (auto& child : c.messagesGroup->children())
      if (auto* m = dynamic_cast<tiptoe::ConsoleMessage*>(child.get()); m && !m->removed()) out.push_back(m);
    return out;
  }
  void tapAt(const eng::DisplayObject& o) {
    eng::Vec2 p = o.localToContent({0, 0});
    tap(p.x, p.y);
  }
};

}  // namespace debug_test
