/*
 * Checks that log sinks get lines only while registered, that source sinks also get the logging
 * file's name, and how that name is cut from a path.
 */
#include "core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, SourceSinksHearWhichFileLoggedAndPlainSinksTheLineAlone) {
  // Echo is a global setting, switched back on below so later tests keep it.
  eng::setLogEcho(false);
  std::vector<std::string> plain, sourced;
  int a = eng::addLogSink([&](const std::string& l) { plain.push_back(l); });
  int b = eng::addSourceLogSink([&](const std::string& l, const std::string& s) { sourced.push_back(s + "|" + l); });
  eng::log("hello");
  eng::removeLogSink(a);
  eng::removeLogSink(b);
  eng::log("after");
  eng::setLogEcho(true);
  EXPECT_EQ(plain, std::vector<std::string>{"hello"});
  EXPECT_EQ(sourced, std::vector<std::string>{"tests/engine/core/LogTest|hello"});
}

TEST(Log, SourceNames) {
  struct Case {
    const char* file;
    std::string name;
  };
  // Paths under the source root lose it and their extension; an empty or null path becomes a
  // question mark.
  const Case cases[] = {
      {TIPTOE_SOURCE_DIR "/sources/ui/AlertBox/AlertBox.cpp", "sources/ui/AlertBox/AlertBox"},
      {TIPTOE_SOURCE_DIR "/engine/core/Log.h", "engine/core/Log"},
      {"/elsewhere/lib.v2/file", "/elsewhere/lib.v2/file"},  // a dot in a folder is no extension
      {"", "?"},
      {nullptr, "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::logSourceName(c.file), c.name) << (c.file ? c.file : "null");
}
