/*
 * Splits a skeleton figure from the module that keeps its page picture and atlas for reuse.
 * create() takes the atlas from the module, sets a random phase and then calls listen(), after
 * which frame events drive enterFrame() and, through it, update(). Finalizing the figure removes
 * its listeners, while the module's resources stay for the next one.
 */
#include "sources/characters/profesor.h"

#include "files/Random.h"
#include "render/Textures.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Atlas.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"
#include "sources/base/SkeltaAnimation.h"

namespace tiptoe {

// ------------------------------------------------------------------ module

ProfesorModule::ProfesorModule(eng::Engine&) { useFolder(kFolder); }

void ProfesorModule::useFolder(const std::string& folder) {
  folder_ = folder;
  page_ = eng::textures().load(folder_ + kPage);
  // The old atlas was read with the previous folder's page, so it is dropped and atlas() reads it
  // again on its next call.
  atlas_.reset();
}

std::shared_ptr<eng::Atlas> ProfesorModule::atlas() {
  if (!atlas_) atlas_ = skeltaAnimation().preloadAtlas(folder_, kAtlas, TextureOverride{kPage, folder_, page_});
  return atlas_;
}

// ------------------------------------------------------------------ figure

std::shared_ptr<Profesor> Profesor::create(float x, float y, float scale) {
  auto& module = profesorModule();
  SkeltaLoad load = skeltaAnimation().loadWithAtlas(ProfesorModule::kAtlas, ProfesorModule::kSkeleton, 0, 0, scale,
                                                    kIdle, module.folder(), module.atlas());
  auto figure = std::make_shared<Profesor>();
  figure->name = "profesor";
  figure->state = load.state;
  figure->skeleton = load.skeleton;
  figure->head = load.skeleton->findBone("glowa");
  figure->insert(load.skeleton->group);
  figure->x = x;
  figure->y = y;

  // The figure owns the state, so a shared pointer in the state's callback would form a cycle and
  // keep both alive.
  std::weak_ptr<Profesor> weak = figure;
  figure->state->onComplete = [weak](eng::TrackEntry& entry) {
    auto self = weak.lock();
    // The idle animation can complete too, so the entry's name is checked before pushComplete is
    // called.
    if (self && entry.name() == kPush && self->pushComplete) self->pushComplete();
  };
  // Figures made in the same frame should not move in step.
  figure->state->apply(*figure->skeleton);
  figure->skeleton->updateWorldTransform();
  // Advancing after the pose is applied means the offset shows from the first step on; a random
  // value of 0.4 starts the figure 0.6 s in.
  figure->state->update(static_cast<float>(eng::random().next() * kMaxStartPhase));
  // listen() uses shared_from_this(), so it can run only once a shared pointer owns the figure.
  figure->listen();
  return figure;
}

void Profesor::listen() {
  auto self = std::static_pointer_cast<Profesor>(shared_from_this());
  std::weak_ptr<Profesor> weak = self;
  auto& bus = eng::runtime();
  listeners_.push_back(bus.add(
      "enterFrame",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->enterFrame(eng::Engine::current().now());
        return false;
      },
      self));
  listeners_.push_back(bus.add(
      "pause",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->pause();
        return false;
      },
      self));
  listeners_.push_back(bus.add(
      "resume",
      [weak](eng::Event&) {
        if (auto s = weak.lock()) s->resume();
        return false;
      },
      self));
  addFinalizeListener([this](eng::DisplayObject&) {
    if (!eng::Engine::exists()) return;
    for (auto id : listeners_) eng::runtime().remove(id);
    listeners_.clear();
  });
}

void Profesor::enterFrame(double nowMs) {
  if (lastTime) {
    deltaToRender += static_cast<float>((nowMs - *lastTime) / 1000.0);
    // The remainder is carried over: with 16 ms frames the sum goes 16, then 32, which steps and
    // leaves 7, then 23, then 39, which steps and leaves 14.
    if (deltaToRender > kStep) {
      update(kStep);
      deltaToRender -= kStep;
    }
  }
  lastTime = nowMs;
}

void Profesor::update(float dt) {
  if (paused) return;
  state->apply(*skeleton);
  skeleton->updateWorldTransform();
  state->update(dt);
}

// This replaces the idle on track 0; without looping, its end reaches pushComplete through the
// state's onComplete.
void Profesor::button() { state->setAnimation(0, kPush, false); }

}  // namespace tiptoe
