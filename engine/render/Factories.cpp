/*
 * Builds display objects by handing the parent's group to make, which gives back the shared
 * pointer. Image, sprite and mesh paths go through the shared texture store first. Shapes and
 * meshes get their position after they are made, while images, texts and sprites keep their
 * default one.
 */
#include "render/Factories.h"

#include "render/Textures.h"

namespace eng {

GroupPtr newGroup(ParentRef p) { return make<Group>(p.group); }

ImagePtr newImage(ParentRef p, const std::string& path) { return make<Image>(p.group, textures().load(path)); }

ImagePtr newImageRect(ParentRef p, const std::string& path, float w, float h) {
  return make<Image>(p.group, textures().load(path), w, h);
}

ImagePtr newImage(ParentRef p, TexturePtr texture, float w, float h) {
  return make<Image>(p.group, std::move(texture), w, h);
}

RectPtr newRect(ParentRef p, float x, float y, float w, float h) {
  auto r = make<Rect>(p.group, w, h);
  r->x = x;
  r->y = y;
  return r;
}

RoundedRectPtr newRoundedRect(ParentRef p, float x, float y, float w, float h, float radius) {
  auto r = make<RoundedRect>(p.group, w, h, radius);
  r->x = x;
  r->y = y;
  return r;
}

CirclePtr newCircle(ParentRef p, float x, float y, float radius) {
  auto c = make<Circle>(p.group, radius);
  c->x = x;
  c->y = y;
  return c;
}

LinePtr newLine(ParentRef p, const std::vector<Vec2>& pts) {
  auto l = make<Line>(p.group);
  if (!pts.empty()) {
    // The first point becomes origin and position before any append, and the points are then
    // passed unshifted, in the parent's space.
    l->origin = pts.front();
    l->x = pts.front().x;
    l->y = pts.front().y;
  }
  for (auto& q : pts) l->append(q.x, q.y);
  return l;
}

LinePtr newLine(ParentRef p, std::initializer_list<float> xy) {
  std::vector<Vec2> pts;
  const float* v = xy.begin();
  // A number without a partner is ignored: {0, 0, 10, 0, 5} gives two points.
  for (size_t i = 0; i + 1 < xy.size(); i += 2) pts.push_back({v[i], v[i + 1]});
  return newLine(p, pts);
}

TextPtr newText(ParentRef p, const TextOptions& o) { return make<Text>(p.group, o); }

SpritePtr newSprite(ParentRef p, const SheetOptions& sheet, std::vector<SpriteSequence> sequences) {
  return make<Sprite>(p.group, textures().load(sheet.path), sheet, std::move(sequences));
}

MeshPtr newMesh(ParentRef p, const MeshData& d) {
  // A texture at hand wins over a path; with neither, the mesh is made with a null texture.
  TexturePtr tex = d.textureRef ? d.textureRef : (d.texture.empty() ? nullptr : textures().load(d.texture));
  auto m = make<Mesh>(p.group, tex, d.vertices, d.uvs, d.indices);
  m->x = d.x;
  m->y = d.y;
  return m;
}

}  // namespace eng
