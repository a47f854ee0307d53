/*
 * Poses a skeleton from keyed timelines. Animation::apply hands a time to its timelines in stored
 * order; a timeline finds its key segment with locate, eases between the two keys and moves the
 * skeleton's current value towards the result by alpha. Before the first key it falls back to
 * toSetup, which a caller can also use alone to fade a property out. Animation::finish has to run
 * after loading, since it fills the property set and the duration and sorts the events.
 */
#include "skeletal/Animation.h"

#include <algorithm>
#include <cmath>

#include "skeletal/Skeleton.h"

namespace eng {
namespace {

// Brings an angle difference into -180..180, the short way round. fmod keeps the sign, so both
// ends need a correction: 350 becomes -10 and -350 becomes 10.
float wrap180(float a) {
  a = std::fmod(a, 360.f);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}

// One coordinate of a cubic bezier whose end points are fixed at 0 and 1, which is why only the
// two handles are passed.
float bezierCoord(float p1, float p2, float t) {
  float u = 1 - t;
  return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

// Packs the kind into the top 8 bits, extra into the middle 32 and the target into the low 24, so
// the fields cannot overlap.
uint64_t pid(TimelineKind k, int target, uint32_t extra = 0) {
  return (uint64_t(k) << 56) | (uint64_t(extra) << 24) | uint64_t(uint32_t(target) & 0xFFFFFF);
}

}  // namespace

float Curve::apply(float t) const {
  t = std::clamp(t, 0.f, 1.f);
  switch (kind) {
    case Linear: return t;
    case Stepped: return t >= 1 ? 1.f : 0.f;
    case Bezier: break;
  }
  // Solve x(s) = t for s by bisection (x is monotonic for handles within [0, 1]).
  float lo = 0, hi = 1, s = t;
  // Each round halves the interval, so 30 rounds go below float precision if the tolerance is not
  // met earlier.
  for (int i = 0; i < 30; ++i) {
    float x = bezierCoord(cx1, cx2, s);
    if (std::fabs(x - t) < 1e-6f) break;
    if (x < t) lo = s;
    else hi = s;
    s = (lo + hi) / 2;
  }
  return bezierCoord(cy1, cy2, s);
}

int Timeline::locate(float time, float& share) const {
  share = 0;
  if (times.empty() || time < times[0]) return -1;
  // upper_bound finds the first key later than time, so the one before it is the last key at or
  // before it. With keys 0, 0.5 and 1, time 0.75 gives index 1 and a raw share of 0.5. On or after
  // the last key the share stays 0 and that key's value holds.
  auto it = std::upper_bound(times.begin(), times.end(), time);
  int i = static_cast<int>(it - times.begin()) - 1;
  if (i + 1 >= static_cast<int>(times.size())) return i;
  float span = times[static_cast<size_t>(i) + 1] - times[static_cast<size_t>(i)];
  float t = span > 0 ? (time - times[static_cast<size_t>(i)]) / span : 1;
  share = curves[static_cast<size_t>(i)].apply(t);
  return i;
}

// ---------------------------------------------------------------- bone timelines

uint64_t BoneTimeline::propertyId() const { return pid(kind, bone); }

void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
  float share;
  int i = locate(time, share);
  if (i < 0) {
    toSetup(skeleton, alpha);
    return;
  }
  Bone& b = *skeleton.bones()[static_cast<size_t>(bone)];
  const BoneData& s = b.data();
  size_t n = times.size();
  bool last = static_cast<size_t>(i) + 1 >= n;
  if (kind == TimelineKind::Rotate) {
    float v0 = values[static_cast<size_t>(i)];
    // Keys are interpolated the short way: from 170 to -170 the wrapped difference is 20, so
    // halfway gives 180 rather than 0.
    float v = last ? v0 : v0 + wrap180(values[static_cast<size_t>(i) + 1] - v0) * share;
    float target = s.rotation + v;
    // The blend towards the target wraps too, so the stored rotation may differ from the target by
    // full turns.
    b.rotation += wrap180(target - b.rotation) * alpha;
    return;
  }
  // The remaining kinds store an x, y pair per key, so key i starts at 2 * i.
  size_t k = static_cast<size_t>(i) * 2;
  float vx = values[k], vy = values[k + 1];
  if (!last) {
    vx += (values[k + 2] - vx) * share;
    vy += (values[k + 3] - vy) * share;
  }
  switch (kind) {
    case TimelineKind::Translate:
      b.x += (s.x + vx - b.x) * alpha;
      b.y += (s.y + vy - b.y) * alpha;
      break;
    case TimelineKind::Scale:
      // Scale keys multiply the setup scale, while the other kinds add to the setup value. With
      // setup 2 and key 1.5 the target is 3; from a current 2, alpha 0.5 gives 2.5.
      b.scaleX += (s.scaleX * vx - b.scaleX) * alpha;
      b.scaleY += (s.scaleY * vy - b.scaleY) * alpha;
      break;
    case TimelineKind::Shear:
      b.shearX += (s.shearX + vx - b.shearX) * alpha;
      b.shearY += (s.shearY + vy - b.shearY) * alpha;
      break;
    default: break;
  }
}

void BoneTimeline::toSetup(Skeleton& skeleton, float alpha) const {
  Bone& b = *skeleton.bones()[static_cast<size_t>(bone)];
  const BoneData& s = b.data();
  switch (kind) {
    case TimelineKind::Rotate: b.rotation += wrap180(s.rotation - b.rotation) * alpha; break;
    case TimelineKind::Translate:
      b.x += (s.x - b.x) * alpha;
      b.y += (s.y - b.y) * alpha;
      break;
    case TimelineKind::Scale:
      b.scaleX += (s.scaleX - b.scaleX) * alpha;
      b.scaleY += (s.scaleY - b.scaleY) * alpha;
      break;
    case TimelineKind::Shear:
      b.shearX += (s.shearX - b.shearX) * alpha;
      b.shearY += (s.shearY - b.shearY) * alpha;
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- slot timelines

uint64_t ColorTimeline::propertyId() const { return pid(kind, slot); }

void ColorTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
  float share;
  int i = locate(time, share);
  if (i < 0) {
    toSetup(skeleton, alpha);
    return;
  }
  // Colour keys are absolute values, not relative to the setup colour as bone keys are.
  Color c = values[static_cast<size_t>(i)];
  if (static_cast<size_t>(i) + 1 < values.size()) {
    const Color& n = values[static_cast<size_t>(i) + 1];
    c = {c.r + (n.r - c.r) * share, c.g + (n.g - c.g) * share, c.b + (n.b - c.b) * share, c.a + (n.a - c.a) * share};
  }
  Color& sc = skeleton.slots()[static_cast<size_t>(slot)]->color;
  sc = {sc.r + (c.r - sc.r) * alpha, sc.g + (c.g - sc.g) * alpha, sc.b + (c.b - sc.b) * alpha, sc.a + (c.a - sc.a) * alpha};
}

void ColorTimeline::toSetup(Skeleton& skeleton, float alpha) const {
  Slot& s = *skeleton.slots()[static_cast<size_t>(slot)];
  const Color& c = s.data().color;
  Color& sc = s.color;
  sc = {sc.r + (c.r - sc.r) * alpha, sc.g + (c.g - sc.g) * alpha, sc.b + (c.b - sc.b) * alpha, sc.a + (c.a - sc.a) * alpha};
}

uint64_t AttachmentTimeline::propertyId() const { return pid(kind, slot); }

void AttachmentTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
  float share;
  int i = locate(time, share);
  if (i < 0) {
    toSetup(skeleton, alpha);
    return;
  }
  const std::string& n = names[static_cast<size_t>(i)];
  Slot& s = *skeleton.slots()[static_cast<size_t>(slot)];
  // Neither share nor alpha counts once a key is reached: the attachment switches at once, even in
  // a partial mix.
  s.setAttachment(n.empty() ? nullptr : skeleton.getAttachment(slot, n));
}

void AttachmentTimeline::toSetup(Skeleton& skeleton, float alpha) const {
  if (alpha < 1) return;  // attachments switch, they do not fade
  Slot& s = *skeleton.slots()[static_cast<size_t>(slot)];
  const std::string& n = s.data().attachmentName;
  s.setAttachment(n.empty() ? nullptr : skeleton.getAttachment(slot, n));
}

uint64_t DeformTimeline::propertyId() const {
  // The mesh address separates deforms of different meshes in one slot. The id therefore holds
  // only within one run and must not be saved.
  return pid(kind, slot, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(mesh) >> 3));
}

