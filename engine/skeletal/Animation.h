#pragma once
// Animations: named sets of timelines of keyed values with linear, stepped or bezier curves
// between keys.
//
// Applying a timeline at a time with an alpha moves the skeleton's current value towards the
// keyed value by alpha (1 replaces it). Before a timeline's first key its value is the setup
// pose. Rotations blend the short way round.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "skeletal/SkeletonData.h"

namespace eng {

class Skeleton;

// Curve of the segment that starts at one key.
struct Curve {
  enum Kind : uint8_t { Linear, Stepped, Bezier } kind = Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
  // Eased share of the segment for `t` in [0, 1].
  float apply(float t) const;
};

enum class TimelineKind : uint8_t { Rotate, Translate, Scale, Shear, Attachment, Color, Deform, Event, DrawOrder };

class Timeline {
 public:
  virtual ~Timeline() = default;
  TimelineKind kind;
  std::vector<float> times;
  std::vector<Curve> curves;  // one per key
  explicit Timeline(TimelineKind k) : kind(k) {}
  // Identifies the property the timeline drives (kind and target), for mixing.
  virtual uint64_t propertyId() const = 0;
  virtual void apply(Skeleton& skeleton, float time, float alpha) const = 0;
  // Moves the property towards its setup value by alpha.
  virtual void toSetup(Skeleton& skeleton, float alpha) const = 0;
  float duration() const { return times.empty() ? 0 : times.back(); }

 protected:
  // Index of the last key at or before `time`, or -1 before the first; `share` is the eased
  // position between that key and the next.
  int locate(float time, float& share) const;
};

// rotate (angle), translate (x, y), scale (x, y multipliers), shear (x, y) of one bone.
class BoneTimeline : public Timeline {
 public:
  BoneTimeline(TimelineKind k, int bone) : Timeline(k), bone(bone) {}
  int bone;
  std::vector<float> values;  // 1 (rotate) or 2 per key
  uint64_t propertyId() const override;
  void apply(Skeleton& skeleton, float time, float alpha) const override;
  void toSetup(Skeleton& skeleton, float alpha) const override;
};

class ColorTimeline : public Timeline {
 public:
  explicit ColorTimeline(int slot) : Timeline(TimelineKind::Color), slot(slot) {}
  int slot;
  std::vector<Color> values;
  uint64_t propertyId() const override;
  void apply(Skeleton& skeleton, float time, float alpha) const override;
  void toSetup(Skeleton& skeleton, float alpha) const override;
};

class AttachmentTimeline : public Timeline {
 public:
  explicit AttachmentTimeline(int slot) : Timeline(TimelineKind::Attachment), slot(slot) {}
  int slot;
  std::vector<std::string> names;  // empty: no attachment
  uint64_t propertyId() const override;
  void apply(Skeleton& skeleton, float time, float alpha) const override;
  void toSetup(Skeleton& skeleton, float alpha) const override;
};

class DeformTimeline : public Timeline {
 public:
  DeformTimeline(int slot, const MeshAttachment* mesh) : Timeline(TimelineKind::Deform), slot(slot), mesh(mesh) {}
  int slot;
  const MeshAttachment* mesh;
  std::vector<std::vector<float>> offsets;  // per key, deformLength() floats
  uint64_t propertyId() const override;
  void apply(Skeleton& skeleton, float time, float alpha) const override;
  void toSetup(Skeleton& skeleton, float alpha) const override;
};

class DrawOrderTimeline : public Timeline {
 public:
  DrawOrderTimeline() : Timeline(TimelineKind::DrawOrder) {}
  std::vector<std::vector<int>> orders;  // per key: slot indices in drawing order; empty = setup
  uint64_t propertyId() const override { return uint64_t(TimelineKind::DrawOrder) << 32; }
  void apply(Skeleton& skeleton, float time, float alpha) const override;
  void toSetup(Skeleton& skeleton, float alpha) const override;
};

struct EventKey {
  float time = 0;
  const EventData* data = nullptr;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class Animation {
 public:
  std::string name;
  float duration = 0;
  std::vector<std::unique_ptr<Timeline>> timelines;
  std::vector<EventKey> events;  // sorted by time
  std::unordered_set<uint64_t> properties;

  void apply(Skeleton& skeleton, float time, bool loop, float alpha) const;
  // Events with lastTime < time <= nextTime (animation times, no wrapping).
  void collectEvents(float lastTime, float nextTime, std::vector<const EventKey*>& out) const;
  void finish();  // computes `properties`; called once the timelines are read
};

}  // namespace eng
