#pragma once
// The tape machine's two spools behind their pane, turning together at 70 degrees a second
// clockwise while the scene runs.
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Spools : public WorldObject {
 public:
  static constexpr double kDegreesPerSecond = 70;

  static std::shared_ptr<Spools> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr spools[2];
  eng::ImagePtr pane;
  double time = 0;  // seconds

  void update(double seconds) override;
};

}  // namespace tiptoe