// A deform applies only while the slot shows its mesh, or a linked mesh that inherits deforms from
// it. As timelines run in order, an attachment timeline placed earlier decides what is seen here.
static bool deformTargets(const Slot& s, const MeshAttachment* mesh) {
  const Attachment* a = s.attachment();
  if (!a || a->type != AttachmentType::Mesh) return false;
  auto* m = static_cast<const MeshAttachment*>(a);
  return m == mesh || (m->parentMesh == mesh && m->inheritDeform);
}

void DeformTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
  Slot& s = *skeleton.slots()[static_cast<size_t>(slot)];
  if (!deformTargets(s, mesh)) return;
  float share;
  int i = locate(time, share);
  if (i < 0) {
    toSetup(skeleton, alpha);
    return;
  }
  const auto& a = offsets[static_cast<size_t>(i)];
  size_t n = a.size();
  // A buffer of another size restarts from zero offsets, so a partial alpha fades in from the
  // undeformed mesh.
  if (s.deform.size() != n) s.deform.assign(n, 0.f);
  const std::vector<float>* b = static_cast<size_t>(i) + 1 < offsets.size() ? &offsets[static_cast<size_t>(i) + 1] : nullptr;
  for (size_t k = 0; k < n; ++k) {
    // The count comes from key i, so the next key must hold at least as many floats.
    float v = b ? a[k] + ((*b)[k] - a[k]) * share : a[k];
    s.deform[k] += (v - s.deform[k]) * alpha;
  }
}

