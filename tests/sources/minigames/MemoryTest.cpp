// The memory board driven by touches: the deal, a mismatch turning back, pairs staying up, the
// last pair closing the panel and reporting its id, and the close button.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "files/Random.h"
#include "sources/ui/NewDialog/Hero.h"
#include "sources/ui/SpriteButton/Button.h"
#include "sources/ui/minigames/Memory/Memory.h"
#include "sources/ui/minigames/Memory/Tile/Tile.h"
#include "tests/sources/items/ItemsFixture.h"
#include "tests/sources/minigames/HeldHero.h"

using namespace tiptoe;
using tiptoe::memory::Memory;
using tiptoe::memory::Tile;

namespace {

// Plays whole games of the memory panel through touches: the helpers look up where the deal put
// each id and tap those places, so no test depends on a particular shuffle. Simulated time moves
// only through the fixture, and the tests sample the board on either side of each delay. Whatever
// the panel hands to its hide callback collects in one list of reports, while the held hero logs
// the calls made on him. A test has to open the panel before it taps a card.
class MemoryGame : public items_test::ItemsFixture {
 protected:
  void open() {
    const auto& m = eng::display();
    game = Memory::create(nullptr, m.centerX(), m.centerY());
    game->holdHero(held);
    game->hideCallback = [this](std::optional<int> pair) { reports.push_back(pair); };
    ASSERT_TRUE(game->show());
    ms(900);  // faded in, the board and the close button have popped in
  }
  // The panel is let go before the base fixture tears down what it was built on.
  void TearDown() override {
    game.reset();
    ItemsFixture::TearDown();
  }
  void tapCard(int place) { tap(game->tiles[place]->localToContent({0, 0})); }
  // The places of each id, in place order.
  std::map<int, std::vector<int>> places() const {
    std::map<int, std::vector<int>> at;
    for (int p = 0; p < 16; ++p) at[game->tiles[p]->id].push_back(p);
    return at;
  }
  // Two places that hold different pictures.
  std::pair<int, int> mismatch() const {
    // With two cards to a picture, place 0 has one partner, so the search ends at place 2 at the
    // latest: {0, 1} normally, {0, 2} when place 1 is the partner.
    for (int p = 1; p < 16; ++p)
      if (game->tiles[p]->id != game->tiles[0]->id) return {0, p};
    return {0, 1};
  }
  // Needs an id that lies on two cards, since both places are indexed without a check.
  void findPair(int id) {
    auto at = places()[id];
    tapCard(at[0]);
    tapCard(at[1]);
  }

  std::shared_ptr<HeldHero> held = std::make_shared<HeldHero>();
  std::shared_ptr<Memory> game;
  std::vector<std::optional<int>> reports;
};

}  // namespace

TEST_F(MemoryGame, EachPictureLiesOnExactlyTwoCards) {
  for (uint64_t seed : {1u, 7u, 12345u, 99u}) {
    // Seeded before the panel is created, because the cards are already dealt when create returns.
    eng::random().seed(seed);
    const auto& m = eng::display();
    auto g = Memory::create(nullptr, m.centerX(), m.centerY());
    std::map<int, int> count;
    for (auto& t : g->tiles) ++count[t->id];
    EXPECT_EQ(count.size(), 8u) << "seed " << seed;
    for (auto [id, n] : count) {
      EXPECT_GE(id, 1);
      EXPECT_LE(id, 8);
      EXPECT_EQ(n, 2) << "id " << id << ", seed " << seed;
    }
    // Place 5 lies at (-19, -27), one step of 53 across and 51 down from (-72, -78).
    EXPECT_FLOAT_EQ(g->tiles[5]->x, -72 + 53);
    EXPECT_FLOAT_EQ(g->tiles[5]->y, -78 + 51);
    g->removeSelf();
  }
}

TEST_F(MemoryGame, AMismatchGlowsRedAndTurnsBackAndNoCardTurnsMeanwhile) {
  open();
  auto [a, b] = mismatch();
  tapCard(a);
  // The side changes with the tap itself, while the picture follows later, so the two are checked
  // at different times.
  EXPECT_EQ(game->tiles[a]->side, "back");
  EXPECT_TRUE(game->tiles[a]->blueBL->isVisible);
  tapCard(b);
  ms(250);
  EXPECT_TRUE(game->tiles[a]->redBL->isVisible);
  EXPECT_TRUE(game->tiles[b]->redBL->isVisible);
  EXPECT_TRUE(game->tiles[a]->pictureShown()) << "turned within a third of a second";

  // The lowest place outside the pair: 2 for {0, 1}, 1 for {0, 2}.
  int third = -1;
  for (int p = 0; p < 16 && third < 0; ++p)
    if (p != a && p != b) third = p;
  tapCard(third);
  EXPECT_EQ(game->tiles[third]->side, "front") << "refused while two cards wait";

  ms(1300);
  EXPECT_EQ(game->tiles[a]->side, "front");
  EXPECT_EQ(game->tiles[b]->side, "front");
  EXPECT_TRUE(game->openCards().empty());
  ms(400);
  EXPECT_FALSE(game->tiles[a]->pictureShown());
  tapCard(third);
  EXPECT_EQ(game->tiles[third]->side, "back") << "free again once they have turned back";
  EXPECT_EQ(game->pairs, 0);
  EXPECT_FALSE(game->lastPair);
}

