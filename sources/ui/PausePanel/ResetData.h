#pragma once
// What a level scene tells a restart: the scene where the level starts again and the scenes to
// rebuild. The scene base derives from ResetDataSource; a scene without restart data gives
// nothing, and the restart then goes to the level menu.
#include <optional>
#include <string>
#include <vector>

namespace tiptoe {

struct ResetData {
  std::string startScene;
  std::vector<std::string> scenesToRemove;
};

class ResetDataSource {
 public:
  virtual ~ResetDataSource() = default;
  virtual std::optional<ResetData> getResetData() { return std::nullopt; }
};

}  // namespace tiptoe
