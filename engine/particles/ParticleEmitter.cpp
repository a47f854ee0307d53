/*
 * Spawns, moves, ages and draws the particles an EmitterConfig describes. start() hooks the
 * emitter into the engine's frame, which then calls update() with seconds; update() advances the
 * live particles first and adds new ones through emitOne() afterwards, and draw() turns them into
 * textured quads. Positions are relative to the emitter, and the world transform is applied only
 * in draw(). stop() ends emission but lets live particles finish, while destroy() and removal drop
 * them. The frame hook belongs to one engine, so it is removed only while that engine is the
 * current one.
 */
#include "particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "files/Json.h"
#include "files/Random.h"
#include "render/Textures.h"

namespace eng {
namespace {

// The soft round dot of emitters without a picture, made once per engine.
struct ParticleDot {
  explicit ParticleDot(Engine&) {
    const int n = 32;
    std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Pixel centres map to -1..1, so x = 0 gives -0.96875 and x = 31 gives 0.96875, keeping
        // the dot symmetric.
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        float a = std::clamp(1 - d, 0.f, 1.f);
        size_t i = (static_cast<size_t>(y) * n + static_cast<size_t>(x)) * 4;
        px[i] = px[i + 1] = px[i + 2] = 255;
        // Squaring softens the edge: halfway out, a is 0.5 and the stored alpha is 64. The corners
        // lie beyond distance 1 and were clamped to 0.
        px[i + 3] = static_cast<uint8_t>(std::lround(a * a * 255));
      }
    texture = textures().fromPixels(n, n, std::move(px), "particle dot");
  }
  TexturePtr texture;
};

// With base 10 and variance 2, a random 0.75 gives 11. Zero variance returns early and uses up no
// random number.
float spread(float base, float variance) {
  if (variance == 0) return base;
  return base + variance * static_cast<float>(random().next() * 2 - 1);
}

// Clamping first keeps tinted or overshooting channels from wrapping around; 0.5 becomes 128.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

}  // namespace

ParticleEmitter::ParticleEmitter(EmitterConfig config) : config_(std::move(config)) {
  name = config_.title.empty() ? "emitter" : config_.title;
  material = config_.material;
  // Without an engine there is no texture, but the emitter can still be built and updated by hand.
  if (Engine::exists()) {
    texture_ = config_.textureFileName.empty() ? Engine::current().service<ParticleDot>().texture
                                               : textures().load(config_.textureFileName);
  }
  addRemovalHook([](DisplayObject& o) {
    auto& e = static_cast<ParticleEmitter&>(o);
    e.emitting_ = false;
    e.particles_.clear();
    if (e.engine_ && Engine::exists() && &Engine::current() == e.engine_ && e.hook_) e.engine_->removeFrameHook(e.hook_);
    // Zeroing the id keeps the destructor from removing the same hook again.
    e.hook_ = 0;
  });
}

ParticleEmitter::~ParticleEmitter() {
  if (engine_ && hook_ && Engine::exists() && &Engine::current() == engine_) engine_->removeFrameHook(hook_);
}

// Registers the frame hook and the pause listeners once. It runs from start() rather than the
// constructor because weak_from_this() is empty until a shared handle owns the object.
void ParticleEmitter::attach() {
  if (attached_ || removed() || !Engine::exists()) return;
  auto self = std::static_pointer_cast<ParticleEmitter>(weak_from_this().lock());
  if (!self) return;  // not held by a handle: the owner calls update() itself
  attached_ = true;
  engine_ = &Engine::current();
  // The callbacks hold only a weak handle; a strong one would keep the emitter alive for as long
  // as the hook is registered.
  std::weak_ptr<ParticleEmitter> weak = self;
  Engine* engine = engine_;
  hook_ = engine_->addFrameHook(
      Phase::EnterFrame, [weak, engine]() {
        if (auto e = weak.lock()) e->update(static_cast<float>(engine->frameDelta() / 1000.0));
      },
      FrameOrder::kParticles);
  // The flag is separate from paused_, so an application resume does not undo a pause() call.
  engine_->runtime().add("pause", [weak](Event&) {
    if (auto e = weak.lock()) e->appPaused_ = true;
    return false;
  }, self);
  engine_->runtime().add("resume", [weak](Event&) {
    if (auto e = weak.lock()) e->appPaused_ = false;
    return false;
  }, self);
}

// Restarts the emission clock and counters; particles still alive are kept and a pause() stays in
// force.
void ParticleEmitter::start() {
  if (removed()) return;
  attach();
  emitting_ = true;
  elapsed_ = 0;
  emitCarry_ = 0;
  emissionsDone_ = 0;
}

void ParticleEmitter::stop() { emitting_ = false; }
void ParticleEmitter::pause() { paused_ = true; }
void ParticleEmitter::resume() { paused_ = false; }

