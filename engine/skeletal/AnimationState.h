#pragma once
// Animation state: tracks of animations that advance with update(dt) and pose a skeleton
// with apply(skeleton), kept separate so the game can advance without posing.
//
// A change of animation on a track cross-fades from the old one over the entry's
// mixDuration (from AnimationStateData: the pair's mix, else the default mix); values keyed
// only by the old animation fade back to the setup pose. A looping animation wraps; one that
// does not loop holds its last pose. Setting the animation that is playing again restarts it.
// Listeners are called after update() has changed the state, so they may set or queue
// animations themselves.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skeletal/Animation.h"

namespace eng {

class AnimationStateData {
 public:
  explicit AnimationStateData(std::shared_ptr<SkeletonData> data, float defaultMix = 0);
  SkeletonData& skeletonData() const { return *data_; }
  float defaultMix = 0;
  // Mix for a change from one animation to another. Throws SkeletalError for unknown names.
  void setMix(const std::string& from, const std::string& to, float duration);
  float mix(const Animation* from, const Animation* to) const;

 private:
  std::shared_ptr<SkeletonData> data_;
  std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
};

struct SkeletonEvent {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  float time = 0;  // animation time of the key
};

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class TrackEntry {
 public:
  const Animation& animation() const { return *animation_; }
  const std::string& name() const { return animation_->name; }
  int track() const { return track_; }
  bool loop = false;
  float mixDuration = 0;  // settable until the entry has finished mixing in
  float timeScale = 1;
  float delay = 0;        // seconds still to wait before it starts (queued entries)
  float trackTime = 0;    // seconds played
  float mixTime = 0;
  // Animation time: wrapped when looping, held at the end when not.
  float animationTime() const;
  bool isComplete() const;  // a non-looping entry that reached its end
  // Per-entry listeners, called besides the state's.
  std::function<void(TrackEntry&)> onComplete;
  std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

 private:
  friend class AnimationState;
  const Animation* animation_ = nullptr;
  int track_ = 0;
  TrackEntryPtr from_;  // the entry mixed out
  TrackEntryPtr next_;  // the entry queued after this one
  bool startsAtEnd_ = false;
  float startAt_ = 0;  // previous entry's track time at which this one starts
  bool applied_ = false;
  bool completedOnce_ = false;
  float fired_ = -1;  // track time up to which events were reported
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<AnimationStateData> data);
  AnimationStateData& data() const { return *data_; }

  // Plays `name` on `track` now, dropping what was queued. Throws SkeletalError for an
  // unknown animation.
  TrackEntryPtr setAnimation(int track, const std::string& name, bool loop);
  // Queues `name` after the last entry of the track: a delay of 0 or less starts it when
  // that entry ends (its cross-fade finishing there), a positive delay that many seconds
  // after that entry starts. On an empty track it starts after the delay. Throws
  // SkeletalError for an unknown animation.
  TrackEntryPtr addAnimation(int track, const std::string& name, bool loop, float delay);
  TrackEntryPtr current(int track) const;
  void clearTrack(int track);
  void clearTracks();

  void update(float dt);
  void apply(Skeleton& skeleton);
  float timeScale = 1;

  // Listeners: complete gets the entry (its name() is the animation's) each time a looping
  // entry wraps and once when a non-looping one reaches its end; start when an entry begins
  // to play; event for every event key passed.
  std::function<void(TrackEntry&)> onStart;
  std::function<void(TrackEntry&)> onComplete;
  std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

 private:
  struct Pending {
    enum Kind { Start, Complete, Event } kind;
    TrackEntryPtr entry;
    SkeletonEvent event;
  };
  TrackEntryPtr makeEntry(int track, const std::string& name, bool loop, const TrackEntry* previous);
  void advance(const TrackEntryPtr& e, float dt);
  void applyEntry(TrackEntry& e, Skeleton& skeleton, float alpha);
  void collectFromProperties(const TrackEntry& e, std::vector<const Timeline*>& out) const;
  void dispatch();
  std::shared_ptr<AnimationStateData> data_;
  std::vector<TrackEntryPtr> tracks_;
  std::vector<Pending> pending_;
};

}  // namespace eng
