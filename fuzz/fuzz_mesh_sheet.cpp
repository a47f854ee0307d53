// The polygon sheet reader. The first line of the input names the frame, the rest is the
// sheet. Malformed sheets fail with MeshSheetError; a frame that reads is a sound mesh.
#include "FuzzSupport.h"
#include "sources/other/MeshSprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::engine();
  const std::string input = fuzz::text(data, size);
  const size_t nl = input.find('\n');
  const std::string frame = nl == std::string::npos ? std::string() : input.substr(0, nl);
  const std::string sheet = nl == std::string::npos ? input : input.substr(nl + 1);
  try {
    auto f = tiptoe::MeshSprite::readFrame(sheet, frame, "fuzz");
    if (f.uvs.size() != f.vertices.size()) fuzz::fail("UV count differs from the vertex count");
    if (f.triangles.size() % 3 != 0) fuzz::fail("triangle list not in threes");
    for (auto t : f.triangles)
      if (t >= f.vertices.size()) fuzz::fail("triangle vertex out of range");
  } catch (const tiptoe::MeshSheetError&) {
  }
  return 0;
}
