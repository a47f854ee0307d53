/*
 * Turns a resource file into a started emitter: read() sorts out the file states, decode() checks
 * the JSON and rewrites its texture name, and create() logs a fault or builds the emitter. These
 * faults travel as text in Decoded.
 */
#include "sources/effects/JsonEmitter.h"

#include "core/Log.h"
#include "files/Files.h"
#include "files/Json.h"

namespace tiptoe {

namespace {

JsonEmitter::Decoded fault(std::string why) {
  JsonEmitter::Decoded d;
  d.error = std::move(why);
  return d;
}

}  // namespace

JsonEmitter::Decoded JsonEmitter::decode(const std::string& text, const std::string& texturePrefix) {
  auto value = eng::parseJson(text);
  if (!value) return fault("not JSON");
  // The key lookup below needs an object; an array or a number is valid JSON but has no keys.
  if (!value->is_object()) return fault("not a JSON object");
  auto texture = value->find(kTextureKey);
  if (texture == value->end()) return fault(std::string("no ") + kTextureKey);
  if (!texture->is_string()) return fault(std::string(kTextureKey) + " is not a text");
  *texture = texturePrefix + texture->get<std::string>();
  Decoded d;
  // The texture iterator wrote into this same value, so the prefixed name moves along with it:
  // "images/particles/" and "spark.png" give "images/particles/spark.png".
  d.description = std::move(value);
  return d;
}

JsonEmitter::Decoded JsonEmitter::read(const std::string& path, const std::string& texturePrefix) {
  eng::FileRead file = eng::files().readFile(path);
  switch (file.status) {
    case eng::FileRead::Status::Ok:
      return decode(file.bytes, texturePrefix);
    case eng::FileRead::Status::Missing: {
      // Neither description nor error is set, which is how create() knows to stay quiet.
      Decoded d;
      d.missing = true;
      return d;
    }
    case eng::FileRead::Status::NotAFile:
      return fault("not a file");
    case eng::FileRead::Status::TooLarge:
      return fault("too large");
    case eng::FileRead::Status::Unreadable:
      break;
  }
  return fault("unreadable" + (file.error.empty() ? std::string() : ": " + file.error));
}

eng::EmitterPtr JsonEmitter::create(eng::Group* parent, const std::string& path, const std::string& texturePrefix) {
  Decoded d = read(path, texturePrefix);
  if (!d.description) {
    if (!d.error.empty()) eng::log("particle description " + path + ": " + d.error);
    return nullptr;
  }
  return eng::newEmitter(parent, *d.description);
}

}  // namespace tiptoe
