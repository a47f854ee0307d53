/*
 * Turns the settings into JSON and back, and pushes the sound, music and screen flags to the
 * device and the audio. Loading only fills the fields; nothing changes for the player until
 * update() runs.
 */
#include "sources/storage/Settings.h"

#include "device/Device.h"
#include "sources/base/customAudio.h"

namespace tiptoe {

nlohmann::json Settings::serialize() const {
  return {{"soundFx", soundFx}, {"music", music}, {"keepScreenAwake", keepScreenAwake}, {"showConsole", showConsole}};
}

bool Settings::deserialize(const nlohmann::json& record) {
  const Settings defaults;
  bool wellFormed = record.is_object();
  // An absent key falls back quietly; a wrong type also marks the record, so {"music": 1} gives
  // music = true and a false result.
  auto flag = [&](const char* key, bool fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    if (it == record.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    wellFormed = false;
    return fallback;
  };
  soundFx = flag("soundFx", defaults.soundFx);
  music = flag("music", defaults.music);
  keepScreenAwake = flag("keepScreenAwake", defaults.keepScreenAwake);
  showConsole = flag("showConsole", defaults.showConsole);
  return wellFormed;
}

void Settings::update() const {
  // The idle timer lets the screen sleep, hence the negation.
  eng::device().setIdleTimer(!keepScreenAwake);
  auto& audio = gameAudio();
  if (soundFx) audio.unmuteSfx();
  else audio.muteSfx();
  if (music) audio.unmuteBgMusic();
  else audio.muteBgMusic();
}

}  // namespace tiptoe
