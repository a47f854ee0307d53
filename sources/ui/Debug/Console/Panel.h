#pragma once
// The developer console: a translucent strip that mirrors every log line for five seconds with
// the name of the source that logged it, and a command line (a native text field opened by
// the "CMD" button) whose commands switch the physics outlines on and off or run commands
// that other code registers.
//
// Built-in commands, one word, any case: "showPhysicsDebug", "hidePhysicsDebug". A registered
// command is looked up by its first word, any case, and only when at least one more word
// follows; its listener gets every word and gives the text to show (nullopt: nothing).
// Anything else is answered in the console as an unknown command with the list of commands.
//
// Made only on the developer's way in (the game's --dev switch with the settings' showConsole
// flag, see DevTools.h). The line mirror and the 100 ms tick that keeps the console on top
// stop when it is removed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anim/Timers.h"
#include "anim/Tween.h"
#include "device/TextField.h"
#include "render/Factories.h"
#include "sources/ui/Debug/Console/MessageWidget/Message.h"
#include "sources/ui/TextButton/Button.h"

namespace tiptoe {

class Console : public eng::Group {
 public:
  static constexpr const char* kHeader = "CONSOLE - Turn me off in settings";
  static constexpr double kLineLifeMs = 5000;
  static constexpr double kTickMs = 100;
  static constexpr float kMessagesTop = 15;

  using Words = std::vector<std::string>;
  using CommandListener = std::function<std::optional<std::string>(const Words&)>;
  struct Command {
    std::string name;
    CommandListener listener;
    std::string description;
  };

  static std::shared_ptr<Console> create(eng::ParentRef parent, float x, float y);

  void addMessage(const ConsoleMessageRecord& record);
  void addCustomCommand(const std::string& name, CommandListener listener, const std::string& description);
  std::optional<std::string> parseCmd(const std::string& text);
  static Words splitCmd(const std::string& text);
  void displayCmds(const std::vector<std::string>& builtIns);
  // What submitting the field with `text` does (the field's "submitted").
  void submit(const std::string& text);

  void show();
  void hide();
  void update() { toFront(); }

  std::shared_ptr<ConsoleMessage> header;
  std::shared_ptr<TextButton> cmdButton;
  eng::GroupPtr messagesGroup;
  std::shared_ptr<eng::TextField> cmdInput;
  float messagePos = 0;
  float scrollTarget = kMessagesTop;
  const std::vector<Command>& customCmds() const { return customCmds_; }

 private:
  void finalize();
  void lineLeft(const ConsoleMessage& line);
  std::vector<Command> customCmds_;
  eng::Timer tick_;
  eng::Tween scroll_;
  int logSink_ = 0;
};

}  // namespace tiptoe
