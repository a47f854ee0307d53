/*
 * Works out corner positions and texture coordinates for attachments, answers name lookups on the
 * setup data, and reads skeleton files from disk. updateOffsets and updateUVs derive their arrays
 * from the other fields, so they have to run once those fields are set and again after a change to
 * them. The name lookups in SkeletonData scan in stored order: with duplicate names the first
 * wins, and a miss gives null or -1.
 */
#include "skeletal/SkeletonData.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Engine.h"
#include "skeletal/Animation.h"
#include "skeletal/SkeletalError.h"

namespace eng {

// The attachment's size covers the original picture, while the quad covers just the packed part,
// so the packed rectangle is placed inside it. With width 100, original width 200, packed width
// 120, offsetX 40 and scaleX 1, rsx is 0.5, the left edge is -50 + 20 = -30 and the right edge -30
// + 60 = 30. An original size of 0 falls back to the attachment's own size.
void RegionAttachment::updateOffsets() {
  float ow = region && region->originalWidth > 0 ? static_cast<float>(region->originalWidth) : width;
  float oh = region && region->originalHeight > 0 ? static_cast<float>(region->originalHeight) : height;
  float pw = region ? static_cast<float>(region->width) : width;
  float ph = region ? static_cast<float>(region->height) : height;
  float ox = region ? region->offsetX : 0, oy = region ? region->offsetY : 0;
  float rsx = ow != 0 ? width / ow * scaleX : scaleX;
  float rsy = oh != 0 ? height / oh * scaleY : scaleY;
  float l = -width / 2 * scaleX + ox * rsx;
  float bt = -height / 2 * scaleY + oy * rsy;
  float r = l + pw * rsx;
  float t = bt + ph * rsy;
  float rad = degToRad(rotation), cs = std::cos(rad), sn = std::sin(rad);
  const float corners[8] = {l, bt, l, t, r, t, r, bt};
  // Scale is already in the corners, so the order is scale, rotate, then move by x, y; moving
  // first would swing the attachment round the bone.
  for (int i = 0; i < 4; ++i) {
    float px = corners[i * 2], py = corners[i * 2 + 1];
    offsets[i * 2] = px * cs - py * sn + x;
    offsets[i * 2 + 1] = px * sn + py * cs + y;
  }
  float u = region ? region->u : 0, v = region ? region->v : 0;
  float u2 = region ? region->u2 : 1, v2 = region ? region->v2 : 1;
  if (region && region->rotated()) {
    // The packed picture is turned a quarter counter-clockwise: its top edge runs up the
    // left side of the packed rectangle.
    const float r90[8] = {u2, v2, u, v2, u, v, u2, v};
    std::copy(r90, r90 + 8, uvs);
  } else {
    const float r0[8] = {u, v2, u, v, u2, v, u2, v2};
    std::copy(r0, r0 + 8, uvs);
  }
}

void MeshAttachment::updateUVs() {
  uvs.resize(regionUVs.size());
  float u = region ? region->u : 0, v = region ? region->v : 0;
  float w = region ? region->u2 - u : 1, h = region ? region->v2 - v : 1;
  bool rot = region && region->rotated();
  for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
    float s = regionUVs[i], t = regionUVs[i + 1];
    if (rot) {
      // Matches the turned corners in updateOffsets: bottom-left, s 0 and t 1, lands on u2, v2.
      uvs[i] = u + t * w;
      uvs[i + 1] = v + (1 - s) * h;
    } else {
      uvs[i] = u + s * w;
      uvs[i + 1] = v + t * h;
    }
  }
}

void Skin::set(int slot, const std::string& name, std::shared_ptr<Attachment> a) {
  map_[{slot, name}] = std::move(a);
}

Attachment* Skin::get(int slot, const std::string& name) const {
  auto it = map_.find({slot, name});
  return it == map_.end() ? nullptr : it->second.get();
}

// Defined here because the header only declares Animation, and destroying the unique_ptr list
// needs the full type.
SkeletonData::~SkeletonData() = default;

// Relies on each bone's index being its position in the vector. The pointer goes stale if bones
// grows.
BoneData* SkeletonData::findBone(const std::string& n) {
  int i = boneIndex(n);
  return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}
SlotData* SkeletonData::findSlot(const std::string& n) {
  int i = slotIndex(n);
  return i < 0 ? nullptr : &slots[static_cast<size_t>(i)];
}
int SkeletonData::boneIndex(const std::string& n) const {
  for (const auto& b : bones)
    if (b.name == n) return b.index;
  return -1;
}
int SkeletonData::slotIndex(const std::string& n) const {
  for (const auto& s : slots)
    if (s.name == n) return s.index;
  return -1;
}
Skin* SkeletonData::findSkin(const std::string& n) const {
  for (const auto& s : skins)
    if (s->name == n) return s.get();
  return nullptr;
}
Skin* SkeletonData::defaultSkin() const { return findSkin("default"); }
const EventData* SkeletonData::findEvent(const std::string& n) const {
  for (const auto& e : events)
    if (e.name == n) return &e;
  return nullptr;
}
Animation* SkeletonData::findAnimation(const std::string& n) const {
  for (const auto& a : animations)
    if (a->name == n) return a.get();
  return nullptr;
}
std::vector<std::string> SkeletonData::skinNames() const {
  std::vector<std::string> out;
  for (const auto& s : skins) out.push_back(s->name);
  return out;
}
std::vector<std::string> SkeletonData::animationNames() const {
  std::vector<std::string> out;
  for (const auto& a : animations) out.push_back(a->name);
  return out;
}

std::string readSkeletalFile(const std::string& path) {
  std::string full = path;
  if (path.empty() || path[0] != '/') {
    std::string dir;
    if (Engine::exists()) dir = Engine::current().config().resourceDir;
    if (dir.empty()) dir = TIPTOE_RESOURCE_DIR;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    full = dir + path;
  }
  // Only regular files: a pipe in a file's place would block the load for ever. Paths given
  // relative to the resource folder stay in it, as the file layer's do.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec)) throw SkeletalError("cannot read " + path);
  if (path.empty() || path[0] != '/') {
    // Compares whole path parts: "a/../b.json" is refused even though it would resolve inside the
    // folder, while "a..b.json" passes.
    for (const auto& part : std::filesystem::path(path))
      if (part == "..") throw SkeletalError("cannot read " + path + ": outside the resource folder");
  }
  std::ifstream in(full, std::ios::binary);
  if (!in) throw SkeletalError("cannot read " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace eng
