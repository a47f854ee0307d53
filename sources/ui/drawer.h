#pragma once
// The pull-out drawer (module "drawer"), a modal panel no scene uses: a dark backdrop and a drawer
// that slides down with item buttons in it. Taking an item sends "drawer" "itemSelected" and
// puts it into the pocket bar (with its pickup sound); opening it makes a little noise. While
// it shows the hero is held in its busy pose. A touch on the backdrop closes it.
#include <functional>
#include <memory>
#include <string>

#include "core/Display.h"
#include "render/Factories.h"

namespace tiptoe {

class SpriteButton;

class Drawer : public std::enable_shared_from_this<Drawer> {
 public:
  static constexpr double kSlideMs = 200, kFadeInMs = 300, kFadeOutMs = 100;
  static constexpr float kOpenNoise = 0.25f, kPictureScale = 0.35f, kItemBox = 50;
  static constexpr const char* kPicture = "images/scene11/szuflada.png";

  ~Drawer();
  static std::shared_ptr<Drawer> create();

  void open();
  void close(std::function<void()> done = {});
  // Throws std::logic_error("Drawer: Item image not found (\"<path>\")") for a missing picture.
  std::shared_ptr<SpriteButton> addItem(const std::string& imagePath, const std::string& itemName = "unknown",
                                        float x = 0, float y = 0, float scale = 1);
  void show();
  void hide();
  void removeSelf();
  void removeItem() {}
  void onClose() {}

  const eng::GroupPtr& group() const { return group_; }
  const eng::GroupPtr& drawerGroup() const { return drawerGroup_; }
  int itemId() const { return itemId_; }
  float drawerOpenY() const { return 0; }
  float drawerClosedY() const { return closedY_; }

 private:
  Drawer() = default;
  eng::GroupPtr group_, drawerGroup_;
  eng::RectPtr backdrop_;
  eng::ImagePtr picture_;
  float closedY_ = 0;
  int itemId_ = 0;
  uint64_t listener_ = 0;
};

}  // namespace tiptoe
