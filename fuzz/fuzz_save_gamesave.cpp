// The progress reader ("gamesave.json"), on decoded text.
#include "FuzzSupport.h"
#include "files/Json.h"
#include "sources/other/GameManager.h"
#include "sources/other/SaveModule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::engine();
  // Text that does not parse within the depth limit ends the run early as a pass.
  auto value = eng::parseJson(fuzz::text(data, size), tiptoe::SaveModule::kMaxSaveDepth);
  if (!value) return 0;
  tiptoe::GameManager gm;
  gm.deserialize(*value);
  // The count comes first because fail never returns: the loop then asks for ids 1 to kLevelCount
  // knowing that many levels exist.
  if (gm.levels.size() != tiptoe::GameManager::kLevelCount) fuzz::fail("level count changed by a load");
  for (int id = 1; id <= tiptoe::GameManager::kLevelCount; ++id)
    if (gm.level(id).id != id) fuzz::fail("a level took another level's id");
  (void)eng::toJsonText(gm.serialize());
  return 0;
}
