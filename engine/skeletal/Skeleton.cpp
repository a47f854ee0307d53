/*
 * Poses bones, resolves slot attachments through skins and turns the result into batched
 * triangles. Local bone values, slot colours, attachments and deforms are inputs that setup poses,
 * animations or the game write. Skeleton::updateWorldTransform then computes the bones' world
 * matrices and redraws the slots in draw order into the group. Changes to the inputs therefore
 * show only after the next such call, and computeWorldVertices relies on the matrices it left
 * behind.
 */
#include "skeletal/Skeleton.h"

#include <cmath>

#include "core/Log.h"
#include "skeletal/SkeletonObject.h"

namespace eng {
namespace {
float cosd(float d) { return std::cos(degToRad(d)); }
float sind(float d) { return std::sin(degToRad(d)); }
}  // namespace

// ---------------------------------------------------------------- bone

Bone::Bone(BoneData& data, Skeleton& skeleton, Bone* parent) : data_(&data), skeleton_(&skeleton), parent_(parent) {
  // Gives the bone a valid local pose before any animation has touched it; the world values keep
  // their identity defaults until the first update.
  setToSetupPose();
}

// Resets the local values only. The world matrix keeps the old pose until it is computed again.
void Bone::setToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
  shearX = data_->shearX;
  shearY = data_->shearY;
}

// Builds the matrix whose columns (a, c) and (b, d) are the bone's x and y axes in the group's
// space. It reads the parent's world values, so the parent must have been updated first.
void Bone::updateWorldTransform() {
  // Local linear part: the x axis turned by rotation + shearX, the y axis by rotation + 90 +
  // shearY, each scaled.
  float la = cosd(rotation + shearX) * scaleX, lb = cosd(rotation + 90 + shearY) * scaleY;
  // With rotation 90, scaleX 2 and scaleY 1, (la, lc) is (0, 2) and (lb, ld) is (-1, 0): the x
  // axis points up at double length and the y axis points left.
  float lc = sind(rotation + shearX) * scaleX, ld = sind(rotation + 90 + shearY) * scaleY;
  float sx = skeleton_->scaleX, sy = skeleton_->scaleY;
  // Only a root applies the skeleton's position and flips directly; other bones inherit them
  // through the parent's matrix. sx scales the row that yields x, sy the row that yields y.
  if (!parent_) {
    a = la * sx;
    b = lb * sx;
    c = lc * sy;
    d = ld * sy;
    worldX = x * sx + skeleton_->x;
    worldY = y * sy + skeleton_->y;
    return;
  }
  const Bone& p = *parent_;
  // The position goes through the parent's full matrix in every mode. The modes below change only
  // which part of the parent's axes the bone's own axes inherit.
  worldX = p.a * x + p.b * y + p.worldX;
  worldY = p.c * x + p.d * y + p.worldY;
  float pa = p.a, pb = p.b, pc = p.c, pd = p.d;
  switch (data_->mode) {
    case BoneTransformMode::Normal: break;
    case BoneTransformMode::OnlyTranslation:
      // Dropping the parent's axes would also drop the skeleton's flips, so these are put back
      // here.
      pa = sx; pb = 0; pc = 0; pd = sy;
      break;
    case BoneTransformMode::NoRotationOrReflection: {
      // Keep the parent's scale, drop its rotation.
      float ssx = std::hypot(p.a, p.c), ssy = std::hypot(p.b, p.d);
      // The lengths from hypot carry no sign, so a flip has to be added again. A parent turned by
      // 90 degrees with scaleX 2 has (a, c) = (0, 2), which becomes pa = 2 with no rotation, or -2
      // under a horizontal flip.
      float fx = sx < 0 ? -1.f : 1.f, fy = sy < 0 ? -1.f : 1.f;
      pa = ssx * fx; pb = 0; pc = 0; pd = ssy * fy;
      break;
    }
    case BoneTransformMode::NoScale:
    case BoneTransformMode::NoScaleOrReflection: {
      // Keep the parent's rotation, drop its scale.
      float ssx = std::hypot(p.a, p.c), ssy = std::hypot(p.b, p.d);
      // An axis scaled to almost nothing has no usable direction, so it is left as it is to avoid
      // dividing by zero.
      if (ssx > 1e-6f) { pa /= ssx; pc /= ssx; }
      if (ssy > 1e-6f) { pb /= ssy; pd /= ssy; }
      // A negative determinant means the axes are mirrored; turning the y axis round undoes that.
      // Plain NoScale keeps the mirroring.
      if (data_->mode == BoneTransformMode::NoScaleOrReflection && pa * pd - pb * pc < 0) {
        pb = -pb; pd = -pd;
      }
      break;
    }
  }
  // Parent matrix times local matrix, in that order: the bone's own rotation and scale act first.
  a = pa * la + pb * lc;
  b = pa * lb + pb * ld;
  c = pc * la + pd * lc;
  d = pc * lb + pd * ld;
}

