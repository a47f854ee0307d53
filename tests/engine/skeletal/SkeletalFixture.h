/*
 * Loads the hero data for the other tests without decoding an image, and records draw calls so
 * that they can be inspected. heroData reads the skeleton against the atlas from heroAtlas, whose
 * callback makes a blank texture of the page's size.
 */
#pragma once
// The hand-made test skeleton (tests/data/skeletal/hero.*) loaded with a stand-in texture.
#include <memory>
#include <string>
#include <vector>

#include "core/Draw.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Atlas.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonJson.h"

namespace skeltest {

inline std::string dataDir() { return std::string(TIPTOE_TEST_DATA) + "/data/skeletal/"; }

// The callback keeps the asked pointer, not a copy, so the vector must outlive the load.
inline std::shared_ptr<eng::Atlas> heroAtlas(std::vector<std::string>* asked = nullptr) {
  return eng::Atlas::load(dataDir() + "hero.atlas", dataDir(), [asked](const std::string& path, const eng::AtlasPage& page) {
    if (asked) asked->push_back(path);
    auto t = std::make_shared<eng::Texture>();
    t->width = page.width;
    t->height = page.height;
    t->label = path;
    return t;
  });
}

inline std::shared_ptr<eng::SkeletonData> heroData(float scale = 1) {
  eng::SkeletonJson json(heroAtlas());
  // Scale has to be set before readFile, which applies it while loading.
  json.scale = scale;
  return json.readFile(dataDir() + "hero.json");
}

// Records what a skeleton draws.
struct RecordingContext : eng::DrawContext {
  // Vertices and indices are copied, but texture is a borrowed pointer.
  struct Call {
    const eng::Texture* texture;
    std::vector<eng::Vertex> vertices;
    std::vector<uint16_t> indices;
    eng::Material material;
  };
  std::vector<Call> calls;
  void triangles(const eng::Texture* texture, const eng::Vertex* v, int n, const uint16_t* idx, int ni,
                 const eng::Material& m) override {
    calls.push_back({texture, std::vector<eng::Vertex>(v, v + n), idx ? std::vector<uint16_t>(idx, idx + ni) : std::vector<uint16_t>{}, m});
  }
};

}  // namespace skeltest
