#include "sources/storage/Settings.h"

#include "device/Device.h"
#include "sources/base/customAudio.h"

namespace tiptoe {

nlohmann::json Settings::serialize() const {
  return {{"soundFx", soundFx}, {"music", music}, {"keepScreenAwake", keepScreenAwake}, {"showConsole", showConsole}};
}

void Settings::deserialize(const nlohmann::json& record) {
  const Settings defaults;
  auto flag = [&](const char* key, bool fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
  };
  soundFx = flag("soundFx", defaults.soundFx);
  music = flag("music", defaults.music);
  keepScreenAwake = flag("keepScreenAwake", defaults.keepScreenAwake);
  showConsole = flag("showConsole", defaults.showConsole);
}

void Settings::update() const {
  eng::device().setIdleTimer(!keepScreenAwake);
  auto& audio = gameAudio();
  if (soundFx) audio.unmuteSfx();
  else audio.muteSfx();
  if (music) audio.unmuteBgMusic();
  else audio.muteBgMusic();
}

}  // namespace tiptoe
