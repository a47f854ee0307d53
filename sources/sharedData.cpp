/*
 * Swaps the shared rating context; anyone still holding the old pointer keeps the old object
 * alive.
 */
#include "sources/sharedData.h"

#include "core/Log.h"
#include "sources/other/RateManager.h"

namespace tiptoe {

void SharedData::createNewRateContext() {
  if (rateContext) {
    rateContext.reset();
    eng::log("Old context deleted");
  }
  rateContext = std::make_shared<RateManager>();
}

}  // namespace tiptoe
