#pragma once
// What an emitter emits, read from a JSON object. Times in the common emitter keys are in
// seconds, those of the burst keys in milliseconds. Angles are in degrees counter-clockwise
// from the +x axis and gravity y is positive upward, as the common format has them; the
// emitter turns both into the display's downward y.
//
// Common emitter keys ("...Variance" keys spread a value evenly by plus or minus that much):
//   textureFileName          picture of one particle (resource path); empty: a soft round dot
//   maxParticles             most particles alive at once (default 100)
//   particleLifespan(+Variance)          seconds (default 1)
//   angle(+Variance)                     emission direction, degrees
//   speed(+Variance)                     units per second
//   gravityx, gravityy                   units per second squared
//   radialAcceleration(radialAccelVariance), tangentialAcceleration(tangentialAccelVariance)
//   startParticleSize(+Variance), finishParticleSize(+Variance)   units; finish -1: as start
//   rotationStart(+Variance), rotationEnd(+Variance)              degrees
//   startColorRed/Green/Blue/Alpha (+startColorVarianceRed/...), likewise finishColor...: 0..1
//   sourcePositionVariancex, sourcePositionVariancey              spawn spread, units
//   duration                 seconds of emission; -1 forever (default -1)
//   emissionRate             particles per second (default maxParticles / particleLifespan)
//   blendFuncSource, blendFuncDestination   GL factors (770/1 additive, 770/771 normal)
// Burst and preset keys:
//   title                    name of the emitter (logs, tests)
//   particleScale            scale of every particle's size (default 1)
//   radius                   spawn anywhere within this distance of the origin (default 0)
//   emissionCount            number of emissions; -1 continuous at emissionRate (default -1)
//   emissionInterval         ms between emissions (default 0)
//   particlesPerEmission     particles per emission (default 1)
//   fadeInTime, holdTime, fadeOutTime   ms; when any is set the particle lives their sum
//                            and its alpha rises, holds and falls over them
//   colors                   list of [r, g, b] (or [r, g, b, a]): each particle takes one at
//                            random as its start and finish colour
//   blend                    "add" or "normal" (overrides the GL factors)
//   growthX, growthY         change of a particle's horizontal / vertical scale per second
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Draw.h"
#include "core/Math.h"

namespace eng {

struct EmitterConfig {
  std::string title;
  std::string textureFileName;
  int maxParticles = 100;
  float lifespan = 1, lifespanVariance = 0;
  float angle = 0, angleVariance = 0;
  float speed = 0, speedVariance = 0;
  float gravityX = 0, gravityY = 0;
  float radialAccel = 0, radialAccelVariance = 0;
  float tangentialAccel = 0, tangentialAccelVariance = 0;
  float startSize = 16, startSizeVariance = 0, finishSize = -1, finishSizeVariance = 0;
  float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
  Color startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
  Color finishColor{1, 1, 1, 1}, finishColorVariance{0, 0, 0, 0};
  float sourceVarianceX = 0, sourceVarianceY = 0;
  float duration = -1;
  float emissionRate = -1;  // -1: maxParticles / lifespan
  Material material;        // from the blend keys
  // Burst and preset settings.
  float particleScale = 1;
  float radius = 0;
  int emissionCount = -1;
  float emissionInterval = 0;  // seconds
  int particlesPerEmission = 1;
  bool fades = false;
  float fadeIn = 0, hold = 0, fadeOut = 0;  // seconds
  std::vector<Color> colors;
  float growthX = 0, growthY = 0;

  // Reads the keys above; unknown keys are ignored, wrong types keep the default.
  static EmitterConfig fromJson(const nlohmann::json& j);
};

}  // namespace eng
