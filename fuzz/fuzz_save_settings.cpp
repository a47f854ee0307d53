// The settings reader ("settings.json"), on decoded text.
#include "FuzzSupport.h"
#include "files/Json.h"
#include "sources/other/SaveModule.h"
#include "sources/storage/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::engine();
  auto value = eng::parseJson(fuzz::text(data, size), tiptoe::SaveModule::kMaxSaveDepth);
  if (!value) return 0;
  // Made anew for each input, so no value carries over between runs; serializing afterwards
  // exercises whatever deserialize let in.
  tiptoe::Settings settings;
  settings.deserialize(*value);
  (void)eng::toJsonText(settings.serialize());
  return 0;
}
