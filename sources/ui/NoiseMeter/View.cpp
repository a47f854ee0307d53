// The meter's looks: the frame, the filling bar with its end cap and the three faces, inside
// the group that slides and pulses.
#include "sources/ui/NoiseMeter/Meter.h"

namespace tiptoe {

namespace {

eng::ImagePtr picture(const eng::GroupPtr& parent, const std::string& path, float x, float y, float scale) {
  auto img = eng::newImage(parent, path);
  img->x = x;
  img->y = y;
  img->xScale = img->yScale = scale;
  return img;
}

}  // namespace

void NoiseMeter::buildView() {
  name = "noiseMeter";
  meter = eng::newGroup(this);
  meter->name = "meter";
  meter->y = kHiddenY;
  frame = picture(meter, "images/UI/noiseMeter/miernik.png", 0, 10, 0.25f);
  pasek = NoiseMeterBar::create(meter, "images/UI/noiseMeter/parekZ.png", 152.75f, 23.5f, -2, 5);
  pasek->setWidthFactor(0);
  indicator = picture(meter, "images/UI/noiseMeter/koncZ.png", 0, 5, 0.25f);
  heads[0] = picture(meter, "images/UI/noiseMeter/1.png", 105, 8, 0.08f);
  heads[1] = picture(meter, "images/UI/noiseMeter/2.png", 105, 2, 0.08f);
  heads[2] = picture(meter, "images/UI/noiseMeter/3.png", 105, 2, 0.08f);
  heads[1]->isVisible = heads[2]->isVisible = false;
}

}  // namespace tiptoe
