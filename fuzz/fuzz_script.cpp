// The driver's script parser: any text parses or names its error, never faults.
#include "FuzzSupport.h"
#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto result = driver::parseScript(fuzz::text(data, size));
  (void)result;
  return 0;
}
