// Where the gecko may come out, when it must duck, and how plugging corners it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "sources/scenes/cloakroom/PocketRules.h"

using tiptoe::PocketRules;

namespace {

// The cloakroom's pockets around a content centre at (0, 0).
PocketRules cloakroom() { return PocketRules({{{-122, 75}, {-77, 75}, {-37, 75}, {5, 73}}}); }

// Only the horizontal distance counts towards the limit. With the hero at (-22, 135), pocket 3 at
// (-37, 75) is 60 units higher but just 15 to the side, and it is left out.
struct ChoiceCase {
  const char* what;
  float heroX, heroY;
  std::vector<int> choices;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ChoiceCase. A failing case is then named by its label.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }

class PocketChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PocketChoice, NearestPocketIsLeftOutOnlyWithinFifteenUnits) {
  const auto& c = GetParam();
  // The vectors are compared element by element, so choices() must also return the pocket numbers
  // in ascending order.
  EXPECT_EQ(cloakroom().choices(c.heroX, c.heroY), c.choices) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cloakroom, PocketChoice,
    ::testing::Values(ChoiceCase{"far to the right", 200, 135, {1, 2, 3, 4}},
                      ChoiceCase{"right under pocket 2", -77, 135, {1, 3, 4}},
                      ChoiceCase{"15 units off pocket 3, included", -22, 135, {1, 2, 4}},
                      ChoiceCase{"16 units off pocket 4", 21, 135, {1, 2, 3, 4}},
                      // Between pockets 2 and 3 (40 apart) the nearest is 20 away: none left out.
                      ChoiceCase{"half-way between 2 and 3", -57, 135, {1, 2, 3, 4}},
                      ChoiceCase{"15 units left of pocket 1", -137, 135, {2, 3, 4}}));

TEST(PocketRules, TieGoesToTheLowerNumber) {
  PocketRules rules({{{-20, 0}, {20, 0}, {100, 0}, {200, 0}}});
  // Both pockets are 20 units from x = 0, so the lower number decides.
  EXPECT_EQ(rules.nearest(0, 50), 1);
  // Only the nearest is ever left out, even when another is as close.
  PocketRules close({{{-10, 0}, {10, 0}, {100, 0}, {200, 0}}});
  // Pockets 1 and 2 are both 10 units away, within the limit of 15, yet pocket 2 stays among the
  // choices.
  EXPECT_EQ(close.excluded(0, 30), 1);
  EXPECT_EQ(close.choices(0, 30), (std::vector<int>{2, 3, 4}));
}

TEST(PocketRules, FleesOnlyFromTheNearestPocketStrictlyWithinReach) {
  auto rules = cloakroom();
  EXPECT_TRUE(rules.mustFlee(2, -77, 135));
  EXPECT_TRUE(rules.mustFlee(2, -77 + 14.9f, 135));
  EXPECT_FALSE(rules.mustFlee(2, -77 + 15, 135)) << "at exactly 15 it stays (it would not come out there)";
  EXPECT_FALSE(rules.mustFlee(3, -77, 135)) << "not the pocket the hero stands at";
  // Pocket numbers start at 1, so 0 names no pocket and never has to flee.
  EXPECT_FALSE(rules.mustFlee(0, -77, 135));
}

TEST(PocketRules, PluggedPocketsAreNoLongerChosen) {
  auto rules = cloakroom();
  EXPECT_FALSE(rules.plug(4));
  EXPECT_FALSE(rules.plug(1));
  // At x = 300 the nearest pocket is 295 units away, so nearness leaves nothing out and the gaps
  // come from the plugs alone.
  EXPECT_EQ(rules.choices(300, 135), (std::vector<int>{2, 3}));
  EXPECT_EQ(rules.plugged(), 2);
  EXPECT_FALSE(rules.catchingPocket());
}

struct CornerCase {
  std::vector<int> plugs;
  int catching;
};

void PrintTo(const CornerCase& c, std::ostream* os) {
  *os << "plugs";
  for (int id : c.plugs) *os << " " << id;
}

class Cornering : public ::testing::TestWithParam<CornerCase> {};

TEST_P(Cornering, ThirdPlugMakesTheLowestOpenPocketTheCatchingOne) {
  auto rules = cloakroom();
  std::optional<int> answer;
  // Each plug overwrites the answer, so the check below sees the result of the third one.
  for (int id : GetParam().plugs) answer = rules.plug(id);
  EXPECT_EQ(answer, GetParam().catching);
  EXPECT_EQ(rules.catchingPocket(), GetParam().catching);
  EXPECT_EQ(rules.choices(300, 135), std::vector<int>{GetParam().catching});
}

INSTANTIATE_TEST_SUITE_P(Cloakroom, Cornering,
                         ::testing::Values(CornerCase{{1, 2, 3}, 4}, CornerCase{{4, 3, 2}, 1},
                                           CornerCase{{2, 4, 1}, 3}, CornerCase{{3, 1, 4}, 2}));

TEST(PocketRules, APocketPluggedTwiceOrUnknownCountsNothing) {
  auto rules = cloakroom();
  rules.plug(1);
  rules.plug(2);
  EXPECT_FALSE(rules.plug(2));
  EXPECT_FALSE(rules.plug(0));
  EXPECT_FALSE(rules.plug(5));
  EXPECT_EQ(rules.plugged(), 2);
  // The repeat of 2 and the unknown 0 and 5 left the count at two, so this is the third plug and
  // pocket 3 is the one still open.
  EXPECT_EQ(rules.plug(4), 3);
  EXPECT_FALSE(rules.plug(3)) << "the fourth plug corners nothing new";
}

}  // namespace
