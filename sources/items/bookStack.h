#pragma once
// The pouf (module sources/items/bookStack): a book laid on it makes a higher step to climb
// from, and the toy sheep put on it squeaks with the full noise whenever the hero lands on the
// pouf. The group stays at the origin of its parent (a world layer, where the walking
// characters are) and places its parts at the given point:
//
//   auto pouf = BookStack::create(world, x, y, 0.32f);
//   scene.addObject(pouf);   // its item, its platform, the sheep's item
//
// States: empty -> a book on it (the pouf's item off for good, a second, higher platform), or
// the sheep on it (the pouf's item off, the sheep's on) -> the sheep taken back (the pouf's item
// on again, the sheep's off).
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class Platform;
class Sheep;

class BookStack : public WorldObject {
 public:
  static constexpr const char* kPouf = "images/new_scene12/pufa.png";
  static constexpr const char* kBook = "images/new_scene12/ksiazka2.png";
  static constexpr const char* kBookItem = "book";
  static constexpr const char* kSheepItem = "sheep";
  static constexpr const char* kSheepIcon = "images/UI/INV/owieczka.png";
  static constexpr float kRadius = 50;
  static constexpr float kMenuOffsetX = -20, kMenuOffsetY = -130;
  static constexpr double kPlaceMs = 1000, kTakeSheepMs = 500;
  // Where the parts stand from the pouf's point, in the parent's units.
  static constexpr float kSheepDx = -18, kSheepDy = -20;
  static constexpr float kBookDx = -22, kBookDy = -40;
  static constexpr float kPlatformDx = -10, kPlatformDy = -32;
  static constexpr float kBookPlatformDx = -13, kBookPlatformDy = -45;
  static constexpr float kPlatformWidth = 30, kPlatformHeight = 5;

  static std::shared_ptr<BookStack> create(eng::ParentRef parent, float x, float y, float scale);

  eng::ImagePtr pouf;
  eng::ImagePtr book;  // once laid
  std::shared_ptr<Sheep> sheep;
  std::shared_ptr<Platform> platform, bookPlatform;
  std::weak_ptr<CustomScene> scene;

  void init(CustomScene& scene) override;
  // With "book" or "sheep" selected the user puts it on (true); else the user is stumped.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  float poufX() const { return x_; }
  float poufY() const { return y_; }

 private:
  void layBook();
  void putSheep();
  bool takeSheep(const std::shared_ptr<Character>& user);
  float x_ = 0, y_ = 0, scale_ = 1;
};

}  // namespace tiptoe
