#pragma once
// A particle emitter: a display object whose particles live in its own local space (so a
// puff moves with the group it is drawn into) and are drawn in one batch per frame.
//
// It advances on the engine's EnterFrame phase by the frame time, freezes while the app-wide
// "pause" is in force (until "resume") and while paused by the game, and stops updating once
// removed. Random draws use the shared eng::random(), so a seeded run is repeatable.
// Emission: continuous at the emission rate while the duration lasts (-1: forever), or, with
// emissionCount set, that many emissions emissionInterval apart of particlesPerEmission each.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Display.h"
#include "core/Engine.h"
#include "particles/EmitterConfig.h"

namespace eng {

struct Particle {
  float x = 0, y = 0;    // emitter-local, y down
  float vx = 0, vy = 0;  // units per second; the update callback may change them
  float radialAccel = 0, tangentialAccel = 0;
  float size = 0, sizeDelta = 0;  // units, units per second
  float scaleX = 1, scaleY = 1;
  float growX = 0, growY = 0;     // scale change per second; the callback may change them
  float rotation = 0, rotationDelta = 0;
  Color color, colorDelta;        // colorDelta per second
  float age = 0, life = 1;        // seconds
  float fade = 1;                 // alpha of the fade-in / hold / fade-out envelope
};

class ParticleEmitter : public DisplayObject {
 public:
  explicit ParticleEmitter(EmitterConfig config);
  ~ParticleEmitter() override;

  const EmitterConfig& config() const { return config_; }
  EmitterConfig& config() { return config_; }

  void start();    // (re)starts emitting from the beginning of the duration or emissions
  void stop();     // stops emitting; live particles run out
  void pause();    // freezes emission and particles
  void resume();
  void destroy();  // removes the emitter and its particles
  bool emitting() const { return emitting_; }
  bool paused() const { return paused_ || appPaused_; }

  // Called for every live particle each update, after it moved and before it is drawn.
  std::function<void(Particle&, float dt)> onParticleUpdate;

  // One step of dt seconds (the frame hook calls it; tests may too).
  void update(float dt);
  int liveCount() const { return static_cast<int>(particles_.size()); }
  long emittedCount() const { return emitted_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void draw(DrawContext& ctx, const Affine& world, float alpha) const override;
  Bounds localBounds() const override;

 private:
  void attach();
  void emitOne();
  EmitterConfig config_;
  TexturePtr texture_;
  std::vector<Particle> particles_;
  bool emitting_ = false, paused_ = false, appPaused_ = false, attached_ = false;
  float elapsed_ = 0, emitCarry_ = 0;
  int emissionsDone_ = 0;
  long emitted_ = 0;
  Engine* engine_ = nullptr;
  Engine::HookId hook_ = 0;
  mutable std::vector<Vertex> verts_;
  mutable std::vector<uint16_t> indices_;
};

using EmitterPtr = std::shared_ptr<ParticleEmitter>;

// Makes an emitter from a description (see EmitterConfig) in `parent` (the stage when null)
// and starts it.
EmitterPtr newEmitter(Group* parent, const nlohmann::json& description);
// Reads a description file (resource-relative); a texture prefix goes in front of its
// textureFileName. Null (and a log line) when the file is missing or not a JSON object.
EmitterPtr newEmitterFromFile(Group* parent, const std::string& path, const std::string& texturePrefix = "");

}  // namespace eng
