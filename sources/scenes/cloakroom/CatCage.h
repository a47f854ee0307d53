#pragma once
// The cat's cage on the right of the cloakroom (the scene's object `catCage`). Back to front:
// the cage without its door, the open cage (hidden until it opens), the layer the cat sits in
// and the door, which is the usable part. Positions are the room's own.
#include <memory>

#include "render/Factories.h"
#include "sources/base/UseSpot.h"

namespace tiptoe {

class CatCage : public eng::Group {
 public:
  static constexpr const char* kCagePicture = "images/new_scene5/klatka_bez_drzwi.png";
  static constexpr const char* kOpenPicture = "images/new_scene5/klatka_otwarta.png";
  static constexpr const char* kDoorPicture = "images/new_scene5/drzwiczki.png";
  static constexpr float kCageDx = 180, kCageDy = 100, kOpenDx = 205, kOpenDy = 100;
  static constexpr float kDoorDx = 185, kDoorDy = 106, kDoorRadius = 40;

  // The cage around the room's centre (cx, cy), pictures scaled by `scale`.
  static std::shared_ptr<CatCage> create(eng::ParentRef parent, float cx, float cy, float scale);

  // Door and shut cage hidden, open cage shown.
  void open();
  bool isOpen() const { return open_; }

  eng::ImagePtr cage, openCage;
  eng::GroupPtr catLayer;
  std::shared_ptr<UseSpot> door;

 private:
  bool open_ = false;
};

}  // namespace tiptoe
