/*
 * Plays a parsed list of steps against a host: it injects input, advances frames, and checks
 * scenes, log lines and memory. Steps run strictly in order and the first failure ends the run
 * with a message that names the script line. Two things carry over between steps, the log mark
 * that limits log searches and the memory readings kept by label. Time moves only when a step
 * makes the host advance, so input sent without a following wait may not have taken effect yet.
 */
#include "Runner.h"

#include <algorithm>
#include <map>

#include "Soak.h"

namespace driver {
namespace {

// Lines from `from` on (the last "log mark").
bool anyLineContains(const std::vector<std::string>& lines, size_t from, const std::string& text) {
  // An iterator beyond the end would be undefined, so a mark past the last line searches nothing.
  if (from > lines.size()) from = lines.size();
  return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace

// Returns an empty string on success, otherwise the first failure. The log is held by reference
// and searched afresh by each check, so lines added while the host steps are seen. The arguments
// are indexed directly, so a step must come with those its operation needs.
std::string runSteps(const std::vector<Step>& steps, Host& host, const std::vector<std::string>& logLines) {
  // Zero makes the whole log count until the first mark-log step.
  size_t mark = 0;
  std::map<std::string, long> measured;  // kB at each "memory <label>"
  for (const Step& s : steps) {
    auto fail = [&](const std::string& why) { return "line " + std::to_string(s.line) + ": " + why; };
    if (s.op == "docs") continue;
    if (s.op == "wait") {
      if (s.ms) {
        // The small margin absorbs rounding in the summed clock. Waiting 100 from 500, a clock at
        // 599.9999999 counts as arrived instead of costing another frame.
        double until = host.now() + s.number - 1e-6;
        while (host.now() < until) host.step();
      } else {
        for (int i = 0; i < static_cast<int>(s.number); ++i) host.step();
      }
    } else if (s.op == "key") {
      host.key(s.args[0], s.args[1]);
    } else if (s.op == "press") {
      host.key("down", s.args[0]);
      for (int i = 0; i < static_cast<int>(s.number); ++i) host.step();
      host.key("up", s.args[0]);
    } else if (s.op == "touch") {
      host.touch(s.args[0], static_cast<float>(s.number), static_cast<float>(s.number2));
    } else if (s.op == "tap") {
      host.touch("began", static_cast<float>(s.number), static_cast<float>(s.number2));
      // The frame between the two phases lets the press be seen before the release. None follows
      // the release, so its effects may need a wait.
      host.step();
      host.touch("ended", static_cast<float>(s.number), static_cast<float>(s.number2));
    } else if (s.op == "type") {
      if (!host.text) return fail("this driver cannot type");
      if (!host.text(s.args[0])) return fail("no text field has the keyboard focus");
    } else if (s.op == "draw") {
      // A host without this hook skips the step, unlike typing or entering scenes, which fail.
      if (host.drawing) host.drawing(s.args[0] == "on");
    } else if (s.op == "screenshot") {
      if (!host.screenshot(s.args[0])) return fail("screenshot failed: " + s.args[0]);
    } else if (s.op == "expect-scene") {
      std::string cur = host.sceneName();
      if (cur != s.args[0]) return fail("expected scene " + s.args[0] + ", current is " + (cur.empty() ? "(none)" : cur));
    } else if (s.op == "expect-log") {
      if (!anyLineContains(logLines, mark, s.args[0])) return fail("no log line contains \"" + s.args[0] + "\"");
    } else if (s.op == "expect-nolog") {
      // Covers only what has been logged since the mark up to this moment, so a wait belongs
      // before it.
      if (anyLineContains(logLines, mark, s.args[0])) return fail("a log line contains \"" + s.args[0] + "\"");
    } else if (s.op == "mark-log") {
      mark = logLines.size();
    } else if (s.op == "wait-scene") {
      int n = 0;
      while (host.sceneName() != s.args[0]) {
        // The scene is tested before each frame and once after the last. A limit of 3 allows three
        // frames and four looks; a limit of 0 looks once without stepping.
        if (n++ >= s.number2) return fail("scene " + s.args[0] + " not reached in " + std::to_string(static_cast<int>(s.number2)) + " frames, current is " + host.sceneName());
        host.step();
      }
    } else if (s.op == "scene") {
      if (!host.enterScene) return fail("this driver cannot enter scenes");
      std::string why = host.enterScene(s.args[0], s.args[1]);
      if (!why.empty()) return fail(why);
    } else if (s.op == "soak") {
      auto report = runSoak(host, static_cast<int>(s.number), static_cast<uint64_t>(s.number2), logLines);
      // Reported before the fault is looked at, so a failing soak leaves its summary too.
      if (host.report) host.report(report.line());
      if (!report.fault.empty())
        return fail("soak seed " + std::to_string(report.seed) + ", frame " + std::to_string(report.faultFrame) +
                    ": " + report.fault);
    } else if (s.op == "memory") {
      if (!host.residentKb) return fail("this driver cannot measure memory");
      const long kb = host.residentKb();
      // Measuring again under the same label replaces the reading, and later growth counts from
      // the new one.
      measured[s.args[0]] = kb;
      std::string line = "memory: " + (s.args[0].empty() ? std::string() : s.args[0] + " ") +
                         std::to_string(kb) + " kB";
      if (host.report) host.report(line);
    } else if (s.op == "expect-memory") {
      if (!host.residentKb) return fail("this driver cannot measure memory");
      auto at = measured.find(s.args[0]);
      if (at == measured.end()) return fail("no memory " + s.args[0] + " before");
      const long grown = host.residentKb() - at->second;
      // Growth equal to the limit passes: from 50000 kB with 600 allowed, 50600 is accepted and
      // 50601 fails. Memory that shrank gives a negative growth and passes.
      if (grown > static_cast<long>(s.number))
        return fail("memory grew by " + std::to_string(grown) + " kB since " + s.args[0] + ", more than " +
                    std::to_string(static_cast<long>(s.number)) + " kB");
    } else if (s.op == "wait-log") {
      int n = 0;
      // Counts frames as wait-scene does, and a matching line already logged since the mark ends
      // the wait at once.
      while (!anyLineContains(logLines, mark, s.args[0])) {
        if (n++ >= s.number2) return fail("no log line contains \"" + s.args[0] + "\" after " + std::to_string(static_cast<int>(s.number2)) + " frames");
        host.step();
      }
    } else {
      return fail("unknown step " + s.op);
    }
  }
  return "";
}

}  // namespace driver
