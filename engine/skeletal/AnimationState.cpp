/*
 * Plays animations on numbered tracks, with queues and cross-fades. update advances the track
 * times, starts queued entries that are due and records starts, events and completions in a
 * pending list, which dispatch then reports to the callbacks. apply poses the skeleton from the
 * current entries. An entry being replaced stays linked behind its successor as the source of the
 * mix, and such links can form a chain when fades interrupt each other.
 */
#include "skeletal/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "skeletal/SkeletalError.h"
#include "skeletal/Skeleton.h"

namespace eng {
namespace {

const Animation& findOrThrow(const SkeletonData& data, const std::string& name) {
  const Animation* a = data.findAnimation(name);
  if (!a) throw SkeletalError("skeleton " + data.name + " has no animation \"" + name + "\"");
  return *a;
}

}  // namespace

// ---------------------------------------------------------------- state data

AnimationStateData::AnimationStateData(std::shared_ptr<SkeletonData> data, float mix)
    : defaultMix(mix), data_(std::move(data)) {}

void AnimationStateData::setMix(const std::string& from, const std::string& to, float duration) {
  // Both names are resolved first, so an unknown one throws before anything is stored.
  mixes_[{&findOrThrow(*data_, from), &findOrThrow(*data_, to)}] = duration;
}

float AnimationStateData::mix(const Animation* from, const Animation* to) const {
  auto it = mixes_.find({from, to});
  return it == mixes_.end() ? defaultMix : it->second;
}

// ---------------------------------------------------------------- entry

float TrackEntry::animationTime() const {
  // Looping wraps and other entries hold their last frame: with duration 2, track time 5 gives 1
  // when looping and 2 otherwise.
  float d = animation_->duration;
  if (trackTime <= 0) return 0;
  if (loop) return d > 0 ? std::fmod(trackTime, d) : 0;
  return std::min(trackTime, d);
}

bool TrackEntry::isComplete() const { return !loop && trackTime >= animation_->duration; }

// ---------------------------------------------------------------- state

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : data_(std::move(data)) {}

TrackEntryPtr AnimationState::makeEntry(int track, const std::string& name, bool loop, const TrackEntry* previous) {
  if (track < 0) throw SkeletalError("negative track " + std::to_string(track));
  const Animation& anim = findOrThrow(data_->skeletonData(), name);
  auto e = std::make_shared<TrackEntry>();
  e->animation_ = &anim;
  e->track_ = track;
  e->loop = loop;
  e->mixDuration = previous ? data_->mix(previous->animation_, &anim) : 0;
  return e;
}

TrackEntryPtr AnimationState::current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)];
}

TrackEntryPtr AnimationState::setAnimation(int track, const std::string& name, bool loop) {
  TrackEntryPtr cur = current(track);
  // Made before any track is changed, so a negative track or unknown name throws with the state
  // intact.
  TrackEntryPtr e = makeEntry(track, name, loop, cur.get());
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  if (cur) {
    // Setting an animation drops whatever was queued behind the current one.
    cur->next_ = nullptr;
    if (!cur->applied_ && cur->trackTime <= 0) {
      // Never shown: replace it outright, keep what it was mixing from.
      e->from_ = cur->from_;
      // The source is now an older entry, so the mix time is looked up again for that pair.
      if (e->from_) e->mixDuration = data_->mix(e->from_->animation_, e->animation_);
    } else {
      e->from_ = cur;
      // A finished cross-fade that was never posed has nothing left to show.
      if (cur->from_ && cur->mixTime >= cur->mixDuration) cur->from_ = nullptr;
    }
    // With nothing to fade from, the entry counts as fully mixed at once.
    if (!e->from_) e->mixDuration = 0;
  }
  tracks_[static_cast<size_t>(track)] = e;
  // The start is only recorded here; it is reported when update dispatches.
  pending_.push_back({Pending::Start, e, {}});
  return e;
}

