#pragma once
// Switching a wall on while the hero still stands in it would let the physics push him out,
// possibly off the scene. A scene asks the gate instead: the wall goes solid at once when the
// hero is clear of it, else on the first frame he is (the scene calls update every frame).
// Switching the wall off through the gate drops a wait.
//
//   gate.enable(scene, "left");   // instead of scene.enableWall("left")
//   gate.update(scene);           // every frame, after the hero moved
#include <string>

namespace eng {
class DisplayObject;
}

namespace tiptoe {

class CustomScene;

// Whether a character centred at x, half as wide as `halfWidth`, overlaps the wall across.
bool overlapsWall(const eng::DisplayObject& wall, float x, float halfWidth);

class WallGate {
 public:
  void enable(CustomScene& scene, const std::string& side);
  void disable(CustomScene& scene, const std::string& side);
  void update(CustomScene& scene);
  bool waiting(const std::string& side) const { return side == "left" ? left_ : side == "right" && right_; }

 private:
  bool& flag(const std::string& side);  // "left" or "right" only
  bool tryEnable(CustomScene& scene, const std::string& side);
  bool left_ = false, right_ = false;
};

}  // namespace tiptoe
