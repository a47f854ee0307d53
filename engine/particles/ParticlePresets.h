#pragma once
// Named emitter presets: each is a description (EmitterConfig keys) that callers take with
// per-key overrides.
//
//   "flame"  a warm, rising, additive puff of soft dots within a radius of 12, continuous.
//            The breaking objects' burst takes it with emissionCount, emissionInterval,
//            particlesPerEmission, fade times, colours, blend and particleScale overridden.
//   "smoke"  slow grey puffs, normal blending.
//   "sparkle" small white twinkles, additive.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// The preset's description with `overrides` merged over it (null: the preset as it is).
// An unknown name logs a line and gives the overrides alone.
nlohmann::json particlePreset(const std::string& name, const nlohmann::json& overrides = nullptr);
std::vector<std::string> particlePresetNames();

}  // namespace eng
