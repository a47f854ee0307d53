#pragma once
// World objects by type name, so a level scene can be a table of placements plus its script
// hooks:
//
//   worldObjects().add("FlowerPot", [](const Placement& p) { return FlowerPot::create(p.scale); });
//   scene.place({{"FlowerPot", 120, 210}, {"Key", 300, 200, 0.5}}, layer);
//
// Each object module registers its maker once (at start-up, or before the first scene that
// places it); a type registered again replaces the earlier maker, with a log line.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

struct Placement {
  std::string type;
  float x = 0, y = 0;
  float scale = 1;
  nlohmann::json args = nlohmann::json::object();  // the object's own arguments
  std::string id = {};                             // a name the scene's hooks find it by
};

class WorldObjectFactory {
 public:
  WorldObjectFactory() = default;
  explicit WorldObjectFactory(eng::Engine&) {}

  using Maker = std::function<WorldObjectPtr(const Placement&)>;

  void add(const std::string& type, Maker maker);
  bool has(const std::string& type) const { return makers_.count(type) != 0; }
  // The object the maker builds, placed at the placement's x and y and scaled by its scale;
  // null for an unknown type or a maker that built nothing (with a log line).
  WorldObjectPtr make(const Placement& placement) const;
  std::vector<std::string> types() const;

 private:
  std::map<std::string, Maker> makers_;
};

inline WorldObjectFactory& worldObjects() { return eng::Engine::current().service<WorldObjectFactory>(); }

}  // namespace tiptoe
