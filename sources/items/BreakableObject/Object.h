#pragma once
// A fragile physics object (registry key "BreakableObject"): one picture cut into nine
// textured triangles welded to the first, so that it falls as one and, once the welds are
// removed, tumbles apart. An invisible sensor of the picture's size stays where the object
// was made and reports touches there. Level 3's cups are made with it.
//
//   auto cup = BreakableObject::create(layer, "images/new_scene4/filizanka4.png", x, y, s, {32768, 4063});
//   cup->addToScene(scene);
//   cup->setSensor(true);                      // hangs, blocking nothing
//   cup->collision = [](eng::CollisionEvent& e) { ... e.other, e.self ... };
//   cup->fallDown(); cup->setSensor(false);    // falls, still whole
//   cup->removeJoints();                       // shatters
//
// The object decides nothing about breaking: the scene does, in `collision`. The holder is
// never inserted into the display list; the pieces and the sensor live in the parent given to
// create and go with it. The holder's hooks are reached weakly, so the scene keeps it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "core/Display.h"
#include "physics/Physics.h"
#include "render/Factories.h"

namespace tiptoe {

class CustomScene;

class BreakableObject : public eng::Group {
 public:
  static constexpr const char* kShatterSound = "sounds/shattering-glass.mp3";
  static constexpr float kFriction = 0.3f, kBounce = 0.5f;
  static constexpr float kShrink = 0.99f;  // pieces are 1 % smaller than their triangles
  static constexpr int kPieces = 9;

  // The cutting template in the picture's unit square (u right, v down), and the nine
  // triangles as indices into it, in piece order. Together they cover the square once.
  static const std::array<eng::Vec2, 9>& templatePoints();
  static const std::array<std::array<int, 3>, kPieces>& triangles();

  static std::shared_ptr<BreakableObject> create(eng::ParentRef parent, const std::string& imagePath, float x, float y,
                                                 float scale, eng::CollisionFilter filter = {});

  // Registers every piece and then the sensor with the scene, each forwarding its contacts
  // to `collision`.
  void addToScene(CustomScene& scene);

  // The hook: every contact of a piece or of the sensor (self names which one).
  std::function<void(eng::CollisionEvent&)> collision;

  void fallDown();  // every piece dynamic; the welds keep it whole
  void setSensor(bool on);  // the pieces only, never the sensor rectangle
  void setLinearVelocity(float vx, float vy);
  void removeJoints();  // the welds go: the pieces fall apart
  void playShatterSfx();

  bool isPiece(const eng::DisplayObject* object) const;
  bool isSensorRect(const eng::DisplayObject* object) const { return object && object == sensor.get(); }

  std::vector<eng::MeshPtr> pTriangles;
  std::vector<eng::Body> pieceBodies;
  std::vector<eng::Joint> joints;  // joints[i] joins the first piece and piece i + 2 (from 1)
  eng::RectPtr sensor;
  eng::Body sensorBody;
  float pictureWidth = 0, pictureHeight = 0;  // scaled

 private:
  void listen(eng::DisplayObject& part);
};

// The shatter sound, loaded once when the module is first used.
struct BreakableSounds {
  explicit BreakableSounds(eng::Engine& engine);
  eng::AudioHandle shatter;
};

}  // namespace tiptoe
