/*
 * Counts an attempt's failures and works out its stars on demand, so rating changes nothing.
 */
#include "sources/other/RateManager.h"

#include <algorithm>

#include "core/Log.h"

namespace tiptoe {

void RateManager::init() {
  failCoutner = 0;
  mgameSuccess.reset();
  eng::log("RateManager created");
}

int RateManager::rate() const {
  int stars = failCoutner <= 0 ? 3 : failCoutner <= 2 ? 2 : 1;
  // An unset result does not equal false, so an unplayed mini-game costs nothing.
  if (mgameSuccess == false) stars = std::max(1, stars - 1);
  return stars;
}

}  // namespace tiptoe
