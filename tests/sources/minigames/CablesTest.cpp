// The cable panel: selecting and connecting by taps, the score and the ready light, and the
// result reported once on closing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/EngineFixture.h"
#include "render/Factories.h"
#include "sources/ui/NewDialog/Hero.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/Cables/Colours.h"
#include "sources/ui/minigames/Cables/Game.h"
#include "tests/sources/minigames/HeldHero.h"

using namespace tiptoe;
using tiptoe::cables::Game;

namespace {

// Tests open a panel, work it by taps on the positions of its own parts and read the outcome from
// results. Plugs and sockets are numbered from 1 in calls and in the active fields, while the
// arrays that hold them start at 0.
class Cables : public game_test::EngineFixture {
 protected:
  Cables() : EngineFixture("cables") {}

  std::shared_ptr<Game> open() {
    const auto& m = eng::display();
    auto game = Game::create(nullptr, m.centerX(), m.centerY());
    // The hero has to be handed over before show(), because showing is what puts him on hold.
    game->holdHero(hero);
    // Each report is appended and not overwritten, so a second report for the same closing would
    // be noticed.
    game->resultCallback = [this](MiniGame&, bool ok) { results.push_back(ok); };
    EXPECT_TRUE(game->show());
    ms(700);  // the close button has popped in
    return game;
  }
  // The object's own origin in screen coordinates, so a tap follows the part wherever the panel's
  // layout puts it.
  static eng::Vec2 at(const eng::DisplayObject& o) { return o.localToContent({0, 0}); }
  // Plug p into socket c with two taps, plug first.
  void plugIn(Game& game, int p, int c) {
    tap(at(*game.plugs[p - 1]));
    tap(at(*game.contacts[c - 1]));
  }
  void closeIt(Game& game) {
    tap(at(*game.closeBtn));
    // Long enough for the fade-out to end; only then can the panel be expected to be removed.
    ms(400);
  }
  // The selection tint. A part that is not selected is white, with green at 1, so testing green
  // tells the two apart.
  static bool red(const SpriteButton& b) { return b.sprite->fill.g == 0 && b.sprite->fill.r == 1; }

  std::shared_ptr<HeldHero> hero = std::make_shared<HeldHero>();
  std::vector<bool> results;
};

}  // namespace

TEST_F(Cables, TheSolutionIsEachPlugInTheSocketOfItsColour) {
  const std::pair<int, int> solution[] = {{1, 2}, {2, 4}, {3, 1}, {4, 3}};
  // All sixteen pairs are tried, so a pair that matches by mistake is caught as well as a missing
  // one.
  for (int p = 1; p <= 4; ++p)
    for (int c = 1; c <= 4; ++c) {
      bool inSolution = false;
      for (auto [sp, sc] : solution) inSolution |= sp == p && sc == c;
      EXPECT_EQ(cables::matches(p, c), inSolution) << p << " -> " << c;
    }
}

// The result on closing, after the connections made by taps.
TEST_F(Cables, ClosingReportsWhetherEveryPlugSitsInItsOwnSocket) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> connections;
    // A right connection adds one and a wrong one takes one away: two right and two wrong give 2 -
    // 2 = 0, four wrong give -4. Only a score of 4 counts as solved.
    int score;
    bool ok;
  };
  const Case cases[] = {
      {"all four right", {{1, 2}, {2, 4}, {3, 1}, {4, 3}}, 4, true},
      {"all four right, another order", {{4, 3}, {3, 1}, {1, 2}, {2, 4}}, 4, true},
      {"two right, two wrong", {{1, 2}, {2, 4}, {3, 3}, {4, 1}}, 0, false},
      {"two swapped", {{1, 4}, {2, 2}, {3, 1}, {4, 3}}, 0, false},
      {"nothing connected", {}, 0, false},
      {"one right", {{3, 1}}, 1, false},
      {"three right, the fourth left out", {{1, 2}, {2, 4}, {3, 1}}, 3, false},
      {"all four wrong", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, -4, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // results lives as long as the fixture, so reports from the panel before must be dropped.
    results.clear();
    auto game = open();
    for (auto [p, c] : k.connections) plugIn(*game, p, c);
    // Despite its name this is the score, not the number of cables in place.
    EXPECT_EQ(game->cablesConnected, k.score);
    EXPECT_EQ(game->dioda1->isVisible, k.ok) << "the ready light";
    EXPECT_EQ(game->dioda2->isVisible, !k.ok);
    closeIt(*game);
    // Comparing the whole list checks both the value and that it was reported exactly once.
    EXPECT_EQ(results, std::vector<bool>{k.ok});
    EXPECT_TRUE(game->removed()) << "a closed panel goes; the opener makes a new one";
  }
}

