#pragma once
// Polygon sprite sheets: a picture cut along its outline into triangles, so that its
// transparent parts cost no drawing (the forest's fireflies, frame and foreground trees).
//
// A sheet is an XML property list: the root `plist` holds a `dict` with "frames" (one `dict`
// per frame, keyed by the frame's name) and "metadata" ("size" as "{W,H}" in pixels and
// "textureFileName", relative to the folder the caller gives). A frame holds "vertices" (x y
// pairs in the frame's pixels, y down), "triangles" (vertex numbers from 0, three a triangle)
// and "verticesUV" (texture pixel pairs, one per vertex). In a `dict` the first `key` of a
// name wins and its value is the element right after it.
//
// The sheet is read afresh on every load. Nothing in it is trusted: a missing or malformed
// file, a missing entry, a number that does not read, an odd count of coordinates, a UV list
// of another length than the vertices, a triangle list not in threes, or a vertex number out
// of range makes the load throw MeshSheetError (logged as "MeshSprite: <what>") before
// anything is inserted into the parent.
#include <stdexcept>
#include <string>
#include <vector>

#include "render/Factories.h"

namespace tiptoe {

class MeshSheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One frame as the sheet gives it, ready for an indexed mesh: vertices in the frame's pixels,
// texture coordinates 0..1 across the texture.
struct MeshSheetFrame {
  std::vector<eng::Vec2> vertices;
  std::vector<eng::Vec2> uvs;
  std::vector<uint16_t> triangles;
  std::string textureFileName;
  int textureWidth = 0, textureHeight = 0;
};

namespace MeshSprite {

// Reads frame `frameName` of the sheet text; `label` names the sheet in errors.
MeshSheetFrame readFrame(const std::string& sheetText, const std::string& frameName,
                         const std::string& label = "sheet");

// The mesh of that frame of the sheet at `sheetPath` (resource folder), filled with folder +
// the sheet's texture file name, its bounding-box centre at (x, y), inserted into parent when
// one is given. Its width and height are those of its bounding box.
eng::MeshPtr load(eng::ParentRef parent, const std::string& folder, const std::string& sheetPath,
                  const std::string& frameName, float x, float y);

}  // namespace MeshSprite

}  // namespace tiptoe
