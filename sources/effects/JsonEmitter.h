#pragma once
// A particle emitter of the engine made from a description file in the resource folder: one
// JSON object in the emitter format (particles/EmitterConfig.h). The game reads or changes only
// its "textureFileName", which gets the texture prefix in front.
//
//   auto sparks = JsonEmitter::create(layer.get(), "particles/sparks.json", "images/particles/");
//
// A missing file gives no emitter and no error. A damaged one (not JSON, not an object, no
// text "textureFileName", unreadable) gives no emitter and one log line naming the file and the
// fault, so a broken resource never turns into an emitter drawing nothing or something else.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Display.h"
#include "particles/ParticleEmitter.h"

namespace tiptoe {

class JsonEmitter {
 public:
  static constexpr const char* kTextureKey = "textureFileName";

  // What came of a description: the description with the prefix applied, or the fault.
  struct Decoded {
    std::optional<nlohmann::json> description;
    std::string error;  // empty when decoded, and for a missing file
    bool missing = false;
  };

  // The text of a description file, checked and with the prefix in front of its texture.
  static Decoded decode(const std::string& text, const std::string& texturePrefix = "");
  // The same for a resource file.
  static Decoded read(const std::string& path, const std::string& texturePrefix = "");

  // The started emitter in parent (the stage when null), or null: for a missing file quietly,
  // for a damaged one with a log line.
  static eng::EmitterPtr create(eng::Group* parent, const std::string& path, const std::string& texturePrefix = "");
};

}  // namespace tiptoe
