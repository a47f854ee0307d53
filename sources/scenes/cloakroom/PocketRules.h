#pragma once
// The rules of the gecko in the coat pockets, apart from any picture: where the four pockets
// are, which of them are still open, where the gecko may come out next, when it must duck,
// and which pocket becomes the catching one once three are plugged.
//
// Pockets are numbered 1 to 4 from the left. The pocket the hero stands at is the nearest one
// (Euclidean distance from the hero to the pocket's centre; the lower number on a tie) while
// its x lies within kStandAtX of the hero's x: the gecko never comes out there, and when it
// shows there it ducks (there the reach is strictly less than kStandAtX).
#include <array>
#include <optional>
#include <vector>

namespace tiptoe {

class PocketRules {
 public:
  static constexpr int kCount = 4;
  static constexpr float kStandAtX = 15;
  static constexpr int kPlugsToCorner = 3;

  struct Pocket {
    float x = 0, y = 0;
    bool enabled = true;  // open: the gecko may hop here
  };

  // The pockets at these centres, all open.
  explicit PocketRules(const std::array<Pocket, kCount>& centres);

  const Pocket& pocket(int id) const { return pockets_.at(static_cast<size_t>(id - 1)); }
  bool enabled(int id) const { return valid(id) && pocket(id).enabled; }
  static bool valid(int id) { return id >= 1 && id <= kCount; }

  // The pocket nearest to the hero (1..4).
  int nearest(float heroX, float heroY) const;
  // The nearest pocket when the hero stands at it (its x within kStandAtX, inclusive), else none.
  std::optional<int> excluded(float heroX, float heroY) const;
  // The open pockets the gecko may come out in now, in number order.
  std::vector<int> choices(float heroX, float heroY) const;
  // The gecko, showing in `pocketId`, must duck: that pocket is the nearest and its x lies
  // closer than kStandAtX to the hero's x.
  bool mustFlee(int pocketId, float heroX, float heroY) const;

  // A plug is counted (the work on the pocket has ended): the pocket closes. When this plug
  // makes three, the lowest-numbered pocket still open becomes the catching pocket and is
  // given back; otherwise nothing. A pocket already closed, or an unknown one, counts nothing.
  std::optional<int> plug(int id);
  int plugged() const { return plugged_; }
  std::optional<int> catchingPocket() const { return catching_; }

 private:
  std::array<Pocket, kCount> pockets_;
  int plugged_ = 0;
  std::optional<int> catching_;
};

}  // namespace tiptoe
