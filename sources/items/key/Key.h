#pragma once
// The key (module sources/items/key): a small picture with a static sensor box of its scaled
// size. It offers no item itself; its scene registers it and decides when it is offered:
//
//   auto key = Key::create(x, y);
//   layer->insert(key);
//   scene.addObject(key);                                  // the body, on while the scene shows
//   auto item = scene.addInteractiveItem(key, 50);
//   key->disable();                                        // until its cabinet is open
//
// Using it puts one "key" into the inventory and removes the key from the display at once
// (no walk, no busy pose); its item leaves the scene with it.
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Key : public WorldObject {
 public:
  static constexpr const char* kPicture = "images/new_scene4/kluczyk.png";
  static constexpr const char* kItemName = "key";
  static constexpr const char* kItemIcon = "images/UI/INV/klucz.png";
  static constexpr float kScale = 0.32f;

  static std::shared_ptr<Key> create(float x, float y);

  void init(CustomScene& scene) override;
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  const eng::ImagePtr& picture() const { return picture_; }
  const eng::Body& body() const { return body_; }

 private:
  eng::ImagePtr picture_;
  eng::Body body_;
};

}  // namespace tiptoe
