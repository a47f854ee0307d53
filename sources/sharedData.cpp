#include "sources/sharedData.h"

#include "core/Log.h"

namespace tiptoe {

void SharedData::createNewRateContext() {
  if (rateContext) {
    rateContext.reset();
    eng::log("Old context deleted");
  }
  // TODO(rating): rateContext = std::make_shared<RateManager>(); once the star rating lands.
}

}  // namespace tiptoe
