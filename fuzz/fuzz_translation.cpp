// The translation parser: malformed text fails with TranslationError, nothing else.
#include "FuzzSupport.h"
#include "sources/base/TranslationLoader/Class.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    (void)tiptoe::TranslationLoader::parseText(fuzz::text(data, size));
  } catch (const tiptoe::TranslationError&) {
  }
  return 0;
}
