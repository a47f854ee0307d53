/*
 * Plays animations on the hero skeleton and checks the pose, the track entries and the logged
 * callbacks. Hero bundles the loaded data, the mix times, a skeleton, a state and a log that the
 * state's listeners fill. Time enters through step, which advances the tracks, writes their pose
 * into bones and slots and then derives the world transforms. The expected numbers rest on two
 * animations: walk, 1 s long, and wave, 0.5 s long. Mix times start at 0, so one animation cuts to
 * the next unless a test sets a mix.
 */
#include <gtest/gtest.h>

#include "SkeletalFixture.h"
#include "skeletal/SkeletalError.h"

using namespace eng;

namespace {

// Members are built in declaration order and depend on it: stateData and skeleton take data, and
// state takes stateData.
struct Hero {
  std::shared_ptr<SkeletonData> data = skeltest::heroData();
  std::shared_ptr<AnimationStateData> stateData = std::make_shared<AnimationStateData>(data, 0.f);
  Skeleton skeleton{data};
  AnimationState state{stateData};
  std::vector<std::string> log;

  // Both listeners capture this, so a Hero has to stay where it was built; a copy's listeners
  // would still write to the first one's log.
  Hero() {
    state.onComplete = [this](TrackEntry& e) { log.push_back("complete " + e.name()); };
    state.onEvent = [this](TrackEntry&, const SkeletonEvent& ev) {
      log.push_back(ev.name + " " + std::to_string(ev.intValue) + (ev.stringValue.empty() ? "" : " " + ev.stringValue));
    };
  }
  // World transforms come last because they are computed from the local values that apply has just
  // written. Without that call worldX and worldY would lag a step behind while rot already gave
  // the new angle.
  void step(float dt) {
    state.update(dt);
    state.apply(skeleton);
    skeleton.updateWorldTransform();
  }
  float rot(const char* bone) { return skeleton.findBone(bone)->rotation; }
};

}  // namespace

TEST(AnimationState, PosesBonesAtTheAnimationTime) {
  Hero h;
  h.state.setAnimation(0, "walk", true);
  h.step(0.5f);
  EXPECT_NEAR(h.rot("body"), 110, 1e-3);
  EXPECT_NEAR(h.skeleton.rootBone()->x, 50, 1e-3);
  Bone* head = h.skeleton.findBone("head");
  // The body's origin is at (50, 50), its setup height plus walk's root shift, and the head sits
  // 40 along the body, so its place turns with the 110 degrees.
  EXPECT_NEAR(head->worldX, 50 + 40 * std::cos(degToRad(110)), 1e-3);
  EXPECT_NEAR(head->worldY, 50 + 40 * std::sin(degToRad(110)), 1e-3);
  // Looping wraps: 1.25 s is the pose at 0.25 s.
  h.step(0.75f);
  EXPECT_NEAR(h.rot("body"), 100, 1e-3);
}

TEST(AnimationState, UpdateWithoutApplyLeavesThePose) {
  Hero h;
  h.state.setAnimation(0, "walk", true);
  h.state.update(0.5f);
  EXPECT_NEAR(h.rot("body"), 90, 1e-3);  // setup, nothing applied yet
  EXPECT_NEAR(h.state.current(0)->trackTime, 0.5f, 1e-6);
  h.state.apply(h.skeleton);
  EXPECT_NEAR(h.rot("body"), 110, 1e-3);
}

TEST(AnimationState, CrossFadesOverTheMixTime) {
  Hero h;
  h.stateData->setMix("walk", "wave", 0.2f);
  h.state.setAnimation(0, "walk", true);
  h.step(0.5f);
  TrackEntryPtr wave = h.state.setAnimation(0, "wave", true);
  EXPECT_FLOAT_EQ(wave->mixDuration, 0.2f);
  h.step(0.1f);
  // Half way: walk at 0.6 s gives 106, wave 100; the root's x is keyed by walk only and
  // fades back towards its setup value 0.
  EXPECT_NEAR(h.rot("body"), 103, 1e-3);
  // Walk alone would put x at 60 by 0.6 s; half of it is left at 0.1 s of a 0.2 s mix.
  EXPECT_NEAR(h.skeleton.rootBone()->x, 30, 1e-3);
  h.step(0.1f);
  EXPECT_NEAR(h.rot("body"), 100, 1e-3);
  EXPECT_NEAR(h.skeleton.rootBone()->x, 0, 1e-3);
  // One step past the end of the mix, so a walk entry that still had any influence would show up
  // as a non-zero x.
  h.step(0.1f);
  EXPECT_NEAR(h.skeleton.rootBone()->x, 0, 1e-3);
}

