/*
 * Runs the fox's half of the level as a chain of callbacks. The first showing walks the hero in
 * and plays the opening talk; from then on he may go back left, or use the branch. Using it leads
 * through the bending, the fox waking, its talk and departure, and the parrot's last words, each
 * step starting the next. The end of that chain lowers the right wall, sends the hero out and
 * completes the level.
 */
#include "sources/scenes/foxForest.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "sources/characters/fox/Fox.h"
#include "sources/characters/Parrot/Class.h"
#include "sources/characters/gnome/Gnome.h"
#include "sources/scenes/SceneNames.h"
#include "sources/scenes/forest/ForestObjects.h"
#include "sources/base/UseSpot.h"
#include "sources/controls/controls.h"
#include "sources/sharedData.h"
#include "sources/ui/HintDialog/Class.h"
#include "sources/ui/Inventory/Inventory.h"
#include "sources/ui/SummaryPanel/Panel.h"

namespace tiptoe::scenes {

namespace {

constexpr float W = ForestStage::W, H = ForestStage::H, s = ForestStage::kArtScale;

ConversationRow row(const char* side, const char* who, const char* key) { return {side, who, who, key, {}}; }

}  // namespace

// A restart from here goes back to the first half, since the stick needed for the branch is found
// there.
foxForest::foxForest() {
  ownName = names::kFoxForest;
  restartData = ResetData{names::kFirstForest, {names::kFirstForest, names::kFoxForest}};
}

void foxForest::onCreate(eng::SceneEvent&) {
  dialogShown = false;
  clearConversation();
  switching = false;
  stage.build(*this);
  takeHero();

  fox = Fox::create(stage.gameplay, 100, 0.35f * H, 0.3f, &clock());
  registerForestObjects();
  // The branch turns about a point near its right end; it is offered where its free end hangs.
  place({{"ForestProp", 260, 0.32f * H + 12, s,
          {{"picture", "images/firstForest/galaz.png"}, {"anchorX", 0.94}, {"anchorY", 0.76}, {"offsetX", -110},
           {"action", "USE"}},
          "branch"}},
        stage.gameplay.get());
  branch = std::dynamic_pointer_cast<UseSpot>(findObject("branch"));
  if (branch) branch->onUse = [this](auto&, auto&) { return useBranch(); };
  makeParrot(stage.gameplay, 0, 0);

  const auto& m = eng::display();
  // Placed in the scene's own view at the display's centre, outside the camera's layers, so it
  // does not move with the world.
  summaryPanel = SummaryPanel::create(view, m.centerX(), m.centerY(), {names::kFirstForest, names::kFoxForest},
                                      names::kScene2);
}

void foxForest::willShow(eng::SceneEvent& e) {
  auto& shared = sharedData();
  shared.currentScene = shared_from_this();
  auto hero = takeHero();
  const bool left = entryPosition(e) == "left";
  // After the talk a hero from the left appears at x -219, already inside the stage. Before it he
  // starts at -350, out of sight, for the walk in.
  if (dialogShown) {
    hero->setPosition(left ? kReturnX : 0, hero->y);
  } else {
    controls().hide();
    if (left) hero->setPosition(kEntryX, kEntryY);
    else hero->setPosition(0, hero->y);
  }
  if (parrot) parrot->x = hero->x;
  mountHero(stage.gameplay);
  stage.mount(*this);
  logEntry(e, hero->x);
  // The way back stays open, while the right side is closed until parrotTalk() ends. This comes
  // after mount(), which only positions the walls.
  disableWall("left");
  enableWall("right");
}

void foxForest::didShow(eng::SceneEvent&) {
  if (!dialogShown) {
    auto hero = gnome();
    hero->disableKeyInput();
    // dialogShown changes only on arrival, which also keeps update() from treating the walk in as
    // an exit.
    hero->goTo(kWalkInX, [this] {
      dialogShown = true;
      entryTalk();
    });
  }
  fadeInScene();
}

void foxForest::entryTalk() {
  ConversationRows rows{row("right", "parrot", "l1_d3_i1"), row("right", "fox", "l1_d3_i2"),
                        row("left", "gnome", "l1_d3_i3"),   row("right", "fox", "l1_d3_i4"),
                        row("right", "parrot", "l1_d3_i5"), row("right", "fox", "l1_d3_i6")};
  rows[5].action = [this] { handBack(Tutorial{{"tut_i5", "", {"useItem"}}}); };
  playConversation(std::move(rows));
}

// Takes control away first, as everything up to the end of the level now runs by itself. The hero
// walks to x 142 and then a few units back to 138 before the stick leaves the inventory and the
// branch bends. His action starts together with the bending, and its end wakes the fox.
bool foxForest::useBranch() {
  takeControl();
  auto hero = gnome();
  if (!hero) return true;
  hero->goTo(kBranchWalk1, [this] {
    auto hero = gnome();
    if (!hero) return;
    hero->goTo(kBranchWalk2, [this] {
      if (auto bar = std::dynamic_pointer_cast<Inventory>(sharedData().inventory)) bar->useItem("patyk");
      sendTutEvent("useItem");
      bendBranch();
      if (auto hero = gnome()) hero->doSth([this] { foxAwake(); });
    });
  });
  return true;
}

void foxForest::bendBranch() {
  if (!branch) return;
  auto& picture = branch->picture;
  // Both tweens are queued at once. The second waits 2000 ms, just as long as the first takes to
  // reach 7 degrees, then snaps the branch back in 200 ms, so the whole movement lasts 2.2 s. A
  // shorter delay would make them fight over the rotation.
  clock().tween(picture, eng::TweenOptions::over(kBendMs).set(eng::TweenProp::rotation, kBendDegrees));
  clock().tween(picture, eng::TweenOptions::over(kSpringMs, eng::easing::inQuad, kSpringDelayMs)
                             .set(eng::TweenProp::rotation, 0));
}

void foxForest::foxAwake() {
  if (fox) fox->run();
  eng::log("foxForest: fox awake");
  parrotGetIn(-0.4f * H);
  foxTalk();
}

void foxForest::foxTalk() {
  ConversationRows rows{row("left", "gnome", "l1_d3_i7"), row("right", "fox", "l1_d3_i8")};
  rows[1].action = [this] {
    clearConversation();
    // With no fox to wait for, the story goes straight on; otherwise the parrot speaks only after
    // the fox has finished leaving.
    if (!fox) return parrotTalk();
    fox->go([this] {
      eng::log("foxForest: fox gone");
      parrotTalk();
    });
  };
  playConversation(std::move(rows));
}

void foxForest::parrotTalk() {
  ConversationRows rows{row("right", "parrot", "l1_d3_i9"), row("left", "gnome", "l1_d3_i10"),
                        row("right", "parrot", "l1_d3_i11")};
  // The wall must come down before the walk, because the target x of 350 lies beyond the right
  // edge at 307.2. The level is completed on arrival, with a delay of 500 ms.
  playConversation(std::move(rows), 0, [this] {
    clearConversation();
    disableWall("right");
    if (auto hero = gnome()) hero->goTo(kLeaveToX, [this] { completeLevel(kLevel, kSummaryDelayMs); });
  });
}

void foxForest::update(const FrameEvent& frame) {
  auto hero = gnome();
  if (!hero) return;
  hero->update(frame);
  parrotFollow(-0.4f * H);
  // The dialogShown test matters on entry: the hero starts at x -350, already past the exit line
  // at -332.2, and would otherwise be sent straight back.
  if (dialogShown && hero->x < -W / 2 - 25) exitTo(names::kFirstForest, "right");
  stage.update(*this, frame.delta);
}

void foxForest::didHide(eng::SceneEvent&) { levelDidHide(); }

void foxForest::onDestroy(eng::SceneEvent&) { levelDestroy(); }

}  // namespace tiptoe::scenes