float Bone::worldRotation() const { return radToDeg(std::atan2(c, a)); }
// These are axis lengths and so never negative; a mirrored bone reports the same scale as an
// unmirrored one.
float Bone::worldScaleX() const { return std::hypot(a, c); }
float Bone::worldScaleY() const { return std::hypot(b, d); }

Vec2 Bone::worldToLocal(Vec2 p) const {
  // Inverts the 2x2 matrix. With a = d = 2, b = c = 0 and the bone at (10, 10), the point (14, 10)
  // has dx 4 and det 4, giving (2, 0). A bone with an axis scaled to zero has no inverse, and the
  // answer is then the bone's origin.
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {0, 0};
  float dx = p.x - worldX, dy = p.y - worldY;
  return {(dx * d - dy * b) / det, (dy * a - dx * c) / det};
}

// ---------------------------------------------------------------- slot

Slot::Slot(SlotData& data, Bone& bone) : color(data.color), data_(&data), bone_(&bone) {}

void Slot::setAttachment(Attachment* a) {
  // Setting the same attachment again must keep the deform in use. A different one has other
  // vertices, so the old offsets would not fit.
  if (a == attachment_) return;
  attachment_ = a;
  deform.clear();
}

void Slot::setToSetupPose(Skeleton& skeleton) {
  color = data_->color;
  setAttachment(data_->attachmentName.empty() ? nullptr : skeleton.getAttachment(data_->index, data_->attachmentName));
  // Needed although setAttachment clears too: that call returns early when the slot already shows
  // its setup attachment.
  deform.clear();
}

// ---------------------------------------------------------------- skeleton

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {
  // The data must list a parent before its children, since the parent is looked up among the bones
  // already built. Each bone is a separate heap object, so the raw parent pointers survive the
  // vector's growth.
  for (auto& bd : data_->bones) {
    Bone* parent = bd.parent >= 0 ? bones_[static_cast<size_t>(bd.parent)].get() : nullptr;
    bones_.push_back(std::make_unique<Bone>(bd, *this, parent));
  }
  for (auto& sd : data_->slots) {
    slots_.push_back(std::make_unique<Slot>(sd, *bones_[static_cast<size_t>(sd.bone)]));
    drawOrder_.push_back(slots_.back().get());
  }
  // The skin has to be chosen before the slots are reset, because their setup attachments are
  // looked up through it.
  skin_ = data_->defaultSkin();
  if (!skin_ && !data_->skins.empty()) skin_ = data_->skins.front().get();
  setSlotsToSetupPose();
  group = std::make_shared<SkeletonObject>();
  group->name = data_->name;
}

Skeleton::~Skeleton() = default;

Bone* Skeleton::findBone(const std::string& n) const {
  for (const auto& b : bones_)
    if (b->name() == n) return b.get();
  log("skeleton " + data_->name + ": no bone \"" + n + "\"");
  return nullptr;
}