TEST(AnimationState, DefaultMixAndEntryMixOverride) {
  Hero h;
  h.stateData->defaultMix = 0.2f;
  h.state.setAnimation(0, "walk", true);
  h.step(0.5f);
  TrackEntryPtr e = h.state.setAnimation(0, "wave", true);
  EXPECT_FLOAT_EQ(e->mixDuration, 0.2f);
  // The entry is changed after setAnimation but before the next step, and that is early enough.
  // With the 0.2 s default still in force, walk would hold the angle above 100 at 0.05 s.
  e->mixDuration = 0;  // cut at once
  h.step(0.05f);
  EXPECT_NEAR(h.rot("body"), 100, 1e-3);
  // Unknown names in a mix are errors.
  EXPECT_THROW(h.stateData->setMix("walk", "fly", 1), SkeletalError);
}

TEST(AnimationState, QueuedAnimationStartsWhenTheFirstEnds) {
  // With a delay of 0 the second animation starts when the first ends, less the mix time: 0.5 -
  // 0.2 = 0.3 s, so the fade finishes with the wave. A positive delay counts from the start of the
  // first instead, hence 0.2 s in the last case.
  struct Case {
    float mix, delay;
    float switchAt;  // track time of the first at which the second starts
  };
  for (Case c : {Case{0, 0, 0.5f}, Case{0.2f, 0, 0.3f}, Case{0, 0.2f, 0.2f}}) {
    Hero h;
    h.stateData->defaultMix = c.mix;
    h.state.setAnimation(0, "wave", false);
    TrackEntryPtr walk = h.state.addAnimation(0, "walk", true, c.delay);
    EXPECT_EQ(h.state.current(0)->name(), "wave");
    h.step(c.switchAt - 0.01f);
    EXPECT_EQ(h.state.current(0)->name(), "wave") << c.mix << " " << c.delay;
    // This step runs 0.01 s past the switch, and the excess is carried into the new entry's track
    // time rather than lost.
    h.step(0.02f);
    EXPECT_EQ(h.state.current(0), walk) << c.mix << " " << c.delay;
    EXPECT_NEAR(walk->trackTime, 0.01f, 1e-4);
  }
}

TEST(AnimationState, AddOnEmptyTrackWaitsForItsDelay) {
  Hero h;
  h.state.addAnimation(0, "walk", true, 0.3f);
  h.step(0.2f);
  EXPECT_NEAR(h.rot("body"), 90, 1e-3);
  // 0.55 s have passed in all, and 0.3 s of them were the delay, which leaves 0.25 s on the track.
  h.step(0.35f);
  EXPECT_NEAR(h.state.current(0)->trackTime, 0.25f, 1e-4);
}

TEST(AnimationState, NonLoopingHoldsLastPoseAndCompletesOnce) {
  Hero h;
  h.state.setAnimation(0, "wave", false);
  // Small steps carry the track past the 0.5 s end, then one large step follows; neither may log a
  // second completion.
  for (int i = 0; i < 60; ++i) h.step(1 / 60.f);
  h.step(5);
  EXPECT_NEAR(h.rot("arm"), 0, 1e-3);                  // setup -90 plus the last key's 90
  EXPECT_NEAR(h.skeleton.findSlot("head")->color.a, 0, 1e-4);
  EXPECT_EQ(h.skeleton.findSlot("head")->attachment(), nullptr);
  EXPECT_EQ(h.log, (std::vector<std::string>{"complete wave"}));
  EXPECT_TRUE(h.state.current(0)->isComplete());
}

TEST(AnimationState, SettingTheSameAnimationRestartsIt) {
  Hero h;
  h.state.setAnimation(0, "wave", false);
  // Wave has run out here: the head is transparent and has no attachment. Playing the same name
  // again has to undo both, so the alpha at 0.1 s of a 0.5 s fade is back at 0.8.
  h.step(1);
  TrackEntryPtr again = h.state.setAnimation(0, "wave", false);
  h.step(0.1f);
  EXPECT_NEAR(again->trackTime, 0.1f, 1e-6);
  EXPECT_NEAR(h.rot("arm"), -90, 1e-3);  // stepped key: still the first value
  EXPECT_NEAR(h.skeleton.findSlot("head")->color.a, 0.8f, 1e-4);
  EXPECT_NE(h.skeleton.findSlot("head")->attachment(), nullptr);
  EXPECT_EQ(h.log, (std::vector<std::string>{"complete wave"}));
}