void ParticleEmitter::destroy() {
  emitting_ = false;
  particles_.clear();
  if (!removed()) removeSelf();
}

// Builds one particle from the config. It does not check maxParticles, so callers must do that
// first.
void ParticleEmitter::emitOne() {
  const EmitterConfig& c = config_;
  Particle p;
  if (c.radius > 0) {
    // The square root spreads the points evenly over the disc: a random 0.25 gives half the
    // radius, and that inner circle holds a quarter of the area.
    float r = c.radius * std::sqrt(static_cast<float>(random().next()));
    float t = 2 * kPi * static_cast<float>(random().next());
    p.x = r * std::cos(t);
    p.y = r * std::sin(t);
  }
  p.x = spread(p.x, c.sourceVarianceX);
  p.y = spread(p.y, c.sourceVarianceY);
  float angle = degToRad(spread(c.angle, c.angleVariance));
  float speed = spread(c.speed, c.speedVariance);
  p.vx = std::cos(angle) * speed;
  p.vy = -std::sin(angle) * speed;  // the format's y grows upward
  p.radialAccel = spread(c.radialAccel, c.radialAccelVariance);
  p.tangentialAccel = spread(c.tangentialAccel, c.tangentialAccelVariance);
  // The minimum keeps the divisions by life below finite.
  p.life = std::max(0.001f, spread(c.lifespan, c.lifespanVariance));
  float s0 = std::max(0.f, spread(c.startSize, c.startSizeVariance));
  float s1 = c.finishSize < 0 ? s0 : std::max(0.f, spread(c.finishSize, c.finishSizeVariance));
  p.size = s0;
  // Changes are stored per second: from 16 to 4 over 2 s is -6. A negative finishSize gives 0.
  p.sizeDelta = (s1 - s0) / p.life;
  float r0 = spread(c.rotationStart, c.rotationStartVariance);
  float r1 = spread(c.rotationEnd, c.rotationEndVariance);
  p.rotation = r0;
  p.rotationDelta = (r1 - r0) / p.life;
  if (!c.colors.empty()) {
    int i = random().range(0, static_cast<int>(c.colors.size()) - 1);
    p.color = c.colors[static_cast<size_t>(i)];
    p.colorDelta = {0, 0, 0, 0};
  } else {
    auto col = [](const Color& b, const Color& v) {
      return Color{std::clamp(spread(b.r, v.r), 0.f, 1.f), std::clamp(spread(b.g, v.g), 0.f, 1.f),
                   std::clamp(spread(b.b, v.b), 0.f, 1.f), std::clamp(spread(b.a, v.a), 0.f, 1.f)};
    };
    Color a = col(c.startColor, c.startColorVariance), b = col(c.finishColor, c.finishColorVariance);
    p.color = a;
    p.colorDelta = {(b.r - a.r) / p.life, (b.g - a.g) / p.life, (b.b - a.b) / p.life, (b.a - a.a) / p.life};
  }
  p.growX = c.growthX;
  p.growY = c.growthY;
  // New particles are added after the move step, so they can be drawn at age 0; a fade-in must
  // therefore start invisible.
  p.fade = c.fades && c.fadeIn > 0 ? 0.f : 1.f;
  particles_.push_back(p);
  ++emitted_;
}

