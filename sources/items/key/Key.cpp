#include "sources/items/key/Key.h"

#include <algorithm>

#include "physics/Physics.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {

std::shared_ptr<Key> Key::create(float x, float y) {
  auto key = eng::make<Key>(nullptr);
  key->name = "key";
  key->picture_ = eng::newImage(key.get(), kPicture);
  key->picture_->xScale = key->picture_->yScale = kScale;
  key->x = x;
  key->y = y;
  // A picture that failed to load still gets a box the physics accepts.
  const float halfW = std::max(key->picture_->w * kScale / 2, 0.5f);
  const float halfH = std::max(key->picture_->h * kScale / 2, 0.5f);
  key->body_ = eng::physics().addBody(*key, eng::BodyType::Static,
                                      {eng::FixtureDef::box(halfW, halfH).sensor()});
  key->body_.setSensor(true);
  return key;
}

void Key::init(CustomScene& scene) {
  if (body_.valid()) addBody(scene, body_);
}

bool Key::use(const std::string&, const std::shared_ptr<Character>&) {
  if (removed()) return true;
  if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory)) bar->addItem(kItemIcon, kItemName);
  // The item goes with the key: nothing of this object is touched after this line.
  removeSelf();
  return true;
}

}  // namespace tiptoe
