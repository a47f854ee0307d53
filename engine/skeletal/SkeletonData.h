#pragma once
// The setup data read from a skeleton file: bones, slots, skins with their attachments,
// events and animations. Shared by the skeletons made from it; its bone setup values may be
// changed by the game (for instance a head bone's setup rotation).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Draw.h"
#include "core/Math.h"
#include "skeletal/Atlas.h"

namespace eng {

class Animation;

enum class BoneTransformMode { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

struct BoneData {
  int index = 0;
  std::string name;
  int parent = -1;
  float length = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
  BoneTransformMode mode = BoneTransformMode::Normal;
};

struct SlotData {
  int index = 0;
  std::string name;
  int bone = 0;
  Color color;
  std::string attachmentName;  // empty: none at setup
  BlendMode blend = BlendMode::Normal;
};

enum class AttachmentType { Region, Mesh, Other };

struct Attachment {
  explicit Attachment(AttachmentType t) : type(t) {}
  virtual ~Attachment() = default;
  AttachmentType type;
  std::string name;  // the key in the skin
  std::string path;  // the region name in the atlas
  Color color;
};

struct RegionAttachment : Attachment {
  RegionAttachment() : Attachment(AttachmentType::Region) {}
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  const AtlasRegion* region = nullptr;
  TexturePtr texture;
  float offsets[8] = {};  // bone-local corners: bottom-left, top-left, top-right, bottom-right
  float uvs[8] = {};
  void updateOffsets();  // from the placement and the region
};

struct MeshAttachment : Attachment {
  MeshAttachment() : Attachment(AttachmentType::Mesh) {}
  const AtlasRegion* region = nullptr;
  TexturePtr texture;
  std::vector<float> regionUVs;  // 0..1 within the region, as exported
  std::vector<float> uvs;        // page coordinates
  std::vector<uint16_t> triangles;
  // Unweighted: x, y per vertex in the slot bone's space. Weighted: for each vertex a bone
  // count in `bones`, then for each influence a bone index in `bones` and x, y, weight here.
  std::vector<float> vertices;
  std::vector<int> bones;
  int vertexCount = 0;
  int hullLength = 0;
  float width = 0, height = 0;
  // A linked mesh shares its parent's geometry; deform keys of the parent apply to it when
  // `inheritDeform` is set.
  const MeshAttachment* parentMesh = nullptr;
  bool inheritDeform = true;
  bool weighted() const { return !bones.empty(); }
  // Floats a deform key of this mesh holds: 2 per vertex, or 2 per influence when weighted.
  int deformLength() const { return static_cast<int>(weighted() ? vertices.size() / 3 * 2 : vertices.size()); }
  void updateUVs();
};

class Skin {
 public:
  std::string name;
  void set(int slot, const std::string& name, std::shared_ptr<Attachment> a);
  Attachment* get(int slot, const std::string& name) const;
  const std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>>& attachments() const { return map_; }

 private:
  std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> map_;
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class SkeletonData {
 public:
  std::string name;     // usually the file name
  std::string version;  // editor version written in the file
  float width = 0, height = 0;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::unique_ptr<Skin>> skins;
  std::vector<EventData> events;
  std::vector<std::unique_ptr<Animation>> animations;
  std::shared_ptr<Atlas> atlas;  // keeps the regions and page textures alive

  ~SkeletonData();
  BoneData* findBone(const std::string& name);
  SlotData* findSlot(const std::string& name);
  int boneIndex(const std::string& name) const;
  int slotIndex(const std::string& name) const;
  Skin* findSkin(const std::string& name) const;
  Skin* defaultSkin() const;
  const EventData* findEvent(const std::string& name) const;
  Animation* findAnimation(const std::string& name) const;
  std::vector<std::string> skinNames() const;
  std::vector<std::string> animationNames() const;
};

}  // namespace eng
