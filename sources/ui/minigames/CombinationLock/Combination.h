#pragma once
// The suitcase's number: three digits 1 to 9, read left to right. The hat close-up picture
// and the lock's pictures are drawn from this line by the art tool (tools/art/make_lock.py,
// which reads this header), so the number a player reads is the number the lock opens on.
// Keep the form `kCombination{d, d, d}` on one line.
#include <array>

namespace tiptoe {

inline constexpr std::array<int, 3> kCombination{4, 7, 2};

}  // namespace tiptoe
