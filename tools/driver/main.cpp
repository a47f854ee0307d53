// tiptoe_driver <script> [--docs DIR] [--dev]: runs the real game headless on the fixed-step clock and
// plays the script's steps against it. Exits 0 when every step passed, 1 with the first
// failure's message otherwise, 2 on a usage or script error. tiptoe_driver --scenes lists the
// scenes the build can make.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Runner.h"
#include "Script.h"
#include "core/Log.h"
#include "input/Input.h"
#include "render/Renderer.h"
#include "scene/SceneManager.h"
#include "sources/Game.h"
#include "sources/scenes/SceneTable.h"
#include "sources/ui/PanelController/Controller.h"
#include "sources/ui/minigames/MiniGame.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::cerr << "usage: tiptoe_driver <script> [--docs DIR] [--dev] | tiptoe_driver --scenes\n";
  return 2;
}

// A fresh, empty folder under the system's temporary folder; removed when the run ends.
struct TempFolder {
  fs::path path;
  TempFolder() {
    std::random_device rd;
    for (int i = 0; i < 100 && path.empty(); ++i) {
      fs::path p = fs::temp_directory_path() / ("tiptoe-driver-" + std::to_string(rd()));
      std::error_code ec;
      if (fs::create_directory(p, ec)) path = p;
    }
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

// The process's resident set, from /proc/self/statm (its second field, in pages).
long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return -1;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

// The scenes this build can make, one a line with the level-menu tile that starts there (0
// for none), for the long runs that go through every scene.
int listScenes() {
  for (const auto& row : tiptoe::scenes::sceneTable())
    if (row.factory) std::cout << row.name << " " << row.menuTile << "\n";
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--scenes") return listScenes();
  std::string scriptPath, docsArg;
  bool developer = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--docs" && i + 1 < argc) docsArg = argv[++i];
    else if (a == tiptoe::kDeveloperSwitch) developer = true;
    else if (scriptPath.empty() && a.rfind("--", 0) != 0) scriptPath = a;
    else return usage();
  }
  if (scriptPath.empty()) return usage();

  std::ifstream in(scriptPath);
  if (!in) {
    std::cerr << "tiptoe_driver: cannot read " << scriptPath << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  driver::ParseResult parsed = driver::parseScript(text.str());
  if (!parsed.error.empty()) {
    std::cerr << scriptPath << ": " << parsed.error << "\n";
    return 2;
  }

  // The documents folder: --docs wins over the script's "docs" step; neither gives a fresh one.
  std::string docs = docsArg;
  for (const auto& s : parsed.steps)
    if (s.op == "docs" && docs.empty() && !s.args.empty()) docs = s.args[0];
  TempFolder temp;
  if (docs.empty()) {
    if (temp.path.empty()) {
      std::cerr << "tiptoe_driver: no temporary folder\n";
      return 2;
    }
    docs = temp.path.string();
  } else {
    std::error_code ec;
    fs::create_directories(docs, ec);
    if (ec) {
      std::cerr << "tiptoe_driver: cannot make documents folder " << docs << ": " << ec.message() << "\n";
      return 2;
    }
  }

  std::vector<std::string> logLines;
  eng::setLogEcho(false);
  int sink = eng::addLogSink([&](const std::string& line) { logLines.push_back(line); });

  std::string failure;
  {
    eng::EngineConfig config = eng::EngineConfig::forTests();
    config.documentsDir = docs;
    tiptoe::Game game(config, developer);
    eng::Engine& engine = game.engine();

    driver::Host host;
    host.step = [&] { game.step(); };
    host.now = [&] { return engine.now(); };
    host.sceneName = [] { return eng::composer().currentName(); };
    host.key = [](const std::string& phase, const std::string& key) { eng::input().injectKey(phase, key); };
    host.touch = [](const std::string& phase, float x, float y) { eng::input().injectTouch(phase, 0, x, y); };
    host.screenshot = [](const std::string& path) {
      std::error_code ec;
      fs::path parent = fs::path(path).parent_path();
      if (!parent.empty()) fs::create_directories(parent, ec);
      return eng::renderer().screenshot(path);
    };
    host.drawing = [](bool on) { eng::renderer().setDrawing(on); };
    host.text = [](const std::string& utf8) { return eng::input().injectText(utf8); };
    host.finger = [](const std::string& phase, int id, float x, float y) {
      eng::input().injectTouch(phase, id, x, y);
    };
    host.window = [](const std::string& event) { eng::input().injectWindow(event); };
    host.residentKb = [] { return residentKb(); };
    host.report = [](const std::string& line) { std::cout << line << std::endl; };
    host.panels = [] {
      // A mini-game is opened from play, so it sits under any modal panel shown over it.
      std::string stack = tiptoe::MiniGame::openNow() ? "minigame" : "";
      for (const auto& panel : tiptoe::panelStack().entries)
        if (panel) stack += (stack.empty() ? "" : ">") + std::string(panel->panelName());
      return stack;
    };
    host.enterScene = [](const std::string& name, const std::string& paramsJson) -> std::string {
      // Numbers reach the scene as float, as the scenes read their positions.
      eng::SceneOptions go;
      const nlohmann::json params = nlohmann::json::parse(paramsJson);
      for (const auto& [key, value] : params.items()) {
        if (value.is_string()) go.params[key] = value.get<std::string>();
        else if (value.is_boolean()) go.params[key] = value.get<bool>();
        else go.params[key] = value.get<float>();
      }
      if (!eng::composer().gotoScene(name, go)) return "cannot enter scene " + name;
      return "";
    };
    failure = driver::runSteps(parsed.steps, host, logLines);
  }
  eng::removeLogSink(sink);

  if (!failure.empty()) {
    std::cerr << scriptPath << ": " << failure << "\n";
    std::cerr << "last log lines:\n";
    size_t from = logLines.size() > 15 ? logLines.size() - 15 : 0;
    for (size_t i = from; i < logLines.size(); ++i) std::cerr << "  " << logLines[i] << "\n";
    return 1;
  }
  std::cout << scriptPath << ": passed\n";
  return 0;
}