TrackEntryPtr AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
  TrackEntryPtr last = current(track);
  if (!last) {
    TrackEntryPtr e = setAnimation(track, name, loop);
    e->delay = std::max(0.f, delay);
    return e;
  }
  while (last->next_) last = last->next_;
  TrackEntryPtr e = makeEntry(track, name, loop, last.get());
  if (delay <= 0) {
    // A delay of 0 or less counts from the end of the preceding entry, for a loop the end of its
    // running pass. With duration 2 and track time 3 a loop gives 2 * (1 + 1) = 4, a single play
    // max(2, 3) = 3. update subtracts the mix time from this, so a zero delay finishes the fade at
    // that end.
    float d = last->animation_->duration;
    float t = std::max(0.f, last->trackTime);
    float end = last->loop ? (d > 0 ? d * (std::floor(t / d) + 1) : t) : std::max(d, t);
    e->startsAtEnd_ = true;
    e->startAt_ = end + delay;
  } else {
    // A positive delay is a point on the preceding entry's track time, with no mix time taken off.
    e->startAt_ = delay;
  }
  last->next_ = e;
  return e;
}

void AnimationState::clearTrack(int track) {
  // The skeleton is not touched and keeps the pose it last had.
  if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[static_cast<size_t>(track)] = nullptr;
}

void AnimationState::clearTracks() { tracks_.clear(); }

void AnimationState::advance(const TrackEntryPtr& e, float dt) {
  const Animation& anim = *e->animation_;
  float d = anim.duration;
  e->trackTime += dt;
  float now = e->trackTime;
  // Time already reported is not reported again, so a zero or backward step records nothing.
  if (now <= e->fired_) return;

  // Event keys passed since the last advance, loop by loop (a key at 0 fires as its loop
  // starts), then the completion of each loop that ended.
  std::vector<const EventKey*> keys;
  auto flushKeys = [&]() {
    for (const EventKey* k : keys)
      pending_.push_back({Pending::Event, e, {k->data->name, k->intValue, k->floatValue, k->stringValue, k->time}});
    keys.clear();
  };
  if (e->loop && d > 0) {
    float fired = e->fired_;
    // Works through each loop touched by the step. With duration 1, from 0.8 to 2.3, it takes keys
    // in (0.8, 1], completes, takes a whole loop, completes, then takes keys up to 0.3. The lower
    // bound -1 lets a key at 0 fire in each new loop.
    auto k = static_cast<long>(fired < 0 ? 0 : std::floor(fired / d));
    bool first = true;
    while (true) {
      float base = static_cast<float>(k) * d;
      float lo = first ? (fired < 0 ? -1.f : fired - base) : -1.f;
      float hi = std::min(now - base, d);
      if (lo < hi) anim.collectEvents(lo, hi, keys);
      flushKeys();
      if (now < base + d) break;
      pending_.push_back({Pending::Complete, e, {}});
      ++k;
      first = false;
    }
  } else {
    // Past the end the upper bound stays at the duration, so no key repeats. A looping entry of
    // zero duration also comes here and completes once.
    anim.collectEvents(e->fired_, std::min(now, std::max(d, 0.f)), keys);
    flushKeys();
    if (!e->completedOnce_ && now >= d) {
      e->completedOnce_ = true;
      pending_.push_back({Pending::Complete, e, {}});
    }
  }
  e->fired_ = now;
}

