/*
 * Works out the gecko's options from the pocket centres, the open flags and the hero's place.
 * excluded, choices and mustFlee build on nearest, and after construction only plug changes
 * anything.
 */
#include "sources/scenes/cloakroom/PocketRules.h"

#include <cmath>

namespace tiptoe {

PocketRules::PocketRules(const std::array<Pocket, kCount>& centres) : pockets_(centres) {
  for (auto& p : pockets_) p.enabled = true;
}

int PocketRules::nearest(float heroX, float heroY) const {
  int best = 1;
  float bestDistance = 0;
  for (int id = 1; id <= kCount; ++id) {
    // Closed pockets count too: a hero at a plugged pocket does not rule out its open neighbour.
    const auto& p = pocket(id);
    const float d = std::hypot(p.x - heroX, p.y - heroY);
    if (id == 1 || d < bestDistance) {
      best = id;
      bestDistance = d;
    }
  }
  return best;
}

std::optional<int> PocketRules::excluded(float heroX, float heroY) const {
  const int id = nearest(heroX, heroY);
  if (std::fabs(pocket(id).x - heroX) <= kStandAtX) return id;
  return std::nullopt;
}

std::vector<int> PocketRules::choices(float heroX, float heroY) const {
  const auto skip = excluded(heroX, heroY);
  std::vector<int> out;
  for (int id = 1; id <= kCount; ++id)
    if (pocket(id).enabled && skip != id) out.push_back(id);
  return out;
}

bool PocketRules::mustFlee(int pocketId, float heroX, float heroY) const {
  if (!valid(pocketId) || nearest(heroX, heroY) != pocketId) return false;
  // At exactly 15 units the gecko may stay, though choices would not send it there.
  return std::fabs(pocket(pocketId).x - heroX) < kStandAtX;
}

std::optional<int> PocketRules::plug(int id) {
  if (!enabled(id)) return std::nullopt;
  pockets_[static_cast<size_t>(id - 1)].enabled = false;
  ++plugged_;
  // Tested for equality, so plugging the fourth pocket leaves the catching pocket as it was.
  if (plugged_ != kPlugsToCorner) return std::nullopt;
  for (int p = 1; p <= kCount; ++p)
    if (pocket(p).enabled) {
      catching_ = p;
      return p;
    }
  return std::nullopt;
}

}  // namespace tiptoe
