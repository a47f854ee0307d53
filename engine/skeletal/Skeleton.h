#pragma once
// A posed skeleton: bones with local and world transforms, slots with colour and attachment,
// the draw order, the root position, flips and the display group it draws in.
//
// Coordinates: bones work in the skeleton file's space (y up). The skeleton's scaleX/scaleY
// (the flips) and x/y map that into the group's local space; a skeleton flipped vertically
// (setFlipY(true), scaleY -1) has y growing downward like the display list. Bone world values
// (worldX, worldY, worldRotation) are in the group's local space, after the flips.
#include <memory>
#include <string>
#include <vector>

#include "skeletal/SkeletonData.h"

namespace eng {

class Skeleton;
class SkeletonObject;

class Bone {
 public:
  Bone(BoneData& data, Skeleton& skeleton, Bone* parent);
  BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* parent() const { return parent_; }

  // Local pose, set by animations or by hand.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
  // World transform, valid after Skeleton::updateWorldTransform.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  void setToSetupPose();
  void updateWorldTransform();
  float worldRotation() const;  // degrees of the bone's x axis in the group's space
  float worldScaleX() const;
  float worldScaleY() const;
  Vec2 localToWorld(Vec2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
  Vec2 worldToLocal(Vec2 p) const;

 private:
  BoneData* data_;
  Skeleton* skeleton_;
  Bone* parent_;
};

class Slot {
 public:
  Slot(SlotData& data, Bone& bone);
  SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone& bone() const { return *bone_; }
  Color color;  // read and written by the game (alpha 0 hides the slot)
  Attachment* attachment() const { return attachment_; }
  void setAttachment(Attachment* a);  // clears the deform when it changes
  std::vector<float> deform;          // deform offsets of the current mesh, empty when none
  void setToSetupPose(Skeleton& skeleton);

 private:
  SlotData* data_;
  Bone* bone_;
  Attachment* attachment_ = nullptr;
};

class Skeleton : public std::enable_shared_from_this<Skeleton> {
 public:
  explicit Skeleton(std::shared_ptr<SkeletonData> data);
  ~Skeleton();
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  SkeletonData& data() const { return *data_; }
  const std::shared_ptr<SkeletonData>& dataPtr() const { return data_; }

  // Root placement in the group's space and the flips.
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;
  void setFlipX(bool f) { scaleX = f ? -std::abs(scaleX) : std::abs(scaleX); }
  void setFlipY(bool f) { scaleY = f ? -std::abs(scaleY) : std::abs(scaleY); }
  bool flipX() const { return scaleX < 0; }
  bool flipY() const { return scaleY < 0; }
  Color color;  // tint of the whole skeleton

  std::vector<std::unique_ptr<Bone>>& bones() { return bones_; }
  std::vector<std::unique_ptr<Slot>>& slots() { return slots_; }
  std::vector<Slot*>& drawOrder() { return drawOrder_; }
  Bone* rootBone() const { return bones_.empty() ? nullptr : bones_[0].get(); }
  // Null (and a log line) for an unknown name.
  Bone* findBone(const std::string& name) const;
  Slot* findSlot(const std::string& name) const;

  // The skin attachments are taken from; the default skin unless another is chosen. The game
  // never switches skins, other skins may still be listed and chosen.
  Skin* skin() const { return skin_; }
  bool setSkin(const std::string& name);  // false (and a log line) for an unknown skin
  Attachment* getAttachment(int slot, const std::string& name) const;
  // Sets the slot's attachment by name (empty: none). False for unknown slot or attachment.
  bool setAttachment(const std::string& slot, const std::string& name);

  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  // Computes every bone's world transform and redraws the skeleton into its group.
  void updateWorldTransform();
  bool hasWorldTransform() const { return posed_; }

  // World positions of an attachment's vertices (2 floats each) into `out`; returns the count.
  int computeWorldVertices(const Slot& slot, std::vector<float>& out) const;

  // The display group the skeleton draws in (made with the skeleton).
  std::shared_ptr<SkeletonObject> group;

 private:
  std::shared_ptr<SkeletonData> data_;
  std::vector<std::unique_ptr<Bone>> bones_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<Slot*> drawOrder_;
  Skin* skin_ = nullptr;
  bool posed_ = false;
};

}  // namespace eng
