#pragma once
#include <functional>
#include <string>

namespace eng {

// Plain log lines: printed to stdout and passed to every sink (console mirror, test driver).
void log(const std::string& line);
using LogSink = std::function<void(const std::string&)>;
int addLogSink(LogSink sink);
void removeLogSink(int id);
// Silences stdout (sinks still hear every line); for noisy tests.
void setLogEcho(bool on);

}  // namespace eng
