/*
 * Writes each line to stdout unless echo is off, then hands it to the sinks in order of id. Both
 * kinds of sink share one map and one id counter, so removeLogSink() serves either.
 */
#include "core/Log.h"

#include <cstdio>
#include <map>
#include <variant>

namespace eng {
namespace {
using AnySink = std::variant<LogSink, SourceLogSink>;
std::map<int, AnySink>& sinks() {
  // Built on first use, so static initialisers in other files can register sinks.
  static std::map<int, AnySink> s;
  return s;
}
int nextSink = 1;
bool echo = true;
}  // namespace

std::string logSourceName(const char* file) {
  std::string f = file ? file : "";
  if (f.empty()) return "?";
#ifdef TIPTOE_SOURCE_DIR
  const std::string root = std::string(TIPTOE_SOURCE_DIR) + "/";
  if (f.compare(0, root.size(), root) == 0) f.erase(0, root.size());
#endif
  auto slash = f.find_last_of('/');
  auto dot = f.find_last_of('.');
  // Only a dot after the last slash starts an extension: "ui/Box.cpp" gives "ui/Box", while
  // "a.b/Box" stays whole.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) f.erase(dot);
  return f.empty() ? "?" : f;
}

void log(const std::string& line, const char* sourceFile) {
  if (echo) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  // A copy, so a sink may add or remove sinks while it is being called.
  auto snapshot = sinks();
  std::string source;
  for (auto& [id, s] : snapshot) {
    if (auto* plain = std::get_if<LogSink>(&s)) {
      (*plain)(line);
      continue;
    }
    // Worked out at most once per line, and only if some sink wants it.
    if (source.empty()) source = logSourceName(sourceFile);
    std::get<SourceLogSink>(s)(line, source);
  }
}

int addLogSink(LogSink sink) {
  sinks()[nextSink] = std::move(sink);
  return nextSink++;
}

int addSourceLogSink(SourceLogSink sink) {
  sinks()[nextSink] = std::move(sink);
  return nextSink++;
}

void removeLogSink(int id) { sinks().erase(id); }
void setLogEcho(bool on) { echo = on; }

}  // namespace eng
