// The inventory reader ("inventory.json"), on decoded text: every record kept names a picture
// inside the game's own picture folder.
#include "FuzzSupport.h"
#include "files/Json.h"
#include "sources/other/SaveModule.h"
#include "sources/other/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::engine();
  auto value = eng::parseJson(fuzz::text(data, size), tiptoe::SaveModule::kMaxSaveDepth);
  if (!value) return 0;
  bool allKept = true;
  for (const auto& r : tiptoe::game_state::readInventoryRecords(*value, &allKept))
    if (!tiptoe::game_state::isSafePicturePath(r.filename)) fuzz::fail("kept an item whose picture path is unsafe");
  return 0;
}
