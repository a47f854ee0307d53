/*
 * Turns a JSON object into an EmitterConfig. The small readers look up one key each and fall back
 * to the caller's default when it is absent or has another type, so one bad value does not spoil
 * the rest. fromJson then applies limits and converts the burst times from milliseconds to
 * seconds. Order matters there: "blend" replaces the material built from the GL factors, and the
 * fade keys replace the lifespan read earlier.
 */
#include "particles/EmitterConfig.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

float num(const nlohmann::json& j, const char* key, float def) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : def;
}

// A whole number: values past int (a float of them is infinite) are clamped before the cast,
// which would be undefined for them.
int whole(const nlohmann::json& j, const char* key, int def) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return def;
  double v = it->get<double>();
  // std::clamp passes NaN through, and casting NaN to int is undefined.
  if (std::isnan(v)) return def;
  // The cast drops the fraction: 2.9 gives 2, and 1e12 gives INT_MAX.
  return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// A GL blend factor; a number no factor can be keeps the default.
uint32_t factor(const nlohmann::json& j, const char* key, uint32_t def) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return def;
  double v = it->get<double>();
  // NaN fails both comparisons, so it too ends at the default.
  return v >= 0 && v <= static_cast<double>(UINT32_MAX) ? static_cast<uint32_t>(v) : def;
}

// Each channel falls back on its own: with only "startColorRed" given, green, blue and alpha stay
// as in def.
Color colour(const nlohmann::json& j, const std::string& prefix, Color def) {
  return {num(j, (prefix + "Red").c_str(), def.r), num(j, (prefix + "Green").c_str(), def.g),
          num(j, (prefix + "Blue").c_str(), def.b), num(j, (prefix + "Alpha").c_str(), def.a)};
}

// Source 1 is treated like 770, so 770/1 and 1/1 both become Add, and 1/771 becomes Normal. Other
// pairs keep their numbers as Custom.
Material blendOf(uint32_t src, uint32_t dst) {
  Material m;
  if (dst == 1 && (src == 770 || src == 1)) m.blend = BlendMode::Add;
  else if (dst == 771 && (src == 770 || src == 1)) m.blend = BlendMode::Normal;
  else {
    m.blend = BlendMode::Custom;
    m.factors = {src, dst, src, dst};
  }
  return m;
}

}  // namespace

EmitterConfig EmitterConfig::fromJson(const nlohmann::json& j) {
  EmitterConfig c;
  if (!j.is_object()) return c;
  if (auto it = j.find("title"); it != j.end() && it->is_string()) c.title = it->get<std::string>();
  if (auto it = j.find("textureFileName"); it != j.end() && it->is_string()) c.textureFileName = it->get<std::string>();
  // With 0 the emitter creates no particles, since it compares the live count with this before
  // each one.
  c.maxParticles = std::clamp(whole(j, "maxParticles", 100), 0, 100000);
  c.lifespan = std::max(0.f, num(j, "particleLifespan", 1));
  c.lifespanVariance = num(j, "particleLifespanVariance", 0);
  c.angle = num(j, "angle", 0);
  c.angleVariance = num(j, "angleVariance", 0);
  c.speed = num(j, "speed", 0);
  c.speedVariance = num(j, "speedVariance", 0);
  c.gravityX = num(j, "gravityx", 0);
  c.gravityY = num(j, "gravityy", 0);
  c.radialAccel = num(j, "radialAcceleration", 0);
  c.radialAccelVariance = num(j, "radialAccelVariance", 0);
  c.tangentialAccel = num(j, "tangentialAcceleration", 0);
  c.tangentialAccelVariance = num(j, "tangentialAccelVariance", 0);
  c.startSize = num(j, "startParticleSize", 16);
  c.startSizeVariance = num(j, "startParticleSizeVariance", 0);
  c.finishSize = num(j, "finishParticleSize", -1);
  c.finishSizeVariance = num(j, "finishParticleSizeVariance", 0);
  c.rotationStart = num(j, "rotationStart", 0);
  c.rotationStartVariance = num(j, "rotationStartVariance", 0);
  c.rotationEnd = num(j, "rotationEnd", 0);
  c.rotationEndVariance = num(j, "rotationEndVariance", 0);
  c.startColor = colour(j, "startColor", c.startColor);
  c.startColorVariance = colour(j, "startColorVariance", c.startColorVariance);
  c.finishColor = colour(j, "finishColor", c.finishColor);
  c.finishColorVariance = colour(j, "finishColorVariance", c.finishColorVariance);
  c.sourceVarianceX = num(j, "sourcePositionVariancex", 0);
  c.sourceVarianceY = num(j, "sourcePositionVariancey", 0);
  c.duration = num(j, "duration", -1);
  c.emissionRate = num(j, "emissionRate", -1);
  c.material = blendOf(factor(j, "blendFuncSource", 770), factor(j, "blendFuncDestination", 771));
  // Starting from a fresh Material also drops custom factors. A string other than the two additive
  // names means normal.
  if (auto it = j.find("blend"); it != j.end() && it->is_string()) {
    c.material = Material{};
    c.material.blend = *it == "add" || *it == "additive" ? BlendMode::Add : BlendMode::Normal;
  }
  c.particleScale = num(j, "particleScale", 1);
  c.radius = std::max(0.f, num(j, "radius", 0));
  // 0 is not continuous: the emitter then stops at its first update without emitting.
  c.emissionCount = whole(j, "emissionCount", -1);
  c.emissionInterval = std::max(0.f, num(j, "emissionInterval", 0)) / 1000;
  c.particlesPerEmission = std::max(0, whole(j, "particlesPerEmission", 1));
  // Presence alone counts, even with a value of 0.
  c.fades = j.contains("fadeInTime") || j.contains("holdTime") || j.contains("fadeOutTime");
  c.fadeIn = std::max(0.f, num(j, "fadeInTime", 0)) / 1000;
  c.hold = std::max(0.f, num(j, "holdTime", 0)) / 1000;
  c.fadeOut = std::max(0.f, num(j, "fadeOutTime", 0)) / 1000;
  // Fades of 100, 300 and 200 ms give a life of 0.6 s. Variance is zeroed so that life ends
  // exactly where the fade-out does.
  if (c.fades) {
    c.lifespan = c.fadeIn + c.hold + c.fadeOut;
    c.lifespanVariance = 0;
  }
  if (auto it = j.find("colors"); it != j.end() && it->is_array()) {
    for (const auto& e : *it) {
      if (!e.is_array() || e.size() < 3) continue;
      // A missing or non-numeric channel becomes 1, so [1, 0.5, 0] is opaque.
      auto at = [&](size_t i, float d) { return i < e.size() && e[i].is_number() ? e[i].get<float>() : d; };
      c.colors.push_back({at(0, 1), at(1, 1), at(2, 1), at(3, 1)});
    }
  }
  c.growthX = num(j, "growthX", 0);
  c.growthY = num(j, "growthY", 0);
  return c;
}

}  // namespace eng