void DeformTimeline::toSetup(Skeleton& skeleton, float alpha) const {
  Slot& s = *skeleton.slots()[static_cast<size_t>(slot)];
  if (!deformTargets(s, mesh)) return;
  if (alpha >= 1) {
    // An empty buffer stands for no deform. Below alpha 1 the offsets shrink instead: 8 at alpha
    // 0.25 becomes 6.
    s.deform.clear();
    return;
  }
  for (float& v : s.deform) v -= v * alpha;
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
  float share;
  int i = locate(time, share);
  if (i < 0) {
    toSetup(skeleton, alpha);
    return;
  }
  const auto& order = orders[static_cast<size_t>(i)];
  auto& draw = skeleton.drawOrder();
  auto& slots = skeleton.slots();
  if (order.empty()) {
    // An empty order restores the slots' own order. The draw list must already have an entry for
    // each slot, because entries are overwritten and not added.
    for (size_t k = 0; k < slots.size(); ++k) draw[k] = slots[k].get();
  } else {
    for (size_t k = 0; k < order.size() && k < draw.size(); ++k) draw[k] = slots[static_cast<size_t>(order[k])].get();
  }
}

void DrawOrderTimeline::toSetup(Skeleton& skeleton, float alpha) const {
  if (alpha < 1) return;
  auto& draw = skeleton.drawOrder();
  auto& slots = skeleton.slots();
  for (size_t k = 0; k < slots.size(); ++k) draw[k] = slots[k].get();
}

// ---------------------------------------------------------------- animation

void Animation::apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
  // A looped time equal to the duration wraps to 0, so it shows the first frame and not the last.
  if (loop && duration > 0) time = std::fmod(time, duration);
  for (const auto& t : timelines) t->apply(skeleton, time, alpha);
}

// The open lower bound lets successive windows meet without reporting a key twice; a lastTime
// below 0 is needed to catch a key at time 0.
void Animation::collectEvents(float lastTime, float nextTime, std::vector<const EventKey*>& out) const {
  for (const auto& e : events)
    if (e.time > lastTime && e.time <= nextTime) out.push_back(&e);
}

void Animation::finish() {
  properties.clear();
  for (const auto& t : timelines) {
    properties.insert(t->propertyId());
    // The duration only grows here, so a longer value set beforehand is kept.
    duration = std::max(duration, t->duration());
  }
  // A stable sort keeps events of equal time in their loaded order.
  std::stable_sort(events.begin(), events.end(), [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
  if (!events.empty()) duration = std::max(duration, events.back().time);
}

}  // namespace eng