Slot* Skeleton::findSlot(const std::string& n) const {
  for (const auto& s : slots_)
    if (s->name() == n) return s.get();
  log("skeleton " + data_->name + ": no slot \"" + n + "\"");
  return nullptr;
}

// An unknown name changes nothing. A successful switch resets all slots, so colours, attachments,
// deforms and draw order set by hand or by an animation are lost.
bool Skeleton::setSkin(const std::string& n) {
  Skin* s = data_->findSkin(n);
  if (!s) {
    log("skeleton " + data_->name + ": no skin \"" + n + "\"");
    return false;
  }
  skin_ = s;
  setSlotsToSetupPose();
  return true;
}

// The chosen skin wins and the default skin fills its gaps, so a skin needs to hold only what
// differs. A miss in both gives null without a log line.
Attachment* Skeleton::getAttachment(int slot, const std::string& n) const {
  if (skin_)
    if (Attachment* a = skin_->get(slot, n)) return a;
  Skin* def = data_->defaultSkin();
  if (def && def != skin_) return def->get(slot, n);
  return nullptr;
}

// On failure the slot keeps what it shows now.
bool Skeleton::setAttachment(const std::string& slotName, const std::string& n) {
  Slot* s = findSlot(slotName);
  if (!s) return false;
  if (n.empty()) {
    s->setAttachment(nullptr);
    return true;
  }
  Attachment* a = getAttachment(s->data().index, n);
  if (!a) {
    log("skeleton " + data_->name + ": no attachment \"" + n + "\" in slot \"" + slotName + "\"");
    return false;
  }
  s->setAttachment(a);
  return true;
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (auto& b : bones_) b->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    // Slots are stored in setup order, so copying them over undoes any reordering by an animation.
    drawOrder_[i] = slots_[i].get();
    slots_[i]->setToSetupPose(*this);
  }
}

// When it returns 0, `out` is left untouched and may still hold another slot's vertices, so
// callers have to check the count.
int Skeleton::computeWorldVertices(const Slot& slot, std::vector<float>& out) const {
  const Attachment* att = slot.attachment();
  if (!att) return 0;
  if (att->type == AttachmentType::Region) {
    auto* r = static_cast<const RegionAttachment*>(att);
    const Bone& bn = slot.bone();
    out.resize(8);
    for (int i = 0; i < 4; ++i) {
      float ox = r->offsets[i * 2], oy = r->offsets[i * 2 + 1];
      out[static_cast<size_t>(i) * 2] = bn.a * ox + bn.b * oy + bn.worldX;
      out[static_cast<size_t>(i) * 2 + 1] = bn.c * ox + bn.d * oy + bn.worldY;
    }
    return 4;
  }
  if (att->type != AttachmentType::Mesh) return 0;
  auto* m = static_cast<const MeshAttachment*>(att);
  // A linked mesh borrows vertices, bones and triangles from its parent mesh, and the deform is
  // measured against that parent too.
  const MeshAttachment* geo = m->parentMesh ? m->parentMesh : m;
  const std::vector<float>& deform = slot.deform;
  // Offsets of any other length, including none, are ignored, which keeps the indexing below
  // within the deform.
  bool useDeform = static_cast<int>(deform.size()) == geo->deformLength();
  out.resize(static_cast<size_t>(geo->vertexCount) * 2);
  if (!geo->weighted()) {
    const Bone& bn = slot.bone();
    for (int i = 0; i < geo->vertexCount; ++i) {
      size_t k = static_cast<size_t>(i) * 2;
      float vx = geo->vertices[k], vy = geo->vertices[k + 1];
      if (useDeform) { vx += deform[k]; vy += deform[k + 1]; }
      out[k] = bn.a * vx + bn.b * vy + bn.worldX;
      out[k + 1] = bn.c * vx + bn.d * vy + bn.worldY;
    }
    return geo->vertexCount;
  }
  // `bones` holds a count and then that many bone indices per vertex: {2, 0, 3, 1, 3} means a
  // first vertex on bones 0 and 3 and a second on bone 3 alone. Each influence takes three floats
  // of `vertices` (x, y, weight) but two of `deform`, hence three separate cursors.
  size_t bi = 0, wi = 0, di = 0;
  for (int i = 0; i < geo->vertexCount; ++i) {
    int n = geo->bones[bi++];
    float wx = 0, wy = 0;
    for (int j = 0; j < n; ++j, wi += 3, di += 2) {
      const Bone& bn = *bones_[static_cast<size_t>(geo->bones[bi++])];
      float vx = geo->vertices[wi], vy = geo->vertices[wi + 1], w = geo->vertices[wi + 2];
      if (useDeform) { vx += deform[di]; vy += deform[di + 1]; }
      // Each influence places the vertex from its own bone's space, and the weights blend the
      // results: x positions 0 and 8 with weights 0.25 and 0.75 give 6.
      wx += (bn.a * vx + bn.b * vy + bn.worldX) * w;
      wy += (bn.c * vx + bn.d * vy + bn.worldY) * w;
    }
    out[static_cast<size_t>(i) * 2] = wx;
    out[static_cast<size_t>(i) * 2 + 1] = wy;
  }
  return geo->vertexCount;
}

