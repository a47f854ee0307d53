// The house front of scene3: the knockers and the door with the doctor's two talks, the ivy and
// its falling pot, and the older "dialog" event.
#include <nlohmann/json.hpp>

#include "anim/Easing.h"
#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/base/customAudio.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/other/Platform/Class.h"
#include "sources/other/RateManager.h"
#include "sources/other/interactive_item.h"
#include "sources/scenes/house/FallingPot.h"
#include "sources/base/UseSpot.h"
#include "sources/scenes/scene3.h"
#include "sources/sharedData.h"

namespace tiptoe::scenes {

namespace {

constexpr float s = scene3::kArtScale;

// A copy of the helper in scene3.cpp, private to each file; a change to the row layout has to be
// made in both.
ConversationRow row(const char* side, const char* who, const char* key) { return {side, who, who, key, {}}; }

}  // namespace

// The left knocker shuts off the right one at once and opens the door after 500 ms, taking control
// only then. The right one takes control and opens immediately. Either way the other knocker is
// disabled, so one knock leads to one opening.
bool scene3::knock(bool left) {
  gameAudio().playSfx(knockSound_);
  eng::log(left ? "scene3: knock (left)" : "scene3: knock (right)");
  for (const auto& knocker : {klamkal, klamkar})
    if (knocker) knocker->disableHint();
  if (left) {
    if (klamkar) klamkar->disable();
    clock().after(kKnockDelayMs, [this] {
      takeControl();
      openDoor();
    });
  } else {
    takeControl();
    openDoor();
    if (klamkal) klamkal->disable();
  }
  return true;
}

void scene3::swingDoor(bool open, double ms) {
  if (!rightLeaf) return;
  // Both left corners to the right, the upper one up and the lower one down: the leaf swings
  // out towards the viewer. The offsets are the leaf's own, before its scale.
  const float xs = rightLeaf->xScale, ys = rightLeaf->yScale;
  // The offsets are divided by the leaf's scale: with xs = 1.02 * 0.32 = 0.3264, 40 / xs is about
  // 122.5 and shows as 40 on the stage. Shutting brings all four values back to 0.
  auto o = eng::TweenOptions::over(ms, eng::easing::inOutQuad)
               .set(eng::TweenProp::corner0X, open ? 40 / xs : 0)
               .set(eng::TweenProp::corner0Y, open ? -15 / ys : 0)
               .set(eng::TweenProp::corner1X, open ? 40 / xs : 0)
               .set(eng::TweenProp::corner1Y, open ? 15 / ys : 0);
  // The end of the swing moves the story on: open leads to the doctor's talk, whose last row shuts
  // the door, and shut leads to the closing talk. The flag falls only here, so the lit window
  // counts the door as open until the leaf is fully shut.
  o.onComplete = [this, open](const eng::DisplayPtr&) {
    if (open) {
      doctorTalk();
      if (tree) tree->enable();
    } else {
      doorOpen = false;
      afterTalk();
    }
  };
  clock().tween(rightLeaf, o);
}

void scene3::openDoor() {
  if (doorOpen) return;  // the door opens once: both knockers are one-shot
  // Raised before the leaf moves, so a second call during the 800 ms swing is turned away.
  doorOpen = true;
  eng::log("scene3: door opens");
  swingDoor(true, kDoorMs);
}

void scene3::doctorTalk() {
  takeControl();
  ConversationRows rows{row("right", "doctor", "l2_d4_i1"), row("left", "gnome", "l2_d4_i2"),
                        row("right", "doctor", "l2_d4_i3"), row("left", "gnome", "l2_d4_i4"),
                        row("right", "parrot", "l2_d4_i5"), row("left", "gnome", "l2_d4_i6"),
                        row("right", "doctor", "l2_d4_i7"), row("left", "gnome", "l2_d4_i8"),
                        row("right", "parrot", "l2_d4_i9")};
  // Control is not given back here; it stays taken while the door shuts and through afterTalk.
  rows.back().action = [this] {
    clearConversation();
    closeDoor();
  };
  playConversation(std::move(rows), 0);
}

// Reached from the doctor's last row and also held by doorSequencer as a callback.
void scene3::closeDoor() {
  if (doc) doc->disable();
  eng::log("scene3: door closes");
  swingDoor(false, kDoorMs);
}

void scene3::afterTalk() {
  takeControl();
  ConversationRows rows{row("right", "parrot", "l2_d4_i10"), row("left", "gnome", "l2_d4_i11"),
                        row("right", "parrot", "l2_d4_i12"), row("left", "gnome", "l2_d4_i13"),
                        row("right", "parrot", "l2_d4_i14")};
  // Ends the whole door sequence: both the key input and control return here.
  rows.back().action = [this] {
    if (auto hero = gnome()) hero->enableKeyInput();
    clearConversation();
    giveControl();
  };
  playConversation(std::move(rows), 0);
}

bool scene3::useIvy() {
  eng::log("scene3: the ivy gives way");
  dropPot();
  if (ivy) ivy->hide();
  if (ivyPicture) {
    const float startX = ivyPicture->x;
    // After 300 ms the ivy sinks 170 units and flattens almost to nothing, done at 800 ms.
    clock().tween(ivyPicture, eng::TweenOptions::over(500, {}, 300)
                                  .set(eng::TweenProp::yScale, 0.001)
                                  .set(eng::TweenProp::y, ivyPicture->y + 170));
    // Twelve shakes of 160 ms, 3 units left and then right: the second starts at 160 ms and turns
    // at 240 ms. They end at 12 * 160 = 1920 ms, when the last tween brings the picture back to
    // startX. With its 80 ms that makes 2000 ms, as long as the hero is kept busy.
    for (int i = 0; i < 12; ++i) {
      clock().tween(ivyPicture, eng::TweenOptions::over(80, {}, 160.0 * i).set(eng::TweenProp::x, startX - 3));
      clock().tween(ivyPicture, eng::TweenOptions::over(80, {}, 160.0 * i + 80).set(eng::TweenProp::x, startX + 3));
    }
    clock().tween(ivyPicture, eng::TweenOptions::over(80, {}, 1920).set(eng::TweenProp::x, startX));
  }
  if (auto hero = gnome()) {
    hero->stop();
    hero->doSth({}, 2000);
  }
  return true;
}

void scene3::dropPot() {
  auto hero = gnome();
  if (!hero || !details) return;
  // The pot falls from 300 units above the centre, at the x the hero has at this moment.
  auto made = FallingPot::create(details, hero->x, eng::display().centerY() - 300);
  made->onImpact = [this](float x, float y, bool hitHero) { potImpact(x, y, hitHero); };
  // Only a weak pointer, so the scene does not keep the pot alive.
  pot = made;
}

void scene3::potImpact(float x, float y, bool hitHero) {
  eng::log(hitHero ? "scene3: the pot hits the hero" : "scene3: the pot breaks on the ground");
  if (hitHero)
    if (auto hero = gnome()) hero->fallDown();
  // The ledges go 50 ms after the impact and return 1000 ms later, at 1050 ms, so a hero on one of
  // them drops in between.
  clock().after(kLedgesOffAfterMs, [this] {
    switchLedges(false);
    clock().after(kLedgesOffForMs, [this] { switchLedges(true); });
  });
  clock().after(kDirtDelayMs, [this, x, y] {
    if (details && !details->removed()) dirtBurst(*details, x, y);
  });
  // Outside the test for a hit, so a pot that misses counts as well.
  if (auto& rating = sharedData().rateContext) rating->fail();
}

void scene3::switchLedges(bool on) {
  // Only the four ledges by the door; the branch and both windowsills stay solid.
  for (const auto& p : {lowerLedge, middleLedge, upperLedge, porch})
    if (p) {
      eng::Body body = p->body();  // a handle: inert once the ledge has gone
      body.setEnabled(on);
    }
}

bool scene3::dialogEvent(const eng::Event& event) {
  const std::string phase = event.get<std::string>("phase", event.phase);
  const std::string dialogName = event.get<std::string>("dialogName");
  eng::log(nlohmann::json{{"name", event.name}, {"phase", phase}, {"dialogName", dialogName}}.dump(2));
  if (dialogName == "birdDialog") {
    if (phase == "closed") {
      birdDialogEnded = true;
      // Runs on even while the game is paused, unlike the same delay in birdTalkEnded. This path
      // sets the flag and unlocks the bird but leaves control, tree and knockers as they are.
      clock().afterIgnoringPause(kBirdUsableMs, [this] {
        if (birdItem) birdItem->enable();
      });
    }
    return false;
  }
  // The end of any other dialog is passed to the door's sequencer.
  if (phase == "closed") doorSequencer.dialogEnded();
  return false;
}

}  // namespace tiptoe::scenes
