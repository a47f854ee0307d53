// The atlas reader: malformed text fails with SkeletalError; what parses stays in its pages.
#include "FuzzSupport.h"
#include "skeletal/Atlas.h"
#include "skeletal/SkeletalError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto noTexture = [](const std::string&, const eng::AtlasPage&) { return eng::TexturePtr{}; };
  try {
    auto atlas = eng::Atlas::parse(fuzz::text(data, size), "", noTexture);
    for (const auto& r : atlas->regions()) {
      if (r.page < 0 || static_cast<size_t>(r.page) >= atlas->pages().size()) fuzz::fail("region on no page");
      (void)atlas->findRegion(r.name);
    }
  } catch (const eng::SkeletalError&) {
  }
  return 0;
}
