#pragma once
#include <functional>
#include <string>

namespace eng {

// Plain log lines: printed to stdout and passed to every sink (console mirror, test driver).
// The calling file comes along for the sinks that want to know who logged (__builtin_FILE,
// which both compilers evaluate at the call).
void log(const std::string& line, const char* sourceFile = __builtin_FILE());
using LogSink = std::function<void(const std::string&)>;
int addLogSink(LogSink sink);
void removeLogSink(int id);
// A sink that also hears the source that logged the line: its file under the source tree,
// without the extension ("sources/ui/AlertBox/AlertBox"); "?" when that cannot be told.
using SourceLogSink = std::function<void(const std::string& line, const std::string& source)>;
int addSourceLogSink(SourceLogSink sink);
// Silences stdout (sinks still hear every line); for noisy tests.
void setLogEcho(bool on);

// The source name of a file path, as a SourceLogSink hears it.
std::string logSourceName(const char* file);

}  // namespace eng