void Skeleton::updateWorldTransform() {
  // Storage order puts parents before children, so one pass is enough.
  for (auto& b : bones_) b->updateWorldTransform();
  posed_ = true;
  if (!group) return;

  static const uint16_t kQuad[6] = {0, 1, 2, 2, 3, 0};
  std::vector<float> world;
  group->beginDrawing();
  for (Slot* slot : drawOrder_) {
    const Attachment* att = slot->attachment();
    if (!att || (att->type != AttachmentType::Region && att->type != AttachmentType::Mesh)) continue;
    Color tint{color.r * slot->color.r * att->color.r, color.g * slot->color.g * att->color.g,
               color.b * slot->color.b * att->color.b, color.a * slot->color.a * att->color.a};
    // Skipping invisible slots here saves computing their vertices.
    if (tint.a <= 0) continue;
    int count = computeWorldVertices(*slot, world);
    if (count == 0) continue;
    const float* uvs;
    const uint16_t* tris;
    size_t triCount;
    TexturePtr tex;
    if (att->type == AttachmentType::Region) {
      auto* r = static_cast<const RegionAttachment*>(att);
      uvs = r->uvs;
      tris = kQuad;
      triCount = 6;
      tex = r->texture;
    } else {
      auto* m = static_cast<const MeshAttachment*>(att);
      const MeshAttachment* geo = m->parentMesh ? m->parentMesh : m;
      // A linked mesh has its own texture coordinates on the parent's geometry; with too few of
      // them for the vertices the slot is not drawn.
      if (m->uvs.size() < static_cast<size_t>(count) * 2) continue;
      uvs = m->uvs.data();
      tris = geo->triangles.data();
      triCount = geo->triangles.size();
      tex = m->texture;
    }
    SkeletonBatch& batch = group->batchFor(tex, tint, slot->data().blend, count);
    // Triangle indices count from the attachment's own first vertex, so they are shifted by what
    // the batch already holds. A quad added after 4 vertices gets 4, 5, 6, 6, 7, 4.
    auto base = static_cast<uint16_t>(batch.vertices.size());
    // Clamping comes before the conversion because tints above 1 would not fit a byte: 1.5 becomes
    // 255, and 0.5 rounds to 128.
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    uint8_t r8 = to8(tint.r), g8 = to8(tint.g), b8 = to8(tint.b), a8 = to8(tint.a);
    for (int i = 0; i < count; ++i) {
      size_t k = static_cast<size_t>(i) * 2;
      batch.vertices.push_back({world[k], world[k + 1], uvs[k], uvs[k + 1], r8, g8, b8, a8});
    }
    for (size_t i = 0; i < triCount; ++i) batch.indices.push_back(static_cast<uint16_t>(base + tris[i]));
  }
  group->endDrawing();
}

}  // namespace eng
