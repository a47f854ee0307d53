#include "sources/other/SaveModule.h"

#include <ctime>

#include "core/Log.h"
#include "files/Files.h"
#include "files/Random.h"

namespace tiptoe {

std::string SaveModule::scramble(const std::string& in, int sign) {
  auto& rng = eng::random();
  rng.seed(kScrambleSeed);
  std::string out(in.size(), '\0');
  for (size_t i = 0; i < in.size(); ++i) {
    int r = rng.range(0, 255);
    int b = static_cast<unsigned char>(in[i]);
    out[i] = static_cast<char>(static_cast<unsigned char>((b + sign * r + 256) % 256));
  }
  rng.seed(static_cast<uint64_t>(std::time(nullptr)));
  return out;
}

std::string SaveModule::encode(const std::string& text) { return scramble(text, +1); }

std::string SaveModule::decode(const std::string& bytes) { return scramble(bytes, -1); }

bool SaveModule::saveTable(const nlohmann::json& value, const std::string& name) {
  // Invalid UTF-8 in a string is replaced rather than thrown on.
  auto text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return eng::files().write(name, encode(text), eng::Folder::Documents);
}

std::optional<nlohmann::json> SaveModule::loadTable(const std::string& name) {
  auto& files = eng::files();
  auto bytes = files.read(name, eng::Folder::Documents);
  if (!bytes) {
    eng::log("load failed");
    return std::nullopt;
  }
  auto value = nlohmann::json::parse(decode(*bytes), nullptr, false);
  if (!value.is_discarded()) return value;

  // Keep what cannot be read: the next save would otherwise overwrite it for good.
  std::string aside = name + kDamagedSuffix;
  if (files.rename(name, aside, eng::Folder::Documents))
    eng::log("Save file \"" + name + "\" could not be read; kept as \"" + aside + "\"");
  else
    eng::log("Save file \"" + name + "\" could not be read, nor kept aside");
  return std::nullopt;
}

std::optional<bool> SaveModule::loadSettings(const std::string& name, nlohmann::json& defaults) {
  auto value = loadTable(name);
  if (!value) return std::nullopt;
  if (value->is_object() && defaults.is_object())
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
      if (value->contains(it.key())) it.value() = (*value)[it.key()];
  return true;
}

bool SaveModule::removeFile(const std::string& name) {
  if (eng::files().remove(name, eng::Folder::Documents)) return true;
  eng::log("Could not remove \"" + name + "\"");
  return false;
}

}  // namespace tiptoe
