// Frame cost of a crowded scene: 30 skeletons of 40 bones and 60 attachments animated and
// triangulated, and 3 emitters of 300 particles, drawn into a counting context.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "files/Random.h"
#include "particles/ParticleEmitter.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonJson.h"
#include "skeletal/SkeletonObject.h"

namespace {

// Builds a synthetic atlas and skeleton as text, parses them through the engine's own readers,
// then times updating, posing and drawing many actors and emitters. All actors share one parsed
// skeleton data object and one mix table, while each keeps its own pose and animation state.
// Drawing ends in a context that only adds up vertices and calls, so the timing covers producing
// the triangles and no rasterising.
struct Counting : eng::DrawContext {
  long vertices = 0, calls = 0;
  void triangles(const eng::Texture*, const eng::Vertex*, int n, const uint16_t*, int, const eng::Material&) override {
    vertices += n;
    ++calls;
  }
};

std::shared_ptr<eng::Atlas> makeAtlas() {
  std::string text = "page.png\nsize: 512, 512\n";
  // Eight regions to a row on a 64-pixel grid; the last, part59, sits at 192, 448 and ends at 508,
  // still inside the 512 page.
  for (int i = 0; i < 60; ++i)
    text += "part" + std::to_string(i) + "\nxy: " + std::to_string(i % 8 * 64) + ", " + std::to_string(i / 8 * 64) +
            "\nsize: 60, 60\norig: 60, 60\noffset: 0, 0\n";
  // The loader hands back an empty texture, so page.png need not exist.
  return eng::Atlas::parse(text, "", [](const std::string&, const eng::AtlasPage&) { return std::make_shared<eng::Texture>(); });
}

// 40 bones in four limbs of ten, 60 slots: 50 regions and 10 weighted meshes.
std::string makeSkeleton() {
  nlohmann::json j;
  j["bones"].push_back({{"name", "root"}});
  for (int i = 1; i < 40; ++i) {
    // Bones 1, 11, 21 and 31 hang from the root and start a limb; the others continue the previous
    // bone. A parent is thus listed before its children.
    std::string parent = (i - 1) % 10 == 0 ? "root" : "b" + std::to_string(i - 1);
    j["bones"].push_back({{"name", "b" + std::to_string(i)}, {"parent", parent}, {"x", 12}, {"rotation", (i % 10) * 4}});
  }
  nlohmann::json skin = nlohmann::json::object();
  for (int i = 0; i < 60; ++i) {
    // Slots cycle over b1 to b39 and skip the root, so slot 39 is back on b1. The part names must
    // match the regions in makeAtlas.
    std::string slot = "s" + std::to_string(i), bone = "b" + std::to_string(1 + i % 39);
    j["slots"].push_back({{"name", slot}, {"bone", bone}, {"attachment", "part" + std::to_string(i)}});
    if (i % 6 == 5) {
      int b0 = 1 + i % 39, b1 = b0 % 39 + 1;
      // Each vertex is a bone count, then bone index, x, y and weight per bone. The second vertex
      // is split evenly between b0 and b1; indices work because bone bN is at position N in the
      // list.
      skin[slot]["part" + std::to_string(i)] = {
          {"type", "mesh"}, {"uvs", {0, 1, 0, 0, 1, 0, 1, 1}}, {"triangles", {0, 1, 2, 2, 3, 0}},
          {"vertices", {1, b0, -10, -10, 1, 2, b0, -10, 10, 0.5, b1, -10, 10, 0.5, 1, b1, 10, 10, 1, 1, b1, 10, -10, 1}}};
    } else {
      skin[slot]["part" + std::to_string(i)] = {{"width", 20}, {"height", 20}, {"rotation", 10}};
    }
  }
  j["skins"].push_back({{"name", "default"}, {"attachments", skin}});
  nlohmann::json bones = nlohmann::json::object();
  for (int i = 1; i < 40; ++i)
    bones["b" + std::to_string(i)]["rotate"] = {{{"time", 0}, {"curve", 0.25}, {"c3", 0.75}},
                                                {{"time", 0.5}, {"angle", 15}}, {{"time", 1}, {"angle", 0}}};
  j["animations"]["move"]["bones"] = bones;
  j["animations"]["rest"]["bones"]["b1"]["rotate"] = {{{"time", 0}, {"angle", 5}}};
  return j.dump();
}

void BM_SkeletonsAndEmittersFrame(benchmark::State& st) {
  eng::Engine engine;
  eng::random().seed(1);
  eng::SkeletonJson reader(makeAtlas());
  auto data = reader.readText(makeSkeleton(), "bench.json");
  auto mixes = std::make_shared<eng::AnimationStateData>(data, 0.2f);
  struct Actor {
    std::shared_ptr<eng::Skeleton> skeleton;
    std::unique_ptr<eng::AnimationState> state;
  };
  std::vector<Actor> actors;
  for (int i = 0; i < 30; ++i) {
    Actor a{std::make_shared<eng::Skeleton>(data), std::make_unique<eng::AnimationState>(mixes)};
    a.skeleton->setFlipY(true);
    a.state->setAnimation(0, "move", true);
    // Start offsets run from 0 to 0.87 s within the one-second loop, so the actors hold different
    // poses.
    a.state->update(0.03f * static_cast<float>(i));
    actors.push_back(std::move(a));
  }
  // 300 particles a second living one second settle at the 300 maximum; the 90 warm-up steps cover
  // 1.5 s, past one full lifespan.
  nlohmann::json desc = {{"maxParticles", 300}, {"particleLifespan", 1}, {"speed", 50}, {"angleVariance", 180},
                         {"emissionRate", 300}, {"startParticleSize", 8}, {"gravityy", -20}};
  std::vector<eng::EmitterPtr> emitters;
  for (int i = 0; i < 3; ++i) {
    emitters.push_back(eng::make<eng::ParticleEmitter>(nullptr, eng::EmitterConfig::fromJson(desc)));
    emitters.back()->start();
    for (int k = 0; k < 90; ++k) emitters.back()->update(1 / 60.f);  // fill up to 300
  }
  Counting ctx;
  int frame = 0;
  for (auto _ : st) {
    for (auto& a : actors) {
      // The counter advances per actor, so 30 actors reach 600 after 20 passes. 600 selects rest,
      // 1200 selects move.
      if (++frame % 600 == 0) a.state->setAnimation(0, frame % 1200 ? "rest" : "move", true);
      // Order matters: time advances, the pose is written to the bones, and world transforms are
      // derived from it before drawing reads them.
      a.state->update(1 / 60.f);
      a.state->apply(*a.skeleton);
      a.skeleton->updateWorldTransform();
      a.skeleton->group->drawing()->draw(ctx, eng::Affine{}, 1);
    }
    for (auto& e : emitters) {
      e->update(1 / 60.f);
      e->draw(ctx, eng::Affine{}, 1);
    }
  }
  st.counters["vertices/frame"] = static_cast<double>(ctx.vertices) / static_cast<double>(st.iterations());
  st.counters["particles"] = emitters[0]->liveCount() + emitters[1]->liveCount() + emitters[2]->liveCount();
}
BENCHMARK(BM_SkeletonsAndEmittersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
