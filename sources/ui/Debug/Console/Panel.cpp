/*
 * Wires a log mirror and a command field to one scrolling list of short-lived lines. Log lines and
 * command answers both go through addMessage(), which stacks them downward, while lineLeft()
 * scrolls the whole group up as lines expire. Typed text runs from the field through submit() to
 * parseCmd(), and whatever comes back is shown as another line. The callbacks hold the console
 * weakly, and finalize() undoes the timer, the scroll, the log sink and the text field.
 */
#include "sources/ui/Debug/Console/Panel.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/Log.h"
#include "physics/Physics.h"
#include "sources/ui/Debug/Console/View.h"

namespace tiptoe {

namespace {
constexpr const char* kShowPhysics = "showPhysicsDebug";
constexpr const char* kHidePhysics = "hidePhysicsDebug";

std::string lower(std::string s) {
  // Takes unsigned char because tolower() is undefined for negative values, which bytes above 127
  // can be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
}  // namespace

std::shared_ptr<Console> Console::create(eng::ParentRef parent, float x, float y) {
  auto c = eng::make<Console>(parent.group);
  c->name = "Console";
  ConsoleView::build(*c);
  c->x = x;
  c->y = y;

  std::weak_ptr<eng::DisplayObject> weak = c;
  auto self = [weak] { return std::static_pointer_cast<Console>(weak.lock()); };

  // Stays above whatever the scenes add; a plain timer, so it runs through the pause.
  c->tick_ = eng::performWithDelay(c, kTickMs, [self](eng::TimerEvent&) {
    if (auto s = self()) s->update();
  }, 0);

  c->cmdButton->onClick = [self](BaseButton&) {
    auto s = self();
    if (!s) return;
    s->cmdInput->setVisible(true);
    s->cmdInput->toFront();
    s->cmdInput->setFocus(true);
  };
  c->cmdInput->userInput = [self](eng::TextField& field, const std::string& phase) {
    auto s = self();
    if (!s) return;
    if (phase == "submitted") {
      std::string typed = field.text();
      // Hidden first: what the command logs must not be typed over.
      field.setVisible(false);
      // An empty submission only closes the field and gets no answer.
      if (!typed.empty()) s->submit(typed);
    } else if (phase == "ended") {
      field.setVisible(false);
    }
  };

  // Mirrors the log: each line with a blank after it, as the log's pieces are joined.
  c->logSink_ = eng::addSourceLogSink([self](const std::string& line, const std::string& source) {
    if (auto s = self(); s && !s->removed()) s->addMessage({line + " ", source});
  });
  // Ties the cleanup to removal of the display object, since the log sink is registered outside
  // the display tree.
  c->addFinalizeListener([](eng::DisplayObject& o) { static_cast<Console&>(o).finalize(); });
  return c;
}

void Console::finalize() {
  tick_.cancel();
  scroll_.cancel();
  if (logSink_) eng::removeLogSink(logSink_);
  // Zero stands for no sink, so a second call does not remove it again.
  logSink_ = 0;
  if (cmdInput && !cmdInput->removed()) cmdInput->removeSelf();
}

void Console::addMessage(const ConsoleMessageRecord& record) {
  if (removed()) return;
  auto line = ConsoleMessage::create(messagesGroup, 0, messagePos, record, "left", kLineLifeMs);
  messagePos += line->mHeight + 1;
  std::weak_ptr<eng::DisplayObject> weak = shared_from_this();
  line->closeCallback = [weak](ConsoleMessage& gone) {
    if (auto s = std::static_pointer_cast<Console>(weak.lock()); s && !s->removed()) s->lineLeft(gone);
  };
}

void Console::lineLeft(const ConsoleMessage& line) {
  scrollTarget -= line.mHeight + 1;
  scroll_.cancel();
  scroll_ = eng::transition().to(messagesGroup,
                                 eng::TweenOptions::over(200, eng::easing::inOutQuad).set(eng::TweenProp::y, scrollTarget));
}

void Console::addCustomCommand(const std::string& name, CommandListener listener, const std::string& description) {
  // Appended without a check for duplicates; parseCmd() takes the first match, so a later command
  // with the same name is not reached.
  customCmds_.push_back({name, std::move(listener), description});
}

// Splits at whitespace, treating a run of blanks as one break: "  give  10 " becomes "give" and
// "10", and blank text gives no words.
Console::Words Console::splitCmd(const std::string& text) {
  Words words;
  std::string word;
  for (unsigned char ch : text) {
    if (std::isspace(ch)) {
      if (!word.empty()) words.push_back(std::move(word));
      // Puts the moved-from string back into a known empty state before it is filled again.
      word.clear();
    } else {
      word.push_back(static_cast<char>(ch));
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::optional<std::string> Console::parseCmd(const std::string& text) {
  Words words = splitCmd(text);
  if (words.empty()) return std::nullopt;
  const std::string first = lower(words[0]);
  // The word count decides which set is searched: a single word is tried only against the
  // built-ins, two or more only against the registered commands.
  if (words.size() == 1) {
    if (first == lower(kShowPhysics)) {
      eng::physics().setDrawMode(eng::Physics::DrawMode::Hybrid);
      return "Physics debug enabled";
    }
    if (first == lower(kHidePhysics)) {
      eng::physics().setDrawMode(eng::Physics::DrawMode::Normal);
      return "Physics debug disabled";
    }
    return std::nullopt;
  }
  for (const auto& cmd : customCmds_) {
    if (lower(cmd.name) != first) continue;
    if (!cmd.listener) return std::nullopt;
    auto listener = cmd.listener;  // the listener may register further commands
    // The listener gets the words in the case they were typed, its own name first; only the lookup
    // ignores case.
    return listener(words);
  }
  return std::nullopt;
}

void Console::displayCmds(const std::vector<std::string>& builtIns) {
  addMessage({".:::: Available commands ::::.", std::nullopt});
  for (const auto& name : builtIns) addMessage({"\t* " + name, std::nullopt});
  std::vector<std::string> descriptions;
  // Registered commands are listed by description alone, so the description has to include the
  // name to be typed.
  for (const auto& cmd : customCmds_) descriptions.push_back(cmd.description);
  for (const auto& d : descriptions) addMessage({"\t* " + d, std::nullopt});
}

void Console::submit(const std::string& text) {
  std::optional<std::string> result;
  try {
    result = parseCmd(text);
  } catch (const std::exception& e) {
    // A registered command that fails is answered like any other, never taken down the game.
    addMessage({"Error: command \"" + text + "\" failed: " + e.what(), std::nullopt});
    return;
  }
  if (result) {
    addMessage({*result, std::nullopt});
    return;
  }
  addMessage({"Error: Unknown command \"" + text + "\"", std::nullopt});
  // An empty line serves as a spacer: without a source it is 14 high and moves the list on by 15.
  addMessage({"", std::nullopt});
  displayCmds({kShowPhysics, kHidePhysics});
}

void Console::show() {
  toFront();
  // Stops an opposite fade still under way, which would otherwise pull alpha the other way.
  eng::transition().cancel(this);
  eng::transition().to(shared_from_this(), eng::TweenOptions::over(300, eng::easing::outQuad).set(eng::TweenProp::alpha, 1));
}

// Only fades the console out; the tick and the log mirror go on, so lines logged meanwhile are
// still added and expire as usual.
void Console::hide() {
  eng::transition().cancel(this);
  eng::transition().to(shared_from_this(), eng::TweenOptions::over(300, eng::easing::outQuad).set(eng::TweenProp::alpha, 0));
}

}  // namespace tiptoe
