#include "Script.h"

#include <climits>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

namespace driver {
namespace {

// Every byte the word splitting below counts as a space, so a trimmed line has a first word.
constexpr const char* kSpaces = " \t\r\v\f";

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(kSpaces);
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(kSpaces);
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

// A count of frames (or of milliseconds) the runner can step through: a whole int's worth at
// most, and no "nan" or "inf", which would hang the run or be undefined as an int.
bool toFrames(const std::string& s, double& out) {
  double v = 0;
  if (!toNumber(s, v) || !(v >= 0 && v <= INT_MAX)) return false;
  out = v;
  return true;
}

struct Line {
  int number;
  std::string text;
};

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// Unrolls "repeat <n>" ... "end" blocks (nested ones too), putting the pass number 1..n in
// place of "$i" in the block's lines. Gives false with `error` set on a bad block.
// `openedAt`: the line of the repeat whose block this is, 0 for the whole script.
bool unroll(const std::vector<Line>& lines, size_t& at, int openedAt, std::vector<Line>& out,
            std::string& error) {
  while (at < lines.size()) {
    const Line& l = lines[at++];
    std::istringstream words(l.text);
    std::string first, count, extra;
    words >> first >> count >> extra;
    if (first == "end" && count.empty()) {
      if (openedAt > 0) return true;
      error = "line " + std::to_string(l.number) + ": end without repeat";
      return false;
    }
    if (first != "repeat") {
      out.push_back(l);
      continue;
    }
    double n = 0;
    // Range first: a count past int (or "nan") has no integer to compare with.
    if (!toNumber(count, n) || !(n >= 1 && n <= kMaxScriptSteps) || n != static_cast<int>(n) || !extra.empty()) {
      error = "line " + std::to_string(l.number) + ": bad repeat: " + l.text;
      return false;
    }
    std::vector<Line> body;
    if (!unroll(lines, at, l.number, body, error)) return false;
    // Nested repeats multiply: refuse a block that would unroll past the step limit before
    // building it, instead of running out of memory.
    if (static_cast<double>(body.size()) * n + static_cast<double>(out.size()) > kMaxScriptSteps) {
      error = "line " + std::to_string(l.number) + ": repeat unrolls to more than " +
              std::to_string(kMaxScriptSteps) + " steps";
      return false;
    }
    for (int pass = 1; pass <= static_cast<int>(n); ++pass)
      for (const Line& b : body) out.push_back({b.number, replaceAll(b.text, "$i", std::to_string(pass))});
  }
  if (openedAt > 0) {
    error = "line " + std::to_string(openedAt) + ": repeat without end";
    return false;
  }
  return true;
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
  std::vector<Line> lines;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    lines.push_back({lineNo, line});
  }
  std::vector<Line> steps;
  size_t at = 0;
  if (!unroll(lines, at, 0, steps, r.error)) return r;
  for (const Line& l : steps) {
    lineNo = l.number;
    const std::string& line = l.text;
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
        if (w.size() >= 4 && !toFrames(w[3], s.number2)) return fail("bad frame limit");
      } else {
        size_t sp = text.find_last_of(' ');
        double lim = 0;
        if (sp != std::string::npos && toFrames(text.substr(sp + 1), lim)) {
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
      if (!toFrames(n, s.number)) return fail("bad wait: " + w[1]);
    } else if (op == "key" && w.size() == 3 && (w[1] == "down" || w[1] == "up")) {
      s.op = "key";
      s.args = {w[1], w[2]};
    } else if (op == "press" && (w.size() == 2 || w.size() == 3)) {
      s.op = "press";
      s.args = {w[1]};
      s.number = 1;
      if (w.size() == 3 && !toFrames(w[2], s.number)) return fail("bad frame count");
    } else if (op == "touch" && w.size() == 4 && (w[1] == "began" || w[1] == "moved" || w[1] == "ended")) {
      s.op = "touch";
      s.args = {w[1]};
      if (!toNumber(w[2], s.number) || !toNumber(w[3], s.number2)) return fail("bad coordinates");
    } else if (op == "type" && w.size() >= 2) {
      s.op = "type";
      s.args = {restAfter(line, 1)};
    } else if (op == "tap" && w.size() == 3) {
      s.op = "tap";
      if (!toNumber(w[1], s.number) || !toNumber(w[2], s.number2)) return fail("bad coordinates");
    } else if (op == "soak" && w.size() == 3) {
      s.op = "soak";
      if (!toFrames(w[1], s.number) || !toFrames(w[2], s.number2) || s.number2 != std::floor(s.number2))
        return fail("bad soak: " + restAfter(line, 1));
    } else if (op == "scene" && w.size() >= 2) {
      s.op = "scene";
      std::string params = restAfter(line, 2);
      if (params.empty()) params = "{}";
      // Checked here, so a bad script stops before the game starts.
      auto parsedParams = nlohmann::json::parse(params, nullptr, false, true);
      if (parsedParams.is_discarded() || !parsedParams.is_object()) return fail("bad scene parameters: " + params);
      for (const auto& [key, value] : parsedParams.items())
        if (!value.is_string() && !value.is_boolean() && !value.is_number())
          return fail("scene parameter " + key + " is not a string, number or true/false");
      s.args = {w[1], params};
    } else if (op == "expect" && w.size() == 5 && w[1] == "memory" && w[3] == "within") {
      s.op = "expect-memory";
      s.args = {w[2]};
      if (!toFrames(w[4], s.number)) return fail("bad memory limit: " + w[4]);
    } else if (op == "memory") {
      s.op = "memory";
      s.args = {restAfter(line, 1)};
    } else if (op == "draw" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
      s.op = "draw";
      s.args = {w[1]};
    } else if (op == "screenshot" && w.size() >= 2) {
      s.op = "screenshot";
      s.args = {restAfter(line, 1)};
    } else if (op == "expect" && w.size() >= 4 && w[1] == "no" && w[2] == "log") {
      s.op = "expect-nolog";
      s.args = {restAfter(line, 3)};
    } else if (op == "log" && w.size() == 2 && w[1] == "mark") {
      s.op = "mark-log";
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