TEST_F(MemoryGame, APairStaysUpAndTheNextCardTurnsAtOnce) {
  open();
  const int id = game->tiles[0]->id;
  findPair(id);
  auto at = places()[id];
  for (int p : at) {
    EXPECT_TRUE(game->tiles[p]->greenBL->isVisible);
    EXPECT_FALSE(game->tiles[p]->blueBL->isVisible);
  }
  EXPECT_EQ(game->pairs, 1);
  EXPECT_EQ(game->lastPair, id);
  // Place 0 belongs to the pair by the choice of id, so this stops at 1, or at 2 when the partner
  // lies at 1.
  int other = 0;
  while (other == at[0] || other == at[1]) ++other;
  tapCard(other);
  EXPECT_EQ(game->tiles[other]->side, "back");
  tapCard(at[0]);  // a matched card refuses
  // Only the new card counts as open; the matched two have left the list although they still show
  // their pictures.
  EXPECT_EQ(game->openCards().size(), 1u);
  ms(1600);
  for (int p : at) {
    EXPECT_EQ(game->tiles[p]->side, "back");
    EXPECT_FALSE(game->tiles[p]->greenBL->isVisible) << "the glow goes out";
  }
}

TEST_F(MemoryGame, TheSameCardTwiceTurnsOnce) {
  open();
  tapCard(3);
  tapCard(3);
  // One card carries the same id as itself, so a second tap must not count as a pair.
  EXPECT_EQ(game->openCards().size(), 1u);
  EXPECT_EQ(game->pairs, 0);
}

TEST_F(MemoryGame, TheLastPairClosesThePanelAndReportsItsId) {
  open();
  // Ending on 4 keeps the reported id distinct from both the highest id and the number of pairs,
  // which are 8.
  std::vector<int> order = {3, 8, 1, 6, 2, 7, 5, 4};
  for (int id : order) {
    findPair(id);
    ms(50);
  }
  EXPECT_EQ(game->pairs, 8);
  EXPECT_EQ(game->lastPair, 4);
  ms(2200);
  EXPECT_TRUE(reports.empty()) << "2500 ms after the last pair";
  EXPECT_FALSE(game->hidden);
  tap(game->closeBtn->localToContent({0, 0}));  // a close meanwhile closes it once
  ms(400);
  // Runs past the moment the panel would have closed by itself, so a second report would show up
  // here.
  ms(2000);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], 4);
  EXPECT_TRUE(game->removed());
  EXPECT_EQ(held->calls, (std::vector<std::string>{"doSthFE", "stopDoinSth", "stop"}));
}

TEST_F(MemoryGame, TheLastPairClosesByItself) {
  open();
  for (int id = 1; id <= 8; ++id) findPair(id);
  // 2400 and then 2600 ms bracket the closing delay; the report is read after another 400 ms, once
  // the panel has finished closing.
  ms(2400);
  EXPECT_FALSE(game->hidden);
  ms(200);
  EXPECT_TRUE(game->hidden);
  ms(400);
  EXPECT_EQ(reports, std::vector<std::optional<int>>{8});
}

TEST_F(MemoryGame, TheCloseButtonReportsTheLastPairFoundOrNone) {
  open();
  tap(game->closeBtn->localToContent({0, 0}));
  ms(400);
  // One report without a value, which is different from no report at all.
  EXPECT_EQ(reports, std::vector<std::optional<int>>{std::nullopt});
  EXPECT_TRUE(game->removed());

  // Both openings write to the same list, so the first report is dropped before a new panel is
  // made.
  reports.clear();
  open();
  findPair(2);
  findPair(6);
  tap(game->closeBtn->localToContent({0, 0}));
  ms(400);
  EXPECT_EQ(reports, std::vector<std::optional<int>>{6});
}

TEST_F(MemoryGame, ItsDelaysStopBehindThePausePanel) {
  open();
  auto [a, b] = mismatch();
  tapCard(a);
  tapCard(b);
  eng::runtime().dispatch("pause");
  // Far longer than the roughly 1550 ms in which an unpaused mismatch has turned back.
  ms(3000);
  EXPECT_EQ(game->tiles[a]->side, "back") << "still waiting while paused";
  eng::runtime().dispatch("resume");
  ms(1600);
  EXPECT_EQ(game->tiles[a]->side, "front");
}
