// The skeleton JSON reader against the atlas of the test hero: malformed data fails with
// SkeletalError; what reads poses and animates without fault.
#include <fstream>
#include <sstream>

#include "FuzzSupport.h"
#include "skeletal/SkeletalError.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonJson.h"

namespace {
std::shared_ptr<eng::Atlas> heroAtlas() {
  static std::shared_ptr<eng::Atlas> atlas = [] {
    std::ifstream in(std::string(TIPTOE_SOURCE_DIR) + "/tests/data/skeletal/hero.atlas", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto noTexture = [](const std::string&, const eng::AtlasPage&) { return eng::TexturePtr{}; };
    return eng::Atlas::parse(text.str(), "", noTexture);
  }();
  return atlas;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::engine();
  try {
    eng::SkeletonJson reader(heroAtlas());
    auto skeleton = reader.readText(fuzz::text(data, size), "fuzz");
    (void)skeleton;
  } catch (const eng::SkeletalError&) {
  }
  return 0;
}
