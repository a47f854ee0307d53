/*
 * Each pose goes through the one skeleton that shownName_ selects, while the other keeps its own
 * animation time. setState hands position and drawing depth from the old group to the new one and
 * then calls update, which places, poses and advances the skeleton in that order. The skeleton
 * groups are siblings of the bird in its parent, not its children, so the body's alpha of 0 does
 * not hide them.
 */
#include "sources/characters/bird/Bird.h"

#include "core/Log.h"
#include "physics/Physics.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonObject.h"

namespace tiptoe {

namespace {

SkeltaLoad loadSkeleton(const BirdFiles& files, const BirdSkeletonFiles& one) {
  SkeltaLoad load = skeltaAnimation().load(one.atlas, one.skeleton, Bird::kGroupX, Bird::kGroupY, one.scale,
                                           one.animation, files.folder);
  // Both skeletons start hidden; create reveals the perching one once the body exists.
  load.skeleton->group->isVisible = false;
  return load;
}

}  // namespace

std::shared_ptr<Bird> Bird::create(float /*scale*/, bool moveDisabled, const Files& files) {
  // The skeletons first: a bird whose files fail leaves no body behind.
  SkeltaLoad idle = loadSkeleton(files, files.idle);
  SkeltaLoad flying = loadSkeleton(files, files.flying);
  auto bird = eng::make<Bird>(nullptr, kWidth, kHeight);
  bird->name = "bird";
  bird->alpha = 0;
  bird->moveDisabled = moveDisabled;
  bird->idle_ = std::move(idle);
  bird->flying_ = std::move(flying);
  bird->wallAnimation_ = files.wallAnimation;
  bird->body_ = eng::physics().addBody(
      *bird, eng::BodyType::Static,
      {eng::FixtureDef::objectBox().withDensity(1).withFriction(0).withBounce(0).withFilter(kCategory, kMask).sensor()});
  bird->body_.setSensor(true);
  bird->body_.setFixedRotation(true);
  bird->idle_.skeleton->group->isVisible = true;
  return bird;
}

const SkeltaLoad& Bird::skeleton(const std::string& name) const { return name == kFlying ? flying_ : idle_; }

eng::DisplayPtr Bird::group() const {
  const auto& skeleton = shown().skeleton;
  return skeleton ? eng::DisplayPtr(skeleton->group) : nullptr;
}

void Bird::setState(const std::string& name) {
  if (name != kIdle && name != kFlying) {
    eng::log("bird: no state \"" + name + "\"");
    return;
  }
  auto before = group();
  shownName_ = name;
  state = name;
  auto now = group();
  // Asking for the state already shown gives the same group twice, so nothing is moved or hidden
  // and the skeleton is only posed again.
  if (before && now && before != now) {
    now->x = before->x;
    now->y = before->y;
    // At the depth of the one it replaces, so that what was drawn over the bird still is.
    if (auto* parent = before->parent()) {
      // With the old group at 3, the new one goes to 4, just above it. If the new one already sits
      // at 1 in the same parent, taking it out moves the old one to 2, so the right place becomes
      // 3.
      int index = parent->indexOf(before.get()) + 1;
      if (now->parent() == parent && parent->indexOf(now.get()) < index) --index;  // it leaves first
      parent->insert(index, now);
    }
    before->isVisible = false;
    now->isVisible = true;
  }
  // Poses the new skeleton at once, instead of leaving it unposed until the owner's next update.
  update(kSwitchSeconds);
}

void Bird::update(double seconds) {
  auto& load = shown();
  if (!load.skeleton || !load.state) return;
  auto& skeleton = *load.skeleton;
  auto& group = *skeleton.group;
  // With moveDisabled only the root inside the group is pinned, which leaves the group's own x and
  // y free for the scene to move.
  if (moveDisabled) {
    skeleton.x = kFixedX;
    skeleton.y = kFixedY;
  } else {
    group.x = x + kSkeletonDx;
    group.y = y + kSkeletonDy;
    group.rotation = rotation;
  }
  load.state->apply(skeleton);
  skeleton.updateWorldTransform();
  // Inserting only when the parent differs keeps the depth chosen by setState; doing it each frame
  // would reorder the children.
  if (parent() && group.parent() != parent()) parent()->insert(skeleton.group);
  if (animate) load.state->update(static_cast<float>(seconds));
}

void Bird::start() {
  animate = true;
  fly();
}

void Bird::fallDown() {
  // Acts on the flying skeleton even while the perching one is shown. It replaces the looping
  // animation on track 0, and fly does not set that loop again.
  if (flying_.state) flying_.state->setAnimation(0, wallAnimation_, false);
}

void Bird::insertToGroup(const eng::GroupPtr& target) {
  if (auto shownGroup = group(); shownGroup && target) target->insert(shownGroup);
}

}  // namespace tiptoe