TEST_F(Cables, AConnectionShowsItsCableAndSeatsThePlug) {
  auto game = open();
  plugIn(*game, 2, 3);
  // Plug 2 and socket 3 are found at [1][2], first index the plug, second the socket.
  EXPECT_TRUE(game->cables[1][2]->isVisible);
  for (int p = 0; p < 4; ++p)
    for (int c = 0; c < 4; ++c)
      if (p != 1 || c != 2) {
        EXPECT_FALSE(game->cables[p][c]->isVisible) << p + 1 << "/" << c + 1;
      }
  EXPECT_FALSE(game->plugs[1]->isVisible);
  EXPECT_TRUE(game->ww[2]->isVisible);
  EXPECT_FALSE(red(*game->contacts[2])) << "the tint goes back to white";
  // Zero means that nothing is selected, which is why the numbering starts at 1. A finished
  // connection clears both sides.
  EXPECT_EQ(game->activePlug, 0);
  EXPECT_EQ(game->activeContact, 0);
}

TEST_F(Cables, SelectingAPlugOrASocketReplacesTheSelectionOfItsKind) {
  auto game = open();
  tap(at(*game->plugs[0]));
  EXPECT_EQ(game->activePlug, 1);
  EXPECT_TRUE(red(*game->plugs[0]));
  tap(at(*game->plugs[2]));
  EXPECT_EQ(game->activePlug, 3);
  EXPECT_FALSE(red(*game->plugs[0]));
  EXPECT_TRUE(red(*game->plugs[2]));
  // Tapping does not toggle; a selection changes only when another plug is tapped or a connection
  // is made.
  tap(at(*game->plugs[2]));
  EXPECT_EQ(game->activePlug, 3) << "a selected plug tapped again stays selected";
  EXPECT_TRUE(red(*game->plugs[2]));
  // Only one mini-game can be open at a time, so this panel is closed before open() expects show()
  // to succeed again.
  game->close();
  ms(400);

  auto other = open();
  // No plug is selected on the fresh panel, so two socket taps in a row can only move the
  // selection and connect nothing.
  tap(at(*other->contacts[3]));
  tap(at(*other->contacts[0]));
  EXPECT_EQ(other->activeContact, 1);
  EXPECT_FALSE(red(*other->contacts[3]));
  EXPECT_TRUE(red(*other->contacts[0]));
}

TEST_F(Cables, ASocketFirstConnectsAsAPlugFirstDoes) {
  auto game = open();
  // The connection is made by whichever tap completes the pair, so the order of the kinds must not
  // matter.
  tap(at(*game->contacts[1]));
  tap(at(*game->plugs[0]));
  EXPECT_TRUE(game->plugConnected(1));
  EXPECT_TRUE(game->contactConnected(2));
  EXPECT_TRUE(game->cables[0][1]->isVisible);
  EXPECT_EQ(game->cablesConnected, 1);
  EXPECT_EQ(game->activePlug, 0) << "the tapped plug is not selected";
}

TEST_F(Cables, AConnectedSocketOrPlugTakesNoMoreTaps) {
  auto game = open();
  plugIn(*game, 1, 2);
  tap(at(*game->plugs[1]));
  tap(at(*game->contacts[1]));  // the taken socket: plug 2 stays selected, nothing connects
  EXPECT_EQ(game->activePlug, 2);
  // The cable from plug 2 to socket 2, the one that would appear if the taken socket accepted the
  // tap.
  EXPECT_FALSE(game->cables[1][1]->isVisible);
  EXPECT_EQ(game->cablesConnected, 1);
  // A seated plug is hidden, so a tap might never reach it. Calling the handler directly shows
  // that it refuses by itself and leaves plug 2 selected.
  game->tapPlug(1);  // the seated plug, even asked directly
  EXPECT_EQ(game->activePlug, 2);
}

TEST_F(Cables, TheCloseButtonReportsOnceAndFreesTheHero) {
  auto game = open();
  EXPECT_EQ(hero->calls, std::vector<std::string>{"doSthFE"});
  // The point is taken once, before closing starts, so that both taps hit the same place.
  const eng::Vec2 close = at(*game->closeBtn);
  tap(close);
  tap(close);
  game->close();
  ms(400);
  // Two taps and a direct close() still give one report, false because nothing was connected.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(hero->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
}

TEST_F(Cables, ThePanelIsSeenAtOnceAndItsBackdropSwallowsTouches) {
  const auto& m = eng::display();
  auto below = eng::newRect(nullptr, m.centerX(), m.centerY(), m.actualContentWidth, m.actualContentHeight);
  int reached = 0;
  // Returning true consumes the touch. The counter would rise if the panel's backdrop let anything
  // through.
  below->touch = [&](eng::TouchEvent&) {
    ++reached;
    return true;
  };
  auto game = Game::create(nullptr, m.centerX(), m.centerY());
  game->holdHero(hero);
  EXPECT_FLOAT_EQ(game->alpha, 1);
  // The rectangle is put above the panel on purpose, so that only show() raising the panel can
  // bring it back to the front.
  below->toFront();
  EXPECT_TRUE(game->show());
  EXPECT_EQ(game->parent()->numChildren() - 1, game->parent()->indexOf(game.get())) << "raised to the front";
  EXPECT_FALSE(game->closeBtn->touchEnabled) << "the close button pops in after the fade";
  // A corner of the screen, where the full-size backdrop is meant to catch the touch.
  tap(m.screenOriginX + 4, m.screenOriginY + 4);
  EXPECT_EQ(reached, 0);
  ms(700);
  EXPECT_TRUE(game->closeBtn->touchEnabled);
}
