#pragma once
// One line of the developer console: the logged text and, above it, the source that logged it.
// A line with a life removes itself when the life ends (a plain platform timer: it runs on
// through the app-wide pause and scene changes); hide() calls closeCallback first.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "anim/Timers.h"
#include "render/Factories.h"

namespace tiptoe {

struct ConsoleMessageRecord {
  std::string text;
  std::optional<std::string> script;  // who logged it; "?" when that cannot be told
};

class ConsoleMessage : public eng::Group {
 public:
  static constexpr const char* kUnknownSource = "?";
  // align "left", anything else centres; lifeMs < 0: never expires.
  static std::shared_ptr<ConsoleMessage> create(eng::ParentRef parent, float x, float y,
                                                const ConsoleMessageRecord& record,
                                                const std::string& align = "left", double lifeMs = -1);

  float mHeight = 0;  // the room the line takes
  eng::RoundedRectPtr bar;
  eng::TextPtr label, source;
  std::function<void(ConsoleMessage&)> closeCallback;

  void hide();

 private:
  eng::Timer life_;
};

}  // namespace tiptoe
