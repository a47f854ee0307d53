// The link settings: whatever the file holds, every address handed on is one the checks accept.
#include "FuzzSupport.h"
#include "sources/config/Links.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::engine();
  using tiptoe::LinkSettings;
  auto s = LinkSettings::fromJson(fuzz::text(data, size));
  if (!LinkSettings::isWebAddress(s.developerPage) || !LinkSettings::isWebAddress(s.partnerPage))
    fuzz::fail("a page address that fails the checks was accepted");
  if (!LinkSettings::isStoreId(s.storeId) || !LinkSettings::isStoreId(s.fullEditionStoreId))
    fuzz::fail("a store id that fails the checks was accepted");
  if (!LinkSettings::isStoreAddress(s.storeAddress)) fuzz::fail("a store address that fails the checks was accepted");
  return 0;
}
