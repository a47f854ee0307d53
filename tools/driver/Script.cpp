#include "Script.h"

#include <sstream>

namespace driver {
namespace {

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool toNumber(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

// The rest of the line after `words` words, for text arguments.
std::string restAfter(const std::string& line, int words) {
  std::istringstream in(line);
  std::string w;
  for (int i = 0; i < words; ++i) in >> w;
  std::string rest;
  std::getline(in, rest);
  return trim(rest);
}

}  // namespace

ParseResult parseScript(const std::string& text) {
  ParseResult r;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    r.error = "line " + std::to_string(lineNo) + ": " + why;
    r.steps.clear();
    return r;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    Step s;
    s.line = lineNo;
    const std::string& op = w[0];
    if (op == "docs" && w.size() >= 2) {
      if (!r.steps.empty()) return fail("docs must come before every other step");
      s.op = "docs";
      s.args = {restAfter(line, 1)};
    } else if (op == "wait" && w.size() >= 3 && (w[1] == "scene" || w[1] == "log")) {
      s.op = "wait-" + w[1];
      s.number2 = 600;
      std::string text = restAfter(line, 2);
      // An optional trailing number is the frame limit (scene names have no spaces).
      if (w[1] == "scene") {
        s.args = {w[2]};
        if (w.size() >= 4 && !toNumber(w[3], s.number2)) return fail("bad frame limit");
      } else {
        size_t sp = text.find_last_of(' ');
        double lim = 0;
        if (sp != std::string::npos && toNumber(text.substr(sp + 1), lim)) {
          s.number2 = lim;
          text = trim(text.substr(0, sp));
        }
        s.args = {text};
      }
    } else if (op == "wait" && w.size() == 2) {
      s.op = "wait";
      std::string n = w[1];
      if (n.size() > 2 && n.substr(n.size() - 2) == "ms") {
        s.ms = true;
        n = n.substr(0, n.size() - 2);
      }
      if (!toNumber(n, s.number) || s.number < 0) return fail("bad wait: " + w[1]);
    } else if (op == "key" && w.size() == 3 && (w[1] == "down" || w[1] == "up")) {
      s.op = "key";
      s.args = {w[1], w[2]};
    } else if (op == "press" && (w.size() == 2 || w.size() == 3)) {
      s.op = "press";
      s.args = {w[1]};
      s.number = 1;
      if (w.size() == 3 && !toNumber(w[2], s.number)) return fail("bad frame count");
    } else if (op == "touch" && w.size() == 4 && (w[1] == "began" || w[1] == "moved" || w[1] == "ended")) {
      s.op = "touch";
      s.args = {w[1]};
      if (!toNumber(w[2], s.number) || !toNumber(w[3], s.number2)) return fail("bad coordinates");
    } else if (op == "tap" && w.size() == 3) {
      s.op = "tap";
      if (!toNumber(w[1], s.number) || !toNumber(w[2], s.number2)) return fail("bad coordinates");
    } else if (op == "screenshot" && w.size() >= 2) {
      s.op = "screenshot";
      s.args = {restAfter(line, 1)};
    } else if (op == "expect" && w.size() >= 3 && (w[1] == "scene" || w[1] == "log")) {
      s.op = "expect-" + w[1];
      s.args = {restAfter(line, 2)};
    } else {
      return fail("unknown step: " + line);
    }
    r.steps.push_back(std::move(s));
  }
  return r;
}

}  // namespace driver
