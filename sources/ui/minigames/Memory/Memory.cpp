/*
 * Deals sixteen cards, takes the clicks on them and judges every second card turned. A click goes
 * from the card to tileClicked, which adds it to open_; the second one leads to pairTest, which
 * empties open_ at once for a pair or after a delay for a mismatch. That list is what blocks or
 * admits further clicks. The delayed steps all go through later, and the last pair schedules the
 * hide that ends in hideCallback.
 */
#include "sources/ui/minigames/Memory/Memory.h"

#include "anim/Tween.h"
#include "core/Log.h"
#include "files/Random.h"
#include "sources/base/customTimer.h"
#include "sources/effects/easing/ui.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/Memory/Tile/Tile.h"

namespace tiptoe::memory {

std::shared_ptr<Memory> Memory::create(eng::ParentRef parent, float x, float y) {
  auto game = eng::make<Memory>(parent.group);
  game->name = "Memory";
  eng::GroupPtr self = game;
  std::weak_ptr<Memory> weak = game;
  game->makeBackdrop(kBackdropAlpha, false);
  game->mainView = eng::newGroup(self);
  auto board = eng::newImage(game->mainView, kBoard);
  board->xScale = board->yScale = kBoardScale;

  // Each id drawn until one comes up that lies on fewer than two cards.
  std::array<int, kPairs + 1> dealt{};
  auto& rng = eng::random();
  for (int place = 0; place < 16; ++place) {
    // Eight ids with two cards each fill the sixteen places exactly, so a free id is left at every
    // place and the redraw can end.
    int id = rng.range(1, kPairs);
    while (dealt[id] >= 2) id = rng.range(1, kPairs);
    ++dealt[id];
    // Place 6 gives row 1, column 2, so its card stands at x = -72 + 2 * 53 = 34, y = -78 + 51 =
    // -27.
    const int r = place / 4, c = place % 4;
    auto tile = Tile::create(game->mainView, kFirstX + kPitchX * c, kFirstY + kPitchY * r, id);
    Tile* raw = tile.get();
    tile->onClick = [weak, raw](BaseButton&) {
      if (auto g = weak.lock()) g->tileClicked(*raw);
    };
    game->tiles[place] = tile;
  }
  game->mainView->xScale = game->mainView->yScale = 0.001f;

  ButtonOptions close;
  close.onClick = [weak](BaseButton&) {
    if (auto g = weak.lock()) g->hide();
  };
  game->closeBtn = SpriteButton::create(self, kCloseX, kCloseY, kClosePicture, 0.25f, true, close);

  game->x = x;
  game->y = y;
  game->implement(game);
  return game;
}

// Runs a step after ms with the panel as its argument, so steps need not capture it. The weak
// pointer keeps a waiting timer from holding the panel alive, and a removed panel skips the step.
eng::Timer Memory::later(double ms, std::function<void(Memory&)> step) {
  std::weak_ptr<Memory> weak = std::static_pointer_cast<Memory>(shared_from_this());
  auto timer = trackedTimers().createTimer(ms, [weak, step = std::move(step)] {
    if (auto g = weak.lock(); g && !g->removed()) step(*g);
  });
  timer.stopWith(shared_from_this());
  return timer;
}

bool Memory::tileClicked(Tile& tile) {
  // The side changes as soon as a card is clicked, not when its turn ends, so a second click on
  // the same card cannot pair it with itself.
  if (hidden || removed() || tile.side != "front" || open_.size() >= 2) return false;
  open_.push_back(std::static_pointer_cast<Tile>(tile.shared_from_this()));
  tile.setBLColor("blue");
  // The test comes after the blue glow is set, so a pair's green replaces it. Two different cards
  // stay blue until the red step at 200 ms.
  if (open_.size() == 2) pairTest();
  tile.switchSide("back");
  return true;
}

void Memory::pairTest() {
  auto a = open_[0], b = open_[1];
  std::weak_ptr<Tile> wa = a, wb = b;
  if (a->id != b->id) {
    later(kRedMs, [wa, wb](Memory&) {
      for (auto& w : {wa, wb})
        if (auto t = w.lock()) t->setBLColor("red");
    });
    later(kTurnBackMs, [wa, wb](Memory& g) {
      for (auto& w : {wa, wb})
        if (auto t = w.lock()) t->switchSide("front");
      // Only now may cards be clicked again after a mismatch; until this step the two entries make
      // tileClicked refuse.
      g.open_.clear();
    });
    return;
  }
  a->setBLColor("green");
  b->setBLColor("green");
  lastPair = a->id;
  ++pairs;
  // Emptied at once, so play goes on while the pair still glows. The found cards keep side "back"
  // and so refuse later clicks.
  open_.clear();
  eng::log("Memory: pair " + std::to_string(a->id) + ", " + std::to_string(pairs) + " found");
  later(kGlowOffMs, [wa, wb](Memory&) {
    for (auto& w : {wa, wb})
      if (auto t = w.lock()) t->setBLColor("");
  });
  // At 2500 ms the glow, switched off at 1500 ms, is already gone when the panel starts to fade.
  if (pairs == kPairs) later(kFinishMs, [](Memory& g) { g.hide(); });
}

void Memory::update(double seconds) {
  if (removed()) return;
  for (auto& tile : tiles) tile->update(seconds);
}

void Memory::onShown() {
  if (hidden) return;
  closeBtn->show();
  eng::transition().to(mainView, eng::TweenOptions::over(kPopMs, easing::ui)
                                     .set(eng::TweenProp::xScale, 1)
                                     .set(eng::TweenProp::yScale, 1));
}

void Memory::onHiding() { eng::transition().cancel(mainView); }

void Memory::onHidden() {
  if (!hideCallback) return;
  auto hook = hideCallback;
  hook(lastPair);
}

}  // namespace tiptoe::memory
