/*
 * Makes level objects by type name: add registers a maker, and make runs it and applies the
 * placement. Null comes back for an unknown type or a maker that made nothing, so callers must
 * check.
 */
#include "sources/base/WorldObjectFactory.h"

#include "core/Log.h"

namespace tiptoe {

void WorldObjectFactory::add(const std::string& type, Maker maker) {
  if (!maker) return;
  if (has(type)) eng::log("world objects: \"" + type + "\" registered again, replaced");
  makers_[type] = std::move(maker);
}

WorldObjectPtr WorldObjectFactory::make(const Placement& placement) const {
  auto it = makers_.find(placement.type);
  if (it == makers_.end()) {
    eng::log("world objects: unknown type \"" + placement.type + "\"");
    return nullptr;
  }
  WorldObjectPtr obj = it->second(placement);
  if (!obj) {
    eng::log("world objects: \"" + placement.type + "\" made nothing");
    return nullptr;
  }
  obj->x = placement.x;
  obj->y = placement.y;
  // Multiplies, keeping the maker's own scale: 0.5 placed at 2 gives 1. Position is simply
  // overwritten.
  obj->xScale *= placement.scale;
  obj->yScale *= placement.scale;
  if (!placement.id.empty()) obj->name = placement.id;
  return obj;
}

std::vector<std::string> WorldObjectFactory::types() const {
  std::vector<std::string> out;
  for (const auto& [type, maker] : makers_) out.push_back(type);
  return out;
}

}  // namespace tiptoe
