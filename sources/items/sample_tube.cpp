/*
 * Keeps a table of tube kinds and runs each tube as a dynamic body that ends by bursting or by
 * being picked up. Contacts drive it: the gnome, another tube or the bird cage makes it drop as a
 * sensor for a while, and a fast enough landing on something else bursts it. addTwist switches the
 * tube to rocking, which update plays and contacts merely refresh.
 */
#include "sources/items/sample_tube.h"

#include <cmath>
#include <stdexcept>

#include "files/Random.h"
#include "sources/base/customAudio.h"
#include "sources/effects/explosionBurst.h"
#include "sources/scenes/custom_scene.h"
#include "sources/sharedData.h"
#include "sources/ui/Inventory/Inventory.h"

namespace tiptoe {
namespace {

const std::vector<eng::Color> kYellow = {{1, 1, 0, 1}, {1, 0.5f, 0, 1}, {1, 0.75f, 0, 1}};
const std::vector<eng::Color> kOrange = {{1, 0.25f, 0, 1}, {1, 0.15f, 0, 1}, {1, 0.05f, 0, 1}};
const std::vector<eng::Color> kPurple = {{1, 0.5f, 1, 1}, {1, 0, 0.75f, 1}, {1, 0, 0.6f, 1}};
const std::vector<eng::Color> kBlue = {{0, 0, 1, 1}, {0, 0.2f, 1, 1}, {0, 0.3f, 1, 1}};
// Corners in content units around the tube's origin, 7 wide and 27 high; four kinds share them.
const std::vector<eng::Vec2> kSlim = {{-4, -14}, {3, -14}, {3, 13}, {-4, 13}};

}  // namespace

const std::vector<SampleTubeKind>& SampleTube::kinds() {
  // Static, so the pointers that kind() returns and tubes keep in kind_ stay valid. An empty
  // inventory picture means the tube's own picture, and an absent colouring becomes
  // kDefaultColoring, both resolved in use.
  static const std::vector<SampleTubeKind> all = {
      {"yellow1", "images/new_scene4/prob1.png", kYellow, {{-12, -14}, {7, -14}, {7, 12}, {-12, 12}}, std::nullopt, ""},
      {"orange", "images/new_scene4/prob2.png", kOrange, {{-6, -14}, {0, -14}, {5, 10}, {-11, 10}}, std::nullopt, ""},
      {"purple", "images/new_scene4/prob3.png", kPurple, {{-11, -16}, {6, -16}, {6, 9}, {-11, 9}}, std::nullopt, ""},
      {"yellow2", "images/sample_tube4.png", kYellow, kSlim, std::nullopt, ""},
      {"blue", "images/sample_tube5.png", kBlue, kSlim, std::nullopt, ""},
      {"sc5_1", "images/new_scene5/probowka1.png", kYellow, kSlim, 3, "images/UI/INV/probowka2.png"},
      {"sc5_2", "images/new_scene5/probowka2.png", kBlue, kSlim, 2, "images/UI/INV/probowka1.png"},
      {"sc5_3", "images/new_scene5/probowka3.png", kYellow, {{-12, -14}, {4, -14}, {4, 8}, {-12, 8}}, 4,
       "images/UI/INV/probowka3.png"},
  };
  return all;
}

const SampleTubeKind* SampleTube::kind(const std::string& name) {
  for (const auto& k : kinds())
    if (k.name == name) return &k;
  return nullptr;
}

SampleTubeSounds::SampleTubeSounds(eng::Engine&) : burst(gameAudio().loadSfx(SampleTube::kBurstSound)) {}

std::shared_ptr<SampleTube> SampleTube::create(float x, float y, const std::string& kindName) {
  const SampleTubeKind* k = kind(kindName);
  // Thrown before anything is built, so an unknown name leaves no half-made tube or body.
  if (!k) throw std::invalid_argument("no test tube kind \"" + kindName + "\"");
  // Asked for here so that the burst sound is loaded before a burst needs it.
  eng::Engine::current().service<SampleTubeSounds>();
  auto tube = std::make_shared<SampleTube>();
  tube->kind_ = k;
  tube->name = kObjectName;
  tube->picture = eng::newImage(tube.get(), k->picture);
  tube->picture->xScale = tube->picture->yScale = kScale;  // the body's polygon is in content units
  tube->x = x;
  tube->y = y;
  tube->body_ = eng::physics().addBody(
      *tube, eng::BodyType::Dynamic,
      {eng::FixtureDef::polygon(k->polygon).withDensity(kDensity).withFriction(kFriction).withBounce(kBounce)});
  std::weak_ptr<SampleTube> weak = tube;
  eng::physics().addCollisionListener(*tube, [weak](eng::CollisionEvent& e) {
    auto self = weak.lock();
    return self ? self->collision(e) : true;
  });
  return tube;
}

void SampleTube::init(CustomScene& scene) { addBody(scene, body_); }

bool SampleTube::collision(eng::CollisionEvent& e) {
  if (removed()) return true;
  auto keep = shared_from_this();  // a listener of the burst may drop the scene's handle
  const std::string other = objectNameOf(e.other);
  // A rocking tube neither falls nor bursts: the gnome's touch sets the power back to kBumpPower,
  // and other contacts do nothing.
  if (twist_) {
    if (e.phase == "began" && other == "gnome") power_ = kBumpPower;
    return true;
  }
  // The phase isn't looked at, so any contact event with these three starts the fall or starts it
  // again.
  if (other == "gnome" || other == kObjectName || other == "birdCage") {
    fallDown();
    return true;
  }
  // Positive y is downward, so a tube that is rising or moving sideways doesn't burst, however
  // fast it is.
  if (e.phase == "began" && e.selfVelocity.y > kBurstSpeed) burst();
  return true;
}

void SampleTube::burst() {
  solidTimer_.cancel();
  // Copied first: the burst's listeners run before the tube plays its sound and goes.
  const float bx = x, by = y;
  const BurstStyle style = BurstStyle::testTube(kind_->colours);
  auto sound = eng::Engine::current().service<SampleTubeSounds>().burst;
  explosionBurst(bx, by, parent(), style);
  gameAudio().playSfx(sound);
  if (!removed()) removeSelf();
}

void SampleTube::fallDown() {
  if (removed()) return;
  // At or near the floor the tube stays solid, since as a sensor it would sink through. With no
  // floor set, it falls from any height.
  if (const auto& floor = sharedData().floor; floor && !floor->removed() && y >= floor->y - kNearFloor) return;
  // A sensor still moves under gravity but collides with nothing, so the tube passes through what
  // held it until the timer makes it solid again.
  body_.setSensor(true);
  state_ = "falling";
  body_.setAngularVelocity(static_cast<float>(eng::random().range(-kMaxSpin, kMaxSpin)));
  // One timer per tube: a second fall starts it again; removal cancels it.
  solidTimer_.cancel();
  std::weak_ptr<SampleTube> weak = std::static_pointer_cast<SampleTube>(shared_from_this());
  solidTimer_ = eng::timers().performWithDelay(shared_from_this(), kSolidAgainMs, [weak](eng::TimerEvent&) {
    if (auto self = weak.lock(); self && !self->removed()) self->body_.setSensor(false);
  });
}

bool SampleTube::use(const std::string&, const std::shared_ptr<Character>&) {
  if (removed()) return true;
  // removeSelf may drop the last other handle to the tube.
  auto keep = shared_from_this();
  const std::string icon = kind_->inventoryPicture.empty() ? kind_->picture : kind_->inventoryPicture;
  if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory))
    if (auto item = bar->addItem(icon, kItemName)) item->set("coloring", kind_->coloring.value_or(kDefaultColoring));
  solidTimer_.cancel();
  removeSelf();
  return true;
}

void SampleTube::addTwist() { twist_ = true; }

// power_ is both the swing's width in degrees and its countdown: at 10 the tube rocks within -10
// and 10, and the drain narrows that. Once power_ is 0 or less the rotation stays where it was,
// while time_ runs on, so the next bump takes up the sine at a later phase.
void SampleTube::update(double seconds) {
  if (!twist_) return;
  const float dt = static_cast<float>(seconds);
  time_ += dt * kRockRate;
  if (power_ > 0) {
    rotation = std::sin(time_) * power_;
    power_ -= dt * kPowerDrain;
  }
}

}  // namespace tiptoe
