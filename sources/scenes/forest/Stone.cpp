#include "sources/scenes/forest/Stone.h"

#if __has_include("sources/base/MovableObject.h")
#include "sources/base/MovableObject.h"
#define TIPTOE_HAS_PUSH 1
#endif

namespace tiptoe {

std::shared_ptr<Stone> Stone::create(eng::ParentRef parent, float x, float y, float scale) {
  auto stone = eng::make<Stone>(parent.group);
  stone->name = "stone";
  stone->picture = eng::newImage(stone.get(), kPicture);
  stone->picture->xScale = stone->picture->yScale = scale;
  stone->x = x;
  stone->y = y;
  stone->actionType = ActionType::PUSH;
  return stone;
}

void Stone::init(CustomScene& scene) {
#ifdef TIPTOE_HAS_PUSH
  auto self = shared_from_this();
  slide = MovableObject::extend(self, kSpeed, kMinX, kMaxX, kLeftSnap, kRightSnap);
  std::weak_ptr<Stone> weak = std::static_pointer_cast<Stone>(self);
  slide->moveCallback = [weak] {
    if (auto s = weak.lock(); s && s->moveCallback) s->moveCallback();
  };
#endif
  offer(scene, kRadius);
}

#ifdef TIPTOE_HAS_PUSH
bool Stone::use(const std::string& userName, const std::shared_ptr<Character>& user) {
  return slide ? slide->use(userName, user) : false;
}

void Stone::release() {
  if (slide) slide->release();
}

void Stone::update(double seconds) {
  if (slide) slide->enterFrame(seconds);
}
#else
bool Stone::use(const std::string&, const std::shared_ptr<Character>&) { return false; }
void Stone::release() {}
void Stone::update(double) {}
#endif

}  // namespace tiptoe
