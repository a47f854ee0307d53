#pragma once
// The chain lock (front sources/devices/ChainLock/ChainLock): a lever and a jaw. The hero works
// at it for 2 s, the lever shows pulled (leverCallback), and 1 s later the jaw shows open
// (openCallback). It is used once; nothing closes it again.
//
//   auto lock = ChainLock::create(layer, x, y, scale);
//   lock->openCallback = [](ChainLock&) { ... };
//   scene.addObject(lock);   // init: offered within 50 units, the whole lock glowing
#include <functional>
#include <memory>
#include <string>

#include "render/Factories.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

class ChainLock : public WorldObject {
 public:
  static constexpr const char* kFolder = "images/ChainLock/";
  static constexpr float kRadius = 50;
  static constexpr double kShineIntensity = 0.7;
  static constexpr double kWorkMs = 2000;
  static constexpr double kOpenDelayMs = 1000;

  static std::shared_ptr<ChainLock> create(eng::ParentRef parent, float x, float y, float scale);
  static std::shared_ptr<ChainLock> build();

  void init(CustomScene& scene) override;
  // A character that can work sets to work for 2 s and then pulls the lever; the lock is used
  // up. Anyone else changes nothing and the lock stays on offer.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;
  // The lever shows pulled, leverCallback runs, and 1000 ms later (tracked timer) the lock
  // opens. Only the first call does anything.
  void moveLever();
  // The jaw shows open and openCallback runs. Only the first call does anything.
  void open();

  bool leverPulled() const { return leverPulled_; }
  bool isOpen() const { return open_; }

  eng::ImagePtr wajcha, wajcha2, szczena, szczena2;
  std::function<void(ChainLock&)> leverCallback, openCallback;

 private:
  bool leverPulled_ = false, open_ = false;
};

}  // namespace tiptoe
