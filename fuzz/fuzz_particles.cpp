// The particle description readers: any JSON gives a configuration without fault, and the
// game's description files (sources/effects/JsonEmitter) are either refused with a reason or
// decoded to an object whose texture name is the prefix and the file's own text.
#include "FuzzSupport.h"
#include "files/Json.h"
#include "particles/EmitterConfig.h"
#include "sources/effects/JsonEmitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::engine();
  const std::string text = fuzz::text(data, size);
  auto decoded = tiptoe::JsonEmitter::decode(text, "images/");
  if (decoded.description) {
    const auto& d = *decoded.description;
    auto texture = d.find(tiptoe::JsonEmitter::kTextureKey);
    if (!d.is_object() || texture == d.end() || !texture->is_string() ||
        texture->get<std::string>().rfind("images/", 0) != 0)
      fuzz::fail("a decoded description without its prefixed texture name");
    (void)eng::EmitterConfig::fromJson(d);
  } else if (decoded.error.empty()) {
    fuzz::fail("a refused description without a reason");
  }
  auto value = eng::parseJson(text);
  if (!value) return 0;
  auto config = eng::EmitterConfig::fromJson(*value);
  (void)config;
  return 0;
}