void ParticleEmitter::update(float dt) {
  if (paused() || removed() || dt < 0) return;
  const EmitterConfig& c = config_;
  // Move and age the particles there are; drop those whose life is over.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The last particle fills the gap, and i stays put so that the moved one gets its step too.
      // The order of particles is not preserved.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    float len = std::hypot(p.x, p.y);
    // At the origin there is no direction, so both parts become 0 instead of dividing by zero, and
    // only gravity acts.
    float nx = len > 1e-6f ? p.x / len : 0, ny = len > 1e-6f ? p.y / len : 0;
    // The tangential push is the outward direction turned a quarter: at (1, 0) a positive value
    // pushes toward +y, which is down on the display.
    float ax = c.gravityX + p.radialAccel * nx - p.tangentialAccel * ny;
    float ay = -c.gravityY + p.radialAccel * ny + p.tangentialAccel * nx;
    p.vx += ax * dt;
    p.vy += ay * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.size = std::max(0.f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
    p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
               p.color.a + p.colorDelta.a * dt};
    p.scaleX += p.growX * dt;
    p.scaleY += p.growY * dt;
    // With fades of 0.1, 0.3 and 0.2 s, age 0.5 gives 1 - 0.1 / 0.2 = 0.5.
    if (c.fades) {
      if (p.age < c.fadeIn) p.fade = p.age / c.fadeIn;
      else if (p.age < c.fadeIn + c.hold) p.fade = 1;
      else p.fade = c.fadeOut > 0 ? std::max(0.f, 1 - (p.age - c.fadeIn - c.hold) / c.fadeOut) : 0.f;
    }
    if (onParticleUpdate) onParticleUpdate(p, dt);
    ++i;
  }
  if (!emitting_) return;
  elapsed_ += dt;
  // Counted mode ignores duration. Emission k is due at k times the interval, so with count 3 and
  // interval 0.5 all three are out by 1.0 s, and a long frame catches up on several. An emission
  // still counts when maxParticles cuts it short.
  if (c.emissionCount >= 0) {
    while (emissionsDone_ < c.emissionCount && static_cast<float>(emissionsDone_) * c.emissionInterval <= elapsed_ + 1e-6f) {
      for (int k = 0; k < c.particlesPerEmission && liveCount() < c.maxParticles; ++k) emitOne();
      ++emissionsDone_;
    }
    if (emissionsDone_ >= c.emissionCount) emitting_ = false;
    return;
  }
  float rate = c.emissionRate > 0 ? c.emissionRate : (c.lifespan > 0 ? static_cast<float>(c.maxParticles) / c.lifespan : 0.f);
  // The fraction carries over: 100 per second over 16 ms is 1.6, so one particle now and 0.6 kept.
  emitCarry_ += dt * rate;
  while (emitCarry_ >= 1 && liveCount() < c.maxParticles) {
    emitOne();
    emitCarry_ -= 1;
  }
  // While the emitter is full the carry would keep growing; the cap prevents a burst once room
  // appears.
  emitCarry_ = std::min(emitCarry_, 1.f);
  if (c.duration >= 0 && elapsed_ >= c.duration) emitting_ = false;
}

Bounds ParticleEmitter::localBounds() const {
  Bounds b;
  for (const auto& p : particles_) {
    float h = p.size * config_.particleScale / 2;
    b.add(Vec2{p.x - h, p.y - h});
    b.add(Vec2{p.x + h, p.y + h});
  }
  return b;
}

void ParticleEmitter::draw(DrawContext& ctx, const Affine& world, float alpha) const {
  if (particles_.empty()) return;
  // Chunks of up to 16000 quads keep the 16-bit indices in range.
  const size_t chunk = 16000;
  for (size_t first = 0; first < particles_.size(); first += chunk) {
    size_t n = std::min(chunk, particles_.size() - first);
    verts_.clear();
    indices_.clear();
    for (size_t i = 0; i < n; ++i) {
      const Particle& p = particles_[first + i];
      float hw = p.size * config_.particleScale * p.scaleX / 2, hh = p.size * config_.particleScale * p.scaleY / 2;
      float rad = degToRad(p.rotation), cs = std::cos(rad), sn = std::sin(rad);
      Color col{p.color.r * fill.r, p.color.g * fill.g, p.color.b * fill.b, p.color.a * p.fade * alpha};
      uint8_t r = byte(col.r), g = byte(col.g), b = byte(col.b), a = byte(col.a);
      const float corner[4][4] = {{-hw, -hh, 0, 0}, {-hw, hh, 0, 1}, {hw, hh, 1, 1}, {hw, -hh, 1, 0}};
      // Four vertices per quad make at most 64000 in a chunk, which fits uint16_t.
      auto base = static_cast<uint16_t>(verts_.size());
      for (const auto& k : corner) {
        // Corners are turned about the particle's centre first, then moved to its position and
        // into the world.
        Vec2 q = world.apply({p.x + k[0] * cs - k[1] * sn, p.y + k[0] * sn + k[1] * cs});
        verts_.push_back({q.x, q.y, k[2], k[3], r, g, b, a});
      }
      for (uint16_t o : {0, 1, 2, 2, 3, 0}) indices_.push_back(static_cast<uint16_t>(base + o));
    }
    ctx.triangles(texture_.get(), verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                  static_cast<int>(indices_.size()), material);
  }
}

EmitterPtr newEmitter(Group* parent, const nlohmann::json& description) {
  auto e = make<ParticleEmitter>(parent, EmitterConfig::fromJson(description));
  // Must follow make(), since attach() needs the owning handle.
  e->start();
  return e;
}

EmitterPtr newEmitterFromFile(Group* parent, const std::string& path, const std::string& texturePrefix) {
  auto j = readJson(path);
  if (!j || !j->is_object()) {
    log("particle description not read: " + path);
    return nullptr;
  }
  // The prefix has to go in before the config is read; a file without this key still gets the
  // round dot.
  if (auto it = j->find("textureFileName"); it != j->end() && it->is_string())
    *it = texturePrefix + it->get<std::string>();
  return newEmitter(parent, *j);
}

}  // namespace eng
