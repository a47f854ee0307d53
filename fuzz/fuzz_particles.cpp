// The particle description reader: any JSON gives a configuration without fault.
#include "FuzzSupport.h"
#include "files/Json.h"
#include "particles/EmitterConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::engine();
  auto value = eng::parseJson(fuzz::text(data, size));
  if (!value) return 0;
  auto config = eng::EmitterConfig::fromJson(*value);
  (void)config;
  return 0;
}