void AnimationState::update(float dt) {
  dt *= timeScale;
  for (size_t t = 0; t < tracks_.size(); ++t) {
    TrackEntryPtr e = tracks_[t];
    if (!e) continue;
    float step = dt * e->timeScale;
    if (e->delay > 0) {
      e->delay -= step;
      if (e->delay > 0) continue;
      // The part of the step left after the delay goes to playback: 0.1 of delay and a step of
      // 0.25 leave 0.15.
      step = -e->delay;
      e->delay = 0;
    }
    advance(e, step);
    // Outgoing entries keep moving but bypass advance, so they record no events or completions
    // while fading.
    for (TrackEntry* f = e->from_.get(); f; f = f->from_.get()) f->trackTime += dt * f->timeScale;
    if (e->from_) e->mixTime += step;

    // Start queued entries whose time has come (several within one long step).
    while (TrackEntryPtr next = e->next_) {
      float start = next->startsAtEnd_ ? next->startAt_ - next->mixDuration : next->startAt_;
      start = std::max(0.f, start);
      if (e->trackTime < start) break;
      // The surplus carries over: track time 3.7 with start 3.5 puts the new entry 0.2 in, scaled
      // by its own time scale, and its mix also at 0.2.
      float over = e->trackTime - start;
      e->next_ = nullptr;
      next->from_ = e;
      if (e->from_ && e->mixTime >= e->mixDuration) e->from_ = nullptr;
      tracks_[t] = next;
      pending_.push_back({Pending::Start, next, {}});
      advance(next, over * next->timeScale);
      next->mixTime = over;
      e = next;
    }
  }
  // Callbacks run after the loop over the tracks, so they may change tracks without disturbing it.
  dispatch();
}

void AnimationState::collectFromProperties(const TrackEntry& e, std::vector<const Timeline*>& out) const {
  std::unordered_set<uint64_t> seen;
  for (const TrackEntry* f = e.from_.get(); f; f = f->from_.get())
    for (const auto& tl : f->animation_->timelines) {
      uint64_t id = tl->propertyId();
      // Leaves out what the new animation drives itself and takes a shared property once; fading
      // it twice at 0.5 would move it 75 percent of the way.
      if (e.animation_->properties.count(id) || !seen.insert(id).second) continue;
      out.push_back(tl.get());
    }
}

void AnimationState::applyEntry(TrackEntry& e, Skeleton& skeleton, float alpha) {
  e.applied_ = true;
  if (!e.from_) {
    e.animation_->apply(skeleton, e.animationTime(), false, alpha);
    return;
  }
  // The source is posed first, recursively, and the new entry is blended over that result. A mix
  // time of 0.1 out of 0.4 gives a share of 0.25.
  applyEntry(*e.from_, skeleton, alpha);
  float mix = e.mixDuration > 0 ? std::min(1.f, e.mixTime / e.mixDuration) : 1.f;
  float a = mix * alpha;
  std::vector<const Timeline*> fading;
  collectFromProperties(e, fading);
  for (const Timeline* tl : fading) tl->toSetup(skeleton, a);
  // animationTime has already wrapped the loop; wrapping here as well would turn the held last
  // frame into the first.
  e.animation_->apply(skeleton, e.animationTime(), false, a);
  // The source is released only after a pass at full mix, because attachments and draw order
  // return to setup only at alpha 1.
  if (mix >= 1) e.from_ = nullptr;
}

void AnimationState::apply(Skeleton& skeleton) {
  // Tracks are applied in ascending order, so a higher one overrides a lower one where they drive
  // the same property.
  for (auto& e : tracks_) {
    if (!e || e->delay > 0) continue;
    applyEntry(*e, skeleton, 1.f);
  }
}

void AnimationState::dispatch() {
  if (pending_.empty()) return;
  std::vector<Pending> list;
  // Swapping first lets a callback start animations without altering the list being walked; what
  // it adds waits for a later dispatch.
  list.swap(pending_);
  for (auto& p : list) {
    TrackEntry& e = *p.entry;
    switch (p.kind) {
      case Pending::Start:
        if (onStart) onStart(e);
        break;
      case Pending::Complete:
        if (e.onComplete) e.onComplete(e);
        if (onComplete) onComplete(e);
        break;
      case Pending::Event:
        if (e.onEvent) e.onEvent(e, p.event);
        if (onEvent) onEvent(e, p.event);
        break;
    }
  }
}

}  // namespace eng