TEST(AnimationState, EventsAndCompletionsInOrderWhateverTheStep) {
  // The extra 0.01 s keeps the total clear of the second loop's end, where rounding in 200 summed
  // steps could drop the last completion. A single step of 2.01 s has to report both loops, in the
  // same order.
  for (int steps : {1, 16, 128, 200}) {
    Hero h;
    h.state.setAnimation(0, "walk", true);
    for (int i = 0; i < steps; ++i) h.step(2.01f / static_cast<float>(steps));
    EXPECT_EQ(h.log, (std::vector<std::string>{"footstep 1", "footstep 2 right", "complete walk", "footstep 1",
                                              "footstep 2 right", "complete walk"}))
        << steps;
  }
}

TEST(AnimationState, ListenersMayChangeTheState) {
  Hero h;
  std::vector<std::string> starts;
  h.state.onStart = [&](TrackEntry& e) { starts.push_back(e.name()); };
  h.state.setAnimation(0, "wave", false);
  h.state.onComplete = [&](TrackEntry& e) {
    if (e.name() == "wave") h.state.setAnimation(0, "walk", true);
  };
  // Wave completes inside this step and its listener replaces the track. The new walk starts at 0,
  // without the 0.1 s left over, as the 0.25 checked below shows.
  h.step(0.6f);
  ASSERT_EQ(h.state.current(0)->name(), "walk");
  h.step(0.25f);
  EXPECT_EQ(starts, (std::vector<std::string>{"wave", "walk"}));
  EXPECT_NEAR(h.state.current(0)->trackTime, 0.25f, 1e-5);
}

TEST(AnimationState, EntryListenerHearsItsOwnEntry) {
  Hero h;
  std::vector<int> ints;
  TrackEntryPtr e = h.state.setAnimation(0, "walk", false);
  e->onEvent = [&](TrackEntry&, const SkeletonEvent& ev) { ints.push_back(ev.intValue); };
  // Walk does not loop here, so 1.5 s gives each of its two events once.
  h.step(1.5f);
  EXPECT_EQ(ints, (std::vector<int>{1, 2}));
}

TEST(AnimationState, DeformColourAndDrawOrderTimelines) {
  Hero h;
  h.state.setAnimation(0, "wave", false);
  h.step(0.25f);
  Slot* cape = h.skeleton.findSlot("cape");
  // Deform holds an x and y for each bone influence, not for each vertex: four vertices, the last
  // on two bones, make five influences and ten floats.
  ASSERT_EQ(cape->deform.size(), 10u);
  EXPECT_NEAR(cape->deform[2], 2, 1e-4);
  EXPECT_EQ(h.skeleton.drawOrder()[0]->name(), "head");
  EXPECT_EQ(h.skeleton.drawOrder()[1]->name(), "cape");
  EXPECT_EQ(h.skeleton.drawOrder()[2]->name(), "body");
  EXPECT_NEAR(h.skeleton.findBone("arm")->scaleX, 2, 1e-4);
  h.state.setAnimation(0, "walk", true);
  h.step(0.01f);
  // Fully mixed out at once (no mix): draw order, deform and scale back to setup.
  EXPECT_EQ(h.skeleton.drawOrder()[0]->name(), "cape");
  EXPECT_TRUE(cape->deform.empty());
  EXPECT_NEAR(h.skeleton.findBone("arm")->scaleX, 1, 1e-4);
}

TEST(AnimationState, UnknownAnimationIsAnErrorAndLeavesTheTrack) {
  Hero h;
  h.state.setAnimation(0, "walk", true);
  // A failed lookup must throw before the track is touched, so walk is still the current entry
  // afterwards.
  EXPECT_THROW(h.state.setAnimation(0, "fly", true), SkeletalError);
  EXPECT_THROW(h.state.addAnimation(0, "fly", true, 0), SkeletalError);
  EXPECT_EQ(h.state.current(0)->name(), "walk");
  EXPECT_EQ(h.state.current(3), nullptr);
}
