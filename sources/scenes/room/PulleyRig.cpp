/*
 * Assembles the cage, the chain end, the pulley joint between them and the dangling links, then
 * keeps two chain pictures aligned with the moving bodies. build has to run first, as the other
 * steps work on the objects it makes. After that hangWeight and release change how the chain end
 * behaves, and the physics does the rest: the cage moves until its first contact, which
 * cageContact passes on through onLanding.
 */
#include "sources/scenes/room/PulleyRig.h"

#include <cmath>

#include "physics/Physics.h"
#include "render/Shapes.h"
#include "sources/scenes/custom_scene.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/room/RoomStage.h"

namespace tiptoe {

namespace {

constexpr float kPi = 3.14159265358979f;
// As a collision mask this lets the chain end, the links and the weight pass through everything,
// so they are held by their joints alone.
constexpr uint16_t kTouchesNothing = 0;
// All sixteen bits minus those two: 65535 - 32 - 4096 = 61407.
constexpr uint16_t kCageMask = 61407;  // neither the hero (32) nor the ledges (4096)

eng::ImagePtr picture(const eng::GroupPtr& parent, const char* path, float x, float y, float scale) {
  auto p = eng::newImage(parent, path);
  p->x = x;
  p->y = y;
  p->xScale = p->yScale = scale;
  return p;
}

// Places a chain picture hanging from `end` toward `top`: its centre kChainReach up the line.
void hangChain(eng::Image& chain, float endX, float endY, float topX, float topY) {
  const float dx = topX - endX, dy = topY - endY;
  const float len = std::sqrt(dx * dx + dy * dy);
  // With both points in one place there is no direction to divide by; the picture keeps its last
  // position.
  if (len <= 0) return;
  const float ux = dx / len, uy = dy / len;
  chain.x = endX + PulleyRig::kChainReach * ux;
  chain.y = endY + PulleyRig::kChainReach * uy;
  // For an end straight below the top the direction is (0, -1), atan2 gives -90 degrees and the
  // rotation becomes -180, with the centre 200 above the end.
  chain.rotation = std::atan2(uy, ux) * 180 / kPi - 90;
}

}  // namespace

void PulleyRig::build(CustomScene& scene, RoomStage& stage) {
  cx_ = stage.cx;
  cy_ = stage.cy;
  chainGroup_ = stage.chainGroup;
  leftChain = picture(chainGroup_, kChain, cx_ - 10, cy_, 0.5f);
  rightChain = picture(chainGroup_, kChain, cx_ + 10, cy_ - 100, 0.5f);
  chainGroup_->mask = std::make_shared<eng::Group::Mask>(eng::Group::Mask{kChainMask, cx_ + 50, cy_ + kPulleyDy});
  buildDock(scene, stage);
  buildCage(scene, stage);
  // Both bodies must exist by now, hence the dock and the cage first. The cage's rope is fixed 30
  // above its origin, at the top edge of its body shape.
  pulley = eng::physics().pulley(*cage, *chainDock, {cx_ + kCagePulleyDx, cy_ + kPulleyDy},
                                 {cx_ + kDockDx, cy_ + kPulleyDy}, {cage->x, cage->y - 30},
                                 {chainDock->x, chainDock->y}, kRatio);
  buildLinks(scene, stage);
  update();
}

void PulleyRig::buildDock(CustomScene& scene, RoomStage& stage) {
  chainDock = UseSpot::create(stage.dockLayer, cx_ + kDockDx, cy_ + kDockDy);
  chainDock->name = "chainDock";
  auto handle = eng::newRoundedRect(chainDock.get(), 0, 0, 20, 20, 5);
  handle->alpha = 0;
  eng::Body body = eng::physics().addBody(
      *chainDock, eng::BodyType::Static,
      {eng::FixtureDef::circle(3).withDensity(15).withFriction(1).withBounce(0).withFilter(1, kTouchesNothing)});
  scene.addBodyToScene(body);
}

void PulleyRig::buildCage(CustomScene& scene, RoomStage& stage) {
  cage = UseSpot::create(stage.windowGroup, cx_ + kCageDx, cy_ + kCageDy);
  cage->name = kCageName;
  cageFront = picture(cage, kCageFront, -1, 8, 0.32f);
  birdCageDoor = picture(cage, kCageDoor, 0, 10, 0.32f);
  padlock = picture(cage, kPadlock, 10, 26, 0.32f);
  eng::Body body = eng::physics().addBody(
      *cage, eng::BodyType::Dynamic,
      {eng::FixtureDef::polygon({{-25, -30}, {25, -30}, {25, 40}, {-25, 45}})
           .withDensity(1.8f)
           .withFriction(1)
           .withBounce(0)
           .withFilter(1, kCageMask)});
  scene.addBodyToScene(body);
  std::weak_ptr<UseSpot> weak = cage;
  // The listener holds the cage weakly but the rig by plain pointer, so the rig must stay at the
  // same address for as long as the cage can collide.
  eng::physics().addCollisionListener(*cage, [this, weak](eng::CollisionEvent& e) {
    if (e.phase == "began" && weak.lock()) cageContact(e.selfVelocity.y);
    return false;
  });
}

void PulleyRig::buildLinks(CustomScene& scene, RoomStage&) {
  links.clear();
  for (int i = 0; i < kLinks; ++i) {
    // Links sit 5 apart, from 3 below the chain end for the first to 3 + 5 * 7 = 38 for the last.
    auto link = picture(chainGroup_, kLink, chainDock->x, chainDock->y + 3 + 5.0f * i, 0.5f);
    link->rotation = 90;
    eng::Body body = eng::physics().addBody(
        *link, eng::BodyType::Dynamic,
        {eng::FixtureDef::box(3, 1.5f).withDensity(1).withFriction(1).withBounce(0).withFilter(1, kTouchesNothing)});
    body.setLinearDamping(1);
    if (i == kLinks - 1) body.setAngularDamping(5);
    scene.addBodyToScene(body);
    // The first link turns about the chain end, each later one about a point 4 below the centre of
    // the link before it: link 1, centred at 8, is pinned at 3 + 4 = 7. links.back() is the
    // previous link because the new one is stored only afterwards.
    if (i == 0) eng::physics().pivot(*link, chainDock.get(), {link->x, chainDock->y});
    else eng::physics().pivot(*link, links.back().get(), {links.back()->x, links.back()->y + 4});
    links.push_back(link);
  }
}

void PulleyRig::hangWeight(CustomScene& scene) {
  // Does nothing before build or when a weight already hangs there, so no second body is pinned
  // on.
  if (weight || !chainDock) return;
  weight = picture(chainGroup_, kHungWeight, chainDock->x, chainDock->y, RoomStage::kArtScale);
  eng::Body body = eng::physics().addBody(
      *weight, eng::BodyType::Dynamic,
      {eng::FixtureDef::circle(6).withDensity(10).withFriction(1).withBounce(0).withFilter(1, kTouchesNothing)});
  // The weight is damped as much as the chain end it hangs on: damping the light chain end
  // alone would leave the weight's own momentum to pull the cage down almost unchecked.
  body.setLinearDamping(kReleasedDamping);
  scene.addBodyToScene(body);
  eng::physics().pivot(*weight, chainDock.get(), {chainDock->x, chainDock->y});
  eng::physics().body(*chainDock).setLinearDamping(kReleasedDamping);
}

void PulleyRig::release() {
  // A call before build leaves the flag unset, so a later call can still release the chain end.
  if (released_ || !chainDock) return;
  released_ = true;
  eng::physics().body(*chainDock).setType(eng::BodyType::Dynamic);
}

void PulleyRig::cageContact(float downwardSpeed) {
  if (landed_) return;
  // Set before the callback, so a further contact cannot report again. The first contact is used
  // up even when onLanding is empty, so it has to be assigned before the cage can touch anything.
  landed_ = true;
  if (onLanding) onLanding(downwardSpeed);
}

void PulleyRig::update() {
  if (rightChain && chainDock) hangChain(*rightChain, chainDock->x, chainDock->y, cx_ + kDockDx, cy_ + kPulleyDy);
  if (leftChain && cage) {
    // Finds the chain's lower end on the turning cage. At rotation 0 the angle is -90 degrees and
    // the end lies at x - 3, y - 28, near the top; at rotation 90 it has swung to x + 27, y.
    const float a = (cage->rotation - 90) * kPi / 180;
    hangChain(*leftChain, cage->x + 30 * std::cos(a) - 3, cage->y + 28 * std::sin(a), cx_ + kCagePulleyDx,
              cy_ + kPulleyDy);
  }
}

}  // namespace tiptoe
