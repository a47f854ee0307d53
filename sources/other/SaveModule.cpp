#include "sources/other/SaveModule.h"

#include <ctime>
#include <set>

#include "core/Engine.h"
#include "core/Log.h"
#include "files/Files.h"
#include "files/Json.h"
#include "files/Random.h"

namespace tiptoe {

namespace {
// The save files of this run that must not be saved over.
struct HeldSaves {
  explicit HeldSaves(eng::Engine&) {}
  std::set<std::string> names;
  std::set<std::string> copied;  // copied aside since they were last saved
};

HeldSaves& heldSaves() { return eng::Engine::current().service<HeldSaves>(); }

void hold(const std::string& name) { heldSaves().names.insert(name); }
}  // namespace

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
  if (held(name)) return false;
  // Invalid UTF-8 in a string is replaced rather than thrown on.
  auto text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!eng::files().write(name, encode(text), eng::Folder::Documents)) return false;
  heldSaves().copied.erase(name);
  return true;
}

bool SaveModule::held(const std::string& name) { return heldSaves().names.count(name) != 0; }

std::optional<nlohmann::json> SaveModule::loadTable(const std::string& name) {
  // Read once and refused: what the game holds in memory is newer than the file.
  if (held(name)) return std::nullopt;
  auto& files = eng::files();
  using Status = eng::FileRead::Status;
  eng::FileRead file = files.readFile(name, eng::Folder::Documents, kMaxSaveBytes);
  if (file.status == Status::Missing) {
    eng::log("load failed");
    return std::nullopt;
  }
  if (file.status == Status::NotAFile || file.status == Status::Unreadable) {
    hold(name);
    eng::log("Save file \"" + name + "\" cannot be read (" + file.error +
             "); playing on without saving over it");
    return std::nullopt;
  }
  if (file.ok()) {
    if (auto value = eng::parseJson(decode(file.bytes), kMaxSaveDepth)) return value;
  }

  // Keep what cannot be decoded: the next save would otherwise overwrite it for good.
  std::string aside = files.moveAside(name, kDamagedSuffix);
  if (!aside.empty()) {
    eng::log("Save file \"" + name + "\" could not be decoded; kept as \"" + aside + "\"");
  } else {
    hold(name);
    eng::log("Save file \"" + name + "\" could not be decoded, nor kept aside; playing on without saving over it");
  }
  return std::nullopt;
}

void SaveModule::keepCopyAside(const std::string& name, const std::string& what) {
  // One copy of the same file is enough (it is read again by every menu and panel).
  if (held(name) || !heldSaves().copied.insert(name).second) return;
  std::string aside = eng::files().copyAside(name, kDamagedSuffix);
  if (!aside.empty()) {
    eng::log("Save file \"" + name + "\" holds " + what + "; kept a copy as \"" + aside + "\"");
  } else {
    hold(name);
    eng::log("Save file \"" + name + "\" holds " + what +
             ", and no copy could be kept; playing on without saving over it");
  }
}

void SaveModule::removeStaleTemporaries() { eng::files().removeStaleTemporaries(); }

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
