#pragma once
// A check box of two pictures (ticked over unticked), with the pop-in show and hide. A click
// toggles it and reports through changeCallback(box, ticked). Unlike an image button it keeps
// the touches it handles.
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/ui/BaseButton/Controller.h"
#include "sources/ui/SpriteButton/Controller.h"

namespace tiptoe {

class ImgChkBox : public eng::Group, public BaseButton, public ImageButtonController {
 public:
  static std::shared_ptr<ImgChkBox> create(eng::ParentRef parent, float x, float y, const std::string& tickedPicture,
                                           const std::string& untickedPicture, bool ticked = false,
                                           bool startHidden = false);

  bool isChecked = false;
  eng::ImagePtr uncheckedSprite, checkedSprite;
  std::function<void(ImgChkBox&, bool)> changeCallback;

  void toggle();
  // notify false changes the picture without telling changeCallback.
  void setState(bool ticked, bool notify = true);
  // Scales both pictures by s; the box's own scale stays.
  void scale(float s);

 private:
  void updatePictures();
};

}  // namespace tiptoe
