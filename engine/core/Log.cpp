#include "core/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
std::map<int, LogSink>& sinks() {
  static std::map<int, LogSink> s;
  return s;
}
int nextSink = 1;
bool echo = true;
}  // namespace

void log(const std::string& line) {
  if (echo) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  auto snapshot = sinks();
  for (auto& [id, s] : snapshot) s(line);
}

int addLogSink(LogSink sink) {
  sinks()[nextSink] = std::move(sink);
  return nextSink++;
}

void removeLogSink(int id) { sinks().erase(id); }
void setLogEcho(bool on) { echo = on; }

}  // namespace eng
