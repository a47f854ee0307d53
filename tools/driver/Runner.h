#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Script.h"

namespace driver {

// What the runner needs of the running game.
struct Host {
  std::function<void()> step;  // one frame
  std::function<double()> now;  // game clock, ms
  std::function<std::string()> sceneName;
  std::function<void(const std::string& phase, const std::string& key)> key;
  std::function<void(const std::string& phase, float x, float y)> touch;
  std::function<bool(const std::string& path)> screenshot;
  std::function<void(bool on)> drawing;  // whether the frames draw
  // Optional: a touch of finger `id` (0 is the one `touch` plays); soaks use a second finger.
  std::function<void(const std::string& phase, int id, float x, float y)> finger;
  // Optional: goes to a scene with its entry parameters (a JSON object of strings, numbers and
  // true/false); gives what went wrong, empty on success.
  std::function<std::string(const std::string& name, const std::string& paramsJson)> enterScene;
  // Optional: a window event ("focusLost", "focusGained", "minimized", "restored").
  std::function<void(const std::string& event)> window;
  // Optional: text typed on the keyboard (into the focused text field); false when none listens.
  std::function<bool(const std::string& utf8)> text;
  // Optional: the resident memory of the game's process, in kB.
  std::function<long()> residentKb;
  // Optional: the open modal panels, bottom first, joined by ">" ("pause>alert"), empty when none.
  std::function<std::string()> panels;
  // Optional: where a soak's report line goes.
  std::function<void(const std::string& line)> report;
};

// Runs the steps ("docs" is the caller's business and skipped here). Returns an empty string
// on success, else "line N: <what failed>". `logLines` is read live: the host appends to it.
std::string runSteps(const std::vector<Step>& steps, Host& host, const std::vector<std::string>& logLines);

}  // namespace driver
