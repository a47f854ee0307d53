/*
 * Registers the developer console's open, timer and display commands and puts up the console that
 * takes them. installDevTools() makes the console only when the settings ask for it, then hands it
 * to addDevCommands(), which binds each name to a handler. A handler gets the typed words, the
 * command's own name first, and returns its answer as text, or the usage text when the words don't
 * fit. The timer handler alone keeps state between calls: a weak reference to the running
 * countdown.
 */
#include "sources/ui/Debug/DevTools.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/Log.h"
#include "sources/other/GameManager.h"
#include "sources/sharedData.h"
#include "sources/ui/CheatMenu/Panel.h"
#include "sources/ui/Debug/Console/Panel.h"
#include "sources/ui/Display/Display.h"
#include "sources/ui/SettingsPanel/Panel.h"
#include "sources/ui/TestMenu/Panel.h"
#include "sources/ui/Timer/Timer.h"

namespace tiptoe {

namespace {

// In seconds, one day; 86400 itself is still accepted.
constexpr double kLongestCountdown = 24 * 3600;

// A plain decimal number and nothing else ("12", "2.5"); nullopt otherwise.
std::optional<double> number(const std::string& word) {
  if (word.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(word.c_str(), &end);
  // The end pointer catches trailing characters, so "12s" fails at the s; errno catches overflow,
  // and isfinite() the words inf and nan, which strtod accepts.
  if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::string> openMenu(const Console::Words& w) {
  const char* usage = "Usage: open cheats|sounds|settings";
  if (w.size() != 2) return usage;
  const auto& m = eng::display();
  const float cx = m.centerX(), cy = m.centerY();
  if (w[1] == "cheats") {
    CheatMenu::create(nullptr, cx, cy)->show();
    return "Cheat menu opened";
  }
  if (w[1] == "sounds") {
    TestMenu::create(nullptr, cx, cy)->show();
    return "Sound test opened";
  }
  if (w[1] == "settings") {
    SettingsPanel::create(nullptr, cx, cy)->show({});
    return "Settings panel opened";
  }
  return usage;
}

// One countdown at a time per console: a new one replaces the last.
std::optional<std::string> countdown(std::weak_ptr<CountdownTimer>& current, const Console::Words& w) {
  const char* usage = "Usage: timer <seconds> | timer stop";
  if (w.size() != 2) return usage;
  auto stopCurrent = [&current] {
    if (auto t = current.lock(); t && !t->removed()) t->removeSelf();
    current.reset();
  };
  if (w[1] == "stop") {
    stopCurrent();
    return "Timer stopped";
  }
  auto seconds = number(w[1]);
  if (!seconds || *seconds <= 0 || *seconds > kLongestCountdown) return usage;
  // The old countdown stops only after the new time has passed its checks, so a mistyped command
  // leaves it running.
  stopCurrent();
  const auto& m = eng::display();
  auto t = CountdownTimer::create(m.screenOriginX + 10, m.screenOriginY + 60, 1, *seconds);
  t->timeIsUp = [](CountdownTimer& timer) {
    eng::log("timer: time is up");
    timer.pulse(1.3f, 300);
  };
  t->start();
  current = t;
  char text[64];
  std::snprintf(text, sizeof text, "Timer started: %.2f s", *seconds);
  return std::string(text);
}

std::optional<std::string> metrics(const Console::Words& w) {
  if (w.size() != 2 || w[1] != "metrics") return "Usage: display metrics";
  devtools::DisplayParams p = devtools::getDisplayParams();
  char text[160];
  std::snprintf(text, sizeof text, "%gx%g from (%g, %g), centre (%g, %g), centerXY %.2f", p.width, p.height,
                p.originX, p.originY, p.centerX, p.centerY, p.centerXY);
  return std::string(text);
}

}  // namespace

void addDevCommands(Console& console) {
  console.addCustomCommand("open", openMenu, "open cheats|sounds|settings: a developer menu");
  // The handler holds this slot through a shared pointer, so copies of it see the same countdown,
  // while a second console gets a slot of its own.
  auto current = std::make_shared<std::weak_ptr<CountdownTimer>>();
  console.addCustomCommand(
      "timer", [current](const Console::Words& w) { return countdown(*current, w); }, "timer <seconds>|stop: a countdown label");
  console.addCustomCommand("display", metrics, "display metrics: the visible area");
}

std::shared_ptr<Console> installDevTools() {
  auto& gm = sharedData().gameManager;
  // Without a game manager there are no settings to read, so no console either.
  if (!gm || !gm->loadSettings().showConsole) return nullptr;
  const auto& m = eng::display();
  auto console = Console::create(nullptr, m.centerX(), m.screenOriginY + 40);
  addDevCommands(*console);
  return console;
}

}  // namespace tiptoe
