#pragma once
// The main-frame computer: a first use (2 s of work) switches it on, after which it wants the
// floppy disk, its sign blinking for one; fed the "floppy" (also in that first use, if it is still
// selected when the work ends) it shows the disk in and its screen flickering, and is done.
#include <memory>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Screen;

class MainFrame : public WorldObject {
 public:
  static constexpr float kRadius = 50;
  static constexpr double kWorkMs = 2000;
  static constexpr double kBlinkSeconds = 0.5;
  static constexpr const char* kFloppy = "floppy";

  static std::shared_ptr<MainFrame> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr offSprite;  // sprites 1
  eng::GroupPtr onGroup;    // sprites 2
  eng::ImagePtr floppy;
  std::shared_ptr<Screen> lines;
  bool enabled = false, floppyInserted = false;
  double floppyTime = 0;

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  void update(double seconds) override;
  // On, and from now on the floppy is required.
  void switchOn();
  void insertFloppy();
};

}  // namespace tiptoe
