#pragma once
// Making display objects: each is inserted on top of `parent` (a Group*, a GroupPtr, or null
// for the stage, above everything made before) and placed at x, y.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Display.h"
#include "render/Fonts.h"
#include "render/Image.h"
#include "render/Mesh.h"
#include "render/Shapes.h"
#include "render/Sprite.h"
#include "render/Text.h"

namespace eng {

struct ParentRef {
  Group* group = nullptr;
  ParentRef(std::nullptr_t) {}
  ParentRef(Group* g) : group(g) {}
  ParentRef(const GroupPtr& g) : group(g.get()) {}
};

using ImagePtr = std::shared_ptr<Image>;
using RectPtr = std::shared_ptr<Rect>;
using RoundedRectPtr = std::shared_ptr<RoundedRect>;
using CirclePtr = std::shared_ptr<Circle>;
using LinePtr = std::shared_ptr<Line>;
using TextPtr = std::shared_ptr<Text>;
using SpritePtr = std::shared_ptr<Sprite>;
using MeshPtr = std::shared_ptr<Mesh>;

GroupPtr newGroup(ParentRef parent);
// A picture at its natural size (pixels = content units) / at the given size.
ImagePtr newImage(ParentRef parent, const std::string& path);
ImagePtr newImageRect(ParentRef parent, const std::string& path, float w, float h);
// A texture at hand (a render target), at the given size.
ImagePtr newImage(ParentRef parent, TexturePtr texture, float w, float h);
RectPtr newRect(ParentRef parent, float x, float y, float w, float h);
RoundedRectPtr newRoundedRect(ParentRef parent, float x, float y, float w, float h, float radius);
CirclePtr newCircle(ParentRef parent, float x, float y, float r);
// Points as x1, y1, x2, y2, ... in the parent's space; the line sits at its first point.
LinePtr newLine(ParentRef parent, std::initializer_list<float> xy);
LinePtr newLine(ParentRef parent, const std::vector<Vec2>& points);
TextPtr newText(ParentRef parent, const TextOptions& options);
SpritePtr newSprite(ParentRef parent, const SheetOptions& sheet, std::vector<SpriteSequence> sequences);
MeshPtr newMesh(ParentRef parent, const MeshData& data);

}  // namespace eng
