#pragma once
// The player's settings, kept in "settings.json".
#include <nlohmann/json.hpp>

namespace tiptoe {

class Settings {
 public:
  Settings() = default;

  nlohmann::json serialize() const;
  // Takes each flag the record holds as a boolean; every other flag gets its default. False
  // when the record is no object or holds one of the flags as something else than a boolean.
  bool deserialize(const nlohmann::json& record);
  // Applies the flags: the screen's idle timer and the two audio switches.
  void update() const;

  bool soundFx = true;
  bool music = true;
  bool keepScreenAwake = false;
  bool showConsole = true;
};

}  // namespace tiptoe
