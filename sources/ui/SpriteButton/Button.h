#pragma once
// The image button: one picture, BaseButton behaviour, the touchEnabled gate and pop-in.
// Created hidden it sits at scale 0.001 (alpha stays 1) and takes no click until show() ends.
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"
#include "sources/ui/SpriteButton/Controller.h"

namespace tiptoe {

class SpriteButton : public eng::Group, public BaseButton, public ImageButtonController {
 public:
  static std::shared_ptr<SpriteButton> create(eng::ParentRef parent, float x, float y, const std::string& imagePath,
                                              float scale = 1, bool hidden = false, ButtonOptions options = {});

  eng::ImagePtr sprite;
  eng::DisplayObject* anchorPart() override { return sprite.get(); }
};

}  // namespace tiptoe
