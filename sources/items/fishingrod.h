#pragma once
// The fishing rod (module sources/items/fishingrod): a mirrored picture turning about its
// bottom-left corner; fish swings it out to 40 degrees and back to 0, then calls fishingEnded.
// See brokenShovel.h for its twin.
#include <functional>
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class FishingRod : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/scene12/wedka_do_ekwipunku.png";
  static constexpr float kSwingRotation = 40, kRestRotation = 0;
  static constexpr double kSwingMs = 600;

  static std::shared_ptr<FishingRod> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr picture;
  std::function<void(FishingRod&)> fishingEnded;

  // Out to 40 degrees and back to 0, then fishingEnded; a second call restarts the swing.
  void fish();
};

}  // namespace tiptoe
