/*
 * Keeps a fixed table of particle descriptions as JSON and hands out copies with a caller's keys
 * laid over them. The table is built on first use and both public functions read it through the
 * same accessor, so a change made to a returned description never reaches the table.
 */
#include "particles/ParticlePresets.h"

#include <map>

#include "core/Log.h"

namespace eng {
namespace {

const std::map<std::string, nlohmann::json>& presets() {
  static const std::map<std::string, nlohmann::json> all = {
      {"flame",
       {{"title", "flame"}, {"maxParticles", 200}, {"radius", 12}, {"angle", 90}, {"angleVariance", 25},
        {"speed", 40}, {"speedVariance", 15}, {"gravityy", 20}, {"startParticleSize", 48},
        {"startParticleSizeVariance", 8}, {"fadeInTime", 100}, {"holdTime", 200}, {"fadeOutTime", 400},
        {"growthX", 0.6}, {"growthY", 0.6}, {"rotationStart", 0}, {"rotationStartVariance", 180},
        {"rotationEnd", 0}, {"rotationEndVariance", 180}, {"emissionRate", 30},
        {"colors", {{1, 0.6, 0.1}, {1, 0.4, 0.05}, {1, 0.8, 0.2}}}, {"blend", "add"}}},
      {"smoke",
       {{"title", "smoke"}, {"maxParticles", 100}, {"radius", 6}, {"angle", 90}, {"angleVariance", 15},
        {"speed", 25}, {"speedVariance", 10}, {"startParticleSize", 32}, {"finishParticleSize", 80},
        {"fadeInTime", 300}, {"holdTime", 400}, {"fadeOutTime", 1300}, {"emissionRate", 10},
        {"colors", {{0.5, 0.5, 0.5, 0.6}, {0.4, 0.4, 0.4, 0.6}}}, {"blend", "normal"}}},
      {"sparkle",
       {{"title", "sparkle"}, {"maxParticles", 60}, {"radius", 20}, {"speed", 8}, {"angleVariance", 180},
        {"startParticleSize", 10}, {"finishParticleSize", 2}, {"fadeInTime", 150}, {"holdTime", 100},
        {"fadeOutTime", 350}, {"emissionRate", 20}, {"colors", {{1, 1, 1}, {1, 1, 0.8}}}, {"blend", "add"}}},
  };
  return all;
}

}  // namespace

nlohmann::json particlePreset(const std::string& name, const nlohmann::json& overrides) {
  auto it = presets().find(name);
  nlohmann::json out = nlohmann::json::object();
  if (it == presets().end()) log("no particle preset \"" + name + "\"");
  else out = it->second;
  // The merge is shallow: an override replaces the whole value of its key. Overriding "colors" of
  // "flame" with one colour leaves one colour, not four. Anything that is not an object, null
  // included, changes nothing.
  if (overrides.is_object())
    for (auto o = overrides.begin(); o != overrides.end(); ++o) out[o.key()] = o.value();
  return out;
}

std::vector<std::string> particlePresetNames() {
  std::vector<std::string> names;
  // The map iterates in key order, so the names come out sorted: flame, smoke, sparkle.
  for (const auto& [k, v] : presets()) names.push_back(k);
  return names;
}

}  // namespace eng
