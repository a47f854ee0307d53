#pragma once
// A test tube: a small glass picture with a body that stands on a shelf or the floor. The
// hero picks it up as the inventory item "SampleTube" (with its `coloring`); knocked off a
// height it drops through what held it, turns solid 500 ms later and, landing hard, bursts
// in a puff of its colours that fills the noise meter by itself. With addTwist it only
// rocks when the hero bumps it.
//
//   auto tube = SampleTube::create(x, y, "sc5_1");   // in no group
//   layer->insert(tube);
//   scene.addObject(tube);                           // its body joins the scene's
//   scene.addInteractiveItem(tube, 30);              // where the scene wants it picked up
//
// Other bodies know the tube as "sampleTube" (objectNameOf, sources/base/ObjectName.h).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anim/Timers.h"
#include "audio/Audio.h"
#include "core/Math.h"
#include "physics/Physics.h"
#include "render/Factories.h"
#include "sources/base/ObjectName.h"
#include "sources/base/WorldObject.h"

namespace tiptoe {

struct SampleTubeKind {
  std::string name;
  std::string picture;
  std::vector<eng::Color> colours;
  std::vector<eng::Vec2> polygon;   // content units
  std::optional<int> coloring;      // what level 4's pockets read; none: 2
  std::string inventoryPicture;     // empty: the tube's own picture
};

class SampleTube : public WorldObject, public NamedObject {
 public:
  static constexpr const char* kItemName = "SampleTube";
  static constexpr const char* kObjectName = "sampleTube";
  static constexpr const char* kBurstSound = "sounds/IceCubeExploding.wav";
  static constexpr float kScale = 0.3f;
  static constexpr float kDensity = 0.1f, kFriction = 1, kBounce = 0;
  static constexpr float kBurstSpeed = 150;        // downward, units per second
  static constexpr float kNearFloor = 50;          // a tube this close above the floor never falls
  static constexpr int kMaxSpin = 300;             // degrees per second, either way
  static constexpr double kSolidAgainMs = 500;
  static constexpr int kDefaultColoring = 2;
  // Rocking.
  static constexpr float kBumpPower = 7, kRockRate = 15, kPowerDrain = 5;

  // The kinds by name; null for an unknown one.
  static const SampleTubeKind* kind(const std::string& name);
  static const std::vector<SampleTubeKind>& kinds();

  // The tube at (x, y), in no group. An unknown kind throws std::invalid_argument.
  static std::shared_ptr<SampleTube> create(float x, float y, const std::string& kindName);

  // Registers the body only: the scene decides which tubes are picked up (display tubes are not).
  void init(CustomScene& scene) override;
  // Adds the "SampleTube" item with its coloring, removes the tube; true: used once.
  bool use(const std::string& userName, const std::shared_ptr<Character>& user) override;

  // Drops the tube from its height; nothing once removed or when it stands near the floor.
  void fallDown();
  // A display tube: rocks when the hero bumps it and never falls or bursts through contacts.
  void addTwist();
  void update(double seconds) override;

  const std::string& objectName() const override { return objectName_; }
  const SampleTubeKind& kindInfo() const { return *kind_; }
  const std::string& state() const { return state_; }
  bool rocking() const { return twist_; }
  float time() const { return time_; }
  float power() const { return power_; }
  eng::Body body() const { return body_; }
  eng::ImagePtr picture;

 private:
  bool collision(eng::CollisionEvent& e);
  void burst();
  const SampleTubeKind* kind_ = nullptr;
  std::string objectName_ = kObjectName;
  std::string state_ = "standing";
  eng::Body body_;
  eng::Timer solidTimer_;
  bool twist_ = false;
  float time_ = 0, power_ = 0;
};

// The burst sound, loaded once when the module is first used.
struct SampleTubeSounds {
  explicit SampleTubeSounds(eng::Engine& engine);
  eng::AudioHandle burst;
};

}  // namespace tiptoe
