#pragma once
// The glass display cabinet. The hero cuts its pane with the diamond glass cutter or smashes it
// with the hammer; alone, the cut pane falls and shatters with a full load of noise. With the
// suction cup stuck to the glass first and the racoon holding it, the pane comes out whole and
// silently, and the cup goes back to the inventory. Then a character can be put inside, where
// the cabinet's floor and walls enclose it.
//
// Variants: 1 a pipe behind the cabinet (its own trigger), 2 a figurine, 3 the monitor lizard in
// a miniature city.
//
//   auto cabinet = Cabinet::create(layer, x, y, scale, 3);
//   cabinet->openCallback = [](Cabinet&, bool whole) { ... };
//   scene.addObject(cabinet);   // init: the bodies and the pipe trigger, then the use trigger
//
// What `inside` holds keeps its own size and is placed in content units: the triggers and the
// bodies sit there at the cabinet's own x and y.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anim/Timers.h"
#include "physics/Body.h"
#include "render/Factories.h"
#include "sources/base/WorldObject.h"
#include "sources/characters/Base/OneWayPlatform.h"

namespace tiptoe {

class UseSpot;
class Waran;

class Cabinet : public WorldObject {
 public:
  static constexpr const char* kSucker = "sucker";
  static constexpr const char* kCutter = "calipers_with_diamond";
  static constexpr const char* kHammer = "hammer";
  static constexpr const char* kSuckerIcon = "images/UI/INV/chwytak.png";
  static constexpr double kInsideDelayMs = 200;
  static constexpr double kWorkMs = 2000;

  static std::shared_ptr<Cabinet> create(eng::ParentRef parent, float x, float y, float scale, int variant = 1);

  // --- parts ---
  eng::GroupPtr inside;
  eng::ImagePtr bg, pipe, glass, glass2, sucker;
  std::shared_ptr<Waran> waran;
  std::vector<eng::ImagePtr> shards;  // glass3 to glass6
  std::shared_ptr<eng::Rect> body, leftWall, rightWall;
  std::shared_ptr<UseSpot> useTrigger, pipeTrigger;

  // --- state ---
  bool isOpen = false;
  int variant = 1;
  std::weak_ptr<Character> racoon;  // the one holding the suction cup
  std::weak_ptr<eng::Group> e_parent;

  // --- hooks ---
  // After the pane came out: whole (true) or broken (false).
  std::function<void(Cabinet&, bool whole)> openCallback;
  // The pipe trigger's use; its answer disables the trigger. Unset: the trigger is used once.
  std::function<bool(Cabinet&)> pipeTrigerUsed;
  // What a use of the opened cabinet does; unset: nothing.
  std::function<bool(Cabinet&, const std::string&, const std::shared_ptr<Character>&)> secondUse;

  void init(CustomScene& scene) override;
  void addToScene(CustomScene& scene);
  void registerInScene(CustomScene& scene);
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  void open();
  // The character jumps and, 200 ms later, is moved inside; the floor and walls enclose it at
  // once. The move is dropped if the cabinet or the character is gone by then.
  void getInside(const std::shared_ptr<Character>& character);
  void disablePhysics();
  void broke();
  void brokeAll();

  bool enclosed() const;

 private:
  bool useWithSucker(const std::shared_ptr<Character>& user);
  bool useWithClipers(const std::shared_ptr<Character>& user);
  bool useWithHammer(const std::shared_ptr<Character>& user);
  void drop(size_t shard, float distance, double ms, float drift, bool noisy);
  void setSensors(bool on);
  void callOpen(bool whole);
  std::shared_ptr<Cabinet> self() { return std::static_pointer_cast<Cabinet>(shared_from_this()); }

  std::vector<eng::Body> walls_;
  eng::Timer insideTimer_;
};

}  // namespace tiptoe
