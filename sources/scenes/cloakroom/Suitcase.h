#pragma once
// The suitcase on the cloakroom floor (the scene's object `case`): shut behind a combination
// lock, with the tools inside. Back to front: the open suitcase (hidden until it opens), the
// tools, the shut suitcase, which is also what glows. Its item is 40 units to its right.
#include <memory>

#include "sources/base/UseSpot.h"

namespace tiptoe {

class Suitcase : public UseSpot {
 public:
  static constexpr const char* kOpenPicture = "images/new_scene5/walizka_otwarta.png";
  static constexpr const char* kToolsPicture = "images/new_scene5/narzedzia.png";
  static constexpr const char* kShutPicture = "images/new_scene5/walizka.png";
  static constexpr float kOpenX = -12, kOpenY = -25, kToolsX = 15, kToolsY = -1, kToolsScale = 0.55f;
  static constexpr float kRadius = 30, kItemDx = 40;

  // At (x, y) in parent, its pictures scaled by `scale`.
  static std::shared_ptr<Suitcase> create(eng::ParentRef parent, float x, float y, float scale);

  // The open picture shown and the shut one hidden; the suitcase's own item is disabled.
  void open();
  bool isOpen() const { return open_; }

  eng::ImagePtr openPicture, tools, shutPicture;

 private:
  bool open_ = false;
};

}  // namespace tiptoe
