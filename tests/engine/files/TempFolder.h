#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Log.h"

// A fresh folder under the system temp folder, removed at the end of the test.
struct TempFolder {
  std::filesystem::path dir;
  explicit TempFolder(const std::string& tag = "files") {
    dir = std::filesystem::temp_directory_path() /
          ("tiptoe-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string str() const { return dir.string(); }
  static int& counter() {
    static int n = 0;
    return n;
  }
};

// Collects log lines while alive.
struct LogCapture {
  std::vector<std::string> lines;
  int id;
  LogCapture() { id = eng::addLogSink([this](const std::string& l) { lines.push_back(l); }); }
  ~LogCapture() { eng::removeLogSink(id); }
};
