// The save decoder: any bytes unscramble without fault, what decodes is JSON within the save
// limits, and a text scrambled and unscrambled comes back unchanged.
#include "FuzzSupport.h"
#include "files/Json.h"
#include "sources/other/SaveModule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::engine();
  using tiptoe::SaveModule;
  const std::string bytes = fuzz::text(data, size);
  if (bytes.size() > SaveModule::kMaxSaveBytes) return 0;

  // As a file read from disk: unscrambled, then parsed within the save limits.
  if (auto value = eng::parseJson(SaveModule::decode(bytes), SaveModule::kMaxSaveDepth))
    (void)eng::toJsonText(*value);

  // As a text the game writes: the round trip keeps every byte.
  if (SaveModule::decode(SaveModule::encode(bytes)) != bytes) fuzz::fail("scramble round trip changed the text");
  return 0;
}
